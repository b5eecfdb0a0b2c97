/*
 * The shared machinery of the element dialogs. Load, Activate, Ok and Cancel drive the virtual
 * hooks, and OK asks the subclass for a TagRequest and hands it to InsertRequest. Values() gathers
 * the field texts that the tag builders read by object name. The picker helpers fill a field (and
 * a swatch) and then re-run OnActivate(false) so the dialog can restore its focus. Close hides or
 * unloads as chosen at construction, then may focus the editor.
 */
#include "elements/elementdialog.h"

#include "core/appcontext.h"
#include "core/pickers.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "platform/browserview.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ElementDialog::ElementDialog(AppContext &ctx, QWidget *owner, const FormShape &shape, Closing closing, FocusAfter focus)
    : FormWindow(shape, owner), ctx_(ctx), closing_(closing), focus_(focus)
{
}

void ElementDialog::Load()
{
    CenterOnScreen();
    OnLoad();
}

void ElementDialog::Activate()
{
    OnActivate(true);
}

void ElementDialog::Ok()
{
    // The dialog closes only when OnOk succeeds. A refused request leaves the dialog open with its
    // fields as typed.
    if (OnOk())
        Close(closing_);
}

bool ElementDialog::OnOk()
{
    // BuildRequest's nullopt means "refused", so nothing is inserted and the dialog stays open.
    const std::optional<TagRequest> request = BuildRequest();
    if (request)
        Insert(*request);
    return request.has_value();
}

void ElementDialog::Cancel()
{
    // Cancel runs the subclass hook first, then closes exactly as OK would, hiding or unloading.
    OnCancel();
    Close(closing_);
}

FieldValues ElementDialog::Values() const
{
    FieldValues values;
    // findChildren searches all descendants, so fields nested in frames are included too. Fields
    // with no object name are skipped, because the tag builders could not find them by key anyway.
    for (const QLineEdit *field : findChildren<QLineEdit *>()) {
        // An editable combo box's own line edit is read through the combo box.
        if (!field->objectName().isEmpty() && !qobject_cast<const QComboBox *>(field->parentWidget()))
            values.insert(field->objectName(), field->text());
    }
    for (const QComboBox *combo : findChildren<QComboBox *>()) {
        if (!combo->objectName().isEmpty())
            values.insert(combo->objectName(), combo->currentText());
    }
    return values;
}

bool ElementDialog::Require(QLineEdit *field, const QString &message, const QString &title)
{
    // Only a truly empty text fails. A field holding just spaces counts as filled.
    if (!field->text().isEmpty())
        return true;
    ctx_.messages.Show(message, MsgButtons::Ok, MsgIcon::Exclamation, title);
    field->setFocus();
    return false;
}

void ElementDialog::Insert(const TagRequest &request)
{
    InsertRequest(ctx_, request);
}

void ElementDialog::Close(Closing how)
{
    if (how == Closing::Hide)
        Hide();
    else
        Unload();
    // The focus moves only after the window has hidden or unloaded, so the editor ends up active
    // when the dialog is meant to return there.
    if (focus_ == FocusAfter::Editor)
        ctx_.RichTextBox1.SetFocus();
}

int ElementDialog::ShowSubWindow(const QString &name)
{
    // Once the modal window returns, OnActivate(false) lets the dialog restore its own focus, as
    // baseurl_tag does by focusing Text1.
    const int result = ctx_.windows.ShowModal(name);
    OnActivate(false);
    return result;
}

void ElementDialog::PickUrlInto(QLineEdit *field)
{
    // A cancel or the close box yields nullopt and the field keeps its text; OnActivate(false)
    // runs in both cases.
    if (const std::optional<QString> url = PickUrl(ctx_))
        field->setText(*url);
    OnActivate(false);
}

std::optional<QColor> ElementDialog::PickColorInto(QLineEdit *field, QFrame *swatch)
{
    // OnActivate(false) runs before the result is checked, so focus is restored even when the
    // picker was cancelled.
    const std::optional<PickedColor> picked = PickColor(ctx_);
    OnActivate(false);
    if (!picked)
        return std::nullopt;
    field->setText(picked->hex);
    // The field receives the picker's hex code, while the swatch is painted from the separate red,
    // green and blue values.
    const QColor color(picked->red, picked->green, picked->blue);
    PaintBackground(swatch, color);
    return color;
}

void ElementDialog::ResetPickerFlags()
{
    ctx_.state.picker_result.subdialog_done = 0;
    ctx_.state.picker_result.subdialog_cancelled = 0;
}

std::pair<QPushButton *, QPushButton *> ElementDialog::AddOkCancel(const char *okName, const char *cancelName, int left,
                                                                   int top, int width, int gap)
{
    QPushButton *ok = AddButton(okName, QStringLiteral("OK"), left, top, width);
    // The Cancel button is placed one width plus one gap to the right of OK. Base URL's values of
    // 3840, 1215 and 180 put Cancel at 5235.
    QPushButton *cancel = AddButton(cancelName, QStringLiteral("Cancel"), left + width + gap, top, width);
    connect(ok, &QPushButton::clicked, this, &ElementDialog::Ok);
    connect(cancel, &QPushButton::clicked, this, &ElementDialog::Cancel);
    // These two calls make Enter press OK and Esc press Cancel.
    SetDefaultButton(ok);
    SetCancelButton(cancel);
    return {ok, cancel};
}

QLabel *ElementDialog::AddExplanation(const char *name, const QString &text, int left, int top, int width, int height,
                                      QWidget *parent)
{
    QLabel *label = AddLabel(name, text, left, top, width, height, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *ElementDialog::AddColorLabel(const char *name, const QString &text, const QColor &color, int left, int top,
                                     int width, QWidget *parent)
{
    QLabel *label = AddLabel(name, text, left, top, width, 240, parent);
    ColorLabel(label, color);
    return label;
}

QFrame *ElementDialog::AddSwatch(const char *name, int left, int top, int width, int height)
{
    auto *swatch = Place(new QFrame(this), name, left, top, width, height);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    return swatch;
}

std::pair<QFrame *, BrowserView *> ElementDialog::AddPreviewPane(const char *paneName, int left, int top, int width,
                                                                 int height)
{
    auto *pane = Place(new QFrame(this), paneName, left, top, width, height);
    pane->setFrameShape(QFrame::Box);
    auto *browser = new BrowserView(ctx_.realBrowser, PageKind::SelectedFile, pane);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    // The browser is sized once to the inside of the pane's frame and does not follow later
    // changes to the pane.
    browser->setGeometry(pane->contentsRect());
    return {pane, browser};
}
