// The New dialog's three choices and the about box's registry lookups and system-information button.
#include "app/about_quorvane.h"
#include "app/dlgNew.h"
#include "core/commands.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/homepage_wizard.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
// Shows "New" from the File menu, picks the option (0 keeps the selection) and presses OK or Cancel.
void ShowNew(WindowFixture &f, int option, bool ok = true)
{
    // The handler is queued before the menu item is triggered, so it is waiting when the New
    // dialog shows and answers it without a user.
    f.On<dlgNew>([option, ok](dlgNew &dlg) {
        // Zero clicks no radio button, so whichever option was chosen at an earlier showing stays
        // checked; later tests depend on this.
        if (option)
            dlg.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(option))->click();
        (ok ? dlg.Command1 : dlg.Command2)->click();
    });
    f.window->MenuItem(QStringLiteral("new"))->trigger();
}

// These two key paths and the unavailable text are shared by the registry rows and the about-box
// rows below, so both tests look up the same keys.
const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
} // namespace

class TstNewAbout : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Only the first New picks Option1; the next two pass 0 and keep that choice. Each showing
    // adds a page numbered after the count, giving Untitled2, Untitled3 and Untitled4 with empty
    // text and Undo disabled. Page 1 must still hold abc, and no box may appear on this path.
    void newPageThreeTimesNumbersFromTwo()
    {
        QTest::keyClicks(&f->Editor(), QStringLiteral("abc"));
        for (int n = 2; n <= 4; ++n) {
            ShowNew(*f, n == 2 ? 1 : 0);
            const DocumentTable &table = f->window->Docs().Table();
            QCOMPARE(table.doc_count(), n);
            QCOMPARE(table.current_doc, n);
            QCOMPARE(table.doc(n).doc_title, QStringLiteral("Untitled%1").arg(n));
            QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled%1)").arg(n));
            QCOMPARE(f->Editor().Text(), QString());
            QVERIFY(!f->window->MenuItem(QStringLiteral("undo"))->isEnabled());
        }
        QCOMPARE(f->window->Docs().Table().doc(1).doc_text.Text(), QStringLiteral("abc"));
        // Checking AllRun means each of the three queued New showings must really have happened.
        QVERIFY(f->runner.AllRun());
        QVERIFY(f->messages.boxes.isEmpty());
    }

    // Each row pairs an answer to the confirmation box with the editor text expected afterwards;
    // typing abc and undoing once leaves ab.
    void clearThisPage_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("No changes nothing") << MsgAnswer::No << "ab";
        QTest::newRow("Yes empties the page and keeps its names") << MsgAnswer::Yes << "";
        // clang-format on
    }
    void clearThisPage()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(QString, text);
        QTest::keyClicks(&f->Editor(), QStringLiteral("abc"));
        f->window->Cmds().Run(QStringLiteral("toolbarundo")); // "abc" waits on the redo stack
        Document &doc = f->window->Docs().Table().current();
        // Both paths are set by hand so the checks can tell them apart: clearing keeps the save
        // path but resets the temp path.
        doc.doc_save_path = QStringLiteral("/tmp/page.htm");
        doc.doc_temp_path = QStringLiteral("/elsewhere/qv~htmtemp.htm");
        // The answer is set before ShowNew because the confirmation box is raised while the
        // dialog's OK is handled; Option2 is the clearing choice.
        f->messages.Answer(answer);
        ShowNew(*f, 2);

        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Are you sure you want to clear everything on this page?"),
                              MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("New")}));
        QCOMPARE(f->Editor().Text(), text);
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
        QCOMPARE(doc.doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(doc.doc_save_path, QStringLiteral("/tmp/page.htm"));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (Untitled1)"));
        // With Yes, the temp path returns to the data-file path, the undo depth drops from 3 to 1
        // and Undo is disabled. Redo still brings back abc in both rows, so clearing keeps the
        // redo entry.
        const bool cleared = answer == MsgAnswer::Yes;
        QCOMPARE(doc.doc_temp_path, cleared ? DataFilePath(QStringLiteral("qv~htmtemp.htm"))
                                            : QStringLiteral("/elsewhere/qv~htmtemp.htm"));
        QCOMPARE(doc.undo.Depth(), cleared ? 1 : 3);
        QCOMPARE(f->window->MenuItem(QStringLiteral("undo"))->isEnabled(), !cleared);
        if (cleared) {
            QCOMPARE(doc.doc_text.Text(), QString());
            QCOMPARE(doc.doc_caret, 0);
        }
        f->window->Cmds().Run(QStringLiteral("redo"));
        QCOMPARE(f->Editor().Text(), QStringLiteral("abc"));
    }

    // After Option2 has been chosen once, a showing that clicks nothing still clears the page and
    // asks again, which makes two boxes. The same dialog object is reused, so the choice lives in
    // that instance.
    void choiceSurvivesTheNextShowing()
    {
        QTest::keyClicks(&f->Editor(), QStringLiteral("abc"));
        f->messages.Answer(MsgAnswer::Yes);
        ShowNew(*f, 2);
        QTest::keyClicks(&f->Editor(), QStringLiteral("xy"));
        auto *dlg = f->Loaded<dlgNew>();
        QVERIFY(dlg);
        QVERIFY(dlg->Option2->isChecked());
        QCOMPARE(dlg->new_choice, 2);
        f->messages.Answer(MsgAnswer::Yes);
        ShowNew(*f, 0);
        QCOMPARE(f->messages.boxes.size(), 2);
        QCOMPARE(f->Editor().Text(), QString());
        QCOMPARE(f->Loaded<dlgNew>(), dlg);
    }

    // Cancel and Escape both leave one page holding abc, and the dialog stays loaded, only hidden.
    void cancelAndEscapeChangeNothing()
    {
        QTest::keyClicks(&f->Editor(), QStringLiteral("abc"));
        ShowNew(*f, 1, false);
        f->On<dlgNew>([](dlgNew &dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
        f->window->MenuItem(QStringLiteral("new"))->trigger();
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
        QCOMPARE(f->Editor().Text(), QStringLiteral("abc"));
        QVERIFY(f->Loaded<dlgNew>()); // hidden, not unloaded
    }

    // Get loads the dialog before OK is pressed, so Option3 can be checked first. The stub for the
    // wizard returns 0 at once. The runner must then record the dialog and then the wizard, with
    // no page added.
    void homepageWizardOpensByName()
    {
        auto *dlg = &f->Get<dlgNew>();
        QVERIFY(dlg->Option3->isEnabled()); // the wizards' table registers it at start-up
        f->runner.On<homepage_wizard>([](FormWindow &) { return 0; });
        ShowNew(*f, 3);
        QCOMPARE(f->runner.shown, QStringList({WindowName<dlgNew>(), WindowName<homepage_wizard>()}));
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
    }

    // A REG_SZ string drops one trailing NUL: the 9 bytes of C:\Tools plus NUL give 8 characters.
    // A REG_DWORD reads its bytes low first, so 0 1 0 0 gives 1×256 = 256 and four 255s give
    // 4294967295, unsigned. Any other type returns true but leaves the text untouched. Both
    // failures empty the text.
    void getKeyValue_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("keyVal");
        // clang-format off
        QTest::newRow("string loses its terminating NUL") << REG_SZ << QByteArray("C:\\Tools", 9) << "PATH" << true << "C:\\Tools";
        QTest::newRow("string without NUL is kept whole") << REG_SZ << QByteArray("abc") << "PATH" << true << "abc";
        QTest::newRow("value name is matched without regard to case") << REG_SZ << QByteArray("abc") << "path" << true << "abc";
        QTest::newRow("32-bit number 0 1 0 0 is 256") << REG_DWORD << Bytes({0, 1, 0, 0}) << "PATH" << true << "256";
        QTest::newRow("32-bit number all ones") << REG_DWORD << Bytes({255, 255, 255, 255}) << "PATH" << true << "4294967295";
        QTest::newRow("other type leaves the text as it was") << 3u << Bytes({1, 2}) << "PATH" << true << "before";
        QTest::newRow("value larger than the buffer fails") << REG_SZ << QByteArray(1025, 'x') << "PATH" << false << "";
        QTest::newRow("missing value fails and empties the text") << REG_SZ << QByteArray("abc") << "OTHER" << false << "";
        // clang-format on
    }
    // The value starts as before so each row can tell untouched text from emptied text.
    void getKeyValue()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, valueName);
        QFETCH(bool, result);
        QFETCH(QString, keyVal);
        RegistryModel registry;
        registry.Set(HKEY_LOCAL_MACHINE, kMsinfoKey, QStringLiteral("PATH"), {type, data});
        QString value = QStringLiteral("before");
        QCOMPARE(GetKeyValue(registry, HKEY_LOCAL_MACHINE, kMsinfoKey, valueName, value), result);
        QCOMPARE(value, keyVal);
    }

    // The registry here is a table the test fills; the program's own is empty, so it always says
    // the program is unavailable.
    void systemInformation_data()
    {
        QTest::addColumn<QString>("path");     // MSINFO PATH value; empty: none
        QTest::addColumn<QString>("location"); // Shared Tools Location MSINFO folder; empty: none
        QTest::addColumn<bool>("fileThere");   // MSINFO32.EXE in that folder
        QTest::addColumn<QString>("started");  // empty: the message instead
        // clang-format off
        QTest::newRow("empty registry says unavailable") << "" << "" << false << "";
        QTest::newRow("PATH value is started") << "/opt/msinfo" << "" << false << "/opt/msinfo";
        QTest::newRow("folder holding MSINFO32.EXE") << "" << "tools" << true << "tools/MSINFO32.EXE";
        QTest::newRow("folder without MSINFO32.EXE says unavailable") << "" << "empty" << false << "";
        // clang-format on
    }
    // Get loads the box up front so its registry can be filled before the menu shows it, and that
    // registry must start empty. The PATH value is stored with a NUL added, which GetKeyValue
    // strips. A Location folder is made absolute and created, with an empty MSINFO32.EXE written
    // into it when asked. The expected program is also made absolute, so the PATH row's
    // /opt/msinfo is compared as given.
    void systemInformation()
    {
        QFETCH(QString, path);
        QFETCH(QString, location);
        QFETCH(bool, fileThere);
        QFETCH(QString, started);
        auto &about = f->Get<about_quorvane>();
        QVERIFY(about.registry.values.isEmpty());
        if (!path.isEmpty())
            about.registry.Set(HKEY_LOCAL_MACHINE, kMsinfoKey, QStringLiteral("PATH"), {REG_SZ, path.toUtf8() + '\0'});
        if (!location.isEmpty()) {
            const QString folder = QDir::current().absoluteFilePath(location);
            QDir().mkpath(folder);
            about.registry.Set(HKEY_LOCAL_MACHINE, kLocationKey, QStringLiteral("MSINFO"), {REG_SZ, folder.toUtf8()});
            if (fileThere)
                WriteBytes(folder + QStringLiteral("/MSINFO32.EXE"), QByteArray());
            if (!started.isEmpty())
                started = QDir::current().absoluteFilePath(started);
        }
        // An Ok answer is queued only when no program should start, because then the unavailable
        // message box must be answered.
        if (started.isEmpty())
            f->messages.Answer(MsgAnswer::Ok);
        // The box's two buttons are pressed in turn. Afterwards the box must be hidden yet still
        // loaded, with either exactly one launch with no arguments or the unavailable message.
        f->On<about_quorvane>([](about_quorvane &box) {
            box.Command1->click();
            box.Command2->click();
        });
        f->window->MenuItem(QStringLiteral("about"))->trigger();

        QVERIFY(!about.isVisible());
        QCOMPARE(f->Loaded<about_quorvane>(), &about);
        if (started.isEmpty()) {
            QCOMPARE(f->messages.boxes.value(0), (RecordedBox{kUnavailable, MsgButtons::Ok, MsgIcon::None, kAppTitle}));
            QVERIFY(f->launcher.launches.isEmpty());
        } else {
            QVERIFY(f->messages.boxes.isEmpty());
            QCOMPARE(f->launcher.launches.size(), 1);
            QCOMPARE(f->launcher.launches[0].program, started);
            QCOMPARE(f->launcher.launches[0].arguments, QStringList());
        }
    }
};

QV_REGISTER_TEST(TstNewAbout)
#include "tst_newabout.moc"
