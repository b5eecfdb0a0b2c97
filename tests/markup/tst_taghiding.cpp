/*
 * Checks the hide-tags toggle on the whole main window. While tags are hidden, a locked view named
 * HiddenTagsView covers the editor and shows the page with each tag's characters blanked. Toggling
 * back restores the editor's rich text, its caret and the commands' enabled states. Before every
 * test, init loads kPage, colours it through "colorall" with set tag and text colours, and puts
 * the caret at 9, inside "<B>". The tests check that the document, the undo snapshots and autosave
 * keep the real text, and that an insertion made while hidden goes to the view's caret and never
 * into a hidden tag.
 */
#include "app/autosavetimer.h"
#include "app/mainviews.h"
#include "core/commands.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "markup/taghiding.h"
#include "support/caretpoint.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace
{

// The anchor tag runs over a line break and the page holds a comment, so blanking has to keep a
// break that falls inside a tag and has to blank the comment as well.
const QString kPage = QStringLiteral("<HTML>\n<B>bold</B> and <A HREF=\"x\"\nTARGET=y>link</A>\n<!-- c -->end");
// Every tag's characters blank, line breaks kept.
const QString kBlanked = QStringLiteral("      \n   bold     and            \n         link    \n          end");

// Snapshot of the enabled state of the named toolbar actions, six menus and the first tag bar,
// keyed by name. This lets the state before hiding be compared with the state after showing;
// unnamed actions are left out.
QHash<QString, bool> EnabledStates(Main_Window &window)
{
    QHash<QString, bool> states;
    for (QAction *action : window.Toolbar1()->actions())
        if (!action->objectName().isEmpty())
            states.insert(action->objectName(), action->isEnabled());
    for (const char *menu : {"file", "edit", "view", "inserttags", "tools", "help4"})
        states.insert(QString::fromUtf8(menu), window.Menu(QString::fromUtf8(menu))->menuAction()->isEnabled());
    states.insert(QStringLiteral("tagbar"), window.Views().TagBar(1)->isEnabled());
    return states;
}

} // namespace

class TstTagHiding : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<MainFixture>();
        f->Start();
        f->window->show();
        // The colours are set before "colorall" runs, so the runs it leaves carry them.
        f->window->State().options_record.tag_color = RGB(0, 0, 255);
        f->window->State().options_record.text_color = RGB(0, 128, 0);
        f->Editor().SetText(kPage);
        f->window->Cmds().Run(QStringLiteral("colorall"));
        f->Editor().SetSelStart(9);
    }
    void cleanup()
    {
        QVERIFY(f->messages.AllAnswered());
        f.reset();
    }

    void hideThenShowRestoresEverything();
    void hiddenViewShowsBlanks();
    void commandsDisabledWhileHidden();
    void documentKeepsTheRealText();
    void autosaveWritesTheRealText();
    void insertionGoesWhereTheViewCaretIs_data();
    void insertionGoesWhereTheViewCaretIs();
    void insertionNeverSplitsAHiddenTag_data();
    void insertionNeverSplitsAHiddenTag();
    void manyTags();

private:
    // Looked up by object name on each call rather than held, so every test reaches the view of
    // its own window.
    RichTextBox &View() { return *f->window->findChild<RichTextBox *>(QStringLiteral("HiddenTagsView")); }
    // One command both hides and shows the tags, and QVERIFY requires it to run each time.
    void Toggle() { QVERIFY(f->window->Cmds().Run(QStringLiteral("hidetags"))); }
    std::unique_ptr<MainFixture> f;
};

void TstTagHiding::hideThenShowRestoresEverything()
{
    RichTextBox &editor = f->Editor();
    // The rich text and the enabled states are recorded before hiding, so that both can be
    // compared exactly after showing again.
    const RichText before = editor.TextRTF();
    const QHash<QString, bool> enabled = EnabledStates(*f->window);

    Toggle();
    QVERIFY(f->window->State().tags_hidden);
    Toggle();

    QVERIFY(!f->window->State().tags_hidden);
    QCOMPARE(editor.TextRTF(), before);
    QCOMPARE(editor.SelStart(), 9);
    QCOMPARE(f->window->State().DocumentTable.current().doc_caret, 9);
    QVERIFY(!editor.Locked());
    QVERIFY(View().isHidden());
    QCOMPARE(EnabledStates(*f->window), enabled);
    QVERIFY(!f->window->findChild<QAction *>(QStringLiteral("Toolbar1_19"))->isChecked());
}

void TstTagHiding::hiddenViewShowsBlanks()
{
    const RichText real = f->Editor().TextRTF();
    Toggle();

    RichTextBox &view = View();
    QVERIFY(view.isVisible());
    // The view covers the editor exactly and keeps the real text's colour runs, because blanking
    // keeps every position; the editor's own rich text stays untouched underneath.
    QCOMPARE(view.geometry(), f->Editor().geometry());
    QVERIFY(view.Locked());
    QCOMPARE(view.Text(), kBlanked);
    QCOMPARE(view.TextRTF().runs, real.runs);
    QCOMPARE(view.SelStart(), 9);
    QCOMPARE(f->Editor().TextRTF(), real);

    // The caret moved in the view is the caret after showing.
    view.SetSelStart(20);
    Toggle();
    QCOMPARE(f->Editor().SelStart(), 20);
    QCOMPARE(f->window->State().DocumentTable.current().doc_caret, 20);
}

