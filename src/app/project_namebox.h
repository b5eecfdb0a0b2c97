#pragma once
// The project name box: keeps the last four characters of the text it is given (the ".qvj" it
// starts with, or a clicked file's suffix); a shorter text keeps nothing. No edit may change them:
// Delete and typing inside the suffix change nothing, while characters can be typed and erased with
// backspace directly in front of it. Typing or pasting over a selection that reaches into the
// suffix replaces only the part in front of it, and erasing such a selection erases only that part.
// A character typed where the suffix begins that is the suffix's next character steps over it, so
// typing a whole name with its suffix ("birds.qvj") gives that name, not the suffix twice; the
// characters stepped over go in front of the suffix when something else follows them. The box is
// never read-only: an edit that would change the suffix, by whatever way it comes (a key, the
// input method, the pop-up menu, a drop), is undone.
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
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Taking the keyboard selects no text (Qt selects it all when a dialog comes up or Tab reaches
    // the box, and a typed name would then replace the suffix): the caret goes in front of the
    // suffix.
    void focusInEvent(QFocusEvent *event) override;

private:
    class SuffixGuard;

    // Where the kept suffix begins; -1 when nothing is kept.
    int SuffixStart() const;
    // Shrinks a selection that reaches into the suffix to the part in front of it; false when
    // nothing of it lies there.
    bool KeepSuffixOutOfSelection();
    // Runs an edit of the user's: one that changes the suffix is undone.
    template <typename Edit> void Guarded(Edit edit);

    QString suffix_;
    bool guarding_ = false;
    int steppedOver_ = 0; // characters of the suffix a typed character stepped over, in a row
};
