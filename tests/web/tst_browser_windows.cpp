/*
 * Tests the browser windows of the main window: the dialog that locates a browser program, the
 * list of registered browsers, and launching the current document in the default browser. Each
 * test gets a fresh temporary working directory holding bin with three executable scripts and two
 * non-executable files. Start then opens a MainFixture over that directory. Window handlers are
 * queued on the fixture's runner, and box answers on messages, before the menu item or toolbar
 * button is triggered; cleanup checks that all of them were used. Browser state sits in the
 * window's BrowserTable and in qv~browser.qv, whose default entry is a 20-byte name then a
 * 100-byte path.
 */
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "platform/launcher.h"
#include "platform/recordcodec.h"
#include "platform/windowregistry.h"
#include "support/bytes.h"
#include "support/listentries.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "web/browser_dialog.h"
#include "web/browser_list.h"
#include "web/browserpreview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace
{
// The names the runner records in shown for each window displayed, used to check which windows
// appeared and in what order.
const QString kDialog = WindowName<browser_dialog>();
const QString kList = WindowName<browser_list>();

// Cuts or blank-pads bytes to exactly width, the shape of a field in the browser files. For
// example, Padded("firefox", 20) is the 7 name bytes plus 13 blanks. The max keeps the pad count
// at 0 when bytes is longer than width.
QByteArray Padded(const QByteArray &bytes, int width)
{
    return bytes.left(width) + QByteArray(std::max<qsizetype>(0, width - bytes.size()), ' ');
}

} // namespace

class TstBrowserWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartCreatesEmptyFiles();
    void dialogListsProgramsOnly();
    void webBrowsersWithEmptyList_data();
    void webBrowsersWithEmptyList();
    void cancelledAddIsClearedByNextCommand();
    void fullListRegistersNothing();
    void selectAsDefault_data();
    void selectAsDefault();
    void buttonsActOnTheFramedBrowser();
    void missingSelection_data();
    void missingSelection();
    void deleteMovesDefault_data();
    void deleteMovesDefault();
    void launchStartsPaddedDefaultWithPage();
    void launchWithoutDefaultAsksFirst_data();
    void launchWithoutDefaultAsksFirst();
    void doubleClickLaunchesAndHides();
    void listFileWrittenOnlyAtExit();
    void fieldsThatDoNotFitAreRefused_data();
    void fieldsThatDoNotFitAreRefused();
    void failedDefaultWriteIsReported();

private:
    // A started main window over the browser files already in the directory.
    void Start();
    BrowserTable &Table() { return f->window->State().BrowserTable; }
    QString Bin() const { return cwd->File(QStringLiteral("bin")); }
    QString Program(const QString &name) const { return Bin() + QLatin1Char('/') + name; }
    void SetBrowsers(const QStringList &names);
    // Menu and toolbar actions are found by object name, such as changebrowser, Toolbar1_23 and
    // Toolbar1_24.
    QAction *Item(const QString &name) { return f->window->findChild<QAction *>(name); }
    // Queues a showing of the dialog that picks bin/<name> with OK (answering the notice), or
    // presses Cancel when name is empty.
    void OnDialog(const QString &name);
    void OnDialogWith(std::function<void(browser_dialog &)> handler);
    void OnList(std::function<void(browser_list &)> handler);

    // cwd is declared before f, so on destruction f goes first, while its directory still exists.
    // cleanup resets them in the same order.
    std::unique_ptr<TempCwd> cwd;
    std::unique_ptr<MainFixture> f;
    // Points into f, so it is valid only from Start until f is reset.
    RecordingLauncher *launcher = nullptr;
};

void TstBrowserWindows::init()
{
    cwd = std::make_unique<TempCwd>();
    QVERIFY(QDir().mkdir(QStringLiteral("bin")));
    // These three scripts carry the owner execute bit. readme.txt and viewer.exe do not, and the
    // dialog is expected to leave them out.
    for (const char *name : {"firefox", "chromium", "lynx"})
        WriteBytes(Program(QString::fromLatin1(name)), "#!/bin/sh\n", QFile::ExeOwner);
    WriteBytes(Program(QStringLiteral("readme.txt")), "text");
    WriteBytes(Program(QStringLiteral("viewer.exe")), "MZ");
}

