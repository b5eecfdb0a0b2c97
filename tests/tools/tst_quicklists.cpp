/*
 * Tests the quick HTML tag list and the JavaScript list, two floating windows that insert snippets
 * into the editor. The tests check the static entry tables, the shared twips layout rule, what
 * double-clicking an entry puts in the preview box and the editor, keyboard-driven previews, the
 * link and blank entries, the syntax toggle and window reuse from the menu. Each window test opens
 * its window through the main menu with Open, then calls SelectX so that every inserted text can
 * be compared against the known document "say x!". Undo and deferred deletion are driven by hand,
 * so that each check sees a settled state.
 */
#include "elements/link_tag.h"
#include "platform/twips.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"
#include "tools/listwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace
{
// Adds one quickTagEntries row: the list row to double-click, the expected preview text and the
// expected editor text, both decoded from UTF-8.
void QuickTagEntryRow(const char *name, int row, const char *preview, const char *text)
{
    // clang-format off
    QTest::newRow(name) << row << QString::fromUtf8(preview) << QString::fromUtf8(text);
    // clang-format on
}
// Adds one jsEntries row: the 1-based list number, which jsEntries turns into Lists()[list - 1],
// the caption to find by exact match, and the expected editor text.
void JsRow(const char *name, int list, const char *caption, const char *text)
{
    // clang-format off
    QTest::newRow(name) << list << QString::fromUtf8(caption) << QString::fromUtf8(text);
    // clang-format on
}
} // namespace

// Each slot starts from the fixture `f`, which WindowTestBase provides; the private helpers below
// open windows and set up the editor.
class TstQuickLists : public WindowTestBase
{
    Q_OBJECT

private slots:
    void quickTagTable();
    void listWindowLayout_data();
    void listWindowLayout();
    void quickTagListFollowsTheWindowSize();
    void quickTagEntries_data();
    void quickTagEntries();
    void quickTagPreviewFollowsTheKeyboard_data();
    void quickTagPreviewFollowsTheKeyboard();
    void quickTagLinkOpensLinkDialog();
    void quickTagBlankEntryChangesNothing();
    void jsTables();
    void jsEntries_data();
    void jsEntries();
    void jsSyntaxButtonToggles();
    void menuOpensOneModelessWindowEach();

private:
    // Triggers the named menu item and returns the window the fixture then reports as loaded;
    // callers rely on the trigger having loaded a W.
    template <class W> W &Open(const char *item)
    {
        f->window->MenuItem(QString::fromUtf8(item))->trigger();
        W *w = f->Loaded<W>();
        Q_ASSERT(w);
        return *w;
    }
    HTML_float_list &OpenQuickTags() { return Open<HTML_float_list>("quicktags"); }
    JS_float_list &OpenJs() { return Open<JS_float_list>("javascript"); }
    // The editor holds "say x!" with the "x" selected.
    void SelectX() { f->SetDocument(QStringLiteral("say x!"), 4, 1); }
    // Picks the entry by row index, so row numbers used in the tests are positions in the table
    // that quickTagTable pins down.
    static void DoubleClick(QListWidget *list, int row) { DoubleClickEntry(list, list->item(row)); }
};

// The six kind counts sum to 97 (52+36+3+4+1+1), so every row has one of these kinds; rows 54 and
// 84 are the link and blank entries used by later tests, and captions are compared exactly as the
// table holds them.
void TstQuickLists::quickTagTable()
{
    const std::span<const QuickTagRow> rows = QuickTagRows();
    QCOMPARE(rows.size(), 97u);
    QMap<QuickTagKind, int> kinds;
    for (const QuickTagRow &row : rows)
        ++kinds[row.kind];
    QCOMPARE(kinds[QuickTagKind::Pair], 52);
    QCOMPARE(kinds[QuickTagKind::Single], 36);
    QCOMPARE(kinds[QuickTagKind::Document], 3);
    QCOMPARE(kinds[QuickTagKind::Own], 4);
    QCOMPARE(kinds[QuickTagKind::Link], 1);
    QCOMPARE(kinds[QuickTagKind::Blank], 1);
    QCOMPARE(QString::fromUtf16(rows[54].caption), QStringLiteral("Link"));
    QCOMPARE(QString::fromUtf16(rows[84].caption), QString());
    QCOMPARE(QString::fromUtf16(rows[87].caption), QStringLiteral("Align absoulte bottom"));
}