void TstTagHiding::commandsDisabledWhileHidden()
{
    Toggle();
    QAction *hide = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_19"));
    // Only the hide button stays enabled, and checked, so that the tags can be shown again.
    QVERIFY(hide->isEnabled());
    QVERIFY(hide->isChecked());
    for (QAction *action : f->window->Toolbar1()->actions())
        if (action != hide && !action->isSeparator())
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    for (const char *menu : {"file", "edit", "view", "inserttags", "tools", "help4"})
        QVERIFY(!f->window->Menu(QString::fromUtf8(menu))->menuAction()->isEnabled());
    QVERIFY(!f->window->Views().TagBar(1)->isEnabled());
    QVERIFY(f->Editor().Locked());

    // Right clicks land on the view: no pop-up menu.
    QTest::mouseClick(View().viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::qWait(20);
    QVERIFY(!f->window->findChild<QMenu *>(QStringLiteral("floatingmenu"))->isVisible());
}

void TstTagHiding::documentKeepsTheRealText()
{
    Documents &docs = f->window->Docs();
    Document &doc = f->window->State().DocumentTable.current();
    // The undo depth before hiding, which typing into the view must not change.
    const int depth = doc.undo.Depth();
    Toggle();

    // Typing into the view changes nothing and takes no undo snapshot.
    QTest::keyClicks(&View(), QStringLiteral("xyz"));
    QTest::keyClick(&View(), Qt::Key_Delete);
    QCOMPARE(View().Text(), kBlanked);
    QCOMPARE(doc.undo.Depth(), depth);

    // Saving the document state reads the editor, not the view, so the stored text, the next undo
    // snapshot and the editor all hold the real page.
    docs.SaveCurrentDocumentState();
    QCOMPARE(doc.doc_text.Text(), kPage);
    docs.PushUndoSnapshot(f->window->State().DocumentTable.current_doc);
    QCOMPARE(doc.undo.Top().text.Text(), kPage);
    QCOMPARE(f->Editor().Text(), kPage);
}

void TstTagHiding::autosaveWritesTheRealText()
{
    const QString path = QStringLiteral("page.htm");
    f->window->State().DocumentTable.current().doc_save_path = path;
    Toggle();

    // Emitting the timer's signal runs the autosave at once, and the file must hold the real page
    // rather than the blanks.
    emit f->window->Timer2().Elapsed();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), kPage);
}

void TstTagHiding::insertionGoesWhereTheViewCaretIs_data()
{
    // Worked numbers: a caret at 19 with centring off ends at 19 + 7 = 26, after "<I></I>", and
    // with centring on at 19 + 3 = 22, between the tags. Three Right presses from 9 reach 12,
    // inside "bold", and the caret then ends at 12 + 7 = 19.
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("centerCaret");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("caretAfter");
    // kPage: "<HTML>\n<B>bold</B> and <A ..."; position 19 is just before "and".
    // clang-format off
    QTest::newRow("clicked, caret after the insertion") << true << 0 << 19 << 26;
    QTest::newRow("clicked, caret between the tags") << true << 1 << 19 << 22;
    QTest::newRow("moved with the arrow keys") << false << 0 << 12 << 19;
    // clang-format on
}

// A tool window inserts while tags are hidden: the text goes where the user put the view's caret,
// the view shows it blanked, and showing the tags keeps the caret where the insertion left it.
void TstTagHiding::insertionGoesWhereTheViewCaretIs()
{
    QFETCH(bool, click);
    QFETCH(int, centerCaret);
    QFETCH(int, at);
    QFETCH(int, caretAfter);
    // Set before hiding so that the insertion below uses it.
    f->window->State().options_record.center_caret = std::int16_t(centerCaret);
    Toggle();
    RichTextBox &view = View();
    if (click) {
        // CaretPoint gives the pixel position of a text position in the view, so this click puts
        // the caret at that position.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CaretPoint(view, at));
    } else {
        // Each Right press moves the view's caret one character on from the 9 set in init, even
        // though the view is locked.
        for (int i = 9; i < at; ++i)
            QTest::keyClick(&view, Qt::Key_Right);
    }
    QCOMPARE(view.SelStart(), at);

    InsertRequest(f->Ctx(), {QStringLiteral("<I>"), QStringLiteral("</I>")});
    QCOMPARE(f->Editor().Text(), QString(kPage).insert(at, QStringLiteral("<I></I>")));
    // The view is refreshed after the insertion, so it is polled; the seven characters of
    // "<I></I>" appear there as seven blanks.
    QTRY_COMPARE(view.Text(), QString(kBlanked).insert(at, QString(7, u' ')));
    QCOMPARE(view.SelStart(), caretAfter);

    Toggle();
    QCOMPARE(f->Editor().SelStart(), caretAfter);
    QCOMPARE(f->window->State().DocumentTable.current().doc_caret, caretAfter);
}

