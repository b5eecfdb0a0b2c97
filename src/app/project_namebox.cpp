#include "app/project_namebox.h"

#include <QKeyEvent>
#include <QValidator>

namespace
{
constexpr int kSuffixLength = 4;

bool Types(const QKeyEvent *event)
{
    return !event->text().isEmpty() && event->text().at(0).isPrint();
}

// Keys that put text in place of the selection, and keys that take it out.
bool Replaces(const QKeyEvent *event)
{
    return Types(event) || event->matches(QKeySequence::Paste);
}
bool Removes(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Cut);
}
} // namespace

// Refuses, while the user edits, any text that does not end with the kept suffix; QLineEdit then
// undoes the edit.
class ProjectNameBox::SuffixGuard : public QValidator
{
public:
    explicit SuffixGuard(ProjectNameBox &box) : QValidator(&box), box_(box) {}
    State validate(QString &input, int &) const override
    {
        return box_.guarding_ && !input.endsWith(box_.suffix_) ? Invalid : Acceptable;
    }

private:
    ProjectNameBox &box_;
};

ProjectNameBox::ProjectNameBox(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new SuffixGuard(*this));
    // Any other move of the caret ends a run of stepped-over characters.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (now != SuffixStart() + steppedOver_)
            steppedOver_ = 0;
    });
}

void ProjectNameBox::SetName(const QString &text)
{
    suffix_ = text.size() >= kSuffixLength ? text.right(kSuffixLength) : QString();
    steppedOver_ = 0;
    setText(text);
    setCursorPosition(0);
}

int ProjectNameBox::SuffixStart() const
{
    return suffix_.isEmpty() ? -1 : int(text().size() - suffix_.size());
}

bool ProjectNameBox::KeepSuffixOutOfSelection()
{
    const int start = SuffixStart();
    if (!hasSelectedText() || selectionEnd() <= start)
        return true;
    const int from = selectionStart();
    if (from >= start)
        return false;
    setSelection(from, start - from);
    return true;
}

template <typename Edit> void ProjectNameBox::Guarded(Edit edit)
{
    guarding_ = true;
    edit();
    guarding_ = false;
}

void ProjectNameBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (hasSelectedText() && selectedText() == text())
        setCursorPosition(SuffixStart() >= 0 ? SuffixStart() : int(text().size()));
}

void ProjectNameBox::keyPressEvent(QKeyEvent *event)
{
    const int start = SuffixStart();
    if (start < 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if ((Replaces(event) || Removes(event)) && !KeepSuffixOutOfSelection()) {
        // Nothing selected lies in front of the suffix: nothing is erased, and what is typed over
        // the suffix from its start goes in front of it.
        if (Removes(event) || selectionStart() > start) {
            event->accept();
            return;
        }
        setCursorPosition(start);
    }
    const QString typed = event->text();
    const int caret = cursorPosition();
    if (!hasSelectedText() && caret == start + steppedOver_) {
        if (Types(event) && typed.size() == 1 && steppedOver_ < suffix_.size() && typed == suffix_.at(steppedOver_)) {
            ++steppedOver_;
            setCursorPosition(caret + 1);
            event->accept();
            return;
        }
        if (steppedOver_ > 0 && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
            --steppedOver_;
            setCursorPosition(caret - 1);
            event->accept();
            return;
        }
        if (steppedOver_ > 0 && Types(event)) {
            // The characters stepped over were the start of a longer name ("my.site").
            const QString front = suffix_.left(steppedOver_) + typed;
            steppedOver_ = 0;
            setCursorPosition(start);
            Guarded([&] { insert(front); });
            event->accept();
            return;
        }
    }
    Guarded([&] { QLineEdit::keyPressEvent(event); });
}

void ProjectNameBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && SuffixStart() >= 0 && !KeepSuffixOutOfSelection() &&
        selectionStart() == SuffixStart())
        setCursorPosition(SuffixStart());
    Guarded([&] { QLineEdit::inputMethodEvent(event); });
}

void ProjectNameBox::contextMenuEvent(QContextMenuEvent *event)
{
    Guarded([&] { QLineEdit::contextMenuEvent(event); });
}

void ProjectNameBox::dropEvent(QDropEvent *event)
{
    Guarded([&] { QLineEdit::dropEvent(event); });
}

void ProjectNameBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of another program.
    Guarded([&] { QLineEdit::mouseReleaseEvent(event); });
}
