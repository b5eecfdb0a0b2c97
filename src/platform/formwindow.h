#pragma once
// Base of every dialog and tool window.
//
// A window is declared by its shape: caption, client size in twips, border kind and font size.
// The shape fixes the window flags (one set per border kind), the dialog font and, for the fixed
// kinds, the client size. Controls are placed in twips by the Add helpers, each named by its
// object name; labels hold plain text.
//
// Lifecycle: a window is created and loaded (Load) the first time it is needed; every showing runs
// Activate first. Hide keeps the instance and its fields for the next showing; Unload destroys it
// so the next showing starts fresh. The close box unloads (after OnCloseBox, where pickers record
// a cancel). Qt's own window-activation event is not used: it also fires after message boxes.
//
// Keys: Enter presses the focused button, else the window's default button; it never presses a
// button while a list, a tree or a multi-line box has the focus (there Enter belongs to the
// control). In a list or tree Enter chooses the framed (current) entry, as the first click of a
// double click would, and opens it where the window opens entries (platform/listactions.h); a list
// that takes the focus frames its first entry without choosing it, unless the window keeps its
// framed entry chosen.
// Esc presses the window's cancel button, else does what the close box does.
//
// Showing: a window comes up above the others at every showing. Without a window manager a
// window shown again keeps its old place in the stack, under any window raised since.
//
// Closing: a window shown beside the others (not modally) that holds the keyboard as it goes hands
// the keyboard to its owner, or to its keyboard home when it has no owner. A window manager would
// give it to some window; without one it would go to the screen's root, where typed letters still
// reach the window under the pointer but no shortcut or menu key works. (A modal window's keyboard
// goes back through the modal runner.)
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

enum class BorderKind {
    FixedDialog,       // caption and close box, fixed size
    FixedToolWindow,   // tool window beside the editor: caption and close box, fixed size
    SizableToolWindow, // tool window the user may resize
    Sizable,           // ordinary window with minimise and maximise, resizable
    None,              // no caption and no frame of the system's (splash, page list, about box)
};

struct FormShape {
    QString caption;
    int width = 0; // client area, twips
    int height = 0;
    BorderKind border = BorderKind::FixedDialog;
    double fontPoints = 8.25; // the dialog face at this size
};

// The window flags of a border kind.
Qt::WindowFlags WindowFlagsOf(BorderKind border);

class FormWindow : public QDialog
{
    Q_OBJECT
public:
    // owner: the main window for the windows it owns (tool windows stay above it), nullptr for
    // top-level windows.
    explicit FormWindow(const FormShape &shape = {}, QWidget *owner = nullptr);

    // Centres the window on the screen from its frame size (CenterLeft, CenterTop).
    void CenterOnScreen();

    virtual void Load() {}
    virtual void Activate() {}

    void Hide();
    void Unload();

    // Called by the registry when it creates the window; Unload goes back through it.
    void SetUnloader(std::function<void(FormWindow *)> unloader) { unloader_ = std::move(unloader); }
    // The window that takes the keyboard when this one, owned by none, closes.
    void SetKeyboardHome(QWidget *home) { keyboardHome_ = home; }

    void setVisible(bool visible) override;

    QPushButton *DefaultButton() const { return defaultButton_; }

protected:
    virtual void OnCloseBox() {}
    // Esc: the cancel button when there is one, else the close box.
    virtual void OnEscape();
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

    // Tab runs through the controls in the given order.
    static void SetTabChain(const QList<QWidget *> &controls);

    // The button Enter presses when no button has the focus, and the one Esc presses.
    void SetDefaultButton(QPushButton *button) { defaultButton_ = button; }
    void SetCancelButton(QPushButton *button) { cancelButton_ = button; }

    // Controls placed in twips inside parent (the window when null), each named by its object name.
    QLabel *AddLabel(const char *name, const QString &text, int left, int top, int width, int height = 240,
                     QWidget *parent = nullptr);
    QLineEdit *AddField(const char *name, int left, int top, int width, int height = 285, QWidget *parent = nullptr);
    // An editable combo box that inserts nothing on Enter; setEditable(false) for a fixed list.
    QComboBox *AddCombo(const char *name, const QStringList &items, int left, int top, int width, int height = 315,
                        QWidget *parent = nullptr);
    QPushButton *AddButton(const char *name, const QString &text, int left, int top, int width, int height = 375,
                           QWidget *parent = nullptr);
    QCheckBox *AddCheck(const char *name, const QString &text, int left, int top, int width, int height = 255,
                        QWidget *parent = nullptr);
    QRadioButton *AddOption(const char *name, const QString &text, int left, int top, int width, int height = 255,
                            QWidget *parent = nullptr);
    QGroupBox *AddFrame(const char *name, const QString &caption, int left, int top, int width, int height,
                        QWidget *parent = nullptr);
    QListWidget *AddList(const char *name, int left, int top, int width, int height, QWidget *parent = nullptr);
    // A multi-line box; Tab moves on to the next control instead of typing a tab.
    QPlainTextEdit *AddTextBox(const char *name, int left, int top, int width, int height, QWidget *parent = nullptr);

public:
    // A multi-line box's text with its line breaks as "\n" and non-breaking spaces kept (Qt's own
    // plain text turns them into blanks).
    static QString BoxText(const QPlainTextEdit *box);

private:
    std::function<void(FormWindow *)> unloader_;
    QPointer<QWidget> keyboardHome_;
    QPushButton *defaultButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    bool unloading_ = false;
};

// Fills the widget's background with the colour.
void PaintBackground(QWidget *widget, const QColor &color);

// Gives a label its designed text colour; a disabled label turns grey as any other.
void ColorLabel(QLabel *label, const QColor &color);
