// The lists of the tool windows by keyboard and mouse. A list that takes the keyboard frames its
// first entry; Enter there acts on that entry as a double click would (inserts it, pastes the
// link, locates the tag), and leaves the entry chosen. Where buttons beside the list act on the
// chosen entry, the framed entry is the chosen one from the start, so they act on the entry Enter
// acts on. One click only chooses an entry, whatever the desktop's single-click setting.
#include "app/open_dialog.h"
#include "core/customtagfile.h"
#include "core/sharedstate.h"
#include "platform/datafiles.h"
#include "support/bytes.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"
#include "web/bookmark_dialog.h"
#include "wizards/HTML_validation.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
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

// Opens the window by its Tools menu item (pressing Enter there first where asked), with two
// custom tags, two bookmarks and the document given; the window's list.
QListWidget *OpenList(WindowFixture &f, const QString &item, bool enterFirst, const QString &window,
                      const QString &list, const QString &document)
{
    f.window->State().CustomTagTable.records = {
        CustomTagRecord{QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>")},
        CustomTagRecord{QStringLiteral("Italic"), QStringLiteral("<I>"), QStringLiteral("</I>")}};
    WriteBytes(QStringLiteral("links.htm"), "<DL><DT><A HREF=\"a.htm\">First</A><DT><A HREF=\"b.htm\">Second</A>");
    WriteBytes(QStringLiteral("bookmark.qv"), DataFilePath(QStringLiteral("links.htm")).toUtf8());
    f.SetDocument(document);
    f.window->MenuItem(item)->trigger();
    if (enterFirst) {
        if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
            return nullptr;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    FormWindow *shown = f.window->Windows().Loaded(window);
    if (!shown || !QTest::qWaitForWindowActive(shown))
        return nullptr;
    return shown->findChild<QListWidget *>(list);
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
        QTest::addColumn<bool>("chosen");      // the framed entry is chosen before Enter
        QTest::addColumn<QString>("expected"); // the editor's text, its selection in brackets
        // clang-format off
        QTest::newRow("Quick Tags") << "quicktags" << false << WindowName<HTML_float_list>() << "List1" << "" << false << "<A HREF=\"\"></A>";
        QTest::newRow("Custom Tags") << "customtags" << false << WindowName<customised_tags>() << "List1" << "" << true << "<B></B>";
        QTest::newRow("JavaScript: Properties") << "javascript" << false << WindowName<JS_float_list>() << "List1" << "" << false << ".action";
        QTest::newRow("JavaScript: Reserved Keywords") << "javascript" << false << WindowName<JS_float_list>() << "List4" << "" << false << "abstract";
        QTest::newRow("bookmark list at its first showing") << "bookmark" << true << WindowName<bookmark_dialog>() << "List1" << "" << true << "<A HREF=\"a.htm\">First</A>";
        QTest::newRow("compliance results: Start Test by Enter, then Locate") << "htmlvalidation" << true << WindowName<HTML_validation>() << "List1" << "<BLINK>a<BLINK>b" << true << "[<BLINK>]a<BLINK>b";
        // clang-format on
    }
    void enterActsOnTheFramedEntry()
    {
        QFETCH(QString, item);
        QFETCH(bool, enterFirst);
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, document);
        QFETCH(bool, chosen);
        QFETCH(QString, expected);
        QListWidget *entries = OpenList(*f, item, enterFirst, window, list, document);
        QVERIFY(entries);
        entries->setFocus(Qt::TabFocusReason);
        QCOMPARE(entries->currentRow(), 0);
        QCOMPARE(entries->selectedItems().isEmpty(), !chosen);

        QTest::keyClick(entries, Qt::Key_Return);
        QCOMPARE(Shown(f->Editor()), expected);
        QCOMPARE(entries->selectedItems(), QList<QListWidgetItem *>{entries->item(0)});
        QVERIFY(entries->window()->isVisible());
    }

    // The list takes the keyboard with its first entry framed, and the button acts on that entry,
    // as Enter would.
    void buttonsActOnTheFramedEntry_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enterFirst");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected"); // the editor, then the custom tags, then what Edit showed
        // clang-format off
        QTest::newRow("Custom Tags: Delete") << "customtags" << false << WindowName<customised_tags>() << "Command2" << "" << " | Italic | ";
        QTest::newRow("Custom Tags: Edit") << "customtags" << false << WindowName<customised_tags>() << "Command3" << "" << " | Bold Italic | Bold";
        QTest::newRow("bookmark list: Paste Link In Editor") << "bookmark" << true << WindowName<bookmark_dialog>() << "Command2" << "" << "<A HREF=\"a.htm\">First</A> | Bold Italic | ";
        QTest::newRow("compliance: Locate Tag") << "htmlvalidation" << true << WindowName<HTML_validation>() << "Command2" << "<BLINK>a<BLINK>b" << "[<BLINK>]a<BLINK>b | Bold Italic | ";
        // clang-format on
    }
    void buttonsActOnTheFramedEntry()
    {
        QFETCH(QString, item);
        QFETCH(bool, enterFirst);
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QListWidget *entries = OpenList(*f, item, enterFirst, window, QStringLiteral("List1"), document);
        QVERIFY(entries);
        entries->setFocus(Qt::TabFocusReason);
        QCOMPARE(entries->currentRow(), 0);
        QString edited;
        if (button == QLatin1String("Command3")) {
            f->On<custom_tags_add>([&edited](custom_tags_add &d) {
                edited = d.Text1->text();
                d.Command2->click();
            });
        }
        entries->window()->findChild<QPushButton *>(button)->click();
        QStringList tags;
        for (const CustomTagRecord &record : f->window->State().CustomTagTable.records)
            tags << record.tag_name.trimmed();
        QCOMPARE(Shown(f->Editor()) + QStringLiteral(" | ") + tags.join(u' ') + QStringLiteral(" | ") + edited,
                 expected);
    }
};