// Kept apart from init so a test can write browser files first, for the start to read.
void TstBrowserWindows::Start()
{
    f = std::make_unique<MainFixture>();
    f->Start();
    launcher = &f->launcher;
}

void TstBrowserWindows::cleanup()
{
    // Everything goes first, so that a failed test leaves no window or directory to the next.
    const bool answered = !f || f->messages.AllAnswered();
    const bool run = !f || f->runner.AllRun();
    f.reset();
    cwd.reset();
    QVERIFY(answered);
    QVERIFY(run);
}

void TstBrowserWindows::SetBrowsers(const QStringList &names)
{
    // Names and paths are kept in step, path i being bin/ followed by name i. The default and the
    // files on disk are left as they were.
    Table().browser_names = names;
    Table().browser_paths.clear();
    for (const QString &name : names)
        Table().browser_paths.append(Program(name));
}

void TstBrowserWindows::OnDialog(const QString &name)
{
    // Only a chosen file brings the notice box, so its answer is queued only then.
    if (!name.isEmpty())
        f->messages.Answer(MsgAnswer::Ok);
    OnDialogWith([this, name](browser_dialog &dialog) {
        if (name.isEmpty()) {
            dialog.Command2->click();
            return;
        }
        QVERIFY(dialog.Chooser().SetFolder(Bin()));
        QVERIFY(dialog.Chooser().SelectFile(name));
        dialog.Command1->click();
    });
}

void TstBrowserWindows::OnDialogWith(std::function<void(browser_dialog &)> handler)
{
    f->runner.On<browser_dialog>([handler](FormWindow &w) {
        // The cast relies on the runner calling this handler only for a browser_dialog.
        handler(static_cast<browser_dialog &>(w));
        return 0;
    });
}

void TstBrowserWindows::OnList(std::function<void(browser_list &)> handler)
{
    f->runner.On<browser_list>([handler](FormWindow &w) {
        handler(static_cast<browser_list &>(w));
        return 0;
    });
}

void TstBrowserWindows::firstStartCreatesEmptyFiles()
{
    Start();
    // A start with neither browser file creates both, empty.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~allbrowsers.qv"))), QByteArray());
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))), QByteArray());
    QCOMPARE(Table().browser_count(), 0);
    // With no default, its path holds nothing but blanks, if anything.
    QVERIFY(Table().default_browser_path.trimmed().isEmpty());
    // With no browsers registered, the change-browser command and both toolbar actions are still
    // enabled.
    QVERIFY(Item(QStringLiteral("changebrowser"))->isEnabled());
    QVERIFY(Item(QStringLiteral("Toolbar1_23"))->isEnabled());
    QVERIFY(Item(QStringLiteral("Toolbar1_24"))->isEnabled());
}

void TstBrowserWindows::dialogListsProgramsOnly()
{
    Start();
    f->messages.Answer(MsgAnswer::Ok); // the missing-file message
    f->messages.Answer(MsgAnswer::Ok); // the notice
    OnDialogWith([this](browser_dialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Locate Your Browser"));
        QVERIFY(dialog.Text1->isReadOnly());
        // The dialog has no file-type list.
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("Combo1")) == nullptr);
        QVERIFY(dialog.Chooser().SetFolder(Bin()));
        QStringList listed;
        for (int i = 0; i < dialog.Chooser().FileCount(); ++i)
            listed << dialog.Chooser().FileAt(i);
        // Only the executable files are listed, in name order.
        QCOMPARE(listed, QStringList({"chromium", "firefox", "lynx"}));

        // OK with nothing chosen asks for a file and stays.
        dialog.Command1->click();
        // boxes.last() is the box this OK just raised, since the notice comes only after a file is
        // taken.
        QCOMPARE(f->messages.boxes.last().text, QStringLiteral("Please locate the browser file."));
        QCOMPARE(f->messages.boxes.last().title, QStringLiteral("Locate Browser File"));
        QCOMPARE(f->messages.boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(dialog.isVisible());
        QCOMPARE(Table().browser_count(), 0);

        // A click shows the full path; a double click does what OK does.
        QVERIFY(dialog.Chooser().SelectFile(QStringLiteral("firefox")));
        QCOMPARE(dialog.Text1->text(), Program(QStringLiteral("firefox")));
        // A double click registers firefox and closes the dialog.
        DoubleClickEntry(dialog.File1, dialog.File1->currentItem());
        QVERIFY(!dialog.isVisible());
    });
    f->Ctx().windows.ShowModal<browser_dialog>();
    QCOMPARE(Table().browser_names, QStringList({"firefox"}));

    // The next showing starts with an empty path in the same folder.
    OnDialogWith([this](browser_dialog &dialog) {
        QCOMPARE(dialog.Text1->text(), QString());
        QCOMPARE(dialog.Chooser().Folder(), Bin());
        // The folder still lists the same three programs.
        QCOMPARE(dialog.Chooser().FileCount(), 3);
        dialog.Command2->click();
    });
    f->Ctx().windows.ShowModal<browser_dialog>();
    // Cancelling this dialog, shown on its own, sets the flag to 1.
    QCOMPARE(Table().browser_dialog_cancelled, 1);
}

