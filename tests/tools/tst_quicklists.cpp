#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestQuickLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<MainFixture>();
        f->Start();
    }
    void cleanup()
    {
        QVERIFY(f->runner.AllRun());
        f.reset();
    }

    void quickTagTable();
    void quickTagLayoutAndResize();
    void quickTagEntries_data();
    void quickTagEntries();
    void quickTagLinkOpensLinkDialog();
    void quickTagBlankEntryChangesNothing();
    void jsTables();
    void jsLayout();
    void jsEntries_data();
    void jsEntries();
    void jsSyntaxButtonToggles();
    void menuOpensOneModelessWindowEach();

private:
    template <class W> W &Open(const char *item, const char *name)
    {
        f->window->MenuItem(QString::fromUtf8(item))->trigger();
        W *w = f->window->Windows().Loaded<W>(QString::fromUtf8(name));
        Q_ASSERT(w);
        return *w;
    }
    HTML_float_list &OpenQuickTags() { return Open<HTML_float_list>("quicktags", "HTML_float_list"); }
    JS_float_list &OpenJs() { return Open<JS_float_list>("javascript", "JS_float_list"); }
    // The editor holds "say x!" with the "x" selected.
    void SelectX()
    {
        f->Editor().SetText(QStringLiteral("say x!"));
        f->Editor().SetSelStart(4);
        f->Editor().SetSelLength(1);
    }
    static void DoubleClick(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        emit list->itemClicked(item);
        emit list->itemDoubleClicked(item);
    }
    std::unique_ptr<MainFixture> f;
};

void TestQuickLists::quickTagTable()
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

void TestQuickLists::quickTagLayoutAndResize()
{
    HTML_float_list &w = OpenQuickTags();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quick Tags"));
    QCOMPARE(w.parentWidget(), f->window.get());
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.Text1->text(), QString());
    QCOMPARE(w.List1->count(), 97);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("Anchor"));
    QCOMPARE(w.List1->item(96)->text(), QStringLiteral("Align bottom"));
    QCOMPARE(w.List1->x(), 0);
    QCOMPARE(w.Text1->y(), TwipsToPixels(60));

    const int frameHeight = w.frameGeometry().height() - w.height();
    const int frameWidth = w.frameGeometry().width() - w.width();
    w.resize(TwipsToPixels(4000), TwipsToPixels(5000));
    QCOMPARE(w.List1->width(), TwipsToPixels(PixelsToTwips(w.width() + frameWidth) - 150));
    QCOMPARE(w.Text1->width(), w.List1->width());
    QCOMPARE(w.List1->height(), TwipsToPixels(PixelsToTwips(w.height() + frameHeight) - 750));
    // Too low a window is held at its smallest height, the list at 660 twips.
    w.resize(w.width(), TwipsToPixels(600));
    QCOMPARE(w.height() + frameHeight, TwipsToPixels(1410));
    QCOMPARE(w.List1->height(), TwipsToPixels(660));
}

void TestQuickLists::quickTagEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("text");

    QTest::newRow("anchor: end tag is the element's name") << 0 << "<A HREF=\"\"></A>"
                                                           << "say <A HREF=\"\">x</A>!";
    QTest::newRow("division with attribute") << 29 << "<DIV ALIGN=></DIV>"
                                             << "say <DIV ALIGN=>x</DIV>!";
    QTest::newRow("bold: preview with a blank") << 16 << "<B></B> "
                                                << "say <B>x</B>!";
    QTest::newRow("HTML on lines of its own") << 46 << "<HTML></HTML>"
                                              << "say <HTML>\n\nx</HTML>\n!";
    QTest::newRow("font color alone") << 33 << "<FONT COLOR=>"
                                      << "say <FONT COLOR=>x!";
    QTest::newRow("meta") << 58 << "<META CONTENT=\"\" HTTP-EQUIV=\"\">"
                          << "say <META CONTENT=\"\" HTTP-EQUIV=\"\">x!";
    QTest::newRow("align center, no blank, no quotes") << 92 << "ALIGN=center"
                                                       << "say ALIGN=centerx!";
    QTest::newRow("paragraph shows both, inserts one") << 64 << "<P></P>"
                                                       << "say <P>x!";
    QTest::newRow("definition font style inserts DD") << 24 << "<DFN></DFN>"
                                                      << "say <DD>x!";
    QTest::newRow("definition data inserts DFN") << 25 << "<DD>"
                                                 << "say <DFN>x</DFN>!";
    QTest::newRow("last heading") << 43 << "<H6></H6>"
                                  << "say <H6>x</H6>!";
    QTest::newRow("last entry") << 96 << "ALIGN=bottom"
                                << "say ALIGN=bottomx!";
}

