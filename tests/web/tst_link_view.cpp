// "Link View": the tree of open documents and the links to and from the one shown, rebuilt from the
// stored texts whenever the window becomes active; and the windows of their own end with the
// program.
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "web/bookmark_dialog.h"
#include "web/bookmark_predialog.h"
#include "web/frmWebExplorer.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

namespace
{
QStringList Children(const QTreeWidgetItem &node)
{
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i)
        texts << node.child(i)->text(0);
    return texts;
}

void ComeBack(QWidget &window)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
}
} // namespace

class TstLinkView : public WindowTestBase
{
    Q_OBJECT

private slots:
    void showsCurrentDocumentFromMenu();
    void treeChoiceFollowsMouseAndKeyboard();
    void comingBackRebuildsFromStoredTexts();
    void comingBackAfterARenameMatchesTheNewTitle();
    void exitEndsProgramWithOwnWindowsOpen();

private:
    // Opens the three documents of the site, "b.htm" current.
    void OpenSite();
    // Gives the current document, or a new one, its title and stored text.
    void AddDocument(const QString &title, const QString &text, bool append = true);
    frmWebExplorer &OpenView();
};

void TstLinkView::AddDocument(const QString &title, const QString &text, bool append)
{
    if (append)
        QVERIFY(f->Ctx().docs.AppendNewDocument(true));
    f->Editor().SetText(text);
    f->Ctx().docs.SaveCurrentDocumentState();
    f->window->State().DocumentTable.current().doc_title = title;
}

void TstLinkView::OpenSite()
{
    AddDocument(QStringLiteral("index.htm"), QStringLiteral("<A HREF=\"b.htm\">B</A> <a href=\"b.htm\">again</a>"),
                false);
    AddDocument(QStringLiteral("b.htm"),
                QStringLiteral("<a href=\"index.htm\">home</a><a href=\"http://example.org/\">out</a>"));
    AddDocument(QStringLiteral("Notes.htm"), QStringLiteral("<a href=\"b.htm\">b</a>"));
    f->Ctx().docs.SwitchTo(2);
}

frmWebExplorer &TstLinkView::OpenView()
{
    f->window->MenuItem(QStringLiteral("webexplorer"))->trigger();
    frmWebExplorer *view = f->Loaded<frmWebExplorer>();
    [&] { QVERIFY(view && view->isVisible()); }();
    return *view;
}

void TstLinkView::showsCurrentDocumentFromMenu()
{
    OpenSite();
    frmWebExplorer &view = OpenView();
    QCOMPARE(view.windowTitle(), QStringLiteral("Link View"));
    QVERIFY(view.isWindow());
    QVERIFY(!view.parentWidget()); // not owned by the main window
    QCOMPARE(view.TreeView1->topLevelItemCount(), 1);
    const QTreeWidgetItem &root = *view.TreeView1->topLevelItem(0);
    QCOMPARE(root.text(0), QStringLiteral("Web Site"));
    QVERIFY(root.isExpanded());
    QCOMPARE(Children(root), QStringList({"index.htm", "b.htm", "Notes.htm"}));
    QCOMPARE(view.Label2->text(), QStringLiteral("b.htm"));
    QCOMPARE(Entries(*view.List1), QStringList({"index.htm", "index.htm", "Notes.htm"}));
    QCOMPARE(Entries(*view.List2), QStringList({"index.htm", "http://example.org/"}));
}

