// Enter in the lists of the tool windows: a list that takes the keyboard frames its first entry
// without choosing it; Enter there acts on that entry as a double click would (inserts it, pastes
// the link, locates the tag), and leaves the entry chosen.
#include "core/customtagfile.h"
#include "core/sharedstate.h"
#include "platform/datafiles.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"
#include "tools/customised_tags.h"
#include "web/bookmark_dialog.h"
#include "wizards/HTML_validation.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace
{
// The editor's text with its selection between brackets.
QString Shown(RichTextBox &editor)
{
    QString text = editor.Text();
    if (editor.SelLength() > 0) {
        text.insert(editor.SelStart() + editor.SelLength(), u']');
        text.insert(editor.SelStart(), u'[');
    }
    return text;
}
} // namespace

class TstListEnter : public WindowTestBase
{
    Q_OBJECT
private slots:
    void enterActsOnTheFramedEntry_data()
    {
        QTest::addColumn<QString>("item");    // the Tools menu item that opens the window
        QTest::addColumn<bool>("enterFirst"); // Enter in the window as it opens, before the list
        QTest::addColumn<QString>("window");  // the window that holds the list
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected"); // the editor's text, its selection in brackets
        // clang-format off
        QTest::newRow("Quick Tags") << "quicktags" << false << WindowName<HTML_float_list>() << "List1" << "" << "<A HREF=\"\"></A>";
        QTest::newRow("Custom Tags") << "customtags" << false << WindowName<customised_tags>() << "List1" << "" << "<B></B>";
        QTest::newRow("JavaScript: Properties") << "javascript" << false << WindowName<JS_float_list>() << "List1" << "" << ".action";
        QTest::newRow("JavaScript: Reserved Keywords") << "javascript" << false << WindowName<JS_float_list>() << "List4" << "" << "abstract";
        QTest::newRow("bookmark list at its first showing") << "bookmark" << true << WindowName<bookmark_dialog>() << "List1" << "" << "<A HREF=\"a.htm\">First</A>";
        QTest::newRow("compliance results: Start Test by Enter, then Locate") << "htmlvalidation" << true << WindowName<HTML_validation>() << "List1" << "<BLINK>a<BLINK>b" << "[<BLINK>]a<BLINK>b";
        // clang-format on
    }
    void enterActsOnTheFramedEntry()
    {
        QFETCH(QString, item);
        QFETCH(bool, enterFirst);
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        f->window->State().CustomTagTable.records = {
            CustomTagRecord{QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>")}};
        WriteBytes(QStringLiteral("links.htm"), "<DL><DT><A HREF=\"a.htm\">First</A><DT><A HREF=\"b.htm\">Second</A>");
        WriteBytes(QStringLiteral("bookmark.qv"), DataFilePath(QStringLiteral("links.htm")).toUtf8());
        f->SetDocument(document);

        f->window->MenuItem(item)->trigger();
        if (enterFirst) {
            QTRY_VERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        FormWindow *shown = f->window->Windows().Loaded(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto *entries = shown->findChild<QListWidget *>(list);
        QVERIFY(entries);
        entries->setFocus(Qt::TabFocusReason);
        QCOMPARE(entries->currentRow(), 0);
        QVERIFY(entries->selectedItems().isEmpty());

        QTest::keyClick(entries, Qt::Key_Return);
        QCOMPARE(Shown(f->Editor()), expected);
        QCOMPARE(entries->selectedItems(), QList<QListWidgetItem *>{entries->item(0)});
        QVERIFY(shown->isVisible());
    }
};

QV_REGISTER_TEST(TstListEnter)
#include "tst_listkeys.moc"
