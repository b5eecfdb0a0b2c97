// The homepage wizard's window: its pages and captions, what leaving a page stores, the preview
// mock-ups, the background and list options, the colour and text-import tools, the arrange list,
// and Finish, the close box and the two ways of opening it.
#include "app/dlgNew.h"
#include "platform/commondialogs.h"
#include "platform/filechooser.h"
#include "platform/openfilewindow.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowcheck.h"
#include "support/windowtest.h"
#include "tools/color_picker.h"
#include "wizards/homepage_wizard.h"
#include "wizards/homepagegenerator.h"
#include "wizards/homepagepreview.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolBar>
#include <sys/stat.h>

namespace
{
// The exact text of the box the import must show when a file cannot be read. importsATextFile
// compares the whole recorded box against it, so a change to the wizard's wording has to be made
// here too.
const QString kImportError =
    QStringLiteral("There was an error loading the file. It may be too large (over 32Kb) or it "
                   "may be in a format not readable by Quorvane.");

// Each page has its own forward button, and this array is indexed by wizard_page() - 1: page 1
// gives Command25 and page 9 gives Command9. The nine entries cover pages 1 to 9 only, so callers
// use it only before the arrange page.
QPushButton *Next(homepage_wizard &w)
{
    QPushButton *const next[] = {w.Command25, w.Command23, w.Command21, w.Command19, w.Command17,
                                 w.Command15, w.Command12, w.Command10, w.Command9};
    return next[w.wizard_page() - 1];
}

// Indexed like Next by wizard_page() - 1, so page 2 gives Command22 and page 10 gives Command7.
// The intro's entry is nullptr because that page has no back button, so callers click this only
// from page 2 on.
QPushButton *Previous(homepage_wizard &w)
{
    QPushButton *const previous[] = {nullptr,     w.Command22, w.Command20, w.Command18, w.Command16,
                                     w.Command14, w.Command13, w.Command11, w.Command8,  w.Command7};
    return previous[w.wizard_page() - 1];
}

// Only moves forward, one Next click per pass. From page 1, GoTo(w, 10) makes nine clicks. When
// the wizard is already on the page or past it, nothing is clicked.
void GoTo(homepage_wizard &w, int page)
{
    while (w.wizard_page() < page)
        Next(w)->click();
}

// Fills every page the way a user might, from page 1 on, and stops on the arrange page.
void FillEverything(homepage_wizard &w)
{
    // Clicking Check1 and Check2 from their starting state turns on centred headings and the rule
    // after them. leavingAPageStoresItsFields reads this back as center_headings 1 and
    // rule_after_headings 1.
    GoTo(w, 2);
    w.Text1->setText(QStringLiteral("My Page"));
    w.Text2->setText(QStringLiteral("Welcome"));
    w.Check1->click();
    w.Check2->click();
    // Page 3 is passed without touching it, so its default background is what gets stored: kind 1
    // with the code #C0C0C0. Page 5's list options are likewise left at their defaults, which
    // gives list_kind 1 and type "I".
    GoTo(w, 4);
    w.Text5->setPlainText(QStringLiteral("Hello"));
    GoTo(w, 5);
    w.Text7->setPlainText(QStringLiteral("one\ntwo"));
    GoTo(w, 6);
    // Only the first link row is filled. One row is enough for a single "Links" entry to appear on
    // the arrange page.
    w.linkDescriptions[0]->setText(QStringLiteral("Home"));
    w.linkUrls[0]->setText(QStringLiteral("http://a/"));
    GoTo(w, 7);
    // Two image rows give two entries, "Image 1" and "Image 2", in the arrange list.
    w.imageFiles[0]->setText(QStringLiteral("a.gif"));
    w.imageFiles[1]->setText(QStringLiteral("b.gif"));
    GoTo(w, 8);
    w.mediaFiles[0]->setText(QStringLiteral("m.wav"));
    GoTo(w, 9);
    w.Text27->setText(QStringLiteral("Ann"));
    // Leaving page 9 stores the author's name and brings up the arrange page, where the list of
    // content entries is built.
    GoTo(w, 10);
}

// Reads the Window role of the widget's palette. The colour tests compare this against the colour
// chosen in the picker.
QColor Background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
} // namespace