// The rows trace the rule: listWidth is width minus 150, floored at 0 (2325 gives 2175, 100 gives
// 0); listHeight is height minus margin, with heights under 1410 counted as 1410 (1410-1150 gives
// 260, and 900 gives 1410-750, which is 660).
void TstQuickLists::listWindowLayout_data()
{
    QTest::addColumn<int>("width"); // outer size, twips
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("listHeight");
    // clang-format off
    QTest::newRow("custom tags at their designed size") << 2325 << 3745 << 1150 << 2175 << 2595;
    QTest::newRow("taller and wider") << 4000 << 6000 << 1150 << 3850 << 4850;
    QTest::newRow("quick tags") << 4000 << 6000 << 750 << 3850 << 5250;
    QTest::newRow("at the lowest height") << 2325 << 1410 << 1150 << 2175 << 260;
    QTest::newRow("below the lowest height") << 2325 << 900 << 750 << 2175 << 660;
    QTest::newRow("narrower than the margin") << 100 << 3745 << 1150 << 0 << 2595;
    // clang-format on
}

void TstQuickLists::listWindowLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, margin);
    QFETCH(int, listWidth);
    QFETCH(int, listHeight);
    // Only the list's width and height are compared; the layout's other fields are not checked
    // here.
    const ListWindowLayout layout = LayoutListWindow(width, height, margin);
    QCOMPARE(layout.listWidth, listWidth);
    QCOMPARE(layout.listHeight, listHeight);
}

void TstQuickLists::quickTagListFollowsTheWindowSize()
{
    // Sizes are given in twips and converted, so the expected list size is recomputed from the
    // window's actual pixel size with the window's own margin rather than from fixed numbers.
    HTML_float_list &w = OpenQuickTags();
    w.resize(TwipsToPixels(4000), TwipsToPixels(5000));
    const ListWindowLayout layout = LayoutListWindow(w, HTML_float_list::kListMargin);
    QCOMPARE(w.List1->size(), QSize(TwipsToPixels(layout.listWidth), TwipsToPixels(layout.listHeight)));
    // The preview box must track the list's width.
    QCOMPARE(w.Text1->width(), w.List1->width());
    // The window is held at its lowest height.
    w.resize(w.width(), TwipsToPixels(300));
    // Asking for 300 twips clamps to the minimum window height less the frame, which is the client
    // height that height() reports.
    QCOMPARE(w.height(), TwipsToPixels(kListWindowMinHeight - kListWindowFrameHeight));
}

// Preview and inserted text are checked separately because they need not match: row 64 shows both
// tags but inserts only the opening one, rows 24 and 25 insert each other's tag, Single rows
// insert before the selection and row 46 puts its tags on lines of their own.
void TstQuickLists::quickTagEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("text");

    QuickTagEntryRow("anchor: end tag is the element's name", 0, "<A HREF=\"\"></A>", "say <A HREF=\"\">x</A>!");
    QuickTagEntryRow("division with attribute", 29, "<DIV ALIGN=></DIV>", "say <DIV ALIGN=>x</DIV>!");
    QuickTagEntryRow("bold: preview with a blank", 16, "<B></B> ", "say <B>x</B>!");
    QuickTagEntryRow("HTML on lines of its own", 46, "<HTML></HTML>", "say <HTML>\n\nx</HTML>\n!");
    QuickTagEntryRow("font color alone", 33, "<FONT COLOR=>", "say <FONT COLOR=>x!");
    QuickTagEntryRow("meta", 58, "<META CONTENT=\"\" HTTP-EQUIV=\"\">", "say <META CONTENT=\"\" HTTP-EQUIV=\"\">x!");
    QuickTagEntryRow("align center, no blank, no quotes", 92, "ALIGN=center", "say ALIGN=centerx!");
    QuickTagEntryRow("paragraph shows both, inserts one", 64, "<P></P>", "say <P>x!");
    QuickTagEntryRow("definition font style inserts DD", 24, "<DFN></DFN>", "say <DD>x!");
    QuickTagEntryRow("definition data inserts DFN", 25, "<DD>", "say <DFN>x</DFN>!");
    QuickTagEntryRow("last heading", 43, "<H6></H6>", "say <H6>x</H6>!");
    QuickTagEntryRow("last entry", 96, "ALIGN=bottom", "say ALIGN=bottomx!");
}

void TstQuickLists::quickTagEntries()
{
    QFETCH(int, row);
    QFETCH(QString, preview);
    QFETCH(QString, text);
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    // The double-click both fills the preview box and inserts into the editor.
    DoubleClick(w.List1, row);
    QCOMPARE(w.Text1->text(), preview);
    QCOMPARE(f->Editor().Text(), text);
    // One insertion: undo restores the text before it.
    f->window->Docs().UndoFromMenu();
    QCOMPARE(f->Editor().Text(), QStringLiteral("say x!"));
}

