/*
 * Assembles a URL from a protocol prefix chosen by option buttons and from domain, port, file name
 * and target fields. OK does not call ElementDialog::OnOk; it stores the URL in the shared picker
 * result and sets subdialog_done. Cancel sets both subdialog_done and subdialog_cancelled, so the
 * opener can tell the two apart. Choosing File opens the local-file picker, and the path it leaves
 * behind is copied into the file-name field on the next activation.
 */
#include "elements/url_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "elements/local_file.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <cstring>
#include <tuple>

namespace
{
// The order sets each button's place: the first five go in the left column and the rest in the
// right. "None" gives an empty prefix.
constexpr auto kOptions = std::to_array<ProtocolOption>({
    {"Option1", "World Wide Web", "http://"},
    {"Option2", "FTP Site", "ftp://"},
    {"Option3", "Send E-mail", "mailto:"},
    {"Option4", "Gopher Site", "gopher://"},
    {"Option5", "Telnet Session", "telnet://"},
    {"Option6", "Usenet Newsgroup", "news:"},
    {"Option7", "WAIS Database", "wais://"},
    {"Option8", "Local Host", "file://localhost/"},
    {"Option9", "File", "file:///"},
    {"Option10", "None", ""},
});
constexpr char kFileOption[] = "Option9";

// Label column, separator column (":", "/", "#"), field column.
constexpr int kLabelLeft = 120;
constexpr int kSignLeft = 1350;
constexpr int kFieldLeft = 1500;
constexpr int kFieldRight = 6435;
} // namespace

QString BuildUrl(const FieldValues &values)
{
    const QString domain = values.value(QStringLiteral("Text2"));
    const QString port = values.value(QStringLiteral("Text3"));
    const QString file = values.value(QStringLiteral("Text4"));
    const QString target = values.value(QStringLiteral("Text5"));
    QString url = values.value(QStringLiteral("Text1")) + domain;
    if (!port.isEmpty())
        url += QLatin1Char(':') + port;
    if (!file.isEmpty())
        url += (domain.isEmpty() ? QString() : QStringLiteral("/")) + file;
    if (!target.isEmpty())
        url += QLatin1Char('#') + target;
    return url;
}

url_tag::url_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("URL Constructor"), 6555, 3945}, Closing::Unload,
                    FocusAfter::Opener)
{
    AddLabel("Label1", QStringLiteral("Protocol"), kLabelLeft, 120, 1200);
    Text1 = AddField("Text1", kFieldLeft, 120, 1800);
    AddLabel("Label3", QStringLiteral("Port"), 3420, 120, 480);
    AddLabel("Label6", QStringLiteral(":"), 3930, 120, 120);
    Text3 = AddField("Text3", 4080, 120, 900);
    AddLabel("Label2", QStringLiteral("Domain Name"), kLabelLeft, 480, 1200);
    Text2 = AddField("Text2", kFieldLeft, 480, kFieldRight - kFieldLeft);
    AddLabel("Label4", QStringLiteral("File Name"), kLabelLeft, 840, 1200);
    AddLabel("Label7", QStringLiteral("/"), kSignLeft, 840, 120);
    Text4 = AddField("Text4", kFieldLeft, 840, kFieldRight - kFieldLeft);
    AddLabel("Label5", QStringLiteral("Target"), kLabelLeft, 1200, 1200);
    AddLabel("Label8", QStringLiteral("#"), kSignLeft, 1200, 120);
    Text5 = AddField("Text5", kFieldLeft, 1200, 2400);

    // Two columns of five option buttons.
    for (int i = 0; i < int(kOptions.size()); ++i) {
        const ProtocolOption &option = kOptions[i];
        QRadioButton *button = AddOption(option.name, QString::fromLatin1(option.caption), 240 + (i / 5) * 3120,
                                         1680 + (i % 5) * 300, 2880);
        // The lambda holds option by reference. This stays valid because kOptions is a
        // namespace-scope constant with static storage.
        connect(button, &QRadioButton::toggled, this, [this, &option](bool checked) {
            if (checked)
                OnOptionChosen(option);
        });
        options_.append(button);
    }
    {
        // Blocking signals keeps this first check from running OnOptionChosen, so the protocol is
        // set directly below.
        const QSignalBlocker blocker(options_.first());
        options_.first()->setChecked(true);
    }
    Text1->setText(QString::fromLatin1(kOptions.front().protocol));
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 3720, 3450, 1275, 165);
}

// Button numbers start at 1, and a number out of range gives nullptr.
QRadioButton *url_tag::OptionButton(int number) const
{
    return options_.value(number - 1);
}

// Text1 is not cleared, so the protocol carries over. The old picked path is cleared so OnActivate
// does not bring back a stale file name.
void url_tag::OnLoad()
{
    for (QLineEdit *field : {Text2, Text3, Text4, Text5})
        field->clear();
    ctx_.state.picker_result.picked_local_path.clear();
}

void url_tag::OnActivate(bool)
{
    // Also after the local-file picker has closed: its path (empty after its Cancel) is the file name.
    Text4->setText(ctx_.state.picker_result.picked_local_path);
    // The caret starts in the domain field.
    Text2->setFocus();
}

// The picker opens only when File becomes checked. Clicking File again while it is already checked
// does not toggle it, so nothing opens.
void url_tag::OnOptionChosen(const ProtocolOption &option)
{
    Text1->setText(QString::fromLatin1(option.protocol));
    if (std::strcmp(option.name, kFileOption) == 0)
        ShowSubWindow<local_file>();
}

bool url_tag::OnOk()
{
    PickerResult &result = ctx_.state.picker_result;
    // The built URL is the dialog's result; nothing is inserted from here.
    result.picked_url = BuildUrl(Values());
    result.subdialog_done = 1;
    return true;
}

void url_tag::OnCancel()
{
    PickerResult &result = ctx_.state.picker_result;
    // Both flags are set so the opener sees the subdialog as finished and cancelled.
    result.subdialog_done = 1;
    result.subdialog_cancelled = 1;
}
