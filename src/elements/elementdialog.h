#pragma once
// Base of the element dialogs: small fixed windows that collect the values of one element and hand
// them to the insertion service, and the pickers they open.
//
// Life cycle: Load (once per loading) centres the window, then runs OnLoad. Each showing runs
// OnActivate(true); when a window that the dialog opened (a picker) has closed, OnActivate(false)
// runs, as the dialog becomes the active window again. OK builds the request (a dialog may refuse
// with a message and stay open with its fields), inserts it through InsertRequest and closes;
// Cancel closes without inserting. A dialog closes by hiding (its fields survive for the next
// showing) or by unloading (the next showing starts from the initial values), the same way on OK
// and on Cancel; the close box always unloads and inserts nothing; Esc is Cancel.
#include "elements/tagbuilder.h"
#include "markup/insertion.h"
#include "platform/formwindow.h"
#include "platform/windowregistry.h"

#include <QColor>
#include <optional>
#include <utility>

struct AppContext;
class BrowserView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

enum class Closing { Hide, Unload };
// Where the focus goes once the dialog has closed: the editor, or (for the pickers) back to the
// dialog that opened it.
enum class FocusAfter { Editor, Opener };

// The designed colours of the field labels: required values red, the others blue.
inline const QColor kFieldBlue{0x00, 0x00, 0xFF};
inline const QColor kRequiredRed{0xFF, 0x00, 0x00};

class ElementDialog : public FormWindow
{
    Q_OBJECT
public:
    ElementDialog(AppContext &ctx, QWidget *owner, const FormShape &shape, Closing closing = Closing::Hide,
                  FocusAfter focus = FocusAfter::Editor);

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
    // Hands the request to the insertion service.
    void Insert(const TagRequest &request);
    void Close(Closing how);
    // Shows window W modally on top of this one; this dialog is activated again once it has closed.
    template <class W> int ShowSubWindow() { return ShowSubWindow(WindowName<W>()); }
    // The URL constructor for a field: the URL it builds replaces the field's text; a cancel or the
    // close box keeps the field.
    void PickUrlInto(QLineEdit *field);
    // The colour picker for a field and its swatch: the colour chosen fills the field with its code
    // and paints the swatch; a cancel or the close box keeps both. The colour chosen, if any.
    std::optional<QColor> PickColorInto(QLineEdit *field, QFrame *swatch);
    // Sets both picker flags back to 0, as the dialogs that open a picker do when they load.
    void ResetPickerFlags();

    // The usual "OK" and "Cancel" pair, wired to Ok and Cancel, pressed by Enter and Esc.
    std::pair<QPushButton *, QPushButton *> AddOkCancel(const char *okName, const char *cancelName, int left, int top,
                                                        int width, int gap);
    // An explanation: plain text wrapped in its box from the top left.
    QLabel *AddExplanation(const char *name, const QString &text, int left, int top, int width, int height,
                           QWidget *parent = nullptr);
    // A field's label in its designed colour.
    QLabel *AddColorLabel(const char *name, const QString &text, const QColor &color, int left, int top, int width,
                          QWidget *parent = nullptr);
    // A framed box that shows a colour.
    QFrame *AddSwatch(const char *name, int left, int top, int width, int height);
    // A framed pane (named paneName) filled by an embedded browser "WebBrowser1" that shows files the
    // user only selects: no script runs there.
    std::pair<QFrame *, BrowserView *> AddPreviewPane(const char *paneName, int left, int top, int width, int height);

    AppContext &ctx_;

private:
    int ShowSubWindow(const QString &name);

    Closing closing_;
    FocusAfter focus_;
};