// Keys are stored as ints and cast back to Qt::Key when sent; in the last row End goes to row 96
// and twelve Ups reach row 84, the blank entry, so the preview must still show row 85's text.
void TstQuickLists::quickTagPreviewFollowsTheKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("preview");
    const QList<int> up12(12, Qt::Key_Up);
    // clang-format off
    QTest::newRow("Down to the second entry") << QList<int>{Qt::Key_Down} << "<ABBREV></ABBREV>";
    QTest::newRow("End to the last entry") << QList<int>{Qt::Key_End} << "ALIGN=bottom";
    QTest::newRow("back up from the end") << QList<int>{Qt::Key_End, Qt::Key_Up} << "ALIGN=middle";
    QTest::newRow("the blank entry keeps what was shown") << QList<int>{Qt::Key_End} + up12 << "ALIGN=texttop";
    // clang-format on
}

void TstQuickLists::quickTagPreviewFollowsTheKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, preview);
    HTML_float_list &w = OpenQuickTags();
    // Starting at row 0 gives a known preview before any key moves the current row.
    w.List1->setCurrentRow(0);
    QCOMPARE(w.Text1->text(), QStringLiteral("<A HREF=\"\"></A>"));
    for (int key : keys)
        QTest::keyClick(w.List1, Qt::Key(key));
    QCOMPARE(w.Text1->text(), preview);
}

void TstQuickLists::quickTagLinkOpensLinkDialog()
{
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    int shown = 0;
    // The handler counts showings of the link dialog and returns 0; the checks below expect the
    // preview to show the LINK tag and the editor text to stay unchanged.
    f->runner.On<link_tag>([&](FormWindow &) {
        ++shown;
        return 0;
    });
    DoubleClick(w.List1, 54);
    QCOMPARE(shown, 1);
    QCOMPARE(w.Text1->text(), QStringLiteral("<LINK HREF=\"\" REL=\"\" REV=\"\">"));
    QCOMPARE(f->Editor().Text(), QStringLiteral("say x!"));
}

void TstQuickLists::quickTagBlankEntryChangesNothing()
{
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    // Row 17 first inserts <BR>, so the preview, the editor and the state all hold known values
    // before the blank entry is tried.
    DoubleClick(w.List1, 17);
    QCOMPARE(f->Editor().Text(), QStringLiteral("say <BR>x!"));
    // A marker in tag_open_text shows whether the blank entry writes to that state field.
    f->Ctx().state.tag_open_text = QStringLiteral("untouched");
    DoubleClick(w.List1, 84);
    QCOMPARE(w.Text1->text(), QStringLiteral("<BR>"));
    QCOMPARE(f->Editor().Text(), QStringLiteral("say <BR>x!"));
    QCOMPARE(f->Ctx().state.tag_open_text, QStringLiteral("untouched"));
}

// Lists are numbered 1 to 4; 0 and 5 are outside that range and must give empty spans. List 2's
// kind counts sum to its 70 entries (33+12+6+8+11).
void TstQuickLists::jsTables()
{
    QCOMPARE(JsEntries(1).size(), 36u);
    QCOMPARE(JsEntries(2).size(), 70u);
    QCOMPARE(JsEntries(3).size(), 10u);
    QCOMPARE(JsEntries(4).size(), 48u);
    QCOMPARE(JsEntries(0).size(), 0u);
    QCOMPARE(JsEntries(5).size(), 0u);
    QMap<JsSnippet, int> kinds;
    for (const JsEntry &entry : JsEntries(2))
        ++kinds[entry.kind];
    QCOMPARE(kinds[JsSnippet::NoArg], 33);
    QCOMPARE(kinds[JsSnippet::OneArg], 12);
    QCOMPARE(kinds[JsSnippet::TwoArgs], 6);
    QCOMPARE(kinds[JsSnippet::Math], 8);
    QCOMPARE(kinds[JsSnippet::Own], 11);
}

