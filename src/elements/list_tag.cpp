/*
 * Builds an OL or UL block from the collected items. The signal handlers keep settings_ in step
 * with the radio buttons and check boxes as they are clicked, and BuildList reads settings_, not
 * the controls. The list widget holds the items. AddItem inserts the typed text before the
 * selected row, or at the end when nothing is selected. BuildRequest refuses an empty list.
 */
#include "elements/list_tag.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <initializer_list>
#include <span>
#include <tuple>

namespace
{
// Around the COMPACT and WRAP flags, which stand between CLEAR and MD.
constexpr auto kLeadParts = std::to_array<AttributePart>({
    {"Combo1", " ALIGN=", Quoting::Bare},
    {"Combo2", " CLEAR=", Quoting::Bare},
});
// The MD part follows the COMPACT and WRAP flags, which BuildList writes between the two part
// lists.
constexpr auto kTailParts = std::to_array<AttributePart>({{"Text2", " MD="}});

// An option, the setting it gives and that setting's value.
struct Choice {
    // The object name given to the option button.
    const char *option;
    const char *caption;
    // The text written after " TYPE=", unquoted.
    const char *value;
};
// The order here sets the options' top-to-bottom order, and the first one is shown checked.
constexpr auto kNumberings = std::to_array<Choice>({
    {"Option6", "Large Letters", "A"},
    {"Option7", "Small Letters", "a"},
    {"Option8", "Large Roman Numerals", "I"},
    {"Option9", "Small Roman Numerals", "i"},
});
constexpr auto kBullets = std::to_array<Choice>({
    {"Option3", "Cirlce", "circle"},
    {"Option4", "Square", "square"},
    {"Option5", "Disc", "disc"},
});
} // namespace

QString BuildList(const QStringList &items, const ListSettings &settings, const FieldValues &values,
                  const QString &crlf)
{
    QString attributes = BuildAttributes(kLeadParts, values);
    if (settings.compact)
        attributes += QStringLiteral(" COMPACT");
    if (settings.wrap)
        attributes += QStringLiteral(" WRAP");
    attributes += BuildAttributes(kTailParts, values);

    // Any kind other than "ordered" produces a UL.
    const bool ordered = settings.kind == QLatin1String("ordered");
    // Only the setting for the current kind is used. An empty numbering leaves TYPE out entirely.
    const QString type = ordered ? settings.numbering : settings.bullet;
    QString text = (ordered ? QStringLiteral("<OL") : QStringLiteral("<UL")) + attributes +
                   (type.isEmpty() ? QString() : QStringLiteral(" TYPE=") + type) + QLatin1Char('>') + crlf;
    for (const QString &item : items)
        text += QStringLiteral("<LI>") + item + crlf;
    // The closing tag gets no crlf after it, so the text that follows at the caret continues on
    // the same line.
    return text + (ordered ? QStringLiteral("</OL>") : QStringLiteral("</UL>"));
}

