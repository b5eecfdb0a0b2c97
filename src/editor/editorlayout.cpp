#include "editor/editorlayout.h"

#include <QScopedValueRollback>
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

bool EditorLayout::NoneLaidOut(int from, int to) const
{
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < std::max(to, from + 1); b = b.next())
        if (b.layout()->lineCount() > 0)
            return false;
    return true;
}

QRectF EditorLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Not while a change is being taken in: the line is laid out as it is, and brought up to date
    // (and laid out again) when it is painted.
    if (prepare_ && !preparing_ && !changing_ && block.isValid() && block.layout()->lineCount() == 0) {
        const QScopedValueRollback preparing(preparing_, true);
        prepare_(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void EditorLayout::documentChanged(int from, int removed, int added)
{
    QTextDocument *doc = document();
    const int blockCount = doc->blockCount();
    if (preparing_ && removed == added && blockCount == blockCount_ && NoneLaidOut(from, from + added))
        return; // formats taken by lines not laid out yet, which are laid out next
    const QScopedValueRollback changing(changing_, true);
    const QTextBlock block = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + removed + added - 1));
    const bool oneLine = blockCount == blockCount_ && block == last;
    blockCount_ = blockCount;
    if (!LaysOutLinesItself() || !block.isValid()) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        return;
    }
    if (!oneLine) {
        // Qt's layout clears the changed lines and counts the page's lines again. When they are few
        // (a line broken or two joined), they are laid out here at once, before Qt's layout would
        // lay them out with its bookkeeping; a change of many lines is laid out as it is shown.
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        QVector<QTextBlock> changed;
        for (QTextBlock b = block; b.isValid() && changed.size() <= kFewLines; b = b.next()) {
            changed.append(b);
            if (b == last)
                break;
        }
        if (changed.size() > kFewLines)
            return;
        const int lines = doc->lineCount();
        for (const QTextBlock &b : std::as_const(changed))
            LayOut(b);
        if (doc->lineCount() != lines)
            emit documentSizeChanged(documentSize());
        return;
    }
    const int lines = block.lineCount();
    LayOut(block);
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
    laidOut.setLineCount(block.isVisible() ? layout->lineCount() : 0);
}