void TstBrowserWindows::webBrowsersWithEmptyList_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("chosen"); // "" cancels
    // clang-format off
    QTest::newRow("menu, cancel") << "changebrowser" << "";
    QTest::newRow("button, cancel") << "Toolbar1_23" << "";
    QTest::newRow("menu, OK") << "changebrowser" << "chromium";
    // clang-format on
}

void TstBrowserWindows::webBrowsersWithEmptyList()
{
    QFETCH(QString, item);
    QFETCH(QString, chosen);
    Start();
    OnDialog(chosen);
    QStringList listed;
    QString shownDefault;
    // After OK the list follows the dialog, so its handler records what the list shows.
    if (!chosen.isEmpty()) {
        OnList([&](browser_list &list) {
            listed = Entries(*list.List1);
            shownDefault = list.Text1->text();
            list.Command2->click();
        });
    }
    Item(item)->trigger();

    // Whether the dialog is cancelled or accepted, the command that opened it leaves the flag at
    // 0.
    QCOMPARE(Table().browser_dialog_cancelled, 0);
    if (chosen.isEmpty()) {
        // On cancel only the dialog appeared, and nothing was registered.
        QCOMPARE(f->runner.shown, QStringList({kDialog}));
        QCOMPARE(Table().browser_count(), 0);
        return;
    }
    QCOMPARE(f->runner.shown, QStringList({kDialog, kList}));
    QCOMPARE(listed, QStringList({chosen}));
    // With the list empty before, the chosen browser becomes the default.
    QCOMPARE(shownDefault, chosen);
    const RecordedBox &notice = f->messages.boxes.last();
    QCOMPARE(notice.text, QStringLiteral("You have just selected \"chromium\" as your new default browser."));
    QCOMPARE(notice.title, QStringLiteral("New Default Browser Selected"));
    QCOMPARE(notice.icon, MsgIcon::Information);
    // For example, chromium fills 8 of the 20 name bytes and is followed by 12 blanks, then the
    // path is padded to 100.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))),
             Padded("chromium", 20) + Padded(Program(chosen).toUtf8(), 100));
}

void TstBrowserWindows::cancelledAddIsClearedByNextCommand()
{
    Start();
    SetBrowsers({QStringLiteral("firefox")});
    OnDialog(QString());
    OnList([](browser_list &list) {
        list.Command3->click(); // Add, cancelled
        QCOMPARE(list.List1->count(), 1);
        list.Command2->click();
    });
    QAction *command = Item(QStringLiteral("changebrowser"));
    command->trigger();
    // The cancelled Add leaves the flag at 1 once the list closes.
    QCOMPARE(Table().browser_dialog_cancelled, 1);

    command->trigger(); // only clears the flag
    // The second trigger showed no window: shown still holds only the list and the dialog from the
    // first.
    QCOMPARE(f->runner.shown, QStringList({kList, kDialog}));
    QCOMPARE(Table().browser_dialog_cancelled, 0);

    OnList([](browser_list &list) { list.Command2->click(); });
    command->trigger();
    // With the flag cleared, the command shows the list again.
    QCOMPARE(f->runner.shown.last(), kList);
}

