#include "app/frmTipWizard.h"

#include "app/artwork.h"
#include "core/appcontext.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace
{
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

QFont TimesFont(double points, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

std::span<const char *const> TipTexts()
{
    return kTips;
}

frmTipWizard::frmTipWizard(AppContext &ctx, QWidget *owner) : FormWindow(owner, Qt::Tool), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Tip Wizard"));
    SetClientTwips(5025, 4335);
    auto *panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(TwipsRect(180, 180, 4695, 3435));
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    auto *bulb = new QLabel(panel);
    bulb->setObjectName(QStringLiteral("Picture2"));
    bulb->setPixmap(TipBulbPicture());
    bulb->setGeometry(TwipsToPixels(300), TwipsToPixels(240), 33, 45);
    bulb->setStyleSheet(QStringLiteral("border: none;"));
    Label1 = new QLabel(QStringLiteral("Quorvane Tip Of The Day"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(1080, 420, 3375, 375));
    Label1->setFont(TimesFont(14.25, true));
    Label1->setStyleSheet(QStringLiteral("color: #800000; border: none;"));
    Label2 = new QLabel(panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwipsRect(360, 1080, 3855, 2175));
    Label2->setFont(TimesFont(9.75, false));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: #0000C0; border: none;"));
    Command1 = new QPushButton(QStringLiteral("Next Tip"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(2220, 3780, 1215, 315));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(3600, 3780, 1215, 315));
    connect(Command1, &QPushButton::clicked, this, &frmTipWizard::NextTip);
    connect(Command2, &QPushButton::clicked, this, &frmTipWizard::Hide);
}

void frmTipWizard::Load()
{
    CenterOnScreen();
    ctx_.random.Seed(quint64(ctx_.clock.Now().toMSecsSinceEpoch()));
    const int count = int(TipTexts().size());
    const int tip = int(count * ctx_.random.Next()) + 1;
    current_tip = 0; // "Next Tip" starts from tip 1 whichever tip opened the window
    ShowTip(tip);
}

void frmTipWizard::ShowTip(int number)
{
    shown_ = number;
    Label2->setText(QString::fromUtf8(TipTexts()[number - 1]));
}

void frmTipWizard::NextTip()
{
    ++current_tip;
    if (current_tip > int(TipTexts().size()))
        current_tip = 1;
    ShowTip(current_tip);
}
