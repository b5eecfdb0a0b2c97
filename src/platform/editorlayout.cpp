/*
 * Lays out a plain-text document, taking a shortcut when an edit stays within one block:
 * documentChanged checks through LaysOutLinesItself that wrapping is on and a view width is known,
 * re-lays that block alone with LayOut, and repaints just that block when its wrapped line count
 * is unchanged, else the whole view. Any other change goes to the base layout.
 */
#include "platform/editorlayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

EditorLayout::EditorLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

bool EditorLayout::LaysOutLinesItself() const
{
    const QTextOption option = document()->defaultTextOption();
    return viewWidth_ > 0 && option.wrapMode() != QTextOption::NoWrap &&
           !option.flags().testFlag(QTextOption::AddSpaceForLineAndParagraphSeparators);
}

void EditorLayout::documentChanged(int from, int removed, int added)
{
    QTextDocument *doc = document();
    const int blockCount = doc->blockCount();
    const QTextBlock block = doc->findBlock(from);
    // The edit counts as one block's when the block count is unchanged and its first and last
    // characters share a block; blockCount_ keeps the count for the next call.
    const bool oneLine = blockCount == blockCount_ && block == doc->findBlock(std::max(0, from + removed + added - 1));
    blockCount_ = blockCount;
    if (!oneLine || !block.isValid() || block.length() == 0 || !LaysOutLinesItself()) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        return;
    }
    const int lines = block.lineCount();
    LayOut(block);
    // An unchanged line count moves no block below, so repainting this one is enough.
    if (block.lineCount() == lines) {
        emit updateBlock(block);
        return;
    }
    emit documentSizeChanged(documentSize());
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

void EditorLayout::LayOut(const QTextBlock &block)
{
    const QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *layout = block.layout();
    layout->setTextOption(doc->defaultTextOption());
    const qreal available = viewWidth_ - 2 * margin;
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();
    QTextBlock laidOut = block;
    // A hidden block counts no lines.
    laidOut.setLineCount(block.isVisible() ? layout->lineCount() : 0);
}