QV_REGISTER_TEST(TstListEnter)

namespace
{
// The desktop's "single click activates" setting, on: a view under this style reports an entry
// activated at the first click on it.
class SingleClickActivates : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};
} // namespace

// A click on an entry only chooses it; a double click opens it once, whatever the desktop's
// single-click setting.
class TstListClicks : public WindowTestBase
{
    Q_OBJECT
private slots:
    void oneClickChoosesDoubleClickOpens_data()
    {
        QTest::addColumn<QString>("item");    // the Tools menu item that opens the window
        QTest::addColumn<bool>("enterFirst"); // Enter in the window as it opens, before the list
        QTest::addColumn<QString>("window");  // the window that holds the list
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected"); // the editor's text after the double click
        // clang-format off
        QTest::newRow("Quick Tags") << "quicktags" << false << WindowName<HTML_float_list>() << "List1" << 1 << "" << "<ABBREV></ABBREV>";
        QTest::newRow("Custom Tags") << "customtags" << false << WindowName<customised_tags>() << "List1" << 0 << "" << "<B></B>";
        QTest::newRow("JavaScript: Functions/Methods") << "javascript" << false << WindowName<JS_float_list>() << "List2" << 0 << "" << "Math.abs()";
        QTest::newRow("bookmark list") << "bookmark" << true << WindowName<bookmark_dialog>() << "List1" << 1 << "" << "<A HREF=\"b.htm\">Second</A>";
        QTest::newRow("compliance results") << "htmlvalidation" << true << WindowName<HTML_validation>() << "List1" << 0 << "<BLINK>a<BLINK>b" << "[<BLINK>]a<BLINK>b";
        // clang-format on
    }
    void oneClickChoosesDoubleClickOpens()
    {
        QFETCH(QString, item);
        QFETCH(bool, enterFirst);
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QListWidget *entries = OpenList(*f, item, enterFirst, window, list, document);
        QVERIFY(entries);
        entries->setStyle(SingleClick());
        const QString before = Shown(f->Editor());

        const QRect entry = entries->visualItemRect(entries->item(row));
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(entries->selectedItems(), QList<QListWidgetItem *>{entries->item(row)});
        QCOMPARE(Shown(f->Editor()), before);

        DoubleClickEntry(entries, entries->item(row));
        QCOMPARE(Shown(f->Editor()), expected);
    }

    // The file lists of the file windows too: a click chooses a file, a double click opens it.
    void oneClickChoosesAFileDoubleClickOpensIt()
    {
        WriteBytes(QStringLiteral("page.htm"), "<P>page</P>");
        bool openedByOneClick = true;
        f->On<open_dialog>([&](open_dialog &d) {
            d.File1->setStyle(SingleClick());
            QVERIFY(d.Chooser().SetFolder(QDir::currentPath()));
            const QList<QListWidgetItem *> found = d.File1->findItems(QStringLiteral("page.htm"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, d.File1->visualItemRect(found.first()).center());
            QCOMPARE(d.Chooser().SelectedFile(), QStringLiteral("page.htm"));
            openedByOneClick = !d.isVisible() || f->Editor().Text() == QLatin1String("<P>page</P>");
            DoubleClickEntry(d.File1, found.first());
            QVERIFY(!d.isVisible());
        });
        f->window->MenuItem(QStringLiteral("open"))->trigger();
        QVERIFY(!openedByOneClick);
        QCOMPARE(f->Editor().Text(), QStringLiteral("<P>page</P>"));
        QCOMPARE(f->window->State().DocumentTable.doc_count(), 2);
    }

private:
    // One style for every view of the run, gone with the application.
    static QStyle *SingleClick()
    {
        static QPointer<QStyle> style;
        if (!style) {
            style = new SingleClickActivates;
            style->setParent(qApp);
        }
        return style;
    }
};

QV_REGISTER_TEST(TstListClicks)
#include "tst_listkeys.moc"
