/*
 * Drives the template creator and the template importer through the main window's menu items and
 * checks the files and documents they produce. Each test arms a handler with On for the form it
 * expects and only then triggers the menu item that opens that form. Message answers are queued
 * before the step that raises a box, and the recorded boxes are compared afterwards. Templates are
 * written to and read from the current directory, which is where the creator's saves are expected
 * and where the importer's listed files come from.
 */
#include "platform/fileread.h"
#include "support/bytes.h"
#include "support/keyboard.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/frmCreateTemplate.h"
#include "wizards/frmTemplateWiz.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
const QString kOverwrite = QStringLiteral("A file with the same name exists. Overwrite?");
// Expected each time a chosen name matches an existing template: a yes/no question with no icon,
// titled Overwrite.
const RecordedBox kOverwriteBox{kOverwrite, MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Overwrite")};

QStringList TemplateFiles()
{
    // QDir::Hidden lets names starting with a dot show up, and QDir::Files keeps . and .. out. An
    // empty result therefore means no template and no hidden file was written.
    return QDir::current().entryList({QStringLiteral("*.qtp"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}
} // namespace

class TstTemplates : public WindowTestBase
{
    Q_OBJECT

    // Opens the creator, types the name (or double-clicks the listed file) and saves.
    void SaveAs(const QString &typed, const QString &clicked = QString())
    {
        // A non-empty clicked name takes precedence and typed is ignored. QVERIFY fails if File1
        // has no exact match, and the double-click alone has to complete the save.
        f->On<frmCreateTemplate>([typed, clicked](frmCreateTemplate &w) {
            if (clicked.isEmpty()) {
                w.Text1->setText(typed);
                w.Command1->click();
                return;
            }
            const auto items = w.File1->findItems(clicked, Qt::MatchExactly);
            QVERIFY(!items.isEmpty());
            DoubleClickEntry(w.File1, items.first());
        });
        f->window->MenuItem(QStringLiteral("createtemplate"))->trigger();
    }

private slots:
    // The creator opens in the name box, and Tab goes on to the buttons, then to the list.
    void creatorStartsInTheNameBox()
    {
        WriteBytes(QStringLiteral("old.qtp"), "old");
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->On<frmCreateTemplate>([](frmCreateTemplate &w) {
            QVERIFY(QTest::qWaitFor([] { return FocusControl() == QLatin1String("Text1"); }));
            // The walk ends back at Text1, so the tab cycle holds just these four controls.
            QCOMPARE(TabWalk(4), (QStringList{"Command1", "Command2", "File1", "Text1"}));
            w.Command2->click();
        });
        f->window->MenuItem(QStringLiteral("createtemplate"))->trigger();
    }

    // typed goes into Text1, and clicked names the File1 entry to double-click. exists says
    // whether the name resolves to the old.qtp the test writes, and file is where the new text
    // must land. For example, "  lead  " is trimmed and gets .qtp, giving lead.qtp, while page.QTP
    // keeps its extension as typed.
    void savesWithOverwriteQuestion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("file");

        // clang-format off
        QTest::newRow("new name gets the extension") << "page" << "" << false << "page.qtp";
        QTest::newRow("upper-case extension kept") << "page.QTP" << "" << false << "page.QTP";
        QTest::newRow("blanks around the name dropped") << "  lead  " << "" << false << "lead.qtp";
        QTest::newRow("typed without extension still asks") << "old" << "" << true << "old.qtp";
        QTest::newRow("typed with extension asks") << "old.qtp" << "" << true << "old.qtp";
        QTest::newRow("double click on the list asks") << "" << "old.qtp" << true << "old.qtp";
        // clang-format on
    }
    void savesWithOverwriteQuestion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, clicked);
        QFETCH(bool, exists);
        QFETCH(QString, file);

        // The old text is longer than the new one, so an overwrite that did not truncate would
        // leave its tail behind and the byte comparison would fail.
        WriteBytes(QStringLiteral("old.qtp"), "a much longer old template text");
        f->Editor().SetText(QStringLiteral("<P>new</P>\nline"));
        // A matching name is saved twice. The first attempt is answered No and must keep both file
        // and creator, and the second is answered Yes, hence two overwrite boxes.
        if (exists) {
            // No keeps the file and the window.
            f->messages.Answer(MsgAnswer::No);
            SaveAs(typed, clicked);
            QCOMPARE(ReadBytes(file), QByteArray("a much longer old template text"));
            QVERIFY(f->Loaded<frmCreateTemplate>());
            f->Loaded<frmCreateTemplate>()->Unload();
            // Processes pending deferred deletions so the unloaded creator is gone before the
            // second SaveAs opens one again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f->messages.Answer(MsgAnswer::Yes);
        }
        SaveAs(typed, clicked);
        QCOMPARE(f->messages.boxes, exists ? QList<RecordedBox>({kOverwriteBox, kOverwriteBox}) : QList<RecordedBox>());
        QCOMPARE(ReadBytes(file), QByteArray("<P>new</P>\nline"));
        QVERIFY(!f->Loaded<frmCreateTemplate>());
    }

    // The rows cover blanks, dot names, names that would become hidden files, a path leaving the
    // directory and an embedded NUL.
    void refusesUnusableNames_data()
    {
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("the bare extension, a hidden file") << ".qtp";
        QTest::newRow("starting with a dot, a hidden file") << ".hidden";
        QTest::newRow("slash") << "../escape";
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        // clang-format on
    }
    void refusesUnusableNames()
    {
        QFETCH(QString, typed);
        // The single refusal box is answered Ok. The creator must stay open for another try, and
        // nothing may be written here or as ../escape.qtp.
        f->messages.Answer(MsgAnswer::Ok);
        SaveAs(typed);
        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes[0].title, QStringLiteral("Create Custom Template"));
        QVERIFY(f->Loaded<frmCreateTemplate>());
        QCOMPARE(TemplateFiles(), QStringList());
        QVERIFY(!QFile::exists(QStringLiteral("../escape.qtp")));
    }

    void importerTreeListsTemplates()
    {
        // b.qtp is written before a.qtp so the a-then-b order checked below comes from sorting,
        // not creation. other.htm lacks the extension and must not be listed.
        WriteBytes(QStringLiteral("b.qtp"), "");
        WriteBytes(QStringLiteral("a.qtp"), "");
        WriteBytes(QStringLiteral("other.htm"), "");
        QStringList names;
        f->On<frmTemplateWiz>([&names](frmTemplateWiz &w) {
            // Records the root label, its children in order and whether the root is expanded, then
            // unloads without opening anything.
            QTreeWidgetItem *root = w.TreeView1->topLevelItem(0);
            names << root->text(0);
            for (int i = 0; i < root->childCount(); ++i)
                names << root->child(i)->text(0);
            names << (root->isExpanded() ? "expanded" : "collapsed");
            w.Unload();
        });
        f->window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        QCOMPARE(names, QStringList({"Templates", "a.qtp", "b.qtp", "expanded"}));
    }

    // What the creator lists under a name, the importer opens under that name.
    void savedTemplateOpensAsNewDocument()
    {
        f->Editor().SetText(QStringLiteral("<HTML>\n<BODY></BODY>"));
        SaveAs(QStringLiteral(" lead"));
        // The leading blank of " lead" is trimmed, giving lead.qtp. The editor is then changed so
        // that matching text after opening proves the template was loaded.
        f->Editor().SetText(QStringLiteral("first"));
        f->On<frmTemplateWiz>([](frmTemplateWiz &w) {
            QTreeWidget *tree = w.TreeView1;
            QTreeWidgetItem *root = tree->topLevelItem(0);
            QCOMPARE(root->childCount(), 1);
            QCOMPARE(root->child(0)->text(0), QStringLiteral("lead.qtp"));
            DoubleClickEntry(tree, root); // the root opens nothing; it folds
            QVERIFY(w.isVisible());
            // The double-click folded the root, so it is expanded again before the child is
            // double-clicked.
            tree->expandItem(root);
            DoubleClickEntry(tree, root->child(0));
        });
        // Opening must add one untitled document with no save path holding the saved text, report
        // on status panel 1, and close the importer.
        const int before = f->window->State().DocumentTable.doc_count();
        f->window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        DocumentTable &table = f->window->State().DocumentTable;
        QCOMPARE(table.doc_count(), before + 1);
        QCOMPARE(table.current().doc_title, QStringLiteral("Untitled2"));
        QVERIFY(table.current().doc_save_path.isEmpty());
        QCOMPARE(f->Editor().Text(), QStringLiteral("<HTML>\n<BODY></BODY>"));
        QCOMPARE(table.current().doc_text.Text(), QStringLiteral("<HTML>\n<BODY></BODY>"));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished opening template"));
        QVERIFY(!f->Loaded<frmTemplateWiz>());
    }

    void enterOnTemplateOpensIt()
    {
        WriteBytes(QStringLiteral("t.qtp"), "T");
        f->On<frmTemplateWiz>([](frmTemplateWiz &w) {
            QTreeWidgetItem *node = w.TreeView1->topLevelItem(0)->child(0);
            w.TreeView1->setCurrentItem(node);
            w.TreeView1->setFocus();
            QTest::keyClick(w.TreeView1, Qt::Key_Return);
        });
        f->window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        // Return on the current item opens it just as a double-click does.
        QCOMPARE(f->Editor().Text(), QStringLiteral("T"));
    }

    // A listed template that cannot be read is reported and opens nothing; the window stays for
    // another choice. One that vanished since it was listed opens as an empty page.
    void unreadableTemplateIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // "" for none
        // clang-format off
        QTest::newRow("a link to a device") << "device" << "It is not a regular file.";
        QTest::newRow("larger than a document may be") << "large" << "The file is too large";
        QTest::newRow("vanished since it was listed") << "vanished" << "";
        // clang-format on
    }
    void unreadableTemplateIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("t.qtp"));
        // The device case links t.qtp to /dev/zero. The other cases make a file one byte over
        // kDocumentSizeCap, which the vanished case deletes after the tree has listed it.
        if (kind == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(kDocumentSizeCap + 1)); // sparse: no disk space taken
        }
        f->Editor().SetText(QStringLiteral("kept"));
        const int before = f->window->State().DocumentTable.doc_count();
        // An answer is queued only when a report box is expected.
        if (!reason.isEmpty())
            f->messages.Answer(MsgAnswer::Ok);
        bool stayed = false;
        f->On<frmTemplateWiz>([&](frmTemplateWiz &w) {
            QTreeWidgetItem *node = w.TreeView1->topLevelItem(0)->child(0);
            if (kind == u"vanished")
                QVERIFY(QFile::remove(path));
            DoubleClickEntry(w.TreeView1, node);
            // Read right after the double-click: a refused template must leave the importer loaded
            // and visible. It is then unloaded so the trigger can finish.
            stayed = f->Loaded<frmTemplateWiz>() && w.isVisible();
            if (stayed)
                w.Unload();
        });
        f->window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        const DocumentTable &table = f->window->State().DocumentTable;
        // A vanished template raises no box and opens as a new empty document.
        if (reason.isEmpty()) {
            QVERIFY(f->messages.boxes.isEmpty());
            QCOMPARE(table.doc_count(), before + 1);
            QCOMPARE(f->Editor().Text(), QString());
            return;
        }
        QCOMPARE(f->messages.boxes.size(), 1);
        const RecordedBox box = f->messages.boxes.value(0);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The template %1 could not be opened: %2").arg(path, reason)),
                 qPrintable(box.text));
        QVERIFY(stayed);
        QCOMPARE(table.doc_count(), before);
        QCOMPARE(f->Editor().Text(), QStringLiteral("kept"));
    }
};

QV_REGISTER_TEST(TstTemplates)
#include "tst_templates.moc"
