/*
 * Runs a ten-page wizard in a stacked widget, with a live preview beside it. Each Build*Page call
 * appends one page, so page n (1-based) is stack index n-1, and kCaptions and forward_ use that
 * same index. Move writes the page being left into state_ through StorePage, rebuilds the arrange
 * list when Next leaves page 9, shows the new page and reveals the preview mockups for the page
 * just left. Finish reads the arranged order, builds the page text with BuildHomepage, takes an
 * undo snapshot, unloads the window and puts the text in the editor.
 */
#include "wizards/homepage_wizard.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/pickers.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/commondialogs.h"
#include "platform/datafiles.h"
#include "platform/dialogfont.h"
#include "platform/fileread.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/volumecheck.h"
#include "wizards/homepagegenerator.h"
#include "wizards/homepagepreview.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace
{

constexpr int kPageWidth = 3735;
constexpr int kInnerWidth = 3495; // a page's width inside its margins
// The common row for every step page's Previous, Next and Finish buttons.
constexpr int kButtonTop = 5640;

// Indexed by page minus one; Arrive sets the window title from this entry.
const QString kCaptions[homepage_wizard::kPages] = {
    QStringLiteral("Homepage Wizard"),
    QStringLiteral("Homepage Wizard - Step 1: Title And Headings"),
    QStringLiteral("Homepage Wizard - Step 2: Homepage Background"),
    QStringLiteral("Homepage Wizard - Step 3: Paragraph Of Text"),
    QStringLiteral("Homepage Wizard - Step 4: Inserting A List"),
    QStringLiteral("Homepage Wizard - Step 5: Hypertext Links"),
    QStringLiteral("Homepage Wizard - Step 6: Inserting Images"),
    QStringLiteral("Homepage Wizard - Step 7: Multimedia"),
    QStringLiteral("Homepage Wizard - Step 8: Author's Information"),
    QStringLiteral("Homepage Wizard - Arranging Your Content"),
};

// The one message shown for every import that ReadTextFile cannot complete.
const QString kImportError =
    QStringLiteral("There was an error loading the file. It may be too large (over 32Kb) or it "
                   "may be in a format not readable by Quorvane.");

// A page's explanatory text across its width, wrapped.
QLabel *WrapText(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The arrange buttons' artwork: a solid arrow pointing up or down.
QIcon ArrowIcon(bool up)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    // Both shapes fit a 20 by 20 pixmap: a triangular head spanning x 2 to 18 and a shaft 6 pixels
    // wide (x 7 to 13); the up arrow's tip is at (10, 2) and the down arrow's tip is at (10, 18).
    const QPolygonF arrow = up ? QPolygonF({{10, 2}, {18, 11}, {13, 11}, {13, 18}, {7, 18}, {7, 11}, {2, 11}})
                               : QPolygonF({{10, 18}, {18, 9}, {13, 9}, {13, 2}, {7, 2}, {7, 9}, {2, 9}});
    painter.drawPolygon(arrow);
    return QIcon(pixmap);
}

// The first control of a page that takes the focus by Tab.
QWidget *FirstFocus(QWidget *page)
{
    // isHidden is true only for a widget hidden explicitly, so the test does not depend on the
    // window already being on screen; if nothing qualifies, null is returned and Arrive leaves the
    // focus where it is.
    for (QWidget *w : page->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            return w;
    return nullptr;
}

} // namespace

homepage_wizard::homepage_wizard(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{kCaptions[0], 8250, 6345}, owner), ctx_(ctx)
{
    Pages = Place(new QStackedWidget(this), "Pages", 120, 120, kPageWidth, 6135);
    // AddPage appends, so this call order fixes the page numbers that wizard_page, StorePage,
    // ShowMockups and kCaptions all rely on: intro 1, headings 2, and so on up to arrange 10.
    BuildIntroPage();
    BuildHeadingsPage();
    BuildBackgroundPage();
    BuildParagraphPage();
    BuildListPage();
    BuildLinksPage();
    BuildImagesPage();
    BuildMediaPage();
    BuildAuthorPage();
    BuildArrangePage();

    Picture1 = Place(new HomepagePreview(this), "Picture1", 3960, 120, 4215, 6135);
    // Clicking the preview's rule moves the selected arrange entry up, and clicking its image
    // moves it down, the same as the toolbar arrows do.
    connect(Picture1, &HomepagePreview::RuleClicked, this, [this] { MoveEntry(-1); });
    connect(Picture1, &HomepagePreview::ImageClicked, this, [this] { MoveEntry(+1); });
}

void homepage_wizard::Load()
{
    CenterOnScreen();
    // Arrive is called directly rather than Move, so nothing is stored; it only sets the caption,
    // the default button and the focus for page 1.
    Arrive(1);
}

int homepage_wizard::wizard_page() const
{
    // The stack index is 0-based and page numbers are 1-based, so page 1 is index 0.
    return Pages->currentIndex() + 1;
}

QWidget *homepage_wizard::AddPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->resize(Pages->size()); // the stack sizes only the page in front
    Pages->addWidget(page);
    return page;
}