void TestQuickLists::quickTagEntries()
{
    QFETCH(int, row);
    QFETCH(QString, preview);
    QFETCH(QString, text);
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    DoubleClick(w.List1, row);
    QCOMPARE(w.Text1->text(), preview);
    QCOMPARE(f->Editor().Text(), text);
    // One insertion: undo restores the text before it.
    f->window->Docs().UndoFromMenu();
    QCOMPARE(f->Editor().Text(), QStringLiteral("say x!"));
}

void TestQuickLists::quickTagLinkOpensLinkDialog()
{
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    int shown = 0;
    f->runner.On(QStringLiteral("link_tag"), [&](FormWindow &) {
        ++shown;
        return 0;
    });
    DoubleClick(w.List1, 54);
    QCOMPARE(shown, 1);
    QCOMPARE(w.Text1->text(), QStringLiteral("<LINK HREF=\"\" REL=\"\" REV=\"\">"));
    QCOMPARE(f->Editor().Text(), QStringLiteral("say x!"));
}

void TestQuickLists::quickTagBlankEntryChangesNothing()
{
    HTML_float_list &w = OpenQuickTags();
    SelectX();
    DoubleClick(w.List1, 17);
    QCOMPARE(f->Editor().Text(), QStringLiteral("say <BR>x!"));
    f->Ctx().state.tag_open_text = QStringLiteral("untouched");
    DoubleClick(w.List1, 84);
    QCOMPARE(w.Text1->text(), QStringLiteral("<BR>"));
    QCOMPARE(f->Editor().Text(), QStringLiteral("say <BR>x!"));
    QCOMPARE(f->Ctx().state.tag_open_text, QStringLiteral("untouched"));
}

void TestQuickLists::jsTables()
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

void TestQuickLists::jsLayout()
{
    JS_float_list &w = OpenJs();
    QCOMPARE(w.windowTitle(), QStringLiteral("JavaScript"));
    QCOMPARE(w.parentWidget(), f->window.get());
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.size(), QSize(TwipsToPixels(8565), TwipsToPixels(1530)));
    const QStringList labels = {"Properties", "Functions/Methods", "Event Handlers", "Reserved Keywords"};
    const std::array<QLabel *, 4> labelWidgets = {w.Label1, w.Label2, w.Label3, w.Label4};
    const std::array<int, 4> lefts = {120, 2280, 4440, 6600};
    for (int list = 1; list <= JS_float_list::kLists; ++list) {
        QCOMPARE(labelWidgets[list - 1]->text(), labels[list - 1]);
        QListWidget *widget = w.Lists()[list - 1];
        QCOMPARE(widget->objectName(), QStringLiteral("List%1").arg(list));
        QCOMPARE(widget->geometry(), TwipsRect(lefts[list - 1], 240, list == 4 ? 1815 : 1875, 1230));
        QCOMPARE(widget->count(), qsizetype(JsEntries(list).size()));
        QCOMPARE(widget->item(0)->text(), QString::fromUtf16(JsEntries(list)[0].caption));
    }
    QCOMPARE(w.Frame1->title(), QStringLiteral("Syntax"));
    QCOMPARE(w.Frame1->geometry(), TwipsRect(60, 1560, 8475, 1395));
    QCOMPARE(w.Command1->text(), QStringLiteral("Don't Show Syntax"));
    QCOMPARE(w.Command1->geometry(), TwipsRect(3900, 1740, 915, 1215));
}