list_tag::list_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("List Constructor"), 6615, 5835})
{
    List1 = AddList("List1", 120, 120, 3000, 2970);
    Command1 = AddButton("Command1", QStringLiteral("<----"), 3240, 120, 735, 285);
    Text1 = AddField("Text1", 4080, 120, 2415);

    AddLabel("Label2", QStringLiteral("List Type:"), 3240, 600, 960);
    Option1 = AddOption("Option1", QStringLiteral("Ordered"), 4260, 600, 1050);
    Option2 = AddOption("Option2", QStringLiteral("Unordered"), 5340, 600, 1155);
    // Groups Ordered and Unordered so that checking one clears the other.
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(Option1);
    kinds->addButton(Option2);
    Option1->setChecked(true);

    // The options stand on the dialog over their frames; each set is exclusive on its own.
    const auto frame = [this](const char *name, const QString &title, int top, int height,
                              std::span<const Choice> choices, QString ListSettings::*setting,
                              std::initializer_list<QRadioButton **> options) {
        // lower() keeps the frame behind the options. Each option is placed 300 twips below the
        // previous one, starting 300 twips below the frame's top. For example, Frame1 at top 960
        // puts its options at 1260, 1560, 1860 and 2160.
        QGroupBox *box = AddFrame(name, title, 3240, top, 3255, height);
        box->lower();
        auto *group = new QButtonGroup(this);
        auto slot = options.begin();
        int y = top + 300;
        for (const Choice &choice : choices) {
            QRadioButton *option = AddOption(choice.option, QString::fromLatin1(choice.caption), 3360, y, 3015);
            group->addButton(option);
            const QString value = QString::fromLatin1(choice.value);
            // The value is copied into the handler, which writes it through the member pointer
            // into numbering or bullet on each click.
            connect(option, &QRadioButton::clicked, this, [this, setting, value] { settings_.*setting = value; });
            **slot++ = option;
            y += 300;
        }
        // setChecked does not emit clicked, so this check changes only the display and leaves
        // settings_ untouched.
        group->buttons().constFirst()->setChecked(true);
        return box;
    };
    Frame1 = frame("Frame1", QStringLiteral("List Type"), 960, 1560, kNumberings, &ListSettings::numbering,
                   {&Option6, &Option7, &Option8, &Option9});
    Frame2 = frame("Frame2", QStringLiteral("Bullet Type"), 2640, 1260, kBullets, &ListSettings::bullet,
                   {&Option3, &Option4, &Option5});

    Command2 = AddButton("Command2", QStringLiteral("Delete"), 120, 3180, 1440);
    Command6 = AddButton("Command6", QStringLiteral("Clear List"), 1680, 3180, 1440);

    AddLabel("Label3", QStringLiteral("Alignment"), 120, 3720, 1440);
    Combo1 = AddCombo("Combo1", {"left", "right", "center", "justify"}, 120, 3960, 1440);
    AddLabel("Label4", QStringLiteral("Clear"), 1680, 3720, 1440);
    Combo2 = AddCombo("Combo2", {"left", "right", "all"}, 1680, 3960, 1440);
    Check1 = AddCheck("Check1", QStringLiteral("Compact"), 3240, 3960, 1455);
    Check2 = AddCheck("Check2", QStringLiteral("Word Wrap"), 4800, 3960, 1695);
    AddLabel("Label5", QStringLiteral("Message Digest/Checksum"), 120, 4440, 3000);
    Text2 = AddField("Text2", 120, 4680, 3000);
    AddExplanation("Label1", QStringLiteral("Note: Some browsers may not support all the bullet types above."), 3240,
                   4440, 3255, 480);
    std::tie(Command4, Command3) = AddOkCancel("Command4", "Command3", 3240, 5280, 1500, 255);

    // These use clicked, so SetKind runs only on a user click, not when the radio state is changed
    // in code.
    connect(Option1, &QRadioButton::clicked, this, [this] { SetKind(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { SetKind(false); });
    // toggled also fires on programmatic changes, so settings_ follows the check boxes however
    // they change.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { settings_.compact = on; });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { settings_.wrap = on; });
    connect(Command1, &QPushButton::clicked, this, &list_tag::AddItem);
    connect(Command2, &QPushButton::clicked, this, &list_tag::DeleteItem);
    connect(Command6, &QPushButton::clicked, this, &list_tag::ClearList);
}

QStringList list_tag::Items() const
{
    QStringList items;
    // Items are read in display row order, which is the order the LI lines are written.
    for (int i = 0; i < List1->count(); ++i)
        items << List1->item(i)->text();
    return items;
}

void list_tag::OnLoad()
{
    // Enables the numbering options and disables the bullet options, matching Ordered checked at
    // construction.
    SetKind(true);
    // "Large Letters" shows selected, yet an ordered list carries no TYPE until a numbering is clicked.
    settings_.numbering.clear();
    // Matches Option3, the bullet option shown checked at construction.
    settings_.bullet = QStringLiteral("circle");
    List1->clear();
    Text1->clear();
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
}

void list_tag::OnActivate(bool)
{
    Text1->setFocus();
}

void list_tag::SetKind(bool ordered)
{
    // Only the kind string changes here. The numbering and bullet settings keep their values while
    // their options are disabled.
    settings_.kind = ordered ? QStringLiteral("ordered") : QStringLiteral("unordered");
    Frame2->setEnabled(!ordered);
    for (QRadioButton *bullet : {Option3, Option4, Option5})
        bullet->setEnabled(!ordered);
    Frame1->setEnabled(ordered);
    for (QRadioButton *numbering : {Option6, Option7, Option8, Option9})
        numbering->setEnabled(ordered);
}

void list_tag::AddItem()
{
    const QString text = Text1->text();
    // Empty text adds nothing, but focus still returns to the entry field below.
    if (!text.isEmpty()) {
        const QList<QListWidgetItem *> selected = List1->selectedItems();
        if (selected.isEmpty()) {
            List1->addItem(text);
        } else {
            // Only the first selected item counts. For example, with row 2 selected, the new item
            // takes row 2 and the old one moves to row 3.
            List1->insertItem(List1->row(selected.constFirst()), text);
            List1->clearSelection();
            // Clears the selection so the next item is appended instead of being inserted at the
            // same place.
            List1->setCurrentRow(-1);
        }
        Text1->clear();
    }
    Text1->setFocus();
}

void list_tag::DeleteItem()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (!selected.isEmpty())
        delete List1->takeItem(List1->row(selected.constFirst()));
}

void list_tag::ClearList()
{
    List1->clear();
    Text1->setFocus();
}

std::optional<TagRequest> list_tag::BuildRequest()
{
    // With no items, only the message is shown and no request is built.
    if (List1->count() == 0) {
        ctx_.messages.Show(QStringLiteral("Your list has no items!"), MsgButtons::Ok, MsgIcon::None,
                           QStringLiteral("Error"));
        return std::nullopt;
    }
    // ctx_.state.crlf is the line break placed after the opening tag and after each LI line.
    return TagRequest{BuildList(Items(), settings_, Values(), ctx_.state.crlf), QString()};
}
