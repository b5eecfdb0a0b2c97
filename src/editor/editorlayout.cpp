#include "editor/editorlayout.h"

#include "editor/editorchecks.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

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
    if (block.isValid() && block.layout()->lineCount() == 0)
        KeepGlyphs(block); // Qt's layout lays it out now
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
    MoveKept(from, removed, added);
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
    KeepGlyphs(block);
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

void EditorLayout::KeepGlyphs(const QTextBlock &block) const
{
    block.layout()->setCacheEnabled(true);
    kept_.append(block.position());
    if (kept_.size() > kMostKept)
        LetGlyphsGo(kMostKept / 2);
}

void EditorLayout::KeepGlyphsOnly(int from, int to, int caret)
{
    keepFrom_ = from;
    keepTo_ = to;
    keepCaret_ = caret;
    LetGlyphsGo(kept_.size());
}

void EditorLayout::LetGlyphsGo(qsizetype count) const
{
    const QTextDocument *doc = document();
    const QTextBlock caretLine = doc->findBlock(keepCaret_);
    QVector<int> kept;
    for (qsizetype i = 0; i < count; ++i) {
        const QTextBlock block = doc->findBlock(kept_[i]);
        if (!block.isValid())
            continue;
        const int start = block.position();
        if ((start < keepTo_ && start + block.length() > keepFrom_) || block == caretLine) {
            kept.append(start);
            continue;
        }
        QTextLayout *layout = block.layout();
        if (!layout->cacheEnabled())
            continue; // let go already
        layout->setCacheEnabled(false);
        // Drops the glyphs and the lines: the line is laid out again when next needed.
        layout->setText(QString());
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    kept_.remove(0, count);
    kept_ = kept + kept_;
}

void EditorLayout::MoveKept(int from, int removed, int added)
{
    // A line that began inside the text replaced is gone, joined to the line holding `from`, or
    // (when only formats changed) where it was: both places are named, and the one that does not
    // hold it lets nothing go.
    bool joined = false;
    for (int &at : kept_) {
        if (at > from && at < from + removed)
            joined = true;
        else if (at > from)
            at += added - removed;
    }
    if (joined)
        kept_.append(from);
    for (int *at : {&keepFrom_, &keepTo_, &keepCaret_})
        if (*at > from)
            *at = std::max(from, *at + added - removed);
}

void EditorLayout::CheckKeptGlyphs() const
{
    const QTextDocument *doc = document();
    const QTextBlock caretLine = doc->findBlock(keepCaret_);
    int wrong = 0;
    QTextBlock first;
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        const int start = block.position();
        const bool inView = start < keepTo_ && start + block.length() > keepFrom_;
        const bool keeps = block.layout()->cacheEnabled();
        if (inView ? keeps : (!keeps || block == caretLine))
            continue;
        if (wrong++ == 0)
            first = block;
    }
    if (wrong > 0) {
        const bool inView = first.position() < keepTo_ && first.position() + first.length() > keepFrom_;
        qCWarning(lcEditor).nospace() << wrong << " lines keep their glyphs wrongly, the first " << first.blockNumber()
                                      << " at " << first.position()
                                      << (inView ? ", in view, keeps none" : ", out of view, keeps them");
    }
}
