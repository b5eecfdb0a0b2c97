#include "app/project_namebox.h"

#include <QKeyEvent>
#include <algorithm>

namespace
{
constexpr int kSuffixLength = 4;
}

ProjectNameBox::ProjectNameBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::cursorPositionChanged, this, &ProjectNameBox::LockFromCaret);
    connect(this, &QLineEdit::selectionChanged, this, &ProjectNameBox::LockFromCaret);
}

void ProjectNameBox::SetName(const QString &text)
{
    setText(text);
    setCursorPosition(0);
    LockFromCaret();
}

int ProjectNameBox::Caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void ProjectNameBox::LockFromCaret()
{
    setReadOnly(Caret() >= int(text().size()) - kSuffixLength);
}

void ProjectNameBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (hasSelectedText() && selectedText() == text())
        setCursorPosition(std::max(0, int(text().size()) - kSuffixLength));
}

void ProjectNameBox::keyPressEvent(QKeyEvent *event)
{
    const bool typesCharacter =
        event->key() == Qt::Key_Backspace || (event->key() != Qt::Key_Delete && !event->text().isEmpty());
    if (typesCharacter)
        setReadOnly(Caret() > int(text().size()) - kSuffixLength);
    else
        LockFromCaret();
    QLineEdit::keyPressEvent(event);
}
