/*
 * Tests the script tools: name handling for saved scripts, the script builder's save, preview,
 * insert and overwrite rules, and the importer that lists, previews and inserts the .js files of
 * the current directory. They also cover a smoke test with the real embedded browser, the dialog
 * that wraps the selection in a SCRIPT block, and the lower-case tag option, which must leave
 * script text alone. Fixture tests answer message boxes in advance with f->messages.Answer and
 * read the boxes back from f->messages.boxes. Preview writes kPreview in the current directory,
 * and closing or hiding the window is expected to delete it. NewFiles snapshots the directory so
 * that a test can assert exactly which entries a save created.
 */
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "support/bytes.h"
#include "support/endlesspage.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/JS_Importer.h"
#include "tools/JS_float_list.h"
#include "tools/ScriptBuilder.h"
#include "tools/script_dialog.h"
#include "tools/scriptfiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace
{
// Preview page that the builder and the importer write into the current directory.
const QString kPreview = QStringLiteral("qv_media_temp.htm");
const QString kNameTitle = QStringLiteral("Script Name Required");
// Message the importer shows when a listed script no longer exists.
const QString kMissingScript =
    QStringLiteral("Could not find the script file. The file may not be in program directory.");
// Box expected before an existing name is replaced: Yes/No buttons, no icon.
const RecordedBox kOverwriteBox{QStringLiteral("File already exists. Overwrite?"), MsgButtons::YesNo, MsgIcon::None,
                                QStringLiteral("File Exists")};

// The entries of the current directory, hidden ones included, that are not in `before`.
QStringList NewFiles(const QStringList &before = {})
{
    // Folders, hidden and system entries are included, so a folder or dot-file created by mistake
    // also counts; sorting by name keeps list comparisons stable.
    QStringList names = QDir::current().entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // With the default empty `before`, every entry is returned.
    names.removeIf([&before](const QString &name) { return before.contains(name); });
    return names;
}

// A script with "<" comparisons and names in mixed case, tags around it and inside a string.
const QString kMixedCaseScript =
    QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\nvar Count = 1;\nif (1<Max) alert(Msg);\nif (Count<Max) "
                   "document.write(\"<B>Hi</B>\");\nRun(A, B);\n</SCRIPT>");
} // namespace

// StripExtension needs no window, so this class uses a plain QObject without the fixture.
class TstScriptNames : public QObject
{
    Q_OBJECT
private slots:
    void stripExtension_data()
    {
        // The rows show that only the text after the last dot goes, a name whose only dot is its
        // first character is kept, and a trailing dot is dropped.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stripped");
        // clang-format off
        QTest::newRow("no dot") << "demo" << "demo";
        QTest::newRow("one extension") << "demo.txt" << "demo";
        QTest::newRow("last extension only") << "a.b.c" << "a.b";
        QTest::newRow("dot in first position only") << ".hidden" << ".hidden";
        QTest::newRow("dot at the end") << "a." << "a";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void stripExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, stripped);
        QCOMPARE(StripExtension(name), stripped);
    }
};

