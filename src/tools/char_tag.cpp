/*
 * Builds the Special Characters window from four constant tables of button rows, one per tab; each
 * row gives its button number, character, an optional caption and two flags. The constructor
 * places each table's buttons on one of four stacked panels that share a single rectangle under
 * the tab strip. A tab click shows that tab's panel and hides the rest. A button looks its
 * character up in the entity table, sends that entity to the editor through InsertRequest, then
 * gives the focus back to the editor unless its row keeps it. Buttons are also stored by number in
 * buttons_ so that Command can find them.
 */
#include "tools/char_tag.h"

#include "core/appcontext.h"
#include "editor/richtextbox.h"
#include "markup/entities.h"
#include "markup/insertion.h"
#include "platform/dialogfont.h"
#include "platform/twips.h"

#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace
{

using Row = CharButtonRow;
// Marks rows whose button gets the larger font size in the constructor.
constexpr bool kLarge = true;

constexpr Row kSpecial1[] = {
    {1, u'\u00A2'},
    {2, u'\u00A4'},
    {3, u'\u00A5'},
    {4, u'\u00A7'},
    {5, u'\u00A8', nullptr, kLarge},
    {6, u'\u00A9'},
    {7, u'\u00AA', nullptr, kLarge},
    {8, u'\u00AB', nullptr, kLarge},
    {9, u'\u00AC', nullptr, kLarge},
    {10, u'\u00AD', u"\u2010", kLarge}, // the soft hyphen itself shows nothing: a hyphen stands in
    {11, u'\u00AE'},
    {12, u'\u00AF', nullptr, kLarge},
    {13, u'\u00B0', nullptr, kLarge},
    {14, u'\u00B1'},
    {15, u'\u00B2', nullptr, kLarge},
    {16, u'\u00B3', nullptr, kLarge},
    {17, u'\u00B5'},
    {18, u'\u00B6'},
    {19, u'\u00B8', nullptr, kLarge},
    {20, u'\u00B9', nullptr, kLarge},
    {21, u'\u00BA', nullptr, kLarge},
};

constexpr Row kSpecial2[] = {
    {22, u'\u00BB', nullptr, kLarge},
    {23, u'\u00BC'},
    {24, u'\u00BD'},
    {25, u'\u00BE'},
    {26, u'\u00BF'},
    {33, u'\u00C6'},
    {34, u'\u00C7'},
    {43, u'\u00D0'},
    {50, u'\u00D8'},
    {56, u'\u00DE'},
    {57, u'\u00DF'},
    {64, u'\u00E6'},
    {65, u'\u00E7'},
    {74, u'\u00F0', nullptr, kLarge},
    {86, u'\u00FE'},
    {89, u'<'},
    {90, u'>'},
    {91, u'&'},
    {92, u'\u00A3', u" \u00A3"},
};

// Table order, not command number, gives each button's place from the left: Command44 comes 24th,
// after Command54, so its left edge is 360 × 23 = 8280 twips.
constexpr Row kUppercase[] = {
    {27, u'\u00C0'}, {28, u'\u00C1'}, {29, u'\u00C2'}, {30, u'\u00C3'}, {31, u'\u00C4'},
    {32, u'\u00C5'}, {35, u'\u00C8'}, {36, u'\u00C9'}, {37, u'\u00CA'}, {38, u'\u00CB'},
    {39, u'\u00CC'}, {40, u'\u00CD'}, {41, u'\u00CE'}, {42, u'\u00CF'}, {45, u'\u00D2'},
    {46, u'\u00D3'}, {47, u'\u00D4'}, {48, u'\u00D5'}, {49, u'\u00D6'}, {51, u'\u00D9'},
    {52, u'\u00DA'}, {53, u'\u00DB'}, {54, u'\u00DC'}, {44, u'\u00D1'}, {55, u'\u00DD'},
};

// The first three rows set keepsFocus, so after inserting, those buttons keep the focus. Command75
// comes after Command84 here, because table order decides where a button sits.
constexpr Row kLowercase[] = {
    {58, u'\u00E0', nullptr, false, true},
    {59, u'\u00E1', nullptr, false, true},
    {60, u'\u00E2', nullptr, false, true},
    {61, u'\u00E3'},
    {62, u'\u00E4'},
    {63, u'\u00E5'},
    {66, u'\u00E8'},
    {67, u'\u00E9'},
    {68, u'\u00EA'},
    {69, u'\u00EB'},
    {70, u'\u00EC', nullptr, kLarge},
    {71, u'\u00ED', nullptr, kLarge},
    {72, u'\u00EE', nullptr, kLarge},
    {73, u'\u00EF', u"\u00EF ", kLarge},
    {76, u'\u00F2'},
    {77, u'\u00F3'},
    {78, u'\u00F4'},
    {79, u'\u00F5'},
    {80, u'\u00F6'},
    {81, u'\u00F9'},
    {82, u'\u00FA'},
    {83, u'\u00FB'},
    {84, u'\u00FC'},
    {75, u'\u00F1'},
    {85, u'\u00FD'},
    {87, u'\u00FF'},
};

// Indexed by tab number minus one; this order must match kTabCaptions and Panels().
constexpr std::span<const Row> kTabRows[] = {kSpecial1, kSpecial2, kUppercase, kLowercase};
const char *const kTabCaptions[] = {"Special 1", "Special 2", "Uppercase", "Lowercase"};
// The highest button number; buttons_ gets one slot for each number from 0 up to this, and numbers
// that no row uses (0 and 88) stay null.
constexpr int kLastCommand = 92;

// In twips. Every panel gets this same rectangle, so the panels lie on top of one another.
constexpr int kPanelLeft = 60, kPanelTop = 480, kPanelWidth = 9435, kPanelHeight = 435;
// The step is 15 twips less than the button size, so neighbouring buttons overlap by that much;
// the lowercase tab's 26 buttons end at 360 × 25 + 375 = 9375, inside the 9435-wide panel.
constexpr int kButtonStep = 360, kButtonSize = 375;

} // namespace

