/*
 * Checks finding the tag at the caret, reading an anchor or image tag into an edit request, the
 * commands that edit or select that tag, and the main window's right-click menu. The finder and
 * parser tests call the free functions directly on each data row. The command tests give a fresh
 * MarkupFixture a document and a caret, script the dialog runner's handlers or the message box
 * answers first, then run the command. They compare the dialogs shown, the selection and the
 * shared edit request. The last four tests build the whole main window through MainFixture, and
 * cleanup requires every scripted answer and handler to have been used.
 */
#include "core/commands.h"
#include "core/documents.h"
#include "core/windownames.h"
#include "fixture.h"
#include "markup/tagatcaret.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using R = EditTagRequest;
// Pairs an output label with a pointer to one EditTagRequest member, so Values can read every
// attribute field in one loop as request.*field.
struct FieldName {
    const char *name;
    QString EditTagRequest::*field;
};
// This order fixes the order of the lines Values gives, and the expected strings in the data
// tables follow it rather than the tag's own order: lowsrc comes out after src, and md after href,
// even where the tag writes it first.
constexpr FieldName kFields[] = {
    {"href", &R::edit_tag_href},     {"name", &R::edit_tag_name},     {"title", &R::edit_tag_title},
    {"md", &R::edit_tag_md},         {"target", &R::edit_tag_target}, {"src", &R::edit_tag_src},
    {"width", &R::edit_tag_width},   {"height", &R::edit_tag_height}, {"border", &R::edit_tag_border},
    {"hspace", &R::edit_tag_hspace}, {"vspace", &R::edit_tag_vspace}, {"align", &R::edit_tag_align},
    {"lowsrc", &R::edit_tag_lowsrc}, {"alt", &R::edit_tag_alt},
};

// The request's non-empty values as "name=value" lines, in the order above.
QString Values(const EditTagRequest &request)
{
    // Empty fields are skipped, so an attribute given as an empty string leaves no line at all. A
    // request with nothing filled gives an empty string, which is what the rows for other tags
    // expect.
    QStringList out;
    for (const FieldName &f : kFields)
        if (!(request.*f.field).isEmpty())
            out << QString::fromUtf8(f.name) + u'=' + request.*f.field;
    // The lines are joined without a trailing line break, matching the expected values written in
    // the data rows.
    return out.join(u'\n');
}

} // namespace

class TstTagAtCaret : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every data row as well as every test function, so each
    // row starts with its own fixture and carries no state from an earlier row.
    void init() { fx = std::make_unique<MarkupFixture>(); }
    void cleanup()
    {
        // Fails a test that queued a message box answer or a dialog handler it never consumed,
        // which catches a command that no longer asks or shows.
        QVERIFY(fx->messages.AllAnswered());
        QVERIFY(fx->runner.AllRun());
        fx.reset();
    }

    void finder_data();
    void finder();
    void parse_data();
    void parse();
    void editOpensTheElementDialog_data();
    void editOpensTheElementDialog();
    void editRefusesOtherTags_data();
    void editRefusesOtherTags();
    void selectThisTag();
    void editFillsTheElementDialogs();

    void menuItems();
    void rightClickPopsUp();
    void itemsRunTheirCommands();

private:
    std::unique_ptr<MarkupFixture> fx;
};