// Each slot drives the builder through f->Show, which runs the given lambda with the window shown.
class TstScriptBuilder : public WindowTestBase
{
    Q_OBJECT
private slots:
    // What Save writes for a typed name, or the message that refuses it.
    void savedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // "" when refused
        QTest::addColumn<QString>("refusal");
        // One refusal covers every name holding a path part: "..", ".", "sub/x" and a name with an
        // embedded NUL all get it.
        const QString noSlash =
            QStringLiteral("Please enter a script name without \"/\": scripts are saved in the current directory.");
        // clang-format off
        QTest::newRow("extension added") << "demo" << "demo.js" << "";
        QTest::newRow("other extension replaced") << "demo.txt" << "demo.js" << "";
        QTest::newRow("last extension replaced") << "a.b.c" << "a.b.js" << "";
        // ".JS" in any case counts as the extension, so it is kept; "js" alone is a name and gets
        // ".js" added.
        QTest::newRow("upper-case extension kept") << "Demo.JS" << "Demo.JS" << "";
        QTest::newRow("leading dot kept") << ".hidden" << ".hidden.js" << "";
        QTest::newRow("bare js") << "js" << "js.js" << "";
        QTest::newRow("blanks trimmed before the extension") << "  demo.js  " << "demo.js" << "";
        QTest::newRow("only blanks") << "   " << "" << "Please enter the script name.";
        QTest::newRow("empty") << "" << "" << "Please enter the script name.";
        QTest::newRow("parent folder") << "../x.js" << "" << noSlash;
        QTest::newRow("parent folder, no extension") << "../x" << "" << noSlash;
        QTest::newRow("this folder") << "." << "" << noSlash;
        QTest::newRow("the parent itself") << ".." << "" << noSlash;
        QTest::newRow("sub folder") << "sub/x" << "" << noSlash;
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << "" << noSlash;
        // clang-format on
    }
    void savedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, refusal);
        // "sub" exists so that "sub/x" would be writable if it were accepted; the checks below
        // expect it to stay empty.
        QDir().mkdir(QStringLiteral("sub"));
        const QStringList before = NewFiles();
        // An Ok answer is queued only when a refusal box is expected.
        if (!refusal.isEmpty())
            f->messages.Answer(MsgAnswer::Ok);
        f->Show<ScriptBuilder>([&](ScriptBuilder &w) {
            w.Text2->setText(typed);
            w.Text1->setPlainText(QStringLiteral("alert(1);"));
            // Command2 is Save: on success it hides the window and shows the saved name in Text2;
            // on refusal the window stays visible.
            w.Command2->click();
            QCOMPARE(w.isVisible(), !refusal.isEmpty());
            if (!saved.isEmpty())
                QCOMPARE(w.Text2->text(), saved); // the box shows the name that is saved
        });
        if (refusal.isEmpty()) {
            QVERIFY(f->messages.boxes.isEmpty());
            // Exactly one new entry, the saved name, must appear, holding the typed script bytes.
            QCOMPARE(NewFiles(before), QStringList{saved});
            QCOMPARE(ReadBytes(saved), QByteArray("alert(1);"));
        } else {
            QCOMPARE(f->messages.boxes.value(0),
                     (RecordedBox{refusal, MsgButtons::Ok, MsgIcon::Exclamation, kNameTitle}));
            QCOMPARE(NewFiles(before), QStringList());
            QVERIFY(QDir(QStringLiteral("sub")).isEmpty());
            // "../x.js" and "../..js" are the files that "../x" and ".." would give with ".js"
            // added, so neither may exist in the parent.
            QVERIFY(!QFile::exists(QStringLiteral("../x.js")));
            QVERIFY(!QFileInfo::exists(QStringLiteral("../..js")));
        }
    }

    // The script is written exactly (an empty one gives an empty file); the window hides, keeping
    // its fields, and the preview page goes.
    void saveWritesTheScriptAndHides()
    {
        // Preview (Command3) writes the page first, so the check after Save sees it removed; the
        // script goes to disk as UTF-8, with é as the two bytes C3 A9.
        f->Show<ScriptBuilder>([](ScriptBuilder &w) {
            w.Text2->setText(QStringLiteral("two"));
            w.Text1->setPlainText(QStringLiteral("line 1\nline 2 \u00e9"));
            w.Command3->click();
            QVERIFY(QFile::exists(kPreview));
            w.Command2->click();
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(ReadBytes(QStringLiteral("two.js")), QByteArray("line 1\nline 2 \xc3\xa9"));
        QVERIFY(!QFile::exists(kPreview));
        f->Show<ScriptBuilder>([](ScriptBuilder &w) {
            // Reopening shows the fields kept from before, with the name now carrying ".js".
            QCOMPARE(w.Text2->text(), QStringLiteral("two.js"));
            QCOMPARE(w.Text1->toPlainText(), QStringLiteral("line 1\nline 2 \u00e9"));
            w.Text2->setText(QStringLiteral("empty"));
            w.Text1->clear();
            w.Command2->click();
        });
        QCOMPARE(ReadBytes(QStringLiteral("empty.js")), QByteArray());
    }

    // The old demo.js is longer than "short", so a Yes that leaves old bytes at the end would
    // fail; names that differ only in case or by blanks are expected to get the same box.
    void overwrite_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QByteArray>("after");
        // clang-format off
        QTest::newRow("yes replaces with no tail") << "demo" << MsgAnswer::Yes << QByteArray("short");
        QTest::newRow("no leaves the bytes") << "demo.js" << MsgAnswer::No << QByteArray("a much longer old script");
        QTest::newRow("other case asks too") << "DEMO.JS" << MsgAnswer::No << QByteArray("a much longer old script");
        QTest::newRow("blanks around the name ask too") << " demo " << MsgAnswer::Yes << QByteArray("short");
        // clang-format on
    }
    void overwrite()
    {
        QFETCH(QString, typed);
        QFETCH(MsgAnswer, answer);
        QFETCH(QByteArray, after);
        WriteBytes(QStringLiteral("demo.js"), "a much longer old script");
        // The snapshot includes demo.js, so no answer may add any other entry.
        const QStringList before = NewFiles();
        f->messages.Answer(answer);
        f->Show<ScriptBuilder>([&](ScriptBuilder &w) {
            w.Text2->setText(typed);
            w.Text1->setPlainText(QStringLiteral("short"));
            w.Command2->click();
            // The window stays open only when the overwrite is declined.
            QCOMPARE(w.isVisible(), answer == MsgAnswer::No);
        });
        QCOMPARE(f->messages.boxes.value(0), kOverwriteBox);
        QCOMPARE(ReadBytes(QStringLiteral("demo.js")), after);
        QCOMPARE(NewFiles(before), QStringList());
    }

    // Any entry of the name is asked about: a hidden script, a link (to nothing too). Yes writes the
    // script a link leads to, the link staying; a link to nothing is itself replaced, and nothing is
    // made where it pointed.
    void takenNameIsAskedAbout_data()
    {
        QTest::addColumn<QString>("entry"); // "hidden", "link" (to a file), "dangling"
        QTest::addColumn<MsgAnswer>("answer");
        // clang-format off
        QTest::newRow("hidden script: No") << "hidden" << MsgAnswer::No;
        QTest::newRow("hidden script: Yes") << "hidden" << MsgAnswer::Yes;
        QTest::newRow("link to nothing: No") << "dangling" << MsgAnswer::No;
        QTest::newRow("link to nothing: Yes") << "dangling" << MsgAnswer::Yes;
        QTest::newRow("link to a file: Yes") << "link" << MsgAnswer::Yes;
        // clang-format on
    }
    void takenNameIsAskedAbout()
    {
        QFETCH(QString, entry);
        QFETCH(MsgAnswer, answer);
        // The hidden case uses a real dot-file; the other cases make "dl.js" a symlink to
        // outside/created.js, which exists only in the "link" case.
        const QString name = entry == u"hidden" ? QStringLiteral(".x.js") : QStringLiteral("dl.js");
        const QString outside = QDir::current().absoluteFilePath(QStringLiteral("outside/created.js"));
        QDir().mkdir(QStringLiteral("outside"));
        if (entry == u"hidden")
            WriteBytes(name, "old");
        else
            QVERIFY(QFile::link(QStringLiteral("outside/created.js"), name));
        if (entry == u"link")
            WriteBytes(outside, "old");
        f->messages.Answer(answer);
        f->Show<ScriptBuilder>([&](ScriptBuilder &w) {
            // chopped(3) drops ".js", so Save must add the extension back and find the taken name.
            w.Text2->setText(name.chopped(3));
            w.Text1->setPlainText(QStringLiteral("new"));
            w.Command2->click();
            // Unload ends the window whether or not the save succeeded.
            w.Unload();
        });
        QCOMPARE(f->messages.boxes.value(0), kOverwriteBox);
        // The entry stays a symlink in the "link" case and in the "dangling" case answered No; a
        // dangling link answered Yes is replaced by a regular file.
        QCOMPARE(QFileInfo(name).isSymLink(), entry == u"link" || (entry == u"dangling" && answer == MsgAnswer::No));
        if (answer == MsgAnswer::Yes)
            QCOMPARE(ReadBytes(name), QByteArray("new"));
        else if (entry == u"hidden")
            QCOMPARE(ReadBytes(name), QByteArray("old"));
        // Only the "link" case may write through to outside/created.js; otherwise it must read
        // back as "(missing)".
        QCOMPARE(ReadBytes(outside), entry == u"link" ? QByteArray("new") : QByteArray("(missing)"));
    }

    // A failed write says so, names the file and keeps the window and its fields open.
    void writeFailureKeepsTheWindow()
    {
        // A folder named folder.js takes the name, so the overwrite box comes first (answered Yes)
        // and the write then fails (answered Ok).
        QVERIFY(QDir().mkdir(QStringLiteral("folder.js")));
        f->messages.Answer(MsgAnswer::Yes);
        f->messages.Answer(MsgAnswer::Ok);
        f->Show<ScriptBuilder>([](ScriptBuilder &w) {
            w.Text2->setText(QStringLiteral("folder"));
            w.Text1->setPlainText(QStringLiteral("kept"));
            w.Command2->click();
            QVERIFY(w.isVisible());
            QCOMPARE(w.Text1->toPlainText(), QStringLiteral("kept"));
            w.Unload();
        });
        QCOMPARE(f->messages.boxes.size(), 2);
        const RecordedBox error = f->messages.boxes.value(1);
        QCOMPARE(error.title, QStringLiteral("Error"));
        QCOMPARE(error.icon, MsgIcon::Exclamation);
        // Only the start of the error text is compared, because the reason after the colon is not
        // fixed here; the file is named by its DataFilePath.
        QVERIFY2(
            error.text.startsWith(
                QStringLiteral("The script %1 could not be saved: ").arg(DataFilePath(QStringLiteral("folder.js")))),
            qPrintable(error.text));
        QVERIFY(QFileInfo(QStringLiteral("folder.js")).isDir());
    }

    // Preview writes the text exactly as the page, shows it in a browser that runs scripts, and
    // the close box deletes the page.
    void previewAndCloseBox()
    {
        // Preview must load the written page as a script-running page from DataFilePath(kPreview);
        // closing the window deletes the page and unloads the builder.
        f->Show<ScriptBuilder>([](ScriptBuilder &w) {
            w.Text1->setPlainText(QStringLiteral("<SCRIPT>document.write(1)</SCRIPT>"));
            w.Command3->click();
            QCOMPARE(w.WebBrowser1->Kind(), PageKind::Script);
            QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(DataFilePath(kPreview)));
            w.close();
        });
        // The main state records the preview path.
        QCOMPARE(f->window->State().media_preview_path, DataFilePath(kPreview));
        QVERIFY(!QFile::exists(kPreview));
        QVERIFY(!f->Loaded<ScriptBuilder>());
    }

    // Insert puts the script in front of the selection in one step and hides the window.
    void insert()
    {
        // The document is "a sel b" with "sel" selected (start 2, length 3), and the undo depth is
        // noted to prove a single step.
        f->SetDocument(QStringLiteral("a sel b"), 2, 3);
        const int depth = f->UndoDepth();
        f->Show<ScriptBuilder>([&](ScriptBuilder &w) {
            w.Text1->setPlainText(kMixedCaseScript);
            w.Command1->click();
            QVERIFY(!w.isVisible());
        });
        // The script goes in front of the selection, which stays after it.
        QCOMPARE(f->Editor().Text(), QStringLiteral("a ") + kMixedCaseScript + QStringLiteral("sel b"));
        QCOMPARE(f->UndoDepth(), depth + 1);
        // Insert only hides the builder; it stays loaded.
        QVERIFY(f->Loaded<ScriptBuilder>());
    }

    void menuItemOpensIt()
    {
        // The handler hides the builder as soon as it is shown, so the test only records which
        // window the menu item opened.
        f->On<ScriptBuilder>([](ScriptBuilder &w) { w.Hide(); });
        f->window->MenuItem(QStringLiteral("JSBuilder"))->trigger();
        // The "JSBuilder" item must show the builder and no other window.
        QCOMPARE(f->runner.shown, QStringList{WindowName<ScriptBuilder>()});
    }
};