// The expected texts show each kind's form: a property replaces the selection, a no-argument
// method goes in front of it, one-argument and Math entries wrap it, and two-argument methods wrap
// it with a trailing comma; the strings are recorded as the entries produce them even where they
// differ from the caption.
void TstQuickLists::jsEntries_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    JsRow("property replaces the selection", 1, "href", "say .href!");
    JsRow("port is .part", 1, "port", "say .part!");
    JsRow("Math function wraps", 2, "abs", "say Math.abs(x)!");
    JsRow("method without argument", 2, "getTimeZoneOffset", "say .getTimeZoneOffset()x!");
    JsRow("method with one argument", 2, "setYear", "say .setYear(x)!");
    JsRow("method with two arguments", 2, "substring", "say .substring(x,)!");
    JsRow("alert", 2, "alert", "say alert(\"x\")!");
    JsRow("with writes a line", 2, "with", "say document.writeln(\"x\")!");
    JsRow("random capital R", 2, "random", "say Math.Random()x!");
    JsRow("setTimeout capital O", 2, "setTimeout", "say .setTimeOut(x)!");
    JsRow("sin with leading dot", 2, "sin", "say .Math.sin(x)!");
    JsRow("toUpperCase small c", 2, "toUpperCase", "say .toUppercase()x!");
    JsRow("open new window", 2, "open new window",
          "say window.open(\"url\", \"name\", \"directories=1,location=1,menubar=1,resizeable=1,scrollbars=1,"
          "status=1,toolbar=1,height=50,width=50\")x\"!");
    JsRow("event handler quotes", 3, "onClick", "say onClick=\"x\"!");
    JsRow("keyword", 4, "while", "say whilex!");
    JsRow("for on lines", 4, "for", "say for (,,) {\n\nx}\n!");
    JsRow("for...in", 4, "for...in", "say for ( in ) {x}!");
    JsRow("if...else", 4, "if...else", "say if ( ) {\n\nx}\nelse {\n}\n!");
    JsRow("native is nature", 4, "native", "say naturex!");
    JsRow("keyword with is width", 4, "with", "say widthx!");
}

void TstQuickLists::jsEntries()
{
    QFETCH(int, list);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    JS_float_list &w = OpenJs();
    // Captions are looked up, not row numbers, and exactly one match is required; "with" appears
    // in both list 2 and list 4, so each search stays within one list.
    QListWidget *widget = w.Lists()[list - 1];
    const QList<QListWidgetItem *> found = widget->findItems(caption, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    SelectX();
    DoubleClickEntry(widget, found.first());
    QCOMPARE(f->Editor().Text(), text);
}

// The button stays in the window in both heights; the "Syntax" frame shows only in the tall one.
void TstQuickLists::jsSyntaxButtonToggles()
{
    // The window opens with the frame hidden even though the button reads "Don't Show Syntax"; the
    // width is kept to prove that the toggles change only the height.
    JS_float_list &w = OpenJs();
    const int width = w.width();
    QCOMPARE(w.Command1->text(), QStringLiteral("Don't Show Syntax"));
    QVERIFY(w.Frame1->isHidden());
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("Show Syntax"));
    QCOMPARE(w.height(), TwipsToPixels(JS_float_list::kShortHeight));
    QVERIFY(w.Frame1->isHidden());
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("Don't Show Syntax"));
    QCOMPARE(w.height(), TwipsToPixels(JS_float_list::kTallHeight));
    QVERIFY(w.Frame1->isVisible());
    QCOMPARE(w.width(), width);
    // In the tall state the frame and the button must both lie fully inside the window.
    for (QWidget *control : {static_cast<QWidget *>(w.Frame1), static_cast<QWidget *>(w.Command1)})
        QVERIFY(w.rect().contains(control->geometry()));
}

void TstQuickLists::menuOpensOneModelessWindowEach()
{
    // Both windows can be open at once and neither is modal.
    HTML_float_list &quick = OpenQuickTags();
    JS_float_list &js = OpenJs();
    QVERIFY(quick.isVisible());
    QVERIFY(js.isVisible());
    QVERIFY(!quick.isModal());
    QVERIFY(!js.isModal());
    f->window->MenuItem(QStringLiteral("quicktags"))->trigger();
    // Triggering the menu item again must return the same instance rather than a second window.
    QCOMPARE(f->Loaded<HTML_float_list>(), &quick);
    // A closed list starts again with an empty preview.
    DoubleClick(quick.List1, 17);
    quick.close();
    // Processes pending deferred deletions so the closed window is destroyed before Loaded is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->Loaded<HTML_float_list>());
    QCOMPARE(OpenQuickTags().Text1->text(), QString());
}

// Registers the class with the test registry; the moc include is needed because Q_OBJECT classes
// are declared in this .cpp.
QV_REGISTER_TEST(TstQuickLists)
#include "tst_quicklists.moc"
