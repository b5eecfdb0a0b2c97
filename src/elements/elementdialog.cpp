#include "elements/elementdialog.h"

#include "core/appcontext.h"
#include "core/pickers.h"
#include "core/sharedstate.h"
#include "markup/insertion.h"
#include "platform/messageservice.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

ElementDialog::ElementDialog(AppContext &ctx, QWidget *owner, const DialogShape &shape)
    : FormWindow(FormShape{shape.caption, shape.width, shape.height}, owner), ctx_(ctx), shape_(shape)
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
    if (OnOk())
        Close(shape_.onOk);
}

bool ElementDialog::OnOk()
{
    const std::optional<TagRequest> request = BuildRequest();
    if (request)
        Insert(*request);
    return request.has_value();
}

void ElementDialog::Cancel()
{
    OnCancel();
    Close(shape_.onCancel);
}

FieldValues ElementDialog::Values() const
{
    FieldValues values;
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
    if (shape_.focusEditor)
        ctx_.RichTextBox1.SetFocus();
}

int ElementDialog::ShowSubWindow(const QString &name)
{
    const int result = ctx_.windows.ShowModal(name);
    OnActivate(false);
    return result;
}

void ElementDialog::PickUrlInto(QLineEdit *field)
{
    if (const std::optional<QString> url = PickUrl(ctx_))
        field->setText(*url);
    OnActivate(false);
}

std::pair<QPushButton *, QPushButton *> ElementDialog::AddOkCancel(const char *okName, const char *cancelName, int left,
                                                                   int top, int width, int gap)
{
    QPushButton *ok = AddButton(okName, QStringLiteral("OK"), left, top, width);
    QPushButton *cancel = AddButton(cancelName, QStringLiteral("Cancel"), left + width + gap, top, width);
    connect(ok, &QPushButton::clicked, this, &ElementDialog::Ok);
    connect(cancel, &QPushButton::clicked, this, &ElementDialog::Cancel);
    SetDefaultButton(ok);
    SetCancelButton(cancel);
    return {ok, cancel};
}