void TstBrowserWindows::fullListRegistersNothing()
{
    Start();
    QStringList twenty;
    // The table is filled with copies of one name up to kBrowserCapacity. SetBrowsers writes the
    // table directly, so the duplicates are not refused.
    for (int i = 0; i < kBrowserCapacity; ++i)
        twenty << QStringLiteral("firefox");
    SetBrowsers(twenty);
    Table().default_browser_name = QStringLiteral("firefox");
    f->messages.Answer(MsgAnswer::Ok);
    OnDialogWith([this](browser_dialog &dialog) {
        dialog.Chooser().SetFolder(Bin());
        dialog.Chooser().SelectFile(QStringLiteral("lynx"));
        dialog.Command1->click();
        // OK on a full list raises Browser List Full and keeps the dialog open.
        QCOMPARE(f->messages.boxes.last().title, QStringLiteral("Browser List Full"));
        QVERIFY(dialog.isVisible());
        dialog.Command2->click();
    });
    f->Ctx().windows.ShowModal<browser_dialog>();
    QCOMPARE(Table().browser_count(), kBrowserCapacity);
    QCOMPARE(Table().default_browser_name, QStringLiteral("firefox"));
    // The default stays as it was, and its file is not written.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))), QByteArray());
}

void TstBrowserWindows::selectAsDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    // clang-format off
    QTest::newRow("a name that fits the default's field") << "chromium" << true;
    // An older list's names have room for 30 characters, the default's for 20: cut, it would not be
    // the browser's name.
    QTest::newRow("a name longer than the default's field is refused") << "a-browser-with-a-long-name" << false;
    // clang-format on
}