class TstJsImporter : public WindowTestBase
{
    Q_OBJECT
private:
    // The tree has one top-level node; its children are the scripts.
    static QTreeWidgetItem *Root(JS_Importer &w) { return w.TreeView1->topLevelItem(0); }
    // Flattens the root's text and its direct children's texts into one list for comparison.
    static QStringList Tree(JS_Importer &w)
    {
        QStringList names{Root(w)->text(0)};
        for (int i = 0; i < Root(w)->childCount(); ++i)
            names << Root(w)->child(i)->text(0);
        return names;
    }
    static void Activate(JS_Importer &w, QTreeWidgetItem *node) { DoubleClickEntry(w.TreeView1, node); }

private slots:
    // Without scripts only the root shows, and activating it inserts nothing.
    void folderWithoutScripts()
    {
        // The folder holds only an .htm file, so the tree has just its root; neither activating
        // the root nor previewing with it selected inserts or writes anything.
        WriteBytes(QStringLiteral("page.htm"), "x");
        f->SetDocument(QStringLiteral("doc"));
        f->Show<JS_Importer>([](JS_Importer &w) {
            QCOMPARE(Tree(w), QStringList{QStringLiteral("JavaScripts")});
            Activate(w, Root(w));
            w.Command1->click();
            QVERIFY(w.isVisible());
            w.Unload();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("doc"));
        QVERIFY(!QFile::exists(kPreview));
    }

    // Listed in name order whatever the case, blanks kept; a script shows its file's bytes as the
    // preview page, and the close box deletes the page.
    void listsAndPreviewsScripts()
    {
        // Expected order: " c.js", ".hidden.js", "A.JS", "b.js", sorted regardless of case with
        // the blank and the dot before letters; "A.JS" counts as a script and other.txt is left
        // out.
        WriteBytes(QStringLiteral("b.js"), "<B>b</B>");
        WriteBytes(QStringLiteral("A.JS"), "<I>a</I>");
        WriteBytes(QStringLiteral(" c.js"), "c");
        WriteBytes(QStringLiteral(".hidden.js"), "h"); // the builder saves ".hidden" so
        WriteBytes(QStringLiteral("other.txt"), "");
        f->Show<JS_Importer>([](JS_Importer &w) {
            QCOMPARE(Tree(w), QStringList({"JavaScripts", " c.js", ".hidden.js", "A.JS", "b.js"}));
            QVERIFY(Root(w)->isExpanded());
            // child(3) is b.js, so the preview page must hold exactly its bytes.
            w.TreeView1->setCurrentItem(Root(w)->child(3));
            w.Command1->click();
            QCOMPARE(ReadBytes(kPreview), QByteArray("<B>b</B>"));
            QCOMPARE(w.WebBrowser1->Kind(), PageKind::Script);
            QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(DataFilePath(kPreview)));
            w.close();
        });
        QVERIFY(!QFile::exists(kPreview));
    }