// Worked example for the first row: in "x <a href=\"u\">y" the caret at 5 has the less-than at 2
// to its left and the first greater-than after it at 13. The tag therefore starts at 2 and is 13 -
// 2 + 1 = 12 characters long.
void TstTagAtCaret::finder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start"); // -1: no tag
    QTest::addColumn<int>("length");

    // clang-format off
    QTest::newRow("caret inside a tag") << "x <a href=\"u\">y" << 5 << 2 << 12;
    // The greater-than is at 11 and the caret at 12 sits just after it, yet the tag still counts
    // as being at the caret.
    QTest::newRow("caret right after the greater-than") << "x<img src=a>y" << 12 << 1 << 11;
    QTest::newRow("caret in text after a tag") << "<b>xyz" << 5 << 0 << 3;
    // The less-than of "<i>" is at 4, the caret's own position, and is not taken: only characters
    // left of the caret are searched, so the earlier "<b>" is found.
    QTest::newRow("caret before a less-than finds the tag before") << "<b>x<i>" << 4 << 0 << 3;
    QTest::newRow("caret before the first tag finds none") << "<b>x" << 0 << -1 << 0;
    QTest::newRow("no less-than left of the caret") << "abc <b>" << 3 << -1 << 0;
    // The nearest less-than, at 5, has no greater-than after it. The finder then gives no tag
    // rather than falling back to the complete "<b>" before it.
    QTest::newRow("no greater-than after it") << "<b>x <a href" << 10 << -1 << 0;
    // Quotes are not honoured: the tag ends at the greater-than inside the title value, at index
    // 11, which gives a length of 12.
    QTest::newRow("tag ends at its first greater-than") << "<a title=\"a>b\">" << 3 << 0 << 12;
    // clang-format on
}

void TstTagAtCaret::finder()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, length);
    const auto tag = FindTagAtCaret(text, caret);
    // A found tag is expected exactly when the row gives a start of 0 or more, and start and
    // length are compared only in that case.
    QCOMPARE(tag.has_value(), start >= 0);
    if (tag) {
        QCOMPARE(int(tag->start), start);
        QCOMPARE(int(tag->length), length);
    }
}

void TstTagAtCaret::parse_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("values");

    // clang-format off
    QTest::newRow("anchor values keep their case") << u"<A HREF=\"http://Example.com/Page.HTML\" NAME=\"Top\" TITLE=\"The Title\">"_s << u"a"_s << u"href=http://Example.com/Page.HTML\nname=Top\ntitle=The Title"_s;
    QTest::newRow("anchor target and message digest") << u"<a md=\"abc\" href=\"x.htm\" target=\"_blank\">"_s << u"a"_s << u"href=x.htm\nmd=abc\ntarget=_blank"_s;
    QTest::newRow("names inside values and longer names never match") << u"<a title=\"see href=x\" xhref=\"no\" href=\"real\">"_s << u"a"_s << u"href=real\ntitle=see href=x"_s;
    QTest::newRow("single quotes, bare values and blanks around the sign") << u"<a href='single' name=bare title = \"spaced\">"_s << u"a"_s << u"href=single\nname=bare\ntitle=spaced"_s;
    QTest::newRow("first occurrence counts") << u"<a href=\"one\" HREF=\"two\">"_s << u"a"_s << u"href=one"_s;
    QTest::newRow("unclosed quote is not read") << u"<a name=\"n\" href=\"open>"_s << u"a"_s << u"name=n"_s;
    QTest::newRow("empty value") << u"<a href=\"\" name=\"n\">"_s << u"a"_s << u"name=n"_s;
    // Without the blank after "a" the tag is neither an anchor nor an image, so the kind and every
    // field stay empty.
    QTest::newRow("anchor without the blank") << u"<ahref=\"x\">"_s << u""_s << u""_s;
    QTest::newRow("other tag") << u"<b>"_s << u""_s << u""_s;
    QTest::newRow("image in upper case") << u"<IMG SRC=\"Pics/A.GIF\" ALT=\"Logo\">"_s << u"img"_s << u"src=Pics/A.GIF\nalt=Logo"_s;
    QTest::newRow("low-resolution source before the source") << u"<img lowsrc=\"Low.gif\" src=\"Main.GIF\">"_s << u"img"_s << u"src=Main.GIF\nlowsrc=Low.gif"_s;
    QTest::newRow("width last before the bracket") << u"<img src=\"a.gif\" width=100>"_s << u"img"_s << u"src=a.gif\nwidth=100"_s;
    QTest::newRow("every image attribute") << u"<img name=n src=\"a.gif\" width=10 height=20 border=0 hspace=5 vspace=6 align=\"left\" alt=\"An Image\">"_s << u"img"_s << u"name=n\nsrc=a.gif\nwidth=10\nheight=20\nborder=0\nhspace=5\nvspace=6\nalign=left\nalt=An Image"_s;
    QTest::newRow("quoted number") << u"<img width=\"50\" ismap>"_s << u"img"_s << u"width=50"_s;
    // clang-format on
}

