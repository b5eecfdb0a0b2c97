// The clipboard commands, Select All and Help Topics from the menus, the command toolbar and the
// pop-up menu; which items and buttons are enabled.
#include "app/commandtoolbar.h"
#include "app/mainmenus.h"
#include "core/commands.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/windowregistry.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace
{
// Returns the application clipboard as a reference, so the tests can seed it before a command runs
// and read it afterwards.
QClipboard &Clipboard()
{
    return *QGuiApplication::clipboard();
}

// Looks up a menu item, pop-up item or toolbar button by its object name among the window's
// children; findChild gives null when nothing matches, and most tests trigger the result without
// checking it.
QAction *Item(WindowFixture &f, const QString &name)
{
    return f.window->findChild<QAction *>(name);
}

// "abcdef" with [start, start + length) selected.
void Select(WindowFixture &f, int start, int length)
{
    // Replaces the whole text first, so every caller starts from the same six characters whatever
    // an earlier step left; for example, Select(f, 1, 2) selects "bc".
    f.Editor().SetText(QStringLiteral("abcdef"));
    f.Editor().SetSelStart(start);
    f.Editor().SetSelLength(length);
}

} // namespace

// Each slot works through the fixture f that WindowTestBase supplies; a slot with a _data twin
// runs once per row that the twin adds.
class TstEditCommands : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Copy puts "a" on the clipboard, and each Copy Special adds its selection to the end with
    // nothing between: "a", then "c", then "ef" give "acef". The editor text stays unchanged.
    void copySpecialAppends()
    {
        Select(*f, 0, 1);
        Item(*f, QStringLiteral("copy"))->trigger();
        Select(*f, 2, 1);
        Item(*f, QStringLiteral("append"))->trigger();
        Select(*f, 4, 2);
        Item(*f, QStringLiteral("append"))->trigger();
        QCOMPARE(Clipboard().text(), QStringLiteral("acef"));
        QCOMPARE(f->Editor().Text(), QStringLiteral("abcdef"));
    }

    // Menu, pop-up menu and button run the same command.
    void cutAndCopy_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("levels");
        // clang-format off
        QTest::newRow("menu Cut moves the selection") << "cut" << 1 << 2 << "bc" << "adef" << 1;
        QTest::newRow("pop-up Cut") << "floatcut" << 1 << 2 << "bc" << "adef" << 1;
        QTest::newRow("button Cut") << "Toolbar1_12" << 1 << 2 << "bc" << "adef" << 1;
        QTest::newRow("Cut with nothing selected empties the clipboard, text unchanged") << "cut" << 2 << 0 << "" << "abcdef" << 0;
        QTest::newRow("menu Copy") << "copy" << 3 << 3 << "def" << "abcdef" << 0;
        QTest::newRow("pop-up Copy") << "floatcopy" << 0 << 6 << "abcdef" << "abcdef" << 0;
        QTest::newRow("button Copy") << "Toolbar1_13" << 0 << 1 << "a" << "abcdef" << 0;
        // clang-format on
    }
    // Each row gives the item to trigger, the selection, the expected clipboard and text, and how
    // many undo levels the command adds (1 for Cut, 0 for Copy).
    void cutAndCopy()
    {
        QFETCH(QString, item);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(int, levels);
        // Seeds the clipboard so a row can show it was overwritten; with nothing selected, Cut
        // replaces "old" with an empty string.
        Clipboard().setText(QStringLiteral("old"));
        Select(*f, start, length);
        // Undo depth is compared relative to this value rather than to zero, so the check holds
        // whatever levels the fixture's setup already left.
        const int before = f->UndoDepth();
        QVERIFY(Item(*f, item)->isEnabled());
        Item(*f, item)->trigger();
        QCOMPARE(Clipboard().text(), clipboard);
        QCOMPARE(f->Editor().Text(), text);
        QCOMPARE(f->UndoDepth(), before + levels);
        // When a level was added, running the undo command must bring back the original six
        // characters, which shows the cut was recorded as one step.
        if (levels > 0) {
            f->window->Cmds().Run(QStringLiteral("toolbarundo"));
            QCOMPARE(f->Editor().Text(), QStringLiteral("abcdef"));
        }
    }

    // The menu's Paste goes through the insertion options; the button's inserts the text as it
    // stands, in one run. The lower-case option lowers whole pasted tags only: never pasted words
    // outside tags, a "<" that opens no whole tag, nor what is pasted into a script, style or
    // comment of the page.
    void paste_data()
    {
        QTest::addColumn<QString>("item");
        // The caret marker is removed before use. "ab|cd" becomes "abcd" with the caret at 2.
        QTest::addColumn<QString>("document"); // "|" marks the caret
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("lowercase");
        QTest::addColumn<int>("lineBreaks");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("menu Paste, no options") << "paste" << "ab|cd" << "HELLO <B>X</B>" << 0 << 0 << "abHELLO <B>X</B>cd";
        QTest::newRow("menu Paste lower-cases tag names only") << "paste" << "ab|cd" << "HELLO <B CLASS=Big>X</B>" << 1 << 0 << "abHELLO <b class=Big>X</b>cd";
        QTest::newRow("menu Paste keeps a pasted word that looks like an attribute") << "paste" << "ab|cd" << "CHECKED" << 1 << 0 << "abCHECKEDcd";
        QTest::newRow("menu Paste keeps NAME=value text") << "paste" << "ab|cd" << "X=Y" << 1 << 0 << "abX=Ycd";
        // With the line-break option on, the menu's Paste of "P" adds three newlines after it.
        QTest::newRow("menu Paste adds the line breaks") << "paste" << "ab|cd" << "P" << 0 << 1 << "abP\n\n\ncd";
        QTest::newRow("pop-up Paste is the menu's") << "floatpaste" << "ab|cd" << "<B>" << 1 << 0 << "ab<b>cd";
        QTest::newRow("menu Paste into a script keeps the code") << "paste" << "<SCRIPT>\n|</SCRIPT>" << "if (a<Max) alert(Msg);" << 1 << 0 << "<SCRIPT>\nif (a<Max) alert(Msg);</SCRIPT>";
        QTest::newRow("pop-up Paste into a style keeps the code") << "floatpaste" << "<style>|</style>" << "P<B {Color: Red}" << 1 << 0 << "<style>P<B {Color: Red}</style>";
        QTest::newRow("menu Paste after a script lowers tags") << "paste" << "<SCRIPT>a<b</SCRIPT>|" << "<B>" << 1 << 0 << "<SCRIPT>a<b</SCRIPT><b>";
        QTest::newRow("menu Paste into a comment keeps what it pastes") << "paste" << "<!-- |-->" << "if (a<Max) <B>alert(Msg);" << 1 << 0 << "<!-- if (a<Max) <B>alert(Msg);-->";
        QTest::newRow("pop-up Paste after a tag lowers no comparison") << "floatpaste" << "<P>|" << "if (a<Max) alert(Msg);" << 1 << 0 << "<P>if (a<Max) alert(Msg);";
        QTest::newRow("menu Paste lowers whole tags only") << "paste" << "|" << "a<B <I>x</I>" << 1 << 0 << "a<B <i>x</i>";
        // The toolbar Paste ignores both options. The tags keep their case and no breaks are
        // added, even though both are switched on in this row.
        QTest::newRow("button Paste takes no option") << "Toolbar1_14" << "ab|cd" << "<B>HI" << 1 << 1 << "ab<B>HIcd";
        QTest::newRow("CR LF from other programs is one line break") << "Toolbar1_14" << "ab|cd" << "a\r\nb" << 0 << 0 << "aba\nbcd";
        QTest::newRow("a lone CR from other programs is a line break") << "paste" << "ab|cd" << "a\rb" << 0 << 0 << "aba\nbcd";
        // clang-format on
    }
    void paste()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);
        QFETCH(QString, clipboard);
        QFETCH(int, lowercase);
        QFETCH(int, lineBreaks);
        QFETCH(QString, text);
        // The options live in the window's shared state and are read when the command runs, so
        // they have to be set before the trigger.
        OptionsRecord &options = f->window->State().options_record;
        options.lowercase_tags = std::int16_t(lowercase);
        options.add_line_breaks = std::int16_t(lineBreaks);
        options.tag_color = RGB(9, 9, 9);
        options.font_style_color = RGB(200, 0, 0);
        // indexOf finds the marker, remove drops it from the copy, and the caret goes where the
        // marker was; in "|" the caret is 0 in an empty editor.
        const qsizetype caret = document.indexOf(u'|');
        f->Editor().SetText(document.remove(caret, 1));
        f->Editor().SetSelStart(int(caret));
        Clipboard().setText(clipboard);
        const int before = f->UndoDepth();
        Item(*f, item)->trigger();
        QCOMPARE(f->Editor().Text(), text);
        // Every paste route, whatever the options, adds exactly one undo level.
        QCOMPARE(f->UndoDepth(), before + 1);
    }

    // A CR that is no line break is copied as a CR and comes back as one, whichever way the text
    // leaves and enters the editor.
    void strayCrSurvivesCopyAndPaste_data()
    {
        // "keys" means the shortcut is pressed in the editor; any other value names an item to
        // trigger.
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("paste");
        // clang-format off
        QTest::newRow("Ctrl+C, Ctrl+V") << "keys" << "keys";
        QTest::newRow("menu Copy, menu Paste") << "copy" << "paste";
        QTest::newRow("Ctrl+C, button Paste") << "keys" << "Toolbar1_14";
        QTest::newRow("menu Cut, Ctrl+V") << "cut" << "keys";
        QTest::newRow("Copy Special, pop-up Paste") << "append" << "floatpaste";
        // clang-format on
    }
    void strayCrSurvivesCopyAndPaste()
    {
        QFETCH(QString, copy);
        QFETCH(QString, paste);
        // The page holds two lone CRs and one LF, and its whole text is selected before the copy.
        const QString page = QStringLiteral("a\rb\nc\r");
        // Clearing first means the comparison after the copy step can only pass if that step wrote
        // the page.
        Clipboard().clear();
        f->Editor().SetText(page);
        f->Editor().SetSelStart(0);
        f->Editor().SetSelLength(int(page.size()));
        if (copy == u"keys")
            QTest::keyClick(&f->Editor(), Qt::Key_C, Qt::ControlModifier);
        else
            Item(*f, copy)->trigger();
        QCOMPARE(Clipboard().text(), page);
        // Puts the caret at the end so the paste appends. After Cut the editor is empty and Length
        // is 0, which is why the cut row expects one copy of the page instead of two.
        f->Editor().SetSelStart(f->Editor().Length());
        if (paste == u"keys")
            QTest::keyClick(&f->Editor(), Qt::Key_V, Qt::ControlModifier);
        else
            Item(*f, paste)->trigger();
        QCOMPARE(f->Editor().Text(), copy == u"cut" ? page : page + page);
    }

    // Pastes into the fixture's editor through the toolbar and checks colour and caret afterwards.
    void buttonPasteIsOneRun()
    {
        OptionsRecord &options = f->window->State().options_record;
        options.font_style_color = RGB(200, 0, 0);
        options.text_color = RGB(1, 2, 3);
        Clipboard().setText(QStringLiteral("<B>word</B>"));
        Item(*f, QStringLiteral("Toolbar1_14"))->trigger();
        // All 11 characters of "<B>word</B>" must carry the font-style colour and none the text
        // colour, so the tags and the word form one run instead of being coloured as tags and
        // text.
        for (int i = 0; i < 11; ++i)
            QCOMPARE_COLOR(f->Editor().ColorAt(i), RGB(200, 0, 0));
        // The caret ends at 11, the length of the pasted text.
        QCOMPARE(f->Editor().SelStart(), 11);
    }

    void selectAll_data()
    {
        QTest::addColumn<QString>("item");
        // clang-format off
        QTest::newRow("View menu") << "selectall";
        QTest::newRow("pop-up menu") << "floatselectall";
        // clang-format on
    }
    void selectAll()
    {
        QFETCH(QString, item);
        // "one\ntwo" has 7 characters. The caret at 4 is inside it, so the result shows Select All
        // reset the start as well as the length.
        f->Editor().SetText(QStringLiteral("one\ntwo"));
        f->Editor().SetSelStart(4);
        Item(*f, item)->trigger();
        QCOMPARE(f->Editor().SelStart(), 0);
        QCOMPARE(f->Editor().SelLength(), 7);
    }

    void helpTopicsShowsTheReference()
    {
        // The window is shown and must be active before the key clicks and focus changes below,
        // which need a live window.
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        Item(*f, QStringLiteral("helptopics"))->trigger();
        // In this state, -1 means the reference pane is shown and 0 means it is hidden.
        QCOMPARE(f->window->State().reference_pane_shown, -1);
        // Help again keeps the help shown; only the reference toggle hides it.
        Item(*f, QStringLiteral("helptopics"))->trigger();
        QCOMPARE(f->window->State().reference_pane_shown, -1);
        // The reference toggle's check state follows the pane, so running that command next hides
        // it.
        QVERIFY(Item(*f, QStringLiteral("htmlreference"))->isChecked());
        f->window->Cmds().Run(QStringLiteral("htmlreference"));
        QCOMPARE(f->window->State().reference_pane_shown, 0);
        // The help key does the same from the editor.
        f->Editor().setFocus();
        QTest::keyClick(&f->Editor(), Qt::Key_F1);
        QCOMPARE(f->window->State().reference_pane_shown, -1);
    }

    void helpKeyIsOffWhileTheMenusAre()
    {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        // F1 sent to the window shows the pane.
        QTest::keyClick(f->window.get(), Qt::Key_F1);
        QCOMPARE(f->window->State().reference_pane_shown, -1);
        // After the pane is hidden and the internal preview command has run, F1 leaves it at 0.
        f->window->Cmds().Run(QStringLiteral("htmlreference"));
        f->window->Cmds().Run(QStringLiteral("internalpreview"));
        QTest::keyClick(f->window.get(), Qt::Key_F1);
        QCOMPARE(f->window->State().reference_pane_shown, 0);
    }

    // An item or button that opens a window is enabled exactly when the window is registered; one
    // that runs a command, exactly when the command is.
    void enabledExactlyWhenTheirWindowOrCommandExists()
    {
        // For each item, a non-empty window name means the expected state is whether that window
        // is registered; otherwise it is whether the command is registered. A null action fails
        // with the command name as the message.
        auto check = [this](QAction *action, const char *window, const char *command) {
            QVERIFY2(action, command);
            const bool expected = *window ? f->window->Windows().IsRegistered(QString::fromUtf8(window))
                                          : f->window->Cmds().IsRegistered(QString::fromUtf8(command));
            QVERIFY2(action->isEnabled() == expected, qPrintable(action->objectName()));
        };
        for (const MainMenuRow &row : MainMenuRows())
            if (row.kind != MenuRowKind::Separator && QByteArray(row.name) != "undo") // undo follows the stack
                check(f->window->MenuItem(QString::fromUtf8(row.name)), row.window, row.name);
        // The position counts every toolbar row, separators included, so it matches the number in
        // each button's Toolbar1_N name; only Button and Check rows are checked.
        int position = 0;
        for (const CommandToolbarRow &row : CommandToolbarRows()) {
            ++position;
            if (row.kind == ToolbarRowKind::Button || row.kind == ToolbarRowKind::Check)
                check(Item(*f, QStringLiteral("Toolbar1_%1").arg(position)), row.window, row.command);
        }
        // The commands that the items in this file trigger must themselves be registered.
        for (const char *name : {"cut", "copy", "append", "paste", "pastetext", "selectall", "helptopics"})
            QVERIFY2(f->window->Cmds().IsRegistered(QString::fromUtf8(name)), name);
    }
};

// The moc include that follows supplies the Q_OBJECT code for this class, which is declared in
// this source file.
QV_REGISTER_TEST(TstEditCommands)
#include "tst_editcommands.moc"