void TstLinkView::treeChoiceFollowsMouseAndKeyboard()
{
    OpenSite();
    frmWebExplorer &view = OpenView();
    QTreeWidgetItem *root = view.TreeView1->topLevelItem(0);

    // The root empties both lists and keeps the title shown.
    view.TreeView1->setCurrentItem(root);
    QCOMPARE(view.Label2->text(), QStringLiteral("b.htm"));
    QVERIFY(Entries(*view.List1).isEmpty());
    QVERIFY(Entries(*view.List2).isEmpty());

    view.TreeView1->setCurrentItem(root->child(0));
    QCOMPARE(view.Label2->text(), QStringLiteral("index.htm"));
    QCOMPARE(Entries(*view.List1), QStringList({"b.htm"}));
    QCOMPARE(Entries(*view.List2), QStringList({"b.htm", "b.htm"}));

    view.TreeView1->setFocus();
    QTest::keyClick(view.TreeView1, Qt::Key_Down);
    QTest::keyClick(view.TreeView1, Qt::Key_Down);
    QCOMPARE(view.Label2->text(), QStringLiteral("Notes.htm"));
    QVERIFY(Entries(*view.List1).isEmpty()); // a title with capitals is never matched
    QCOMPARE(Entries(*view.List2), QStringList({"b.htm"}));
}

void TstLinkView::comingBackRebuildsFromStoredTexts()
{
    OpenSite();
    frmWebExplorer &view = OpenView();
    view.TreeView1->setCurrentItem(view.TreeView1->topLevelItem(0)->child(0));

    // Back in the editor: a new page, and a link typed in document 2 that is stored on switching.
    f->Ctx().docs.SwitchTo(2);
    f->Editor().SetText(QStringLiteral("<a href=\"notes.htm\">n</a>"));
    QVERIFY(f->Ctx().docs.AppendNewDocument(true));
    ComeBack(view);

    const QString untitled = f->window->State().DocumentTable.doc(4).doc_title;
    QVERIFY(untitled.startsWith(QLatin1String("Untitled")));
    const QTreeWidgetItem &root = *view.TreeView1->topLevelItem(0);
    QCOMPARE(Children(root), QStringList({"index.htm", "b.htm", "Notes.htm", untitled}));
    QCOMPARE(view.Label2->text(), untitled);
    QVERIFY(Entries(*view.List2).isEmpty()); // a new page has no links until it is stored
    view.TreeView1->setCurrentItem(root.child(1));
    QCOMPARE(Entries(*view.List2), QStringList({"notes.htm"}));
    QCOMPARE(Entries(*view.List1), QStringList({"index.htm", "index.htm", "Notes.htm"}));
    view.TreeView1->setCurrentItem(root.child(0));
    QVERIFY(Entries(*view.List1).isEmpty());
}

void TstLinkView::comingBackAfterARenameMatchesTheNewTitle()
{
    OpenSite();
    frmWebExplorer &view = OpenView();
    // Saved under another name, with every stored text as it was.
    f->window->State().DocumentTable.doc(1).doc_title = QStringLiteral("home.htm");
    ComeBack(view);

    const QTreeWidgetItem &root = *view.TreeView1->topLevelItem(0);
    QCOMPARE(Children(root), QStringList({"home.htm", "b.htm", "Notes.htm"}));
    view.TreeView1->setCurrentItem(root.child(0));
    QCOMPARE(view.Label2->text(), QStringLiteral("home.htm"));
    QVERIFY(Entries(*view.List1).isEmpty()); // b.htm still links to index.htm
    view.TreeView1->setCurrentItem(root.child(1));
    QCOMPARE(Entries(*view.List1), QStringList({"home.htm", "home.htm", "Notes.htm"}));
}

void TstLinkView::exitEndsProgramWithOwnWindowsOpen()
{
    OpenView();
    f->window->MenuItem(QStringLiteral("bookmark"))->trigger();
    f->Ctx().windows.ShowModeless<bookmark_dialog>();
    QVERIFY(f->Loaded<bookmark_predialog>()->isVisible());
    QVERIFY(f->Loaded<bookmark_dialog>()->isVisible());

    f->messages.Answer(MsgAnswer::Yes);
    f->window->close();
    QCOMPARE(f->ended, 1);
    QVERIFY(!f->Loaded<frmWebExplorer>());
    QVERIFY(!f->Loaded<bookmark_predialog>());
    QVERIFY(!f->Loaded<bookmark_dialog>());
}

QV_REGISTER_TEST(TstLinkView)
#include "tst_link_view.moc"