std::span<const CharButtonRow> CharButtonRows(int tab)
{
    // A tab out of range gives an empty span, so loops over it place nothing.
    if (tab < 1 || tab > char_tag::kTabs)
        return {};
    return kTabRows[tab - 1];
}

const EntityRow &EntityOf(const CharButtonRow &row)
{
    const std::span<const EntityRow> table = EntityTable();
    // A linear search on the character. Every row's character is expected to be in the entity
    // table, and Q_ASSERT checks this in debug builds.
    const auto found =
        std::find_if(table.begin(), table.end(), [&row](const EntityRow &e) { return e.character == row.character; });
    Q_ASSERT(found != table.end());
    return *found;
}

QString CaptionOf(const CharButtonRow &row)
{
    // Example: row 91 has no caption and the character '&', so the caption becomes "&&", which the
    // button shows as a single ampersand.
    QString caption = row.caption ? QString::fromUtf16(row.caption) : QString(QChar(row.character));
    // A single ampersand would mark a shortcut key instead of showing.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

char_tag::char_tag(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Special Characters"), 9585, 1020, BorderKind::FixedToolWindow}, owner),
      ctx_(ctx)
{
    // The tab strip only draws the tabs and their frame; the panels lie over its page area.
    TabStrip1 = Place(new QTabWidget(this), "TabStrip1", 0, 60, 9555, 915);
    for (const char *caption : kTabCaptions)
        TabStrip1->addTab(new QWidget, QString::fromUtf8(caption));
    // currentChanged counts tabs from 0, while TabClick counts them from 1.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int index) { TabClick(index + 1); });

    Picture1 = Place(new QWidget(this), "Picture1", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture4 = Place(new QWidget(this), "Picture4", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture2 = Place(new QWidget(this), "Picture2", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture3 = Place(new QWidget(this), "Picture3", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);

    // Sized by the highest number, so buttons_ can be indexed directly by command number.
    buttons_.resize(kLastCommand + 1);
    const std::array<QWidget *, kTabs> panels = Panels();
    for (int tab = 1; tab <= kTabs; ++tab) {
        int position = 0;
        for (const CharButtonRow &row : CharButtonRows(tab)) {
            const QByteArray name = "Command" + QByteArray::number(row.command);
            // position counts the buttons already placed on this tab, so left = 360 × position
            // twips; top 0 is the top of the panel.
            QPushButton *button = AddButton(name.constData(), CaptionOf(row), kButtonStep * position++, 0, kButtonSize,
                                            kButtonSize, panels[tab - 1]);
            // The characters are drawn larger than the dialog's text.
            button->setFont(DialogFont(row.largeFont ? 13.5 : 12));
            // row refers into a static table, so capturing it by reference stays valid for as long
            // as the program runs.
            connect(button, &QPushButton::clicked, this, [this, &row] { Insert(row); });
            buttons_[row.command] = button;
        }
    }
}

void char_tag::Load()
{
    // Only the first panel is shown on loading.
    BringToFront(Picture1);
    CenterOnScreen();
}

QWidget *char_tag::PanelInFront() const
{
    // Goes through the panels in tab order and returns the first one not hidden, or null when all
    // four are hidden.
    for (QWidget *panel : Panels())
        if (!panel->isHidden())
            return panel;
    return nullptr;
}

QPushButton *char_tag::Command(int number) const
{
    // Returns null for numbers outside 0 to 92, and for 0 and 88, which no row fills.
    return number >= 0 && number < buttons_.size() ? buttons_[number] : nullptr;
}

void char_tag::TabClick(int index)
{
    // Indexes outside 1 to 4 are ignored; currentChanged sends -1 (0 here) when no tab is current.
    if (index >= 1 && index <= kTabs)
        BringToFront(Panels()[index - 1]);
}

void char_tag::BringToFront(QWidget *panel)
{
    // Panels differ in length, so the ones behind are hidden rather than covered.
    for (QWidget *other : Panels())
        other->setVisible(other == panel);
    panel->raise();
}

void char_tag::Insert(const CharButtonRow &row)
{
    // The character's entity string is the whole insertion, with no closing part.
    InsertRequest(ctx_, {QString::fromUtf16(EntityOf(row).entity)});
    // Only the three lowercase rows that set keepsFocus skip this.
    if (!row.keepsFocus)
        ctx_.RichTextBox1.SetFocus();
}