void TstTagAtCaret::parse()
{
    QFETCH(QString, tag);
    QFETCH(QString, kind);
    QFETCH(QString, values);
    const EditTagRequest request = ParseEditTag(tag);
    QCOMPARE(request.edit_tag_kind, kind);
    QCOMPARE(Values(request), values);
    // The dialog rewrites the tag as written.
    QCOMPARE(request.edit_tag_text, kind.isEmpty() ? QString() : tag);
}

void TstTagAtCaret::editOpensTheElementDialog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("values");
    // clang-format off
    QTest::newRow("anchor") << "x <A HREF=\"Http://X.org\">link</A>" << 5 << window_name::hyperlink_tag
                            << "href=Http://X.org";
    QTest::newRow("image") << "<P><img src=\"a.gif\" width=3>" << 29 << window_name::image_tag << "src=a.gif\nwidth=3";
    // clang-format on
}

void TstTagAtCaret::editOpensTheElementDialog()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, window);
    QFETCH(QString, values);
    // The element dialog's window name gets a factory so the command can build it; it is a bare
    // FormWindow.
    fx->windows.Register(window, [] { return new FormWindow; });
    // A value left over from an earlier edit. The expected values never contain an alt line, so
    // the command must fill the request anew rather than add to it.
    fx->state.edit_tag_request.edit_tag_alt = QStringLiteral("left over");
    fx->SetDocument(text, caret);
    const auto tag = FindTagAtCaret(text, caret);
    QVERIFY(tag);
    QString seen;
    // Runs when the runner shows the dialog and records the editor's selection at that moment,
    // which proves the command selects the tag before opening the dialog.
    fx->runner.On(window, [&](FormWindow &) {
        seen = fx->editor.SelText();
        return 1;
    });

    EditTagAtCaret(fx->ctx);

    QCOMPARE(fx->runner.shown, QStringList{window});
    QCOMPARE(seen, text.mid(tag->start, tag->length));
    // The expected kind is derived from the window: "img" for the image dialog and "a" otherwise,
    // whatever case the tag was written in.
    QCOMPARE(fx->state.edit_tag_request.edit_tag_kind, window == QLatin1String(window_name::image_tag) ? u"img" : u"a");
    QCOMPARE(Values(fx->state.edit_tag_request), values);
}

// Each row reaches the refusal in a different way: a tag that is neither anchor nor image, "<A>"
// with no blank after the name, and a caret at 2 with no less-than to its left.
void TstTagAtCaret::editRefusesOtherTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // clang-format off
    QTest::newRow("other tag") << "<B>bold</B>" << 2;
    QTest::newRow("anchor without the blank") << "<A>x</A>" << 1;
    QTest::newRow("no tag left of the caret") << "text <a href=x>" << 2;
    // clang-format on
}

void TstTagAtCaret::editRefusesOtherTags()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    fx->SetDocument(text, caret);
    // Preset so that the check below shows a refusal clears the kind.
    fx->state.edit_tag_request.edit_tag_kind = QStringLiteral("a");
    // The single box the command raises takes this answer, and cleanup fails if the box is never
    // asked.
    fx->messages.Answer(MsgAnswer::Ok);

    EditTagAtCaret(fx->ctx);

    QCOMPARE(fx->messages.boxes.size(), 1);
    QCOMPARE(fx->messages.boxes[0].text,
             QStringLiteral("Sorry, only anchor and image tags may be edited in this way."));
    QCOMPARE(fx->messages.boxes[0].title, QStringLiteral("Cannot Edit Tag"));
    QCOMPARE(fx->messages.boxes[0].icon, MsgIcon::Exclamation);
    QCOMPARE(fx->messages.boxes[0].buttons, MsgButtons::Ok);
    QCOMPARE(fx->state.edit_tag_request.edit_tag_kind, QString());
    // A refusal leaves the document text as it was and shows no dialog.
    QCOMPARE(fx->editor.Text(), text);
    QVERIFY(fx->runner.shown.isEmpty());
}

