#include "elements/elementdialog.h"

#include "app/appcontext.h"
#include "app/sharedstate.h"
#include "elements/picker.h"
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

QFont ElementDialogFont()
{
    // Metric-compatible with the narrow sans serif the dialogs were laid out for; DejaVu Sans, the
    // usual fallback, is wide enough to clip the longer captions.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

ElementDialog::ElementDialog(AppContext &ctx, QWidget *owner, const DialogShape &shape)
    : FormWindow(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      ctx_(ctx), shape_(shape)
{
    setWindowTitle(shape.caption);
    setFont(ElementDialogFont());
    SetClientTwips(shape.width, shape.height);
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
    ctx_.state.tag_open_text = request.open;
    ctx_.state.tag_close_text = request.close;
    if (request.insertion == Insertion::Pair)
        InsertTagPair(ctx_);
    else
        InsertTagText(ctx_);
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

namespace
{
} // namespace

QLabel *ElementDialog::AddLabel(const char *name, const QString &text, int left, int top, int width, int height)
{
    return Place(new QLabel(text, this), name, left, top, width, height);
}

QLineEdit *ElementDialog::AddField(const char *name, int left, int top, int width, int height)
{
    return Place(new QLineEdit(this), name, left, top, width, height);
}

QComboBox *ElementDialog::AddCombo(const char *name, const QStringList &items, int left, int top, int width, int height)
{
    auto *combo = Place(new QComboBox(this), name, left, top, width, height);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    return combo;
}

QPushButton *ElementDialog::AddButton(const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *button = Place(new QPushButton(text, this), name, left, top, width, height);
    // No button takes Enter: Enter that opens a folder in a file chooser would also press it.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *ElementDialog::AddCheck(const char *name, const QString &text, int left, int top, int width, int height)
{
    return Place(new QCheckBox(text, this), name, left, top, width, height);
}

QRadioButton *ElementDialog::AddOption(const char *name, const QString &text, int left, int top, int width, int height)
{
    return Place(new QRadioButton(text, this), name, left, top, width, height);
}

std::pair<QPushButton *, QPushButton *> ElementDialog::AddOkCancel(const char *okName, const char *cancelName, int left,
                                                                   int top, int width, int gap)
{
    QPushButton *ok = AddButton(okName, QStringLiteral("OK"), left, top, width);
    QPushButton *cancel = AddButton(cancelName, QStringLiteral("Cancel"), left + width + gap, top, width);
    connect(ok, &QPushButton::clicked, this, &ElementDialog::Ok);
    connect(cancel, &QPushButton::clicked, this, &ElementDialog::Cancel);
    return {ok, cancel};
}
