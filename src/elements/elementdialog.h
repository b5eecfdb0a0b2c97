#pragma once
// Base of the element dialogs: small fixed windows that collect the values of one element and hand
// them to the insertion service, and the pickers they open.
//
// Life cycle: Load (once per loading) centres the window, then runs OnLoad. Each showing runs
// OnActivate(true); when a window that the dialog opened (a picker) has closed, OnActivate(false)
// runs, as the dialog becomes the active window again. OK builds the request (a dialog may refuse
// with a message and stay open with its fields), inserts it through InsertTagPair or InsertTagText
// and closes; Cancel closes without inserting. A dialog closes by hiding (its fields survive for the
// next showing) or by unloading (the next showing starts from the initial values), as it says; the
// close box always unloads and inserts nothing; Esc is Cancel.
#include "elements/tagbuilder.h"
#include "markup/insertion.h"
#include "platform/formwindow.h"

#include <optional>
#include <utility>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

enum class Closing { Hide, Unload };

struct DialogShape {
    QString caption;
    int width = 0; // client area, twips
    int height = 0;
    Closing onOk = Closing::Hide;
    Closing onCancel = Closing::Hide;
    bool focusEditor = true; // false for pickers, which return to the dialog that opened them
};

class ElementDialog : public FormWindow
{
    Q_OBJECT
public:
    ElementDialog(AppContext &ctx, QWidget *owner, const DialogShape &shape);

    void Load() final;
    void Activate() final;

    // The buttons captioned "OK" and "Cancel".
    void Ok();
    void Cancel();

    // The texts of the dialog's entry fields and combo boxes, by object name.
    FieldValues Values() const;

protected:
    virtual void OnLoad() {}
    // showing: true at the start of a showing, false when a sub-window of this dialog has closed.
    virtual void OnActivate(bool showing) { Q_UNUSED(showing) }
    // OK's work before the dialog closes; false keeps it open. By default it inserts what
    // BuildRequest gives.
    virtual bool OnOk();
    virtual std::optional<TagRequest> BuildRequest() { return std::nullopt; }
    virtual void OnCancel() {}
    void OnEscape() override { Cancel(); }

    // False, after the message (exclamation icon, OK) and with the focus in the field, when the
    // field is empty.
    bool Require(QLineEdit *field, const QString &message, const QString &title = QStringLiteral("Incomplete Entry"));
    // Sets tag_open_text and tag_close_text and calls the insertion routine.
    void Insert(const TagRequest &request);
    void Close(Closing how);
    // Shows a window modally on top of this one; this dialog is activated again once it has closed.
    int ShowSubWindow(const QString &name);
    // The URL constructor for a field: the URL it builds replaces the field's text; a cancel or the
    // close box keeps the field.
    void PickUrlInto(QLineEdit *field);

    // The usual "OK" and "Cancel" pair, wired to Ok and Cancel.
    std::pair<QPushButton *, QPushButton *> AddOkCancel(const char *okName, const char *cancelName, int left, int top,
                                                        int width, int gap);

    AppContext &ctx_;

private:
    DialogShape shape_;
};

// Label colours of the dialogs' fields; a disabled label turns grey as any other.
inline constexpr char kBlueLabel[] = "QLabel:enabled { color: #0000FF; }";
inline constexpr char kRedLabel[] = "QLabel:enabled { color: #FF0000; }";