class TstHomepageWizard : public WindowTestBase
{
    Q_OBJECT
private:
    // Fetches the homepage_wizard through the fixture f, which every slot uses as its starting
    // point.
    homepage_wizard &Wizard() { return f->Get<homepage_wizard>(); }

private slots:
    void captionsAndPanelsOnArrival()
    {
        homepage_wizard &w = Wizard();
        const QWidget *const panels[] = {w.Picture2, w.Picture3, w.Picture4, w.Picture5,  w.Picture6,
                                         w.Picture7, w.Picture8, w.Picture9, w.Picture10, w.Picture12};
        const QString captions[] = {
            "Homepage Wizard",
            "Homepage Wizard - Step 1: Title And Headings",
            "Homepage Wizard - Step 2: Homepage Background",
            "Homepage Wizard - Step 3: Paragraph Of Text",
            "Homepage Wizard - Step 4: Inserting A List",
            "Homepage Wizard - Step 5: Hypertext Links",
            "Homepage Wizard - Step 6: Inserting Images",
            "Homepage Wizard - Step 7: Multimedia",
            "Homepage Wizard - Step 8: Author's Information",
            "Homepage Wizard - Arranging Your Content",
        };
        // The first pass clicks nothing, so the intro's caption and panel are checked as the
        // window first shows them.
        for (int page = 1; page <= 10; ++page) {
            if (page > 1)
                Next(w)->click();
            QCOMPARE(w.wizard_page(), page);
            QCOMPARE(w.windowTitle(), captions[page - 1]);
            QCOMPARE(w.Pages->currentWidget(), panels[page - 1]);
        }
        // On the arrange page Command3 is disabled and Command2, the button the Finish test
        // clicks, is enabled.
        QVERIFY(!w.Command3->isEnabled());
        QVERIFY(w.Command2->isEnabled());
        // Here page is the page arrived at after each Previous click, so the checks run from page
        // 9 back down to page 2.
        for (int page = 9; page >= 2; --page) {
            Previous(w)->click();
            QCOMPARE(w.windowTitle(), captions[page - 1]);
            QCOMPARE(w.Pages->currentWidget(), panels[page - 1]);
        }
        // The intro cannot be returned to.
        QVERIFY(!w.Command22->isEnabled());
        // Clicking page 2's disabled back button must leave the wizard where it is.
        w.Command22->click();
        QCOMPARE(w.wizard_page(), 2);
    }

    void leavingAPageStoresItsFields()
    {
        homepage_wizard &w = Wizard();
        FillEverything(w);
        const HomepageWizardState &s = w.State();
        QCOMPARE(s.page_title, QStringLiteral("My Page"));
        QCOMPARE(s.center_headings, 1);
        QCOMPARE(s.rule_after_headings, 1);
        // The background and list defaults from FillEverything's untouched pages 3 and 5.
        QCOMPARE(s.background_kind, 1);
        QCOMPARE(s.background_color_code, QStringLiteral("#C0C0C0"));
        QCOMPARE(s.list_kind, 1);
        QCOMPARE(s.list_type, QStringLiteral("I"));
        // The list box text is split into one item per line, so "one\ntwo" becomes two items.
        QCOMPARE(s.list_items, QStringList({"one", "two"}));
        QCOMPARE(w.Text7->toPlainText(), QStringLiteral("one\ntwo\n")); // the box got its final line break
        // Only content that was filled in gets an entry, and the headings get none. Two image rows
        // and one media row give "Image 1", "Image 2" and "Multimedia 1".
        QCOMPARE(Entries(*w.List1), QStringList({"Paragraph of text", "List", "Links", "Image 1", "Image 2",
                                                 "Multimedia 1", "Author's name and e-mail address"}));

        // Previous stores as Next does; the list box emptied on a second pass takes the list away.
        GoTo(w, 10);
        for (int page = 10; page > 4; --page)
            Previous(w)->click();
        w.Text5->setPlainText(QStringLiteral("Changed\ntext"));
        // Command18 is page 4's back button (Previous index 3). Leaving backwards must store the
        // paragraph just as Next would.
        w.Command18->click();
        QCOMPARE(s.paragraph_text, QStringLiteral("Changed\ntext"));
        // From page 3, after the back click, two Next clicks reach the list page.
        GoTo(w, 5);
        w.Text7->clear();
        Next(w)->click();
        QCOMPARE(s.list_item_count(), 0);
        // An emptied box gets no trailing line break, unlike the filled box checked earlier.
        QVERIFY(w.Text7->toPlainText().isEmpty());
        GoTo(w, 10);
        QVERIFY(!Entries(*w.List1).contains(QStringLiteral("List")));
    }

