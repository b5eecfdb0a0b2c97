#include "wizards/HTML_validation.h"

#include "core/appcontext.h"
#include "editor/richtextbox.h"
#include "platform/listactions.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace
{

struct StandardOption {
    QRadioButton *HTML_validation::*member;
    const char *name;
    const char *caption;
    char16_t digit;
};

// Top to bottom as the frame shows them.
constexpr auto kStandards = std::to_array<StandardOption>({
    {&HTML_validation::Option1, "Option1", "HTML 2.0", u'3'},
    {&HTML_validation::Option2, "Option2", "HTML 3.0", u'4'},
    {&HTML_validation::Option3, "Option3", "HTML 3.2", u'5'},
    {&HTML_validation::Option5, "Option5", "Netscape Extensions", u'1'},
    {&HTML_validation::Option4, "Option4", "Microsoft Extensions", u'2'},
    {&HTML_validation::Option6, "Option6", "Mosaic Extensions", u'6'},
});

constexpr int kRight = 4035;
constexpr int kRightWidth = 2265;
constexpr int kOptionStep = 315;

} // namespace

HTML_validation::HTML_validation(AppContext &ctx, QWidget *owner)
    : FormWindow({QStringLiteral("HTML Compliance Test"), 6420, 4470, BorderKind::FixedToolWindow}, owner), ctx_(ctx)
{
    List1 = AddList("List1", 120, 120, 3855, 4155);
    // "Locate Tag" locates the line Enter locates.
    KeepFramedEntryChosen(List1);

    Frame1 = AddFrame("Frame1", QStringLiteral("Check Compliance With"), kRight, 120, kRightWidth,
                      360 + kOptionStep * int(kStandards.size()));
    // The frame's caption is bold and dark red; each option sets the plain weight and colour
    // explicitly, else it would take the frame's.
    QFont plain = font();
    plain.setBold(false);
    QFont bold = plain;
    bold.setBold(true);
    Frame1->setFont(bold);
    QPalette caption = Frame1->palette();
    QPalette options = caption;
    options.setColor(QPalette::WindowText, caption.color(QPalette::WindowText));
    caption.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Frame1->setPalette(caption);
    int top = 300;
    for (const StandardOption &standard : kStandards) {
        QRadioButton *option =
            AddOption(standard.name, QString::fromLatin1(standard.caption), 75, top, kRightWidth - 150, 255, Frame1);
        option->setFont(plain);
        option->setPalette(options);
        this->*standard.member = option;
        // The frame is one stop of the Tab key, on the chosen standard; the arrow keys choose.
        connect(option, &QRadioButton::toggled, option,
                [option](bool on) { option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
        option->setFocusPolicy(Qt::ClickFocus);
        top += kOptionStep;
    }
    Option3->setChecked(true);

    Command1 = AddButton("Command1", QStringLiteral("Start Test"), kRight, 2940, kRightWidth);
    Command2 = AddButton("Command2", QStringLiteral("Locate Tag"), kRight, 3420, kRightWidth);
    Command3 = AddButton("Command3", QStringLiteral("Cancel"), kRight, 3900, kRightWidth);
    SetDefaultButton(Command1);
    SetCancelButton(Command3);
    // The window opens ready to run the test with Enter.
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &HTML_validation::StartTest);
    connect(Command2, &QPushButton::clicked, this, &HTML_validation::LocateTag);
    connect(Command3, &QPushButton::clicked, this, &FormWindow::Unload);
    // A result line is located as "Locate Tag" locates it by a double click or Enter on it.
    OnEntryOpened(List1, [this](const QModelIndex &) { LocateTag(); });
}

QChar HTML_validation::compliance_standard() const
{
    for (const StandardOption &standard : kStandards)
        if ((this->*standard.member)->isChecked())
            return standard.digit;
    return u'5'; // not reached: the frame always has one option checked
}

void HTML_validation::StartTest()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    const ComplianceReport report = TestCompliance(editor.Text(), compliance_standard());
    QStringList lines;
    lines.reserve(report.findings.size() + 1);
    for (const ComplianceFinding &finding : report.findings)
        lines.append(FindingLine(finding));
    lines.append(SummaryLine(report.findings.size()));
    List1->clear();
    List1->addItems(lines);
    result_locations = report.findings;
    if (report.lastTagStart >= 0) {
        editor.SetSelStart(report.lastTagStart);
        editor.SetSelLength(report.lastTagLength);
    }
}

void HTML_validation::LocateTag()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    RichTextBox &editor = ctx_.RichTextBox1;
    const int line = List1->row(selected.first());
    if (line < result_locations.size()) {
        const ComplianceFinding &finding = result_locations[line];
        editor.SetSelStart(finding.start);
        editor.SetSelLength(finding.length);
    }
    editor.SetFocus();
}