    // The whole file, line breaks included, goes in front of the selection with one undo level,
    // even for a name that begins with a blank; the importer then unloads.
    void insertsTheWholeScript_data()
    {
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("multi-line, CR LF read as line breaks") << "s.js";
        QTest::newRow("name with a leading blank") << " demo.js";
        // clang-format on
    }
    void insertsTheWholeScript()
    {
        QFETCH(QString, file);
        const QString inserted = QStringLiteral("line 1\nline 2\n");
        // The file holds CR LF line ends, and `inserted` expects plain LF ones.
        WriteBytes(file, "line 1\r\nline 2\r\n");
        f->SetDocument(QStringLiteral("a sel b"), 2, 3);
        const int depth = f->UndoDepth();
        f->Show<JS_Importer>([](JS_Importer &w) {
            w.Command1->click(); // nothing selected: no preview
            QVERIFY(!QFile::exists(kPreview));
            w.TreeView1->setCurrentItem(Root(w)->child(0));
            w.Command1->click();
            QVERIFY(QFile::exists(kPreview));
            // Double-clicking the script inserts it and unloads the importer, which also removes
            // the preview page.
            Activate(w, Root(w)->child(0));
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("a ") + inserted + QStringLiteral("sel b"));
        QCOMPARE(f->UndoDepth(), depth + 1);
        // The status panel reports the finished insert.
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished opening script"));
        QVERIFY(!f->Loaded<JS_Importer>());
        QVERIFY(!QFile::exists(kPreview));
    }

    // A script gone since the tree was read: the message, nothing inserted, the importer unloads
    // and its preview page goes.
    void scriptDeletedAfterListing()
    {
        // The script is previewed first so the page exists, then deleted before activation, so the
        // insert meets a file that the tree still lists.
        WriteBytes(QStringLiteral("gone.js"), "x");
        f->SetDocument(QStringLiteral("doc"));
        const int depth = f->UndoDepth();
        f->messages.Answer(MsgAnswer::Ok);
        f->Show<JS_Importer>([](JS_Importer &w) {
            w.TreeView1->setCurrentItem(Root(w)->child(0));
            w.Command1->click();
            QVERIFY(QFile::remove(QStringLiteral("gone.js")));
            Activate(w, Root(w)->child(0));
        });
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{kMissingScript, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
        QCOMPARE(f->Editor().Text(), QStringLiteral("doc"));
        // The undo depth must be unchanged, since nothing was inserted.
        QCOMPARE(f->UndoDepth(), depth);
        QVERIFY(!f->Loaded<JS_Importer>());
        QVERIFY(!QFile::exists(kPreview));
    }

    void menuItemOpensIt()
    {
        // The handler unloads the importer on show; the menu item named "JS_Builder" must open the
        // importer only.
        f->On<JS_Importer>([](JS_Importer &w) { w.Unload(); });
        f->window->MenuItem(QStringLiteral("JS_Builder"))->trigger();
        QCOMPARE(f->runner.shown, QStringList{WindowName<JS_Importer>()});
    }
};

// Uses its own fixture with the real embedded browser instead of WindowTestBase, each test in a
// fresh temporary working directory.
class TstScriptPreviewSmoke : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempCwd> cwd_;
    std::unique_ptr<MainFixture> real_;
    // Taken from the fixture's window registry in init and shown before each test.
    ScriptBuilder *w = nullptr; // the builder, shown, with the real embedded browser

private slots:
    void init()
    {
        cwd_ = std::make_unique<TempCwd>();
        real_ = std::make_unique<MainFixture>();
        real_->realBrowser = true;
        real_->Start();
        w = real_->window->Windows().Get<ScriptBuilder>();
        w->show();
    }
    // The fixture is released before the temporary directory, the reverse of their creation.
    void cleanup()
    {
        real_.reset();
        cwd_.reset();
    }

    // The real embedded browser runs the previewed script.
    void previewRunsTheScriptInTheRealBrowser()
    {
        // The spy is attached before the preview so that the first LoadFinished is not missed; its
        // first argument reports success.
        QSignalSpy loaded(w->WebBrowser1, &BrowserView::LoadFinished);
        w->Text1->setPlainText(QStringLiteral(
            "<HTML><HEAD><TITLE>before</TITLE></HEAD><BODY>\n<SCRIPT>document.title = 'ran ' + (1 + 1);</SCRIPT>\n"
            "</BODY></HTML>"));
        w->Command3->click();
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000);
        QVERIFY(loaded.first().first().toBool());
        // The title set by the script proves it ran; page loading in the browser is waited on for
        // up to 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(w->WebBrowser1->Engine()->title(), QStringLiteral("ran 2"), 30000);
        w->close();
        QVERIFY(!QFile::exists(kPreview));
    }