void TestQuickLists::jsEntries_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("property replaces the selection") << 1 << "href"
                                                     << "say .href!";
    QTest::newRow("port is .part") << 1 << "port"
                                   << "say .part!";
    QTest::newRow("Math function wraps") << 2 << "abs"
                                         << "say Math.abs(x)!";
    QTest::newRow("method without argument") << 2 << "getTimeZoneOffset"
                                             << "say .getTimeZoneOffset()x!";
    QTest::newRow("method with one argument") << 2 << "setYear"
                                              << "say .setYear(x)!";
    QTest::newRow("method with two arguments") << 2 << "substring"
                                               << "say .substring(x,)!";
    QTest::newRow("alert") << 2 << "alert"
                           << "say alert(\"x\")!";
    QTest::newRow("with writes a line") << 2 << "with"
                                        << "say document.writeln(\"x\")!";
    QTest::newRow("random capital R") << 2 << "random"
                                      << "say Math.Random()x!";
    QTest::newRow("setTimeout capital O") << 2 << "setTimeout"
                                          << "say .setTimeOut(x)!";
    QTest::newRow("sin with leading dot") << 2 << "sin"
                                          << "say .Math.sin(x)!";
    QTest::newRow("toUpperCase small c") << 2 << "toUpperCase"
                                         << "say .toUppercase()x!";
    QTest::newRow("open new window") << 2 << "open new window"
                                     << "say window.open(\"url\", \"name\", \"directories=1,location=1,menubar=1,"
                                        "resizeable=1,scrollbars=1,status=1,toolbar=1,height=50,width=50\")x\"!";
    QTest::newRow("event handler quotes") << 3 << "onClick"
                                          << "say onClick=\"x\"!";
    QTest::newRow("keyword") << 4 << "while"
                             << "say whilex!";
    QTest::newRow("for on lines") << 4 << "for"
                                  << "say for (,,) {\n\nx}\n!";
    QTest::newRow("for...in") << 4 << "for...in"
                              << "say for ( in ) {x}!";
    QTest::newRow("if...else") << 4 << "if...else"
                               << "say if ( ) {\n\nx}\nelse {\n}\n!";
    QTest::newRow("native is nature") << 4 << "native"
                                      << "say naturex!";
    QTest::newRow("keyword with is width") << 4 << "with"
                                           << "say widthx!";
}

void TestQuickLists::jsEntries()
{
    QFETCH(int, list);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    JS_float_list &w = OpenJs();
    QListWidget *widget = w.Lists()[list - 1];
    const QList<QListWidgetItem *> found = widget->findItems(caption, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    SelectX();
    emit widget->itemDoubleClicked(found.first());
    QCOMPARE(f->Editor().Text(), text);
}

void TestQuickLists::jsSyntaxButtonToggles()
{
    JS_float_list &w = OpenJs();
    const int frameHeight = w.frameGeometry().height() - w.height();
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("Show Syntax"));
    QCOMPARE(w.height() + frameHeight, TwipsToPixels(1925));
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("Don't Show Syntax"));
    QCOMPARE(w.height() + frameHeight, TwipsToPixels(3405));
    QCOMPARE(w.width(), TwipsToPixels(8565));
}

void TestQuickLists::menuOpensOneModelessWindowEach()
{
    HTML_float_list &quick = OpenQuickTags();
    JS_float_list &js = OpenJs();
    QVERIFY(quick.isVisible());
    QVERIFY(js.isVisible());
    QVERIFY(!quick.isModal());
    QVERIFY(!js.isModal());
    f->window->MenuItem(QStringLiteral("quicktags"))->trigger();
    QCOMPARE(f->window->Windows().Loaded<HTML_float_list>(QStringLiteral("HTML_float_list")), &quick);
    // A closed list starts again with an empty preview.
    DoubleClick(quick.List1, 17);
    quick.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->window->Windows().Loaded(QStringLiteral("HTML_float_list")));
    QCOMPARE(OpenQuickTags().Text1->text(), QString());
}

QV_REGISTER_TEST(TestQuickLists)
#include "tst_quicklists.moc"