void TstBrowserWindows::selectAsDefault()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    // A default file from an earlier run, naming firefox with both fields padded.
    WriteBytes(cwd->File(QStringLiteral("qv~browser.qv")),
               Padded("firefox", 20) + Padded(Program("firefox").toUtf8(), 100));
    Start();
    SetBrowsers({QStringLiteral("firefox"), name});
    // Only the refused name raises an error box.
    if (!stored)
        f->messages.Answer(MsgAnswer::Ok);
    OnList([&](browser_list &list) {
        QCOMPARE(list.windowTitle(), QStringLiteral("Web Browsers"));
        list.List1->setCurrentRow(1);
        list.Command1->click();
        // On refusal Text1 still shows the old default as read from the file, padding included.
        QCOMPARE(list.Text1->text(), stored ? name : QString::fromUtf8(Padded("firefox", 20)));
        list.Command2->click();
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    const QString chosen = stored ? name : QStringLiteral("firefox");
    QCOMPARE(Table().default_browser_name.trimmed(), chosen);
    QCOMPARE(Table().default_browser_path.trimmed(), Program(chosen));
    // On refusal the file keeps the earlier default byte for byte. Otherwise the new name and path
    // are padded to 20 and 100.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))),
             Padded(chosen.toUtf8(), 20) + Padded(Program(chosen).toUtf8(), 100));
    if (stored)
        return;
    // The error text names the file and the refused name.
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{QStringLiteral("The default browser could not be saved in %1: \"%2\" is longer than the 20 "
                                         "bytes its place in the file holds.")
                              .arg(cwd->File(QStringLiteral("qv~browser.qv")), name),
                          MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
}

// The list takes the keyboard with its first browser framed: that is the chosen browser, the one
// Enter would launch and the buttons act on.
void TstBrowserWindows::buttonsActOnTheFramedBrowser()
{
    Start();
    SetBrowsers({QStringLiteral("firefox"), QStringLiteral("chromium")});
    OnList([&](browser_list &list) {
        QVERIFY(QTest::qWaitForWindowActive(&list));
        // Tab focus makes row 0 current without any click, so the buttons below act on firefox.
        list.List1->setFocus(Qt::TabFocusReason);
        QCOMPARE(list.List1->currentRow(), 0);
        list.Command1->click();
        QCOMPARE(list.Text1->text(), QStringLiteral("firefox"));
        // Delete removes the framed firefox.
        list.Command4->click();
        QCOMPARE(Entries(*list.List1), QStringList{QStringLiteral("chromium")});
        list.Command2->click();
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    // No box was raised, so both buttons found a browser chosen.
    QVERIFY(f->messages.boxes.isEmpty());
    QCOMPARE(Table().browser_names, QStringList{QStringLiteral("chromium")});
}

void TstBrowserWindows::missingSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("Select As Default") << "Command1"
                                       << "Please select a browser you want to be the the default browser."
                                       << "Select A Browser";
    QTest::newRow("Delete") << "Command4"
                            << "Please select the browser you want to discard."
                            << "Select Browser To Discard";
    // clang-format on
}

void TstBrowserWindows::missingSelection()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Start();
    SetBrowsers({QStringLiteral("firefox")});
    f->messages.Answer(MsgAnswer::Ok);
    OnList([&](browser_list &list) {
        // The button is looked up by the object name the data row gives.
        list.findChild<QPushButton *>(button)->click();
        // The list stays open after the box.
        QVERIFY(list.isVisible());
        list.Command2->click();
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    QCOMPARE(f->messages.boxes.last().text, text);
    QCOMPARE(f->messages.boxes.last().title, title);
    QCOMPARE(f->messages.boxes.last().icon, MsgIcon::Exclamation);
    // Nothing was deleted.
    QCOMPARE(Table().browser_count(), 1);
}

void TstBrowserWindows::deleteMovesDefault_data()
{
    QTest::addColumn<QStringList>("browsers");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newDefault");
    QTest::addColumn<QStringList>("left");
    // clang-format off
    QTest::newRow("first: the next one") << QStringList{"firefox", "chromium", "lynx"} << 0 << "chromium"
                                         << QStringList{"chromium", "lynx"};
    QTest::newRow("middle: the next one")
        << QStringList{"firefox", "chromium", "lynx"} << 1 << "lynx" << QStringList{"firefox", "lynx"};
    QTest::newRow("last: the previous one")
        << QStringList{"firefox", "chromium", "lynx"} << 2 << "chromium" << QStringList{"firefox", "chromium"};
    QTest::newRow("only: none") << QStringList{"firefox"} << 0 << "" << QStringList{};
    // clang-format on
}

void TstBrowserWindows::deleteMovesDefault()
{
    QFETCH(QStringList, browsers);
    QFETCH(int, row);
    QFETCH(QString, newDefault);
    QFETCH(QStringList, left);
    Start();
    SetBrowsers(browsers);
    Table().default_browser_name = QStringLiteral("firefox"); // the default moves even when another goes
    QStringList listed;
    OnList([&](browser_list &list) {
        list.List1->setCurrentRow(row);
        list.Command4->click();
        listed = Entries(*list.List1);
        // Right after Delete, Text1 shows the new default: the next browser, the previous one when
        // the last row went, or empty when none is left.
        QCOMPARE(list.Text1->text(), newDefault);
        list.Command2->click();
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    QCOMPARE(listed, left);
    QCOMPARE(Table().browser_names, left);
    QCOMPARE(Table().default_browser_name, newDefault);
    const QString path = newDefault.isEmpty() ? QString() : Program(newDefault);
    QCOMPARE(Table().default_browser_path, path);
    // With no default left, the file holds 120 blanks: 20 for the name and 100 for the path.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))),
             Padded(newDefault.toUtf8(), 20) + Padded(path.toUtf8(), 100));
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~allbrowsers.qv"))), QByteArray()); // until exit
}

void TstBrowserWindows::launchStartsPaddedDefaultWithPage()
{
    // Recorded by an earlier run: the path carries blanks inside and its padding.
    const QByteArray path = "/opt/my browser/run";
    // stale tail lies past the 120 bytes and must not be read. The path is expected back with its
    // inner blank kept and its padding dropped.
    WriteBytes(cwd->File(QStringLiteral("qv~browser.qv")), Padded("run", 20) + Padded(path, 100) + "stale tail");
    Start();
    Document &doc = f->window->State().DocumentTable.current();
    // The crlf format makes the saved page end its lines with CR LF.
    doc.format.crlf = true;
    // The page is written in UTF-8, so ä becomes two bytes.
    f->Editor().SetText(QStringLiteral("<p>\u00e4; rm -rf x</p>\nend"));
    Item(QStringLiteral("Toolbar1_24"))->trigger();

    QCOMPARE(launcher->launches.size(), 1);
    QCOMPARE(launcher->launches[0].program, QString::fromUtf8(path));
    // The program gets the temporary page's path as its only argument, never the text.
    QCOMPARE(launcher->launches[0].arguments, QStringList({doc.doc_temp_path}));
    QCOMPARE(ReadBytes(doc.doc_temp_path), QByteArray("<p>\xc3\xa4; rm -rf x</p>\r\nend"));
    // With a default present, no window is shown.
    QVERIFY(f->runner.shown.isEmpty());
}

void TstBrowserWindows::launchWithoutDefaultAsksFirst_data()
{
    QTest::addColumn<QString>("chosen");
    // clang-format off
    QTest::newRow("cancel") << "";
    QTest::newRow("OK") << "lynx";
    // clang-format on
}

void TstBrowserWindows::launchWithoutDefaultAsksFirst()
{
    QFETCH(QString, chosen);
    Start();
    OnDialog(chosen);
    f->Editor().SetText(QStringLiteral("page"));
    Item(QStringLiteral("Toolbar1_24"))->trigger();

    // With no default, the dialog is shown first.
    QCOMPARE(f->runner.shown, QStringList({kDialog}));
    QCOMPARE(Table().browser_dialog_cancelled, 0);
    const QString page = f->window->State().DocumentTable.current().doc_temp_path;
    if (chosen.isEmpty()) {
        QVERIFY(launcher->launches.isEmpty());
        // Cancel launches nothing and writes no page.
        QVERIFY(!QFile::exists(page));
        return;
    }
    QCOMPARE(launcher->launches.size(), 1);
    QCOMPARE(launcher->launches[0].program, Program(chosen));
    // After OK the page is written and lynx is launched.
    QCOMPARE(ReadBytes(page), QByteArray("page"));
}

void TstBrowserWindows::doubleClickLaunchesAndHides()
{
    Start();
    SetBrowsers({QStringLiteral("firefox"), QStringLiteral("chromium")});
    bool hiddenAtStart = false;
    OnList([&](browser_list &list) {
        // Double-clicking row 1 makes chromium the default, hides the list and launches chromium.
        DoubleClickEntry(list.List1, list.List1->item(1));
        // Visibility is read inside the handler, right after the double click, while the list
        // could still be shown again.
        hiddenAtStart = !list.isVisible();
        QCOMPARE(list.Text1->text(), QStringLiteral("chromium"));
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    QVERIFY(hiddenAtStart);
    QCOMPARE(launcher->launches.size(), 1);
    QCOMPARE(launcher->launches[0].program, Program(QStringLiteral("chromium")));
    // Only the 20-byte name field is compared.
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))).left(20), Padded("chromium", 20));
}

void TstBrowserWindows::listFileWrittenOnlyAtExit()
{
    Start();
    OnDialog(QStringLiteral("firefox"));
    f->Ctx().windows.ShowModal<browser_dialog>();
    const QString listFile = cwd->File(QStringLiteral("qv~allbrowsers.qv"));
    // Adding a browser does not write the list file.
    QCOMPARE(ReadBytes(listFile), QByteArray());

    // Closing raises one box, and it is answered Yes.
    f->messages.Answer(MsgAnswer::Yes);
    f->window->close();
    QCOMPARE(f->ended, 1);
    // At exit each browser is written as a 30-byte name field followed by a 100-byte path field.
    QCOMPARE(ReadBytes(listFile), Padded("firefox", 30) + Padded(Program(QStringLiteral("firefox")).toUtf8(), 100));

    // A restart reads the padded values back.
    f.reset();
    Start();
    // Names come back with their padding, not trimmed.
    QCOMPARE(Table().browser_names, QStringList({Padded("firefox", 30)}));
    // The default name also keeps its 20-byte padding. firefox became the default because the list
    // was empty when it was added.
    QCOMPARE(Table().default_browser_name, QString::fromUtf8(Padded("firefox", 20)));
}

void TstBrowserWindows::fieldsThatDoNotFitAreRefused_data()
{
    QTest::addColumn<int>("pathBytes"); // the program's whole path, as stored
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // "" when accepted
    const QString path = QStringLiteral("The browser's path is longer than the 100 characters the browser list can "
                                        "keep. Please choose a browser in a folder with a shorter path.");
    const QString name = QStringLiteral("The browser's file name is longer than the 20 characters the browser list "
                                        "can keep. Please choose a browser with a shorter file name.");
    // clang-format off
    QTest::newRow("path of 100 bytes fits") << 100 << "firefox" << "";
    QTest::newRow("path of 101 bytes refused") << 101 << "firefox" << path;
    QTest::newRow("accented path that fits in Windows-1252") << 101 << QStringLiteral("fir\u00e9fox") << "";
    QTest::newRow("accented path that fits in neither") << 102 << QStringLiteral("fir\u00e9fox") << path;
    // pathBytes 0 leaves the program in bin, so these rows test only the name field.
    QTest::newRow("name of 20 bytes fits") << 0 << "browser-of-20-bytes!" << "";
    QTest::newRow("name of 21 bytes refused") << 0 << "browser-of-21-bytes!!" << name;
    // clang-format on
}

void TstBrowserWindows::fieldsThatDoNotFitAreRefused()
{
    QFETCH(int, pathBytes);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    // A folder whose name makes the program's path exactly pathBytes long when stored.
    QString folder = Bin();
    if (pathBytes > 0) {
        // fill is how far the bin/x/name path falls short of pathBytes. Replacing the
        // one-character x with fill + 1 d's makes the stored path exactly pathBytes. For example,
        // if bin/x/firefox encodes to 60 bytes and pathBytes is 100, fill is 40 and the folder is
        // 41 d's.
        const qsizetype fill = pathBytes - EncodeRecordText(Bin() + QStringLiteral("/x/") + name).size();
        // pathBytes must exceed the base path, or no folder can be built.
        QVERIFY(fill > 0);
        folder = Bin() + QLatin1Char('/') + QString(fill + 1, QLatin1Char('d'));
    }
    WriteBytes(folder + QLatin1Char('/') + name, "#!/bin/sh\n", QFile::ExeOwner);
    Start();
    f->messages.Answer(MsgAnswer::Ok);
    OnDialogWith([&](browser_dialog &dialog) {
        QVERIFY(dialog.Chooser().SetFolder(folder));
        QVERIFY(dialog.Chooser().SelectFile(name));
        dialog.Command1->click();
        // A refused choice keeps the dialog open.
        QCOMPARE(dialog.isVisible(), !refusal.isEmpty());
        if (dialog.isVisible())
            dialog.Command2->click();
    });
    f->Ctx().windows.ShowModal<browser_dialog>();
    if (refusal.isEmpty()) {
        QCOMPARE(Table().browser_names, QStringList({name}));
        // The path field starts after the 20-byte name field.
        QCOMPARE(DecodeRecordText(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))).mid(20)).trimmed(),
                 folder + QLatin1Char('/') + name);
        return;
    }
    // Both refusals use the Browser Path Too Long title, even the one about the file name.
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{refusal, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Browser Path Too Long")}));
    QCOMPARE(Table().browser_count(), 0);
    QCOMPARE(ReadBytes(cwd->File(QStringLiteral("qv~browser.qv"))), QByteArray());
}