void TstTagAtCaret::selectThisTag()
{
    // Caret 8 lies inside "<TD ALIGN=left>", which spans 2 to 16, so the whole tag becomes the
    // selection.
    fx->SetDocument(QStringLiteral("a <TD ALIGN=left> b"), 8);
    SelectTagAtCaret(fx->ctx);
    QCOMPARE(fx->editor.SelText(), QStringLiteral("<TD ALIGN=left>"));

    // Without a tag the caret stays where it was.
    fx->SetDocument(QStringLiteral("plain <b"), 7);
    // "<b" has no greater-than, so there is no tag, and the caret at 7 must stay with an empty
    // selection.
    SelectTagAtCaret(fx->ctx);
    QCOMPARE(fx->editor.SelStart(), 7);
    QCOMPARE(fx->editor.SelLength(), 0);
}

void TstTagAtCaret::editFillsTheElementDialogs()
{
    // Uses the real main window. Going by the expected list at the end, its anchor dialog shows
    // href and name in the line edits Text2 and Text3, and its image dialog shows src and lowsrc
    // in Text1 and Text2.
    MainFixture f;
    f.Start();
    RichTextBox &editor = f.Editor();
    QStringList seen;
    // Builds one handler per dialog. first and second are copied into the inner lambda because the
    // handler runs after this call has returned, while seen is shared by reference. Escape closes
    // each dialog without editing.
    auto look = [&](const char *first, const char *second) {
        return [&seen, first, second](FormWindow &w) {
            for (const char *name : {first, second})
                seen << w.findChild<QLineEdit *>(QString::fromUtf8(name))->text();
            QTest::keyClick(&w, Qt::Key_Escape);
            return 0;
        };
    };
    f.runner.On(QString::fromLatin1(window_name::hyperlink_tag), look("Text2", "Text3"));
    f.runner.On(QString::fromLatin1(window_name::image_tag), look("Text1", "Text2"));

    editor.SetText(QStringLiteral(
        "x <A HREF=\"Http://X.org/A.html\" NAME=\"Top\">y</A> <IMG LOWSRC=\"Low.GIF\" SRC=\"Pic.GIF\">"));
    // Caret 5 is inside the anchor. The second call puts the caret at the very end, just after the
    // image tag's greater-than, which the finder still accepts.
    editor.SetSelStart(5);
    EditTagAtCaret(f.Ctx());
    editor.SetSelStart(editor.Length());
    EditTagAtCaret(f.Ctx());

    QCOMPARE(f.runner.shown, (QStringList{window_name::hyperlink_tag, window_name::image_tag}));
    QCOMPARE(seen, (QStringList{"Http://X.org/A.html", "Top", "Pic.GIF", "Low.GIF"}));
    QVERIFY(f.runner.AllRun());
}

