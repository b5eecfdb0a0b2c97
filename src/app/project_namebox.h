#pragma once
// The project name box: keeps the last four characters of its text (the ".qvj" it starts with).
// Before a key goes down, and after every caret move, the box is read-only when the caret (the
// start of the selection) stands at or after the fourth character from the end; a key that types
// a character (backspace included) is let through at that very point. So characters can be typed
// and erased with backspace directly in front of the suffix, while Delete and typing inside the
// suffix change nothing.
#include <QLineEdit>

class ProjectNameBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit ProjectNameBox(QWidget *parent = nullptr);

    // Puts the text in with the caret at its start.
    void SetName(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Taking the keyboard selects no text (Qt selects it all when a dialog comes up or Tab reaches
    // the box, and a typed name would then replace the suffix): the caret goes in front of the
    // suffix.
    void focusInEvent(QFocusEvent *event) override;

private:
    int Caret() const;
    void LockFromCaret();
};