    // Putting the builder away ends a previewed script that never returns; its preview works again.
    void leavingThePreviewStopsItsScript()
    {
        // The test waits for the endless page to set its title to "looping", then checks that the
        // renderer process for that page is running.
        w->Text1->setPlainText(QString::fromUtf8(kEndlessPage));
        w->Command3->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->WebBrowser1->Engine()->title(), QStringLiteral("looping"), 30000);
        const qint64 renderer = RendererOf(*w->WebBrowser1->Engine());
        QVERIFY(ProcessRuns(renderer));
        w->Hide();
        // Hiding the builder must end the renderer process running the endless script.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(renderer), 30000);
        w->show();
        // After showing again, a new preview must load and run.
        w->Text1->setPlainText(QStringLiteral("<SCRIPT>document.title = 'again';</SCRIPT>"));
        w->Command3->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->WebBrowser1->Engine()->title(), QStringLiteral("again"), 30000);
    }
};

class TstScriptDialog : public WindowTestBase
{
    Q_OBJECT
private slots:
    // The language goes between the quotes as it stands; the element wraps the selection.
    void wrapsTheSelection_data()
    {
        // Item -1 leaves the combo box as it is; typed "(empty)" means set the edit text to empty,
        // while an empty `typed` leaves the text alone.
        QTest::addColumn<int>("item"); // -1: the box as given
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("language");
        // clang-format off
        QTest::newRow("untouched box") << -1 << "" << "VBScript";
        QTest::newRow("list item taken whole") << 0 << "" << "Visual Basic Script (VBScript)";
        QTest::newRow("second list item") << 1 << "" << "JavaScript";
        QTest::newRow("typed language") << -1 << "JScript" << "JScript";
        QTest::newRow("emptied box") << -1 << "(empty)" << "";
        // clang-format on
    }
    // The combo box opens with "VBScript"; OK (Command1) wraps the selection in a SCRIPT block
    // with the language between the quotes, then unloads the dialog.
    void wrapsTheSelection()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, language);
        f->SetDocument(QStringLiteral("a sel b"), 2, 3);
        f->Show<script_dialog>([&](script_dialog &w) {
            QCOMPARE(w.Combo1->currentText(), QStringLiteral("VBScript"));
            if (item >= 0)
                w.Combo1->setCurrentIndex(item);
            if (!typed.isEmpty())
                w.Combo1->setEditText(typed == QStringLiteral("(empty)") ? QString() : typed);
            w.Command1->click();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("a <SCRIPT LANGUAGE=\"%1\">\n\nsel</SCRIPT>\n b").arg(language));
        QVERIFY(!f->Loaded<script_dialog>());
    }

    // Cancel inserts nothing and unloads: the next showing starts with "VBScript" again.
    void cancelStartsFresh()
    {
        // Cancel (Command2) must leave the document alone and unload even after the text was
        // edited.
        f->SetDocument(QStringLiteral("doc"));
        f->Show<script_dialog>([](script_dialog &w) {
            w.Combo1->setEditText(QStringLiteral("JavaScript"));
            w.Command2->click();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("doc"));
        QVERIFY(!f->Loaded<script_dialog>());
        // Runs pending deletions so that the next Show builds a new dialog, whose combo box must
        // read "VBScript" again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f->Show<script_dialog>([](script_dialog &w) {
            QCOMPARE(w.Combo1->currentText(), QStringLiteral("VBScript"));
            // Escape must cancel the same way.
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("doc"));
    }
};