void TstTagHiding::insertionNeverSplitsAHiddenTag_data()
{
    // Worked example: caret 10 is 1 from the start of "<b>" at 9 and 2 from its end at 12, so it
    // moves to 9. Caret 18 is 2 from both edges of "</b>", 16 and 20, and the tie sends it to 16.
    // A selection that covers only part of one tag becomes a caret at that tag's start, while a
    // selection covering a whole tag is kept.
    QTest::addColumn<int>("anchor"); // the view's selection, from anchor to caret
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("replace"); // InsertTagText, which replaces the selection
    QTest::addColumn<QString>("text");
    // "<p>alpha <b>bold</b>": "<b>" is [9, 12), "</b>" is [16, 20). A caret goes to the tag's
    // nearer edge, to its start on a tie.
    // clang-format off
    QTest::newRow("caret at the start edge stays") << 9 << 9 << false << "<p>alpha <I></I><b>bold</b>";
    QTest::newRow("caret after <: to the start") << 10 << 10 << false << "<p>alpha <I></I><b>bold</b>";
    QTest::newRow("caret before >: to the end") << 11 << 11 << false << "<p>alpha <b><I></I>bold</b>";
    QTest::newRow("caret at the end edge stays") << 12 << 12 << false << "<p>alpha <b><I></I>bold</b>";
    QTest::newRow("caret after </: to the start") << 17 << 17 << false << "<p>alpha <b>bold<I></I></b>";
    QTest::newRow("caret in the middle: a tie goes to the start") << 18 << 18 << false << "<p>alpha <b>bold<I></I></b>";
    QTest::newRow("caret before the last >: to the end") << 19 << 19 << false << "<p>alpha <b>bold</b><I></I>";
    QTest::newRow("selection ending after <") << 3 << 10 << false << "<p><I>alpha </I><b>bold</b>";
    QTest::newRow("selection ending before >") << 3 << 11 << false << "<p><I>alpha <b></I>bold</b>";
    QTest::newRow("selection starting after <") << 14 << 10 << false << "<p>alpha <I><b>bo</I>ld</b>";
    QTest::newRow("selection starting before >") << 11 << 14 << false << "<p>alpha <b><I>bo</I>ld</b>";
    QTest::newRow("both ends inside two tags") << 11 << 18 << false << "<p>alpha <b><I>bold</I></b>";
    QTest::newRow("part of one tag: a caret at its start") << 10 << 12 << false << "<p>alpha <I></I><b>bold</b>";
    QTest::newRow("part of one tag, replaced: the tag stays") << 17 << 19 << true << "<p>alpha <b>bold<I></I></b>";
    QTest::newRow("a whole tag stays selected") << 9 << 12 << false << "<p>alpha <I><b></I>bold</b>";
    // clang-format on
}

// "<BR>" put in the second blank of a hidden "<b>" gave "<<BR>b>": every insertion while tags are
// hidden moves a selection end that is inside a tag to the tag's edge first.
void TstTagHiding::insertionNeverSplitsAHiddenTag()
{
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(bool, replace);
    QFETCH(QString, text);
    f->Editor().SetText(QStringLiteral("<p>alpha <b>bold</b>"));
    Toggle();
    View().Select(anchor, caret);
    // The editor follows the view's selection as given, with its start at the lower end; the ends
    // are moved to tag edges only when the insertion runs.
    QCOMPARE(f->Editor().SelStart(), std::min(anchor, caret));
    // Pair wraps the selection and Text replaces it. In both cases the ends are moved first, so a
    // replacement does not remove part of a tag.
    InsertRequest(f->Ctx(),
                  {QStringLiteral("<I>"), QStringLiteral("</I>"), replace ? Insertion::Text : Insertion::Pair});
    Toggle();
    QCOMPARE(f->Editor().Text(), text);
}

void TstTagHiding::manyTags()
{
    QString page;
    // 6000 lines of "<B>d</B>\n", nine characters each, give 12000 tags in 54000 characters. The
    // view must blank every one of them while keeping the length, and showing the tags again must
    // restore the rich text exactly.
    for (int i = 0; i < 6000; ++i)
        page += QStringLiteral("<B>%1</B>\n").arg(i % 10);
    f->Editor().SetText(page);
    const RichText before = f->Editor().TextRTF();
    Toggle();
    QVERIFY(!View().Text().contains(u'<'));
    QCOMPARE(View().Text().size(), page.size());
    Toggle();
    QCOMPARE(f->Editor().TextRTF(), before);
}

QV_REGISTER_TEST(TstTagHiding)
#include "tst_taghiding.moc"
