/*
 * Lays out four labelled lists across the fixed-size JavaScript tool window from the kPlaces
 * table, filling list n from JsEntries(n). A double click passes the 1-based list number and the
 * row to DoubleClick. DoubleClick builds the snippet texts, sends an insertion request and puts
 * the focus back on the editor. Command1's caption holds the height state: Command1Click reads it
 * to switch between the short and tall heights, and SetHeight shows Frame1 only at the tall one.
 */
#include "tools/JS_float_list.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "platform/listactions.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace
{
// These captions double as the height state, and Command1Click compares the button text against
// exactly these strings.
const QString kShowSyntax = QStringLiteral("Show Syntax");
const QString kHideSyntax = QStringLiteral("Don't Show Syntax");

struct ListPlace {
    const char *label;
    const char *list;
    const char *caption;
    int labelLeft;
    int listLeft;
    int listWidth;
};

// Entry n-1 places list n, and each entry's labelLeft also bounds the caption before it.
constexpr ListPlace kPlaces[JS_float_list::kLists] = {
    {"Label1", "List1", "Properties", 660, 120, 1875},
    {"Label2", "List2", "Functions/Methods", 2460, 2280, 1875},
    {"Label3", "List3", "Event Handlers", 4800, 4440, 1875},
    {"Label4", "List4", "Reserved Keywords", 6720, 6600, 1815},
};
constexpr int kClientWidth = 8565;
constexpr int kLabelTop = 60, kLabelHeight = 195, kLabelGap = 60;
constexpr int kListTop = 240, kListHeight = 1230;
} // namespace

JS_float_list::JS_float_list(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("JavaScript"), kClientWidth, kShortHeight, BorderKind::FixedToolWindow},
                 owner),
      ctx_(ctx)
{
    std::array<QLabel **, kLists> labels = {&Label1, &Label2, &Label3, &Label4};
    std::array<QListWidget **, kLists> lists = {&List1, &List2, &List3, &List4};
    for (int list = 1; list <= kLists; ++list) {
        const ListPlace &place = kPlaces[list - 1];
        // A caption reaches to the next one, or to the window's edge.
        const int labelEnd = list < kLists ? kPlaces[list].labelLeft : kClientWidth;
        *labels[list - 1] = AddLabel(place.label, QString::fromUtf8(place.caption), place.labelLeft, kLabelTop,
                                     labelEnd - kLabelGap - place.labelLeft, kLabelHeight);
        QListWidget *widget = AddList(place.list, place.listLeft, kListTop, place.listWidth, kListHeight);
        for (const JsEntry &entry : JsEntries(list))
            widget->addItem(QString::fromUtf16(entry.caption));
        // The list number is captured by value, so each lambda keeps its own number from 1 to 4.
        OnEntryOpened(widget, [this, list](const QModelIndex &entry) { DoubleClick(list, entry.row()); });
        *lists[list - 1] = widget;
    }

    // The frame shows only in the tall window; the button stands inside it, below the frame's caption
    // and line, and the short window still holds it.
    Frame1 = AddFrame("Frame1", QStringLiteral("Syntax"), 60, 1560, 8475, 1395);
    Frame1->hide();
    Command1 = AddButton("Command1", kHideSyntax, 3900, 1860, 1695);
    connect(Command1, &QPushButton::clicked, this, &JS_float_list::Command1Click);
}

void JS_float_list::Load()
{
    CenterOnScreen();
}

void JS_float_list::DoubleClick(int list, int index)
{
    const std::span<const JsEntry> entries = JsEntries(list);
    // Rows outside the list's entries are ignored, and the editor does not get the focus.
    if (index < 0 || index >= qsizetype(entries.size()))
        return;
    const JsEntry &entry = entries[index];
    // Properties replace the selection; everything else wraps it. Script names are case-sensitive,
    // so the lower-case option leaves every snippet alone.
    InsertRequest(ctx_, {JsOpenText(entry, ctx_.state.crlf), JsCloseText(entry, ctx_.state.crlf),
                         list == 1 ? Insertion::Text : Insertion::Pair, RequestText::Script});
    ctx_.RichTextBox1.SetFocus();
}

void JS_float_list::Command1Click()
{
    // A caption matching neither string leaves the height unchanged.
    if (Command1->text() == kShowSyntax) {
        Command1->setText(kHideSyntax);
        SetHeight(kTallHeight);
    } else if (Command1->text() == kHideSyntax) {
        Command1->setText(kShowSyntax);
        SetHeight(kShortHeight);
    }
}

void JS_float_list::SetHeight(int twips)
{
    setFixedHeight(TwipsToPixels(twips));
    // The frame is visible only at exactly kTallHeight; any other height hides it.
    Frame1->setVisible(twips == kTallHeight);
}