void TstBrowserWindows::failedDefaultWriteIsReported()
{
    // A folder where the default-browser file belongs: every write of it fails.
    QVERIFY(QDir().mkdir(QStringLiteral("qv~browser.qv")));
    Start();
    SetBrowsers({QStringLiteral("firefox")});
    f->messages.Answer(MsgAnswer::Ok); // the error of OK
    f->messages.Answer(MsgAnswer::Ok); // the error of Select As Default
    OnDialogWith([this](browser_dialog &dialog) {
        QVERIFY(dialog.Chooser().SetFolder(Bin()));
        QVERIFY(dialog.Chooser().SelectFile(QStringLiteral("lynx")));
        // The dialog still closes, although the default could not be saved.
        dialog.Command1->click();
        QVERIFY(!dialog.isVisible());
    });
    OnList([](browser_list &list) {
        list.Command3->click(); // Add
        list.List1->setCurrentRow(0);
        list.Command1->click(); // Select As Default
        list.Command2->click();
    });
    Item(QStringLiteral("changebrowser"))->trigger();
    // Two boxes, both titled Error: one from the Add and one from Select As Default.
    QCOMPARE(f->messages.boxes.size(), 2);
    for (const RecordedBox &box : f->messages.boxes) {
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The default browser could not be saved in ")),
                 qPrintable(box.text));
    }
    // The browser added stays in the list; no box announced a new default.
    QCOMPARE(Table().browser_names, QStringList({"firefox", "lynx"}));
}

QV_REGISTER_TEST(TstBrowserWindows)
#include "tst_browser_windows.moc"
