#pragma once
// "Homepage Wizard": ten pages on a stack (an intro, eight steps, the arrange page) beside a preview
// mock-up that grows as the user moves on. Leaving a page by Previous or Next stores that page's
// fields into the state; Next on the author page builds the arrange list. "Finish" writes the
// generated page as the editor's whole text (one undo level first) and unloads the window; the
// close box (or Esc) unloads it at any page and leaves the document alone. The window is unloaded
// whenever it closes, so every showing starts afresh.
#include "platform/formwindow.h"
#include "wizards/homepagestate.h"

#include <array>

struct AppContext;
class HomepagePreview;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolBar;

class homepage_wizard : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "homepage_wizard";
    static constexpr int kPages = 10;
    homepage_wizard(AppContext &ctx, QWidget *owner);
    void Load() override;

    const HomepageWizardState &State() const { return state_; }
    // The page in front, 1 to kPages.
    int wizard_page() const;

    QStackedWidget *Pages = nullptr;
    HomepagePreview *Picture1 = nullptr;

    // Page 1: the intro.
    QWidget *Picture2 = nullptr;
    QLabel *Label40 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label39 = nullptr;
    QLabel *Label41 = nullptr;
    QPushButton *Command25 = nullptr;

    // Page 2: title and headings.
    QWidget *Picture3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QPushButton *Command22 = nullptr;
    QPushButton *Command23 = nullptr;

    // Page 3: background.
    QWidget *Picture4 = nullptr;
    QLabel *Label5 = nullptr;
    QRadioButton *Option1 = nullptr;
    QLabel *Label38 = nullptr;
    QLineEdit *Text29 = nullptr;
    QFrame *Picture11 = nullptr;
    QPushButton *Command27 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Text4 = nullptr;
    QRadioButton *Option3 = nullptr;
    QPushButton *Command20 = nullptr;
    QPushButton *Command21 = nullptr;

    // Page 4: paragraph.
    QWidget *Picture5 = nullptr;
    QLabel *Label7 = nullptr;
    QPlainTextEdit *Text5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command18 = nullptr;
    QPushButton *Command19 = nullptr;

    // Page 5: list.
    QWidget *Picture6 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLabel *Label10 = nullptr;
    QPlainTextEdit *Text7 = nullptr;
    QRadioButton *Option4 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 4> numberingOptions{}; // Option6..Option9
    QRadioButton *Option5 = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<QRadioButton *, 3> bulletOptions{}; // Option10..Option12
    QPushButton *Command16 = nullptr;
    QPushButton *Command17 = nullptr;

    // Page 6: links; descriptions Text8, Text10, ... and URLs Text9, Text11, ...
    QWidget *Picture7 = nullptr;
    QLabel *Label11 = nullptr;
    std::array<QLineEdit *, 5> linkDescriptions{};
    std::array<QLineEdit *, 5> linkUrls{};
    QPushButton *Command14 = nullptr;
    QPushButton *Command15 = nullptr;

    // Page 7: images; files Text18, Text20, Text22 and captions Text19, Text21, Text23.
    QWidget *Picture8 = nullptr;
    QLabel *Label22 = nullptr;
    std::array<QLineEdit *, 3> imageFiles{};
    std::array<QLineEdit *, 3> imageCaptions{};
    QPushButton *Command13 = nullptr;
    QPushButton *Command12 = nullptr;

    // Page 8: multimedia files Text24, Text25, Text26.
    QWidget *Picture9 = nullptr;
    QLabel *Label29 = nullptr;
    std::array<QLineEdit *, 3> mediaFiles{};
    QPushButton *Command11 = nullptr;
    QPushButton *Command10 = nullptr;

    // Page 9: author.
    QWidget *Picture10 = nullptr;
    QLabel *Label33 = nullptr;
    QLabel *Label34 = nullptr;
    QLineEdit *Text27 = nullptr;
    QLabel *Label35 = nullptr;
    QLineEdit *Text28 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;

    // Page 10: arrange.
    QWidget *Picture12 = nullptr;
    QLabel *Label36 = nullptr;
    QLabel *Label37 = nullptr;
    QListWidget *List1 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    QWidget *AddPage(const char *name);
    // Previous (left) and Next (beside it, what Enter presses) in a page's bottom row.
    std::pair<QPushButton *, QPushButton *> AddStepButtons(QWidget *page, const char *previous, const char *next);
    // The page's explanatory text at its top, across its width, wrapped.
    QLabel *AddPageText(QWidget *page, const char *name, const QString &text, int height);
    // A one-line field (Text<field>) with its caption (Label<label>) at its left.
    QLineEdit *AddCaptionedField(QWidget *page, int label, const QString &caption, int field, int top);
    void BuildIntroPage();
    void BuildHeadingsPage();
    void BuildBackgroundPage();
    void BuildParagraphPage();
    void BuildListPage();
    void BuildLinksPage();
    void BuildImagesPage();
    void BuildMediaPage();
    void BuildAuthorPage();
    void BuildArrangePage();

    // Stores the page in front, moves by step (+1 Next, -1 Previous) and shows what Next reveals.
    void Move(int step);
    void StorePage(int page);
    void Arrive(int page);
    void ShowMockups(int pageLeftByNext);
    void StoreBackground();
    void StoreList();

    void ChooseBackground(int kind);
    void ChooseListKind(bool ordered);
    void PickBackgroundColor();
    void ImportText();
    // Moves the selected arrange entry by delta (-1 up, +1 down) when it can move.
    void MoveEntry(int delta);
    void Finish();

    AppContext &ctx_;
    HomepageWizardState state_;
    std::array<QPushButton *, kPages> forward_{}; // what Enter presses on each page
};