    void previewGrowsAndStaysReadable()
    {
        homepage_wizard &w = Wizard();
        HomepagePreview &p = *w.Picture1;
        // Mock-ups in the order they appear: leaving pages 3 to 8 reveals one each, in this order.
        const QWidget *const revealed[] = {p.Label45, p.Label44, p.Label46, p.Picture15, p.Picture14, p.Picture17};
        // The two heading labels are visible from the start, before any page has been left.
        QVERIFY(!p.Label42->isHidden());
        QVERIFY(!p.Label43->isHidden());
        GoTo(w, 3);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(revealed[i]->isHidden());
            Next(w)->click(); // leaves page 3 + i, empty
            QVERIFY(!revealed[i]->isHidden());
        }
        GoTo(w, 10);
        // Eight back clicks reach page 2, where the heading checkboxes live.
        for (int page = 10; page > 2; --page)
            Previous(w)->click();
        for (const QWidget *mockup : revealed)
            QVERIFY(!mockup->isHidden()); // never hidden again

        // Check1 toggles the heading alignment. After the second click it is back to its starting
        // state, and Label43 is left-aligned.
        w.Check1->click();
        QCOMPARE(p.Label42->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        w.Check1->click();
        QCOMPARE(p.Label43->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // Check2 shows Picture13, the rule strip, and unchecking it hides the strip again.
        w.Check2->click();
        QVERIFY(!p.Picture13->isHidden());
        // The window is shown so WindowFaults can check the laid-out window while every mock-up is
        // revealed and the rule is visible.
        w.show();
        const QStringList faults = WindowFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        w.Check2->click();
        QVERIFY(p.Picture13->isHidden());
    }

    void backgroundOptionsEnable_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("imageOn");
        QTest::addColumn<bool>("colorOn");
        QTest::addColumn<int>("kind");

        // clang-format off
        QTest::newRow("until an option is clicked all are enabled") << 0 << true << true << 1;
        QTest::newRow("single colour") << 1 << false << true << 1;
        QTest::newRow("background image") << 2 << true << false << 2;
        QTest::newRow("none") << 3 << false << false << 3;
        // clang-format on
    }
    void backgroundOptionsEnable()
    {
        QFETCH(int, option);
        QFETCH(bool, imageOn);
        QFETCH(bool, colorOn);
        QFETCH(int, kind);
        homepage_wizard &w = Wizard();
        GoTo(w, 3);
        // The options are found by object name inside Picture4, the background panel. Option1 is
        // the colour, Option2 the image and Option3 none.
        if (option)
            w.Picture4->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(option))->click();
        QCOMPARE(w.Text4->isEnabled(), imageOn);
        QCOMPARE(w.Label6->isEnabled(), imageOn);
        QCOMPARE(w.Label38->isEnabled(), colorOn);
        QCOMPARE(w.Command27->isEnabled(), colorOn);
        QCOMPARE(w.Picture11->isEnabled(), colorOn);
        // Text29, the colour code box, stays enabled in every row.
        QVERIFY(w.Text29->isEnabled());
        Next(w)->click();
        QCOMPARE(w.State().background_kind, kind);
    }

    void backgroundKeepsTheOptionNotChosen()
    {
        homepage_wizard &w = Wizard();
        GoTo(w, 3);
        // An image name is typed and then the colour option is chosen. Only the chosen option's
        // value may reach the state.
        w.Option2->click();
        w.Text4->setText(QStringLiteral("sky.gif"));
        w.Option1->click();
        w.Text29->setText(QStringLiteral("navy")); // a name is taken as typed
        // Command20 is page 3's back button, so leaving backwards stores the background too.
        w.Command20->click();
        QCOMPARE(w.State().background_kind, 1);
        QCOMPARE(w.State().background_color_code, QStringLiteral("navy"));
        QCOMPARE(w.State().background_image, QString());
        // Back on page 2, Next returns to page 3. The image option is then chosen and the page is
        // left forwards.
        Next(w)->click();
        w.Option2->click();
        Next(w)->click();
        QCOMPARE(w.State().background_kind, 2);
        // The image name typed earlier was kept in its box, and the colour code stored before is
        // not cleared.
        QCOMPARE(w.State().background_image, QStringLiteral("sky.gif"));
        QCOMPARE(w.State().background_color_code, QStringLiteral("navy"));
    }

    void listKindSwitchesItsTypes()
    {
        homepage_wizard &w = Wizard();
        GoTo(w, 5);
        // Numbering is the default kind, so the bullet types are disabled when the page is
        // reached.
        for (QRadioButton *o : w.bulletOptions)
            QVERIFY(!o->isEnabled());
        // A numbering type is picked before switching to bullets. The check below shows it stays
        // selected while disabled.
        w.numberingOptions[2]->click();
        w.Option5->click();
        for (QRadioButton *o : w.numberingOptions)
            QVERIFY(!o->isEnabled());
        QVERIFY(w.numberingOptions[2]->isChecked()); // stays selected while disabled
        w.bulletOptions[1]->click();
        Next(w)->click();
        QCOMPARE(w.State().list_kind, 2);
        // bulletOptions[1] is stored as the type "square".
        QCOMPARE(w.State().list_type, QStringLiteral("square"));
        // Back to page 5. Returning to numbering re-enables numberingOptions[2], which was never
        // unchecked. Leaving by Previous then stores kind 1 and type "A".
        Previous(w)->click();
        w.Option4->click();
        QVERIFY(!w.bulletOptions[1]->isEnabled());
        QVERIFY(w.bulletOptions[1]->isChecked());
        Previous(w)->click();
        QCOMPARE(w.State().list_kind, 1);
        QCOMPARE(w.State().list_type, QStringLiteral("A"));
    }

    void colourPickerResultAndItsCancels()
    {
        homepage_wizard &w = Wizard();
        GoTo(w, 3);
        // The handler passed to f->On runs on the picker that the Command27 click below opens. It
        // sets the red, green and blue sliders and confirms.
        f->On<color_picker>([](color_picker &p) {
            p.HScroll1->setValue(255);
            p.HScroll2->setValue(128);
            p.HScroll3->setValue(0);
            p.Command1->click();
        });
        w.Command27->click();
        const QColor orange(255, 128, 0);
        // 255, 128, 0 is written as the upper-case hex code #FF8000.
        QCOMPARE(w.Text29->text(), QStringLiteral("#FF8000"));
        // The chosen colour reaches the swatch, the whole preview, and the preview's parts Label42
        // and Picture17.
        QCOMPARE(Background(w.Picture11), orange);
        QCOMPARE(Background(w.Picture1), orange);
        QCOMPARE(Background(w.Picture1->Label42), orange);
        QCOMPARE(Background(w.Picture1->Picture17), orange);

        // The picker's close box and its Cancel change nothing.
        f->On<color_picker>([](color_picker &p) {
            p.HScroll1->setValue(0);
            p.close();
        });
        f->On<color_picker>([](color_picker &p) {
            p.HScroll1->setValue(0);
            p.Command2->click();
        });
        w.Command27->click();
        w.Command27->click();
        QCOMPARE(w.Text29->text(), QStringLiteral("#FF8000"));
        QCOMPARE(Background(w.Picture11), orange);
        // Both counters in the window's picker_result are 0 after the picker closes either way.
        QCOMPARE(f->window->State().picker_result.subdialog_done, 0);
        QCOMPARE(f->window->State().picker_result.subdialog_cancelled, 0);
    }

    void importsATextFile_data()
    {
        // Each row either writes the file, makes a folder or pipe under its name, or leaves it
        // missing. boxAfter is the paragraph box after the import, and error says whether a box is
        // shown.
        QTest::addColumn<QString>("file"); // "" = the dialog is cancelled
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<bool>("error");

        // clang-format off
        QTest::newRow("UTF-8 with CR LF")
            << "utf8.txt" << QByteArray("Caf\xC3\xA9\r\nna\xC3\xAFve") << "Café\nnaïve" << false;
        // These bytes are not valid UTF-8, and the expected text shows them read as Windows-1252.
        QTest::newRow("Windows-1252") << "ansi.txt" << QByteArray("Caf\xE9 \x80 5") << "Café € 5" << false;
        QTest::newRow("empty file") << "empty.txt" << QByteArray() << "" << false;
        // In the three failing rows the box keeps "kept" and one error box is shown.
        QTest::newRow("missing file") << "missing.txt" << QByteArray() << "kept" << true;
        QTest::newRow("a folder") << "folder.txt" << QByteArray() << "kept" << true;
        QTest::newRow("a pipe") << "pipe.txt" << QByteArray() << "kept" << true;
        QTest::newRow("cancelled") << "" << QByteArray() << "kept" << false;
        // clang-format on
    }
    void importsATextFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, boxAfter);
        QFETCH(bool, error);
        homepage_wizard &w = Wizard();
        GoTo(w, 4);
        w.Text5->setPlainText(QStringLiteral("kept"));
        const QString path = f->File(file);
        if (file == QLatin1String("folder.txt"))
            QVERIFY(QDir().mkdir(path));
        else if (file == QLatin1String("pipe.txt"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (file != QLatin1String("missing.txt") && !file.isEmpty())
            WriteFile(path, bytes);
        // The answer is queued before the click for the one box this row expects.
        if (error)
            f->messages.Answer(MsgAnswer::Ok);
        // std::nullopt stands for a cancelled open dialog, and a path for the chosen file.
        f->dialogs.openFiles.push_back(file.isEmpty() ? std::nullopt : std::optional<QString>(path));
        w.Command1->click();
        QCOMPARE(w.Text5->toPlainText(), boxAfter);
        QCOMPARE(f->messages.boxes.size(), error ? 1 : 0);
        if (error)
            QCOMPARE(f->messages.boxes.value(0),
                     (RecordedBox{kImportError, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
        // Next stores whatever the box holds, including the untouched "kept" after a failure.
        Next(w)->click();
        QCOMPARE(w.State().paragraph_text, boxAfter);
    }

    // The program's own "Open" window, as the import shows it: it lists the folder's text files;
    // OK with none chosen asks for one and stays; a double click reads the file; the next showing
    // opens in the same folder, and its Cancel keeps the box's text.
    void importsThroughTheOpenWindow()
    {
        // The program's own dialogs replace the scripted openFiles queue so OpenFileWindow really
        // appears. The scope guard clears the pointer even when a QVERIFY returns early.
        QtCommonDialogs dialogs(f->messages, f->runner);
        f->dialogs.fileOpen = &dialogs;
        const auto restore = qScopeGuard([this] { f->dialogs.fileOpen = nullptr; });
        QVERIFY(QDir().mkdir(QStringLiteral("texts")));
        const QString folder = f->File(QStringLiteral("texts"));
        WriteFile(folder + QStringLiteral("/notes.txt"), "Caf\xC3\xA9");
        // An .htm file sits beside notes.txt, so the count of 1 below shows that only text files
        // are listed.
        WriteFile(folder + QStringLiteral("/page.htm"), "<p>");
        homepage_wizard &w = Wizard();
        GoTo(w, 4);

        f->On<OpenFileWindow>([&](OpenFileWindow &o) {
            QCOMPARE(o.windowTitle(), QStringLiteral("Open"));
            QVERIFY(o.Chooser().SetFolder(folder));
            QCOMPARE(o.File1->count(), 1);
            // The answer is queued for the "Please select a file" box that OK raises with nothing
            // selected.
            f->messages.Answer(MsgAnswer::Ok);
            o.Command1->click();
            QCOMPARE(f->messages.boxes.value(0),
                     (RecordedBox{QStringLiteral("Please select a file to open."), MsgButtons::Ok, MsgIcon::Exclamation,
                                  QStringLiteral("Select File")}));
            QVERIFY(o.isVisible());
            QVERIFY(o.Chooser().SelectFile(QStringLiteral("notes.txt")));
            // The double click on the only entry reads the file and closes the window.
            DoubleClickEntry(o.File1, o.File1->item(0));
        });
        w.Command1->click();
        QCOMPARE(w.Text5->toPlainText(), QStringLiteral("Caf\u00e9"));

        w.Text5->setPlainText(QStringLiteral("kept"));
        f->On<OpenFileWindow>([&](OpenFileWindow &o) {
            // The second showing opens in the folder the first one used.
            QCOMPARE(o.Chooser().Folder(), folder);
            o.Command2->click();
        });
        w.Command1->click();
        QCOMPARE(w.Text5->toPlainText(), QStringLiteral("kept"));
    }

    void movingArrangeEntries_data()
    {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("selectedAfter");

        // clang-format off
        QTest::newRow("up") << 1 << "up" << QStringList{"Image 1", "List", "Author's name and e-mail address"} << 0;
        QTest::newRow("down") << 1 << "down" << QStringList{"List", "Author's name and e-mail address", "Image 1"} << 2;
        QTest::newRow("first up does nothing")
            << 0 << "up" << QStringList{"List", "Image 1", "Author's name and e-mail address"} << 0;
        QTest::newRow("last down does nothing")
            << 2 << "down" << QStringList{"List", "Image 1", "Author's name and e-mail address"} << 2;
        QTest::newRow("no selection, up")
            << -1 << "up" << QStringList{"List", "Image 1", "Author's name and e-mail address"} << -1;
        QTest::newRow("no selection, down")
            << -1 << "down" << QStringList{"List", "Image 1", "Author's name and e-mail address"} << -1;
        // A click on the preview's rule strip moves the selection up: Author at row 2 goes to row
        // 1.
        QTest::newRow("rule strip click moves up")
            << 2 << "rule" << QStringList{"List", "Author's name and e-mail address", "Image 1"} << 1;
        // A click on the image mock-up moves the selection down: List at row 0 goes to row 1.
        QTest::newRow("image mock-up click moves down")
            << 0 << "image" << QStringList{"Image 1", "List", "Author's name and e-mail address"} << 1;
        // clang-format on
    }
    void movingArrangeEntries()
    {
        QFETCH(int, selected);
        QFETCH(QString, how);
        QFETCH(QStringList, order);
        QFETCH(int, selectedAfter);
        homepage_wizard &w = Wizard();
        GoTo(w, 2);
        w.Check2->click(); // shows the rule strip
        GoTo(w, 5);
        // These three pages give exactly the three entries checked below.
        w.Text7->setPlainText(QStringLiteral("x"));
        GoTo(w, 7);
        w.imageFiles[0]->setText(QStringLiteral("a.gif"));
        GoTo(w, 9);
        w.Text27->setText(QStringLiteral("Ann"));
        GoTo(w, 10);
        // Shown so that the mouse clicks land on real preview widgets.
        w.show();
        QCOMPARE(Entries(*w.List1), (QStringList{"List", "Image 1", "Author's name and e-mail address"}));
        if (selected >= 0)
            w.List1->setCurrentRow(selected);
        if (how == QLatin1String("up"))
            w.Toolbar1->actions().at(0)->trigger();
        else if (how == QLatin1String("down"))
            w.Toolbar1->actions().at(1)->trigger();
        else
            QTest::mouseClick(how == QLatin1String("rule") ? w.Picture1->Picture13 : w.Picture1->Picture14,
                              Qt::LeftButton);
        QCOMPARE(Entries(*w.List1), order);
        const QList<QListWidgetItem *> now = w.List1->selectedItems();
        QCOMPARE(now.isEmpty() ? -1 : w.List1->row(now.first()), selectedAfter);
    }

    void finishReplacesTheTextAndUndoGivesItBack()
    {
        f->SetDocument(QStringLiteral("<P>old text</P>"), 3);
        const Document before = f->window->Docs().Table().current();
        const int depth = f->UndoDepth();
        homepage_wizard &w = Wizard();
        FillEverything(w);
        // The expected page is built by the same generator from the stored state and the arrange
        // list's order, with "\n" line endings.
        const QString expected = BuildHomepage(w.State(), Entries(*w.List1), QStringLiteral("\n"));
        w.Command2->click();
        QCOMPARE(f->Editor().Text(), expected);
        // The generated page opens with the centred heading and the rule, before HEAD.
        QVERIFY(expected.startsWith(QStringLiteral("<HTML>\n<H1 ALIGN=center>Welcome</H1>\n<HR>\n\n<HEAD>")));
        // After Finish the wizard is no longer loaded.
        QVERIFY(!f->Loaded<homepage_wizard>());
        // The whole replacement is a single undo step.
        QCOMPARE(f->UndoDepth(), depth + 1);
        const Document &after = f->window->Docs().Table().current();
        // The text is replaced in the same document: there is still one document, and its title
        // and paths are unchanged.
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
        QCOMPARE(after.doc_title, before.doc_title);
        QCOMPARE(after.doc_path, before.doc_path);
        QCOMPARE(after.doc_save_path, before.doc_save_path);
        f->window->Docs().UndoFromMenu();
        QCOMPARE(f->Editor().Text(), QStringLiteral("<P>old text</P>"));
    }

    void closeBoxLeavesTheDocument_data()
    {
        QTest::addColumn<int>("page");
        // clang-format off
        QTest::newRow("intro") << 1;
        QTest::newRow("list page") << 5;
        QTest::newRow("arrange page") << 10;
        // clang-format on
    }
    void closeBoxLeavesTheDocument()
    {
        QFETCH(int, page);
        f->SetDocument(QStringLiteral("keep me"));
        const int depth = f->UndoDepth();
        homepage_wizard &w = Wizard();
        if (page > 1)
            FillEverything(w);
        // FillEverything ends on page 10, and the back buttons then walk to the row's page.
        while (w.wizard_page() > page)
            Previous(w)->click();
        // The close box at any page leaves the text and the undo depth unchanged.
        w.close();
        QVERIFY(!f->Loaded<homepage_wizard>());
        QCOMPARE(f->Editor().Text(), QStringLiteral("keep me"));
        QCOMPARE(f->UndoDepth(), depth);
    }

    void opensFromToolsMenuAndNewDialogAfresh()
    {
        f->SetDocument(QStringLiteral("old"));
        f->On<homepage_wizard>([](homepage_wizard &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Homepage Wizard"));
            QCOMPARE(w.Pages->currentWidget(), w.Picture2);
            GoTo(w, 2);
            w.Text1->setText(QStringLiteral("First"));
            GoTo(w, 10);
            w.Command2->click();
        });
        // The menu item "homewizard" opens the wizard. The handler above fills only the title and
        // finishes.
        f->window->MenuItem(QStringLiteral("homewizard"))->trigger();
        QCOMPARE(f->window->MenuItem(QStringLiteral("homewizard"))->text(),
                 QStringLiteral("Classical Homepage Wizard"));
        QVERIFY(f->Editor().Text().contains(QStringLiteral("<TITLE>First</TITLE>")));

        // Option3 in the New dialog opens the wizard a second way.
        f->On<dlgNew>([](dlgNew &d) {
            QVERIFY(d.Option3->isEnabled());
            d.Option3->click();
            d.Command1->click();
        });
        f->On<homepage_wizard>([](homepage_wizard &w) {
            GoTo(w, 2);
            // A window with no earlier title, although the last one finished with "First".
            QVERIFY(w.Text1->text().isEmpty()); // a fresh window
            w.close();
        });
        f->window->MenuItem(QStringLiteral("new"))->trigger();
        // Closing without Finish leaves the text from the first run and adds no document.
        QVERIFY(f->Editor().Text().contains(QStringLiteral("<TITLE>First</TITLE>")));
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
    }

private:
    // On a failed open, QVERIFY returns only from this helper. QtTest still records the failure,
    // but the calling test goes on.
    static void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

QV_REGISTER_TEST(TstHomepageWizard)
#include "tst_homepage_wizard.moc"
