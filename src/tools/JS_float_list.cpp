#include "tools/JS_float_list.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "markup/insertion.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace
{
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

constexpr ListPlace kPlaces[JS_float_list::kLists] = {
    {"Label1", "List1", "Properties", 660, 120, 1875},
    {"Label2", "List2", "Functions/Methods", 2460, 2280, 1875},
    {"Label3", "List3", "Event Handlers", 4800, 4440, 1875},
    {"Label4", "List4", "Reserved Keywords", 6720, 6600, 1815},
};
constexpr int kLabelTop = 60, kLabelWidth = 1620, kLabelHeight = 195;
constexpr int kListTop = 240, kListHeight = 1230;
} // namespace

JS_float_list::JS_float_list(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx)
{
    setWindowTitle(QStringLiteral("JavaScript"));
    SetClientTwips(8565, 1530);

    std::array<QLabel **, kLists> labels = {&Label1, &Label2, &Label3, &Label4};
    std::array<QListWidget **, kLists> lists = {&List1, &List2, &List3, &List4};
    for (int list = 1; list <= kLists; ++list) {
        const ListPlace &place = kPlaces[list - 1];
        *labels[list - 1] = Place(new QLabel(QString::fromUtf8(place.caption), this), place.label, place.labelLeft,
                                  kLabelTop, kLabelWidth, kLabelHeight);
        QListWidget *widget =
            Place(new QListWidget(this), place.list, place.listLeft, kListTop, place.listWidth, kListHeight);
        for (const JsEntry &entry : JsEntries(list))
            widget->addItem(QString::fromUtf16(entry.caption));
        connect(widget, &QListWidget::itemDoubleClicked, this,
                [this, widget, list](QListWidgetItem *item) { DoubleClick(list, widget->row(item)); });
        *lists[list - 1] = widget;
    }

    // Below the opening client area: seen only once the window is made tall.
    Frame1 = Place(new QGroupBox(QStringLiteral("Syntax"), this), "Frame1", 60, 1560, 8475, 1395);
    Command1 = Place(new QPushButton(kHideSyntax, this), "Command1", 3900, 1740, 915, 1215);
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &JS_float_list::Command1Click);
}

void JS_float_list::Load()
{
    CenterOnScreen();
}

void JS_float_list::DoubleClick(int list, int index)
{
    const std::span<const JsEntry> entries = JsEntries(list);
    if (index < 0 || index >= qsizetype(entries.size()))
        return;
    const JsEntry &entry = entries[index];
    ctx_.state.tag_open_text = JsOpenText(entry, ctx_.state.crlf);
    ctx_.state.tag_close_text = JsCloseText(entry, ctx_.state.crlf);
    // Properties replace the selection; everything else wraps it.
    if (list == 1)
        InsertTagText(ctx_);
    else
        InsertTagPair(ctx_);
    // The editor lives in the main window, so that window becomes the active one again.
    ctx_.RichTextBox1.window()->activateWindow();
    ctx_.RichTextBox1.SetFocus();
}

void JS_float_list::Command1Click()
{
    if (Command1->text() == kShowSyntax) {
        Command1->setText(kHideSyntax);
        SetOuterHeight(kTallHeight);
    } else if (Command1->text() == kHideSyntax) {
        Command1->setText(kShowSyntax);
        SetOuterHeight(kShortHeight);
    }
}

void JS_float_list::SetOuterHeight(int twips)
{
    const int frame = frameGeometry().height() - height();
    setFixedHeight(TwipsToPixels(twips) - frame);
}