std::pair<QPushButton *, QPushButton *> homepage_wizard::AddStepButtons(QWidget *page, const char *previous,
                                                                        const char *next)
{
    auto *back = AddButton(previous, QStringLiteral("Previous"), 120, kButtonTop, 1095, 375, page);
    auto *on = AddButton(next, QStringLiteral("Next"), 1335, kButtonTop, 1095, 375, page);
    connect(back, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(on, &QPushButton::clicked, this, [this] { Move(+1); });
    // AddPage has already added the page, so indexOf finds it, and its Next becomes the default
    // button when Arrive shows this page.
    forward_[std::size_t(Pages->indexOf(page))] = on;
    return {back, on};
}

QLabel *homepage_wizard::AddPageText(QWidget *page, const char *name, const QString &text, int height)
{
    return WrapText(AddLabel(name, text, 120, 120, kInnerWidth, height, page));
}

QLineEdit *homepage_wizard::AddCaptionedField(QWidget *page, int label, const QString &caption, int field, int top)
{
    // Object names are built from the numbers passed in; for example, label 12 and field 8 give
    // "Label12" and "Text8".
    AddLabel(QStringLiteral("Label%1").arg(label).toLatin1().constData(), caption, 120, top, 1095, 255, page);
    return AddField(QStringLiteral("Text%1").arg(field).toLatin1().constData(), 1215, top - 30, 2400, 285, page);
}

void homepage_wizard::BuildIntroPage()
{
    Picture2 = AddPage("Picture2");
    Label40 = AddLabel("Label40", QStringLiteral("Homepage Wizard"), 120, 240, kInnerWidth, 495, Picture2);
    Label40->setFont(TimesFont(18, true));
    Label1 = AddLabel("Label1",
                      QStringLiteral("The Homepage Wizard allows you to create a sophisticated  homepage in 8 easy "
                                     "steps."),
                      120, 960, kInnerWidth, 1200, Picture2);
    Label39 = AddLabel("Label39",
                       QStringLiteral("All you have to do is answer some basic questions regarding how the homepage "
                                      "should appear and you will have your own page in no time at all!"),
                       120, 2280, kInnerWidth, 1800, Picture2);
    Label41 = AddLabel("Label41",
                       QStringLiteral("Use the Previous and Next buttons to navigate through the steps if you want to "
                                      "make any changes."),
                       120, 4200, kInnerWidth, 1200, Picture2);
    for (QLabel *label : {Label1, Label39, Label41})
        WrapText(label)->setFont(DialogFont(12));
    Command25 = AddButton("Command25", QStringLiteral("Click Here To Begin"), 840, 5520, 2055, 495, Picture2);
    connect(Command25, &QPushButton::clicked, this, [this] { Move(+1); });
    // The intro page has no step buttons, so its begin button is the one Enter presses.
    forward_[0] = Command25;
}

void homepage_wizard::BuildHeadingsPage()
{
    Picture3 = AddPage("Picture3");
    Label2 = AddPageText(
        Picture3, "Label2",
        QStringLiteral("Enter the title of your page. The title is appears in your browser's heading."), 480);
    Text1 = AddField("Text1", 120, 660, kInnerWidth, 285, Picture3);
    Label3 = WrapText(AddLabel("Label3",
                               QStringLiteral("Enter the main heading of your homepage. This will indicate the topic "
                                              "of your homepage."),
                               120, 1200, kInnerWidth, 480, Picture3));
    Text2 = AddField("Text2", 120, 1740, kInnerWidth, 285, Picture3);
    Label4 = WrapText(AddLabel("Label4", QStringLiteral("Enter a suitable sub-heading, if necessary."), 120, 2280,
                               kInnerWidth, 255, Picture3));
    Text3 = AddField("Text3", 120, 2580, kInnerWidth, 285, Picture3);
    Check1 = AddCheck("Check1", QStringLiteral("Center the main heading and sub-heading"), 120, 3120, kInnerWidth, 255,
                      Picture3);
    Check2 = AddCheck("Check2", QStringLiteral("Insert a horizontal line after the headings"), 120, 3480, kInnerWidth,
                      255, Picture3);
    std::tie(Command22, Command23) = AddStepButtons(Picture3, "Command22", "Command23");
    // The intro cannot be returned to.
    Command22->setEnabled(false);
    // The preview follows these boxes immediately, while state_ gets their values only when the
    // page is left.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Picture1->SetHeadingsCentred(on); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { Picture1->Picture13->setVisible(on); });
}

void homepage_wizard::BuildBackgroundPage()
{
    Picture4 = AddPage("Picture4");
    Label5 = AddPageText(Picture4, "Label5",
                         QStringLiteral("Most homepages nowadays have attractive colors and images in the "
                                        "background. Generally, you can  use either a light background with "
                                        "dark text or a dark background with light text."),
                         1080);
    Option1 =
        AddOption("Option1", QStringLiteral("Insert a single background color"), 120, 1320, kInnerWidth, 255, Picture4);
    Option1->setChecked(true);
    Label38 = AddLabel("Label38", QStringLiteral("Enter the color RGB HEX code"), 360, 1635, 3255, 255, Picture4);
    Text29 = AddField("Text29", 360, 1890, 1575, 285, Picture4);
    // The default grey is set both as the code text and as the swatch colour, so the two agree
    // until the picker changes them.
    Text29->setText(QStringLiteral("#C0C0C0"));
    Picture11 = Place(new QFrame(Picture4), "Picture11", 2055, 1890, 495, 285);
    Picture11->setFrameShape(QFrame::Box);
    PaintBackground(Picture11, QColor(0xC0, 0xC0, 0xC0));
    // Opens the colour picker through PickBackgroundColor.
    Command27 = AddButton("Command27", QStringLiteral("<<"), 2670, 1875, 495, 315, Picture4);
    Option2 = AddOption("Option2", QStringLiteral("Insert an image in the background"), 120, 2400, kInnerWidth, 255,
                        Picture4);
    Label6 = AddLabel("Label6", QStringLiteral("Enter the image filename (e.g. \"sample.gif\")"), 360, 2715, 3255, 255,
                      Picture4);
    Text4 = AddField("Text4", 360, 2970, 3255, 285, Picture4);
    Option3 =
        AddOption("Option3", QStringLiteral("No background color or images"), 120, 3480, kInnerWidth, 255, Picture4);
    std::tie(Command20, Command21) = AddStepButtons(Picture4, "Command20", "Command21");

    connect(Option1, &QRadioButton::clicked, this, [this] { ChooseBackground(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { ChooseBackground(2); });
    connect(Option3, &QRadioButton::clicked, this, [this] { ChooseBackground(3); });
    connect(Command27, &QPushButton::clicked, this, &homepage_wizard::PickBackgroundColor);
}

void homepage_wizard::BuildParagraphPage()
{
    Picture5 = AddPage("Picture5");
    Label7 = AddPageText(Picture5, "Label7",
                         QStringLiteral("In this step you get to insert a paragraph of text in your homepage. You "
                                        "can either type out the text or you can import the paragraph from a "
                                        "text file from disk."),
                         1080);
    Text5 = AddTextBox("Text5", 120, 1320, kInnerWidth, 3600, Picture5);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Command1 = AddButton("Command1", QStringLiteral("Import from text file"), 120, 5040, 2055, 375, Picture5);
    std::tie(Command18, Command19) = AddStepButtons(Picture5, "Command18", "Command19");
    connect(Command1, &QPushButton::clicked, this, &homepage_wizard::ImportText);
}

void homepage_wizard::BuildListPage()
{
    Picture6 = AddPage("Picture6");
    Label8 = AddPageText(Picture6, "Label8",
                         QStringLiteral("Lists allow you to present information in an orderly and easy-to-read "
                                        "format. Ordered lists automatically  numbers the list items while "
                                        "unordered lists do not."),
                         1080);
    Label9 = AddLabel("Label9", QStringLiteral("List Header"), 120, 1320, 1095, 255, Picture6);
    Text6 = AddField("Text6", 1215, 1290, 2400, 285, Picture6);
    Label10 = AddLabel("Label10", QStringLiteral("List Items"), 120, 1680, kInnerWidth, 255, Picture6);
    Text7 = AddTextBox("Text7", 120, 1935, kInnerWidth, 960, Picture6);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Option4 = AddOption("Option4", QStringLiteral("Ordered List"), 120, 2990, kInnerWidth, 255, Picture6);
    Option4->setChecked(true);
    Frame1 = AddFrame("Frame1", QStringLiteral("Numbering Type"), 360, 3255, 3255, 1260, Picture6);
    const char *numberingNames[] = {"Option6", "Option7", "Option8", "Option9"};
    const QString numberingTexts[] = {QStringLiteral("Uppercase Roman Letter I"),
                                      QStringLiteral("Lowercase Roman Letter i"), QStringLiteral("Uppercase Alphabet"),
                                      QStringLiteral("Lowercase Alphabet")};
    // The options are placed 240 twips apart, and their order matches kNumbering in StoreList: 0
    // is "I", 1 "i", 2 "A", 3 "a".
    for (std::size_t i = 0; i < numberingOptions.size(); ++i)
        numberingOptions[i] =
            AddOption(numberingNames[i], numberingTexts[i], 120, 240 + int(i) * 240, 3015, 255, Frame1);
    numberingOptions[0]->setChecked(true);
    Option5 = AddOption("Option5", QStringLiteral("Unordered List"), 120, 4590, kInnerWidth, 255, Picture6);
    Frame2 = AddFrame("Frame2", QStringLiteral("Bullet Type"), 360, 4875, 3255, 600, Picture6);
    const char *bulletNames[] = {"Option10", "Option11", "Option12"};
    const QString bulletTexts[] = {QStringLiteral("Circle"), QStringLiteral("Square"), QStringLiteral("Disc")};
    for (std::size_t i = 0; i < bulletOptions.size(); ++i) {
        // The bullet options sit 1035 twips apart in one row and start disabled, because Ordered
        // List is the default; ChooseListKind switches which group is enabled.
        bulletOptions[i] = AddOption(bulletNames[i], bulletTexts[i], 120 + int(i) * 1035, 270, 975, 255, Frame2);
        bulletOptions[i]->setEnabled(false);
    }
    bulletOptions[0]->setChecked(true);
    std::tie(Command16, Command17) = AddStepButtons(Picture6, "Command16", "Command17");
    connect(Option4, &QRadioButton::clicked, this, [this] { ChooseListKind(true); });
    connect(Option5, &QRadioButton::clicked, this, [this] { ChooseListKind(false); });
}

void homepage_wizard::BuildLinksPage()
{
    Picture7 = AddPage("Picture7");
    Label11 = AddPageText(
        Picture7, "Label11",
        QStringLiteral("Hypertext links are what originally made the World Wide Web so popular. They allow the user "
                       "to jump from one document to another, or from one point on a document to another point in "
                       "the same document. Here, you are allowed to insert a maximum of 5 links to your favorite "
                       "sites."),
        1800);
    for (std::size_t k = 0; k < linkDescriptions.size(); ++k) {
        // Each link takes 700 twips: its Description row is at top and its URL row 330 below; for
        // k = 1 these are 2740 and 3070.
        const int top = 2040 + int(k) * 700;
        const int n = 8 + 2 * int(k); // Text8/Text9 beside Label12/Label13, Text10/Text11, ...
        // With k = 0, n is 8, so Text8 is captioned by Label12 and Text9 by Label13.
        linkDescriptions[k] = AddCaptionedField(Picture7, n + 4, QStringLiteral("Description"), n, top);
        linkUrls[k] = AddCaptionedField(Picture7, n + 5, QStringLiteral("URL"), n + 1, top + 330);
    }
    std::tie(Command14, Command15) = AddStepButtons(Picture7, "Command14", "Command15");
}

void homepage_wizard::BuildImagesPage()
{
    Picture8 = AddPage("Picture8");
    Label22 = AddPageText(
        Picture8, "Label22",
        QStringLiteral("What is a great homepage without images! Images are eye-catching and make your homepage more "
                       "appealing and attractive. The Filename field should contain the name of the graphic file you "
                       "want to insert (e.g. \"picture.jpg\"). The caption field should contain the label for the "
                       "image but it is optional. To display the images in your homepage, the graphic files must be "
                       "placed in the same directory as that of your homepage. You can insert up to 3 images."),
        2880);
    for (std::size_t k = 0; k < imageFiles.size(); ++k) {
        const int top = 3120 + int(k) * 780;
        const int n = 18 + 2 * int(k); // Text18/Text19 beside Label23/Label24, Text20/Text21, ...
        // With k = 0, n is 18, so Text18 is captioned by Label23 and Text19 by Label24; each image
        // takes 780 twips.
        imageFiles[k] = AddCaptionedField(Picture8, n + 5, QStringLiteral("Filename"), n, top);
        imageCaptions[k] = AddCaptionedField(Picture8, n + 6, QStringLiteral("Caption"), n + 1, top + 330);
    }
    std::tie(Command13, Command12) = AddStepButtons(Picture8, "Command13", "Command12");
}

void homepage_wizard::BuildMediaPage()
{
    Picture9 = AddPage("Picture9");
    Label29 = AddPageText(
        Picture9, "Label29",
        QStringLiteral("To further enhance your homepage, you can insert multimedia elements like short movies and "
                       "music. You can insert up to 3 multimedia elements. In the Filename field, enter the name of "
                       "the multimedia file you wish to insert (e.g. \"movie.avi\" for movies and \"music.wav\" for "
                       "music)."),
        1800);
    for (std::size_t k = 0; k < mediaFiles.size(); ++k)
        mediaFiles[k] =
            AddCaptionedField(Picture9, 30 + int(k), QStringLiteral("Filename"), 24 + int(k), 2040 + int(k) * 420);
    std::tie(Command11, Command10) = AddStepButtons(Picture9, "Command11", "Command10");
}

void homepage_wizard::BuildAuthorPage()
{
    Picture10 = AddPage("Picture10");
    Label33 = AddPageText(Picture10, "Label33",
                          QStringLiteral("It is common practice to include the homepage author's name and e-mail "
                                         "address at the bottom of the page so that visitors to the web site "
                                         "can contact him or her to tell him how cool his site is."),
                          1200);
    Label34 = AddLabel("Label34", QStringLiteral("Author's name"), 120, 1440, kInnerWidth, 255, Picture10);
    Text27 = AddField("Text27", 120, 1695, kInnerWidth, 285, Picture10);
    Label35 = AddLabel("Label35", QStringLiteral("Author's E-mail Address"), 120, 2100, kInnerWidth, 255, Picture10);
    Text28 = AddField("Text28", 120, 2355, kInnerWidth, 285, Picture10);
    std::tie(Command8, Command9) = AddStepButtons(Picture10, "Command8", "Command9");
}

void homepage_wizard::BuildArrangePage()
{
    Picture12 = AddPage("Picture12");
    Label36 = AddPageText(Picture12, "Label36",
                          QStringLiteral("The final step is to arrange your web contents in the order which you "
                                         "prefer. Use the arrow keys to move a selected item up and down the "
                                         "list."),
                          900);
    Label37 = AddLabel("Label37", QStringLiteral("Homepage Contents"), 120, 1140, 2775, 255, Picture12);
    List1 = AddList("List1", 120, 1395, 2775, 3960, Picture12);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Toolbar1 = Place(new QToolBar(Picture12), "Toolbar1", 3075, 1395, 540, 1020);
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(20, 20));
    QAction *up = Toolbar1->addAction(ArrowIcon(true), QStringLiteral("Move Up"));
    QAction *down = Toolbar1->addAction(ArrowIcon(false), QStringLiteral("Move Down"));
    // Reachable by Tab as well, so the entries can be arranged from the keyboard.
    for (QAction *action : {up, down})
        Toolbar1->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    connect(up, &QAction::triggered, this, [this] { MoveEntry(-1); });
    connect(down, &QAction::triggered, this, [this] { MoveEntry(+1); });

    std::tie(Command7, Command3) = AddStepButtons(Picture12, "Command7", "Command3");
    // On the last page Next stays disabled and Enter presses Finish.
    Command3->setEnabled(false);
    Command2 = AddButton("Command2", QStringLiteral("Finish"), 2550, kButtonTop, 1095, 375, Picture12);
    // This replaces the Next button that AddStepButtons stored for index 9, so on the last page
    // Arrive makes Finish the default.
    forward_[9] = Command2;
    connect(Command2, &QPushButton::clicked, this, &homepage_wizard::Finish);
}

void homepage_wizard::Move(int step)
{
    const int from = wizard_page();
    const int to = from + step;
    // Previous on page 1 gives 0 and Next on page 10 gives 11; both are ignored.
    if (to < 1 || to > kPages)
        return;
    // The page is stored in both directions, so going back and then forward keeps what was typed.
    StorePage(from);
    // The list is rebuilt from state_ every time Next leaves page 9; for example, going 10, 9, 10
    // discards any order set earlier.
    if (step > 0 && from == 9) {
        List1->clear();
        List1->addItems(ArrangeEntries(state_));
    }
    Arrive(to);
    // Mockups appear only when moving forward, for the page just left; going back never hides
    // them.
    if (step > 0)
        ShowMockups(from);
}

void homepage_wizard::Arrive(int page)
{
    setWindowTitle(kCaptions[page - 1]);
    Pages->setCurrentIndex(page - 1);
    SetDefaultButton(forward_[std::size_t(page - 1)]);
    if (QWidget *first = FirstFocus(Pages->currentWidget()))
        first->setFocus();
}

void homepage_wizard::StorePage(int page)
{
    switch (page) {
    case 2:
        state_.page_title = Text1->text();
        state_.main_heading = Text2->text();
        state_.sub_heading = Text3->text();
        // Stored as 1 or 0 rather than as a bool.
        state_.center_headings = Check1->isChecked() ? 1 : 0;
        state_.rule_after_headings = Check2->isChecked() ? 1 : 0;
        break;
    case 3:
        StoreBackground();
        break;
    case 4:
        state_.paragraph_text = BoxText(Text5);
        break;
    case 5:
        StoreList();
        break;
    case 6:
        for (std::size_t k = 0; k < linkDescriptions.size(); ++k) {
            state_.link_descriptions[k] = linkDescriptions[k]->text();
            state_.link_urls[k] = linkUrls[k]->text();
        }
        break;
    case 7:
        for (std::size_t k = 0; k < imageFiles.size(); ++k) {
            state_.image_files[k] = imageFiles[k]->text();
            state_.image_captions[k] = imageCaptions[k]->text();
        }
        break;
    case 8:
        for (std::size_t k = 0; k < mediaFiles.size(); ++k)
            state_.media_files[k] = mediaFiles[k]->text();
        break;
    case 9:
        state_.author_name = Text27->text();
        state_.author_email = Text28->text();
        break;
    // Pages 1 and 10 have nothing to store.
    default:
        break;
    }
}

void homepage_wizard::ShowMockups(int pageLeftByNext)
{
    HomepagePreview &p = *Picture1;
    // Indexed by the page left minus one: leaving page 3 shows Label45, page 4 Label44, page 5
    // Label46, page 6 Picture15, page 7 Picture14 and page 8 Picture17; pages 1, 2, 9 and 10 show
    // none.
    QWidget *const shown[kPages] = {nullptr,     nullptr,     p.Label45,   p.Label44, p.Label46,
                                    p.Picture15, p.Picture14, p.Picture17, nullptr,   nullptr};
    if (QWidget *mockup = shown[pageLeftByNext - 1])
        mockup->show();
}

void homepage_wizard::StoreBackground()
{
    // Only the chosen option's field is copied, and if no option is checked, background_kind keeps
    // its earlier value.
    if (Option1->isChecked()) {
        state_.background_kind = 1;
        state_.background_color_code = Text29->text();
    } else if (Option2->isChecked()) {
        state_.background_kind = 2;
        state_.background_image = Text4->text();
    } else if (Option3->isChecked()) {
        state_.background_kind = 3;
    }
}

void homepage_wizard::StoreList()
{
    state_.list_header = Text6->text();
    static const char *const kNumbering[] = {"I", "i", "A", "a"};
    static const char *const kBullets[] = {"circle", "square", "disc"};
    // Gives the index of the first checked option, or the group's size if none is checked; the
    // guards below then leave list_type unchanged.
    const auto firstChecked = [](const auto &options) {
        return std::find_if(options.begin(), options.end(), [](QRadioButton *o) { return o->isChecked(); }) -
               options.begin();
    };
    if (Option4->isChecked()) {
        state_.list_kind = 1;
        if (const auto i = firstChecked(numberingOptions); i < std::ssize(numberingOptions))
            state_.list_type = QString::fromLatin1(kNumbering[i]);
    } else if (Option5->isChecked()) {
        state_.list_kind = 2;
        if (const auto i = firstChecked(bulletOptions); i < std::ssize(bulletOptions))
            state_.list_type = QString::fromLatin1(kBullets[i]);
    }
    const QString box = BoxText(Text7);
    // The box is rewritten only when CaptureListItems returns different text, so an unchanged box
    // keeps its caret and its edit history.
    const QString kept = CaptureListItems(state_, box, ctx_.state.crlf);
    if (kept != box)
        Text7->setPlainText(kept);
}

void homepage_wizard::ChooseBackground(int kind)
{
    // Kind 2 enables the image field and its label, kind 1 enables the colour controls, and kind 3
    // disables both groups.
    for (QWidget *w : std::initializer_list<QWidget *>{Text4, Label6})
        w->setEnabled(kind == 2);
    for (QWidget *w : std::initializer_list<QWidget *>{Label38, Command27, Picture11})
        w->setEnabled(kind == 1);
}

void homepage_wizard::ChooseListKind(bool ordered)
{
    for (QRadioButton *o : numberingOptions)
        o->setEnabled(ordered);
    for (QRadioButton *o : bulletOptions)
        o->setEnabled(!ordered);
}

void homepage_wizard::PickBackgroundColor()
{
    const std::optional<PickedColor> picked = PickColor(ctx_);
    // A cancelled pick leaves the swatch, the preview and the code as they were.
    if (!picked)
        return;
    const QColor color(picked->red, picked->green, picked->blue);
    PaintBackground(Picture11, color);
    Picture1->SetBackground(color);
    // The swatch, the preview background and the code text are updated together, and the code is
    // the hex text the picker returns.
    Text29->setText(picked->hex);
}

// The file is decoded as a document is, so accented text arrives intact. Anything that cannot be
// read as a whole file (missing, a folder, a device, a pipe, too large, unreadable) is refused with
// one message and the box keeps its text; so is a file whose volume does not answer, with its own
// message, before anything waits on it.
void homepage_wizard::ImportText()
{
    const std::optional<QString> path = ctx_.dialogs.ChooseOpenFile(QStringLiteral("Text Files (*.txt)"), this);
    if (!path)
        return;
    if (!AskFileVolume(*path, ctx_.messages))
        return;
    const std::optional<QString> text = ReadTextFile(*path);
    if (!text) {
        ctx_.messages.Error(kImportError);
        return;
    }
    // The imported text replaces the whole box.
    Text5->setPlainText(*text);
}

void homepage_wizard::MoveEntry(int delta)
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    // The list allows single selection only, so the first selected item is the only one.
    const int row = List1->row(selected.first());
    const int target = row + delta;
    // Moving up from row 0 or down from the last row does nothing.
    if (target < 0 || target >= List1->count())
        return;
    QListWidgetItem *other = List1->item(target);
    const QString text = selected.first()->text();
    // The two rows swap their texts rather than the items themselves; the selection then moves to
    // the target row, so repeated moves carry the same entry along.
    selected.first()->setText(other->text());
    other->setText(text);
    List1->setCurrentRow(target);
}

// The page replaces the current document's whole text; one undo level is taken first, so Undo
// gives the old text back.
void homepage_wizard::Finish()
{
    // Taken in the list's current order, which is the order the user arranged.
    QStringList arrange;
    for (int i = 0; i < List1->count(); ++i)
        arrange << List1->item(i)->text();
    AppContext &ctx = ctx_; // the window is gone after Unload
    const QString page = BuildHomepage(state_, arrange, ctx.state.crlf);
    // The snapshot is taken before SetText, so it holds the document's old text.
    ctx.docs.PushUndoSnapshot(ctx.state.DocumentTable.current_doc);
    // Unload runs before the editor is filled; the code after it uses only the ctx reference taken
    // above.
    Unload();
    ctx.RichTextBox1.SetText(page);
    ctx.RichTextBox1.SetFocus();
}
