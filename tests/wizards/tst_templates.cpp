#include "app/Main_Window.h"
#include "core/sharedstate.h"
#include "platform/richtextbox.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "wizards/frmCreateTemplate.h"
#include "wizards/frmTemplateWiz.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace
{
const QString kCreate = QStringLiteral("frmCreateTemplate");
const QString kImport = QStringLiteral("frmTemplateWiz");
const QString kOverwrite = QStringLiteral("A file with the same name exists. Overwrite?");

void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opens the creator, types the name (or clicks the listed file) and saves.
void SaveAs(MainFixture &f, const QString &typed, const QString &clicked = QString())
{
    f.runner.On(kCreate, [typed, clicked](FormWindow &w) {
        auto &window = static_cast<frmCreateTemplate &>(w);
        if (clicked.isEmpty()) {
            window.Text1->setText(typed);
            window.Command1->click();
        } else {
            const auto items = window.File1->findItems(clicked, Qt::MatchExactly);
            if (items.isEmpty())
                return 1;
            window.File1->setCurrentItem(items.first());
            emit window.File1->itemDoubleClicked(items.first());
        }
        return 0;
    });
    f.window->MenuItem(QStringLiteral("createtemplate"))->trigger();
}
} // namespace

class TemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    // The class shares one directory: each test starts without templates.
    void init()
    {
        for (const QString &name :
             QDir::current().entryList({QStringLiteral("*.qtp"), QStringLiteral(".qtp")}, QDir::Files | QDir::Hidden))
            QFile::remove(name);
    }

    void saves_with_overwrite_question_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("file");

        QTest::newRow("new name gets the extension") << "page"
                                                     << "" << false << "page.qtp";
        QTest::newRow("upper-case extension kept") << "page.QTP"
                                                   << "" << false << "page.QTP";
        QTest::newRow("typed without extension still asks") << "old"
                                                            << "" << true << "old.qtp";
        QTest::newRow("typed with extension asks") << "old.qtp"
                                                   << "" << true << "old.qtp";
        QTest::newRow("double click on the list asks") << ""
                                                       << "old.qtp" << true << "old.qtp";
    }
    void saves_with_overwrite_question()
    {
        QFETCH(QString, typed);
        QFETCH(QString, clicked);
        QFETCH(bool, exists);
        QFETCH(QString, file);

        MainFixture f;
        f.Start();
        WriteFile(QStringLiteral("old.qtp"), "a much longer old template text");
        f.Editor().SetText(QStringLiteral("<P>new</P>\nline"));

        if (exists) {
            // No keeps the file and the window.
            f.messages.Answer(MsgAnswer::No);
            SaveAs(f, typed, clicked);
            QCOMPARE(ReadFile(file), QByteArray("a much longer old template text"));
            QVERIFY(f.window->Windows().Loaded(kCreate));
            f.window->Windows().Get(kCreate)->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f.messages.Answer(MsgAnswer::Yes);
        }
        SaveAs(f, typed, clicked);
        QVERIFY(f.messages.AllAnswered());
        for (const RecordedBox &box : f.messages.boxes) {
            QCOMPARE(box.text, kOverwrite);
            QCOMPARE(box.title, QStringLiteral("Overwrite"));
            QCOMPARE(box.icon, MsgIcon::None);
        }
        QCOMPARE(f.messages.boxes.size(), exists ? 2 : 0);
        QCOMPARE(ReadFile(file), QByteArray("<P>new</P>\nline"));
        QVERIFY(!f.window->Windows().Loaded(kCreate));
    }

    void refuses_unusable_names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "../escape";
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    }
    void refuses_unusable_names()
    {
        QFETCH(QString, typed);
        MainFixture f;
        f.Start();
        f.messages.Answer(MsgAnswer::Ok);
        SaveAs(f, typed);
        QCOMPARE(f.messages.boxes.size(), 1);
        QVERIFY(f.window->Windows().Loaded(kCreate));
        QVERIFY(QDir::current()
                    .entryList({QStringLiteral("*.qtp"), QStringLiteral(".qtp")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("../escape.qtp")));
    }

    void importer_tree_lists_templates()
    {
        MainFixture f;
        f.Start();
        WriteFile(QStringLiteral("b.qtp"), "");
        WriteFile(QStringLiteral("a.qtp"), "");
        WriteFile(QStringLiteral("other.htm"), "");
        QStringList names;
        f.runner.On(kImport, [&names](FormWindow &w) {
            QTreeWidgetItem *root = static_cast<frmTemplateWiz &>(w).TreeView1->topLevelItem(0);
            names << root->text(0);
            for (int i = 0; i < root->childCount(); ++i)
                names << root->child(i)->text(0);
            names << (root->isExpanded() ? "expanded" : "collapsed");
            w.Unload();
            return 0;
        });
        f.window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        QCOMPARE(names, QStringList({"Templates", "a.qtp", "b.qtp", "expanded"}));
    }

    void importer_opens_template_as_new_document()
    {
        MainFixture f;
        f.Start();
        WriteFile(QStringLiteral("t.qtp"), "<HTML>\n<BODY></BODY>");
        f.Editor().SetText(QStringLiteral("first"));
        f.runner.On(kImport, [](FormWindow &w) {
            QTreeWidget *tree = static_cast<frmTemplateWiz &>(w).TreeView1;
            QTreeWidgetItem *root = tree->topLevelItem(0);
            emit tree->itemDoubleClicked(root, 0); // the root opens nothing
            emit tree->itemDoubleClicked(root->child(0), 0);
            return 0;
        });
        const int before = f.window->State().DocumentTable.doc_count();
        f.window->MenuItem(QStringLiteral("templatewizard"))->trigger();
        DocumentTable &table = f.window->State().DocumentTable;
        QCOMPARE(table.doc_count(), before + 1);
        QCOMPARE(table.current().doc_title, QStringLiteral("Untitled2"));
        QVERIFY(table.current().doc_save_path.isEmpty());
        QCOMPARE(f.Editor().Text(), QStringLiteral("<HTML>\n<BODY></BODY>"));
        QCOMPARE(table.current().doc_text.Text(), QStringLiteral("<HTML>\n<BODY></BODY>"));
        QCOMPARE(f.window->StatusPanel(1)->text(), QStringLiteral("Finished opening template"));
        QVERIFY(!f.window->Windows().Loaded(kImport));
    }
};

QV_REGISTER_TEST(TemplatesTest)
#include "tst_templates.moc"
