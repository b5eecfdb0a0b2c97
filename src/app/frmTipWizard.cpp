/*
 * Shows one tip of the day in a fixed tool window: a white boxed panel with a bulb picture, a
 * title and a word-wrapped label for the tip text. Load picks a random tip and shows it through
 * ShowTip, which records it as the shown tip. Next Tip walks the table through current_tip, which
 * Load resets to 0. The tip a showing opens on and the order Next Tip walks are therefore
 * independent of each other.
 */
#include "app/frmTipWizard.h"

#include "app/artwork.h"
#include "core/appcontext.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace
{
// Nine tips. ShowTip's number n shows kTips[n - 1], so valid numbers run from 1 to 9.
constexpr const char *kTips[] = {
    "You can edit visually edit color using the Color Generator. Simply highlight the RGB HEX color code (leave out "
    "the \"#\" symbol), right click your mouse, and select Edit Color in the popup menu. Alternatively, you can "
    "highlight the color code and then click on the Color Generator button located in the Font Styles Toolbar.",
    "Quorvane is specially designed to give you a large workspace and yet let you have quick access to the HTML tags. "
    "If the workspace is still not large enough, you can turn off the Toolbars in the View menu. The HTML tags can "
    "still be accessed using the Tags menu.",
    "You can control the Quorvane editor's background and font colors. For example, if you think a white background "
    "is too glaring, you may want to try setting the background to black and the font color to white instead.",
    "Use the Multimedia Wizard to preview an image before inserting it. You can change the width and height "
    "attributes in real-time and watch how the image changes. Adjust these attributes until you arrive at the "
    "combination you want.",
    "The new internal HTML Reference integrates the editor environment with on-line help so that you can obtain help "
    "while editing. You can toggle the HTML Reference window on and off by clicking the Internal HTML Reference "
    "button in the Command Toolbar, or through the Help Menu.",
    "If you are new to HTML, try the Homepage Wizard. The wizard allows you to build a simple page and then generates "
    "the HTML automatically, including instructive comments that explain how the tags work.",
    "The Customised Tags window is a floating window that make inserting user-defined tags a breeze. It is "
    "especially useful for storing <FONT> tags that render text in different colors. For instance, you may have tags "
    "that represent the colors red, green, and blue so you don't have to use the Color Generator every time you want "
    "to insert color.",
    "You can use Quorvane for editing documents in formats other than HTML. For instance, you can open text file, "
    "windows .INI files, and Java source files.",
    "If you are using more than one web browser to preview your document, you can store them in the Web Browsers "
    "window. Simply click on the Web Browsers button in the Command Toolbar. The Preview With External Browser "
    "button launches the default browser as specified in the Web Browsers window.",
};

} // namespace

// A view of the static table; its size is the tip count that Load and NextTip use.
std::span<const char *const> TipTexts()
{
    return kTips;
}

frmTipWizard::frmTipWizard(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Tip Wizard"), 5025, 4335, BorderKind::FixedToolWindow}, owner), ctx_(ctx)
{
    auto *panel = Place(new QFrame(this), "Picture1", 180, 180, 4695, 3435);
    panel->setFrameShape(QFrame::Box);
    PaintBackground(panel, Qt::white);
    Place(new QLabel(panel), "Picture2", 300, 240, 495, 675)->setPixmap(TipBulbPicture()); // 33 x 45 pixels
    Label1 = AddLabel("Label1", QStringLiteral("Quorvane Tip Of The Day"), 1080, 420, 3375, 375, panel);
    Label1->setFont(TimesFont(14.25, true));
    ColorLabel(Label1, QColor(128, 0, 0));
    // The tip label starts empty, and Load fills it before the window is first seen.
    Label2 = AddLabel("Label2", QString(), 360, 1080, 3855, 2175, panel);
    Label2->setFont(TimesFont(9.75));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    ColorLabel(Label2, QColor(0, 0, 192));
    Command1 = AddButton("Command1", QStringLiteral("Next Tip"), 2220, 3780, 1215, 315);
    Command2 = AddButton("Command2", QStringLiteral("Close"), 3600, 3780, 1215, 315);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &frmTipWizard::NextTip);
    connect(Command2, &QPushButton::clicked, this, &frmTipWizard::Hide);
}

void frmTipWizard::Load()
{
    CenterOnScreen();
    // The generator is reseeded from the clock's milliseconds at every Load, so each showing can
    // open on a different tip.
    ctx_.random.Seed(quint64(ctx_.clock.Now().toMSecsSinceEpoch()));
    const int count = int(TipTexts().size());
    // Scaling Next() by the count and adding one gives a 1-based tip number. With 9 tips and
    // Next() at 0.5: int(9 * 0.5) + 1 = int(4.5) + 1 = 5.
    const int tip = int(count * ctx_.random.Next()) + 1;
    current_tip = 0; // "Next Tip" starts from tip 1 whichever tip opened the window
    ShowTip(tip);
}

void frmTipWizard::ShowTip(int number)
{
    shown_ = number;
    // number must lie in 1..TipTexts().size(). The table's text is read as UTF-8.
    Label2->setText(QString::fromUtf8(TipTexts()[number - 1]));
}

void frmTipWizard::NextTip()
{
    ++current_tip;
    // Wraps after the last tip: current_tip 9 becomes 10, which is past the 9 tips, so it restarts
    // at 1. Since Load leaves current_tip at 0, the first Next Tip after opening shows tip 1.
    if (current_tip > int(TipTexts().size()))
        current_tip = 1;
    ShowTip(current_tip);
}