// With the lower-case option on, every script goes in as written, whatever it holds: "<"
// comparisons, names in mixed case, tags around the script or inside its strings. The selection
// a request wraps stays as it was too; the script block's own two tags are lowered as any tag is.
class TstScriptCase : public WindowTestBase
{
    Q_OBJECT
private slots:
    void scriptRequestsKeepTheirCase_data()
    {
        // Only the "list" path uses the list number; the selection replaces each "%1" in
        // `inserted`.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("script");   // the script, the block's language or the list's entry
        QTest::addColumn<int>("list");         // the JavaScript list's list
        QTest::addColumn<QString>("inserted"); // in place of the selection ("%1" stands for it)
        // clang-format off
        QTest::newRow("builder, tags and comparisons") << "builder" << kMixedCaseScript << 0 << kMixedCaseScript + "%1";
        QTest::newRow("builder, comparisons without tags") << "builder" << "if (a<Max) Run(A, B);" << 0 << "if (a<Max) Run(A, B);%1";
        QTest::newRow("importer, tags and comparisons") << "importer" << kMixedCaseScript << 0 << kMixedCaseScript + "%1";
        QTest::newRow("importer, comparisons without tags") << "importer" << "if (1<Max) alert(Msg);" << 0 << "if (1<Max) alert(Msg);%1";
        QTest::newRow("script block: its own tags lowered, the script kept") << "block" << "JavaScript" << 0 << "<script language=\"JavaScript\">\n\n%1</script>\n";
        QTest::newRow("JavaScript list, event handler") << "list" << "onMouseOver" << 3 << "onMouseOver=\"%1\"";
        QTest::newRow("JavaScript list, method") << "list" << "random" << 2 << "Math.Random()%1";
        QTest::newRow("JavaScript list, property") << "list" << "bgColor" << 1 << ".bgColor";
        // clang-format on
    }
    void scriptRequestsKeepTheirCase()
    {
        QFETCH(QString, path);
        QFETCH(QString, script);
        QFETCH(int, list);
        QFETCH(QString, inserted);
        // The selection holds "<" and mixed case, so any lowering or tag rewriting of wrapped text
        // would show up.
        const QString selected = QStringLiteral("if (i<Len) Go(X);");
        // Turns the lower-case tag option on for every path.
        f->window->State().options_record.lowercase_tags = 1;
        f->SetDocument(QStringLiteral("a ") + selected + QStringLiteral(" b"), 2, int(selected.size()));
        if (path == u"builder") {
            f->Show<ScriptBuilder>([&](ScriptBuilder &w) {
                w.Text1->setPlainText(script);
                w.Command1->click();
            });
        } else if (path == u"importer") {
            // s.js is the only script in the folder, so it is the first child of the tree's root.
            WriteBytes(QStringLiteral("s.js"), script.toUtf8());
            f->Show<JS_Importer>([](JS_Importer &w) {
                QTreeWidgetItem *node = w.TreeView1->topLevelItem(0)->child(0);
                DoubleClickEntry(w.TreeView1, node);
            });
        } else if (path == u"block") {
            f->Show<script_dialog>([&](script_dialog &w) {
                w.Combo1->setEditText(script);
                w.Command1->click();
            });
        } else {
            // The list path opens the JavaScript list through the menu and finds the entry by
            // caption, as jsEntries does.
            f->window->MenuItem(QStringLiteral("javascript"))->trigger();
            QListWidget *widget = f->Loaded<JS_float_list>()->Lists()[list - 1];
            const QList<QListWidgetItem *> found = widget->findItems(script, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            DoubleClickEntry(widget, found.first());
        }
        // The property row's `inserted` has no "%1", so the selection is expected to be replaced
        // rather than kept.
        QCOMPARE(f->Editor().Text(), QStringLiteral("a ") + inserted.arg(selected) + QStringLiteral(" b"));
    }
};

// Registers the six classes of this file with the test registry.
QV_REGISTER_TEST(TstScriptNames)
QV_REGISTER_TEST(TstScriptBuilder)
QV_REGISTER_TEST(TstJsImporter)
QV_REGISTER_TEST(TstScriptDialog)
QV_REGISTER_TEST(TstScriptCase)
QV_REGISTER_TEST(TstScriptPreviewSmoke)
#include "tst_scripts.moc"