void TstTagAtCaret::menuItems()
{
    MainFixture f;
    f.Start();
    QMenu *menu = f.window->findChild<QMenu *>(QStringLiteral("floatingmenu"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Floatmenu"));
    QStringList items;
    // Separators are listed as "-" because their text is not compared. The expected list fixes the
    // order and the object name of every item.
    for (QAction *action : menu->actions())
        items << action->objectName() + u'=' + (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, (QStringList{"floatedittag=Edit This Tag", "floatmenudash=-", "floatcut=Cut", "floatcopy=Copy",
                                 "floatpaste=Paste", "floatdash=-", "floatselectall=Select All",
                                 "floatselecttag=Select This Tag", "floatpreviewtag=Preview Selected Tag(s)",
                                 "floatdash2=-", "floateditcolor=Edit Color", "floatdash3=-",
                                 "floatnewpara=New Paragraph", "floatlinebreak=Line Break", "floathr=Horizontal Rule",
                                 "floatdash4=-", "floatnewpage=Start New Page", "floatclosepage=Close This Page"}));
}

void TstTagAtCaret::rightClickPopsUp()
{
    MainFixture f;
    f.Start();
    f.window->show();
    RichTextBox &editor = f.Editor();
    QMenu *menu = f.window->findChild<QMenu *>(QStringLiteral("floatingmenu"));
    QAction *editColor = menu->findChild<QAction *>(QStringLiteral("floateditcolor"));
    editor.SetText(QStringLiteral("<FONT COLOR=#00ff80>"));
    const QPoint at(10, 10);

    // The item lights up only on a selected colour code (the colour generator is registered).
    QVERIFY(f.window->Windows().IsRegistered(QString::fromLatin1(window_name::color_tag)));
    struct Case {
        int start;
        int length;
        bool enabled;
    };
    // The colour code's six digits "00ff80" span 13 to 19 in "<FONT COLOR=#00ff80>". Selecting
    // exactly those digits enables the item, while taking the "#" at 12 as well, dropping the last
    // digit or selecting nothing leaves it disabled.
    for (const Case c : {Case{13, 6, true}, Case{12, 7, false}, Case{13, 5, false}, Case{0, 0, false}}) {
        editor.SetSelStart(c.start);
        editor.SetSelLength(c.length);
        QTest::mouseClick(editor.viewport(), Qt::RightButton, {}, at);
        // The menu pops up only after the click is processed, so its visibility is polled rather
        // than read at once.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(editColor->isEnabled(), c.enabled);
        // Hidden before the next case so that each right click opens it afresh.
        menu->hide();
    }

    // A left click must not open the menu; the short wait gives it the chance to appear if it
    // would.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
    QVERIFY(!menu->isVisible());
}

void TstTagAtCaret::itemsRunTheirCommands()
{
    MainFixture f;
    f.Start();
    QMenu *menu = f.window->findChild<QMenu *>(QStringLiteral("floatingmenu"));
    auto item = [&](const char *name) { return menu->findChild<QAction *>(QString::fromUtf8(name)); };
    RichTextBox &editor = f.Editor();

    // Items of commands registered later light up with them.
    QVERIFY(item("floatclosepage")->isEnabled());
    // Whether cut is registered at the start is read rather than assumed, and the item's state
    // must follow it either way.
    const bool cutThere = f.window->Cmds().IsRegistered(QStringLiteral("cut"));
    QCOMPARE(item("floatcut")->isEnabled(), cutThere);
    int cuts = 0;
    // Registering the command afterwards enables the existing item, and triggering the item then
    // runs the newly registered handler.
    f.window->Cmds().Register(QStringLiteral("cut"), [&] { ++cuts; });
    QVERIFY(item("floatcut")->isEnabled());
    item("floatcut")->trigger();
    QCOMPARE(cuts, 1);

    editor.SetText(QStringLiteral("ab"));
    editor.SetSelStart(1);
    // This menu item inserts "<HR>" straight at the caret, between "a" and "b", with no dialog.
    item("floathr")->trigger();
    QCOMPARE(editor.Text(), QStringLiteral("a<HR>b"));

    const int count = f.window->State().DocumentTable.doc_count();
    // A new page adds one document and makes it current; its title is checked below.
    item("floatnewpage")->trigger();
    QCOMPARE(f.window->State().DocumentTable.doc_count(), count + 1);
    QCOMPARE(f.window->State().DocumentTable.current().doc_title, QStringLiteral("Untitled2"));
}

QV_REGISTER_TEST(TstTagAtCaret)
#include "tst_tagatcaret.moc"
