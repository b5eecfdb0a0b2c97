/*
 * Tests the character-entity window char_tag on a fresh started main window for each function. It
 * covers each button's caption and the entity it writes into the editor, where the caret and the
 * colours end up, the insertion options, which clicks give the focus back to the editor, which
 * panel each tab brings forward, and that the menu item and the toolbar button share one modeless
 * window. Each test opens the window through the insert_char menu item.
 */
#include "app/mainviews.h"
#include "markup/entities.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/char_tag.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace
{
// One row for buttons(): the command number, the caption the button must show, and the entity it
// must write. The strings are UTF-8, so captions such as "¢" arrive as their own characters.
void ButtonRow(const char *name, int command, const char *caption, const char *entity)
{
    // clang-format off
    QTest::newRow(name) << command << QString::fromUtf8(caption) << QString::fromUtf8(entity);
    // clang-format on
}
} // namespace

class TstCharTag : public WindowTestBase
{
    Q_OBJECT

private slots:
    void everyEntityHasOneButton();
    void buttons_data();
    void buttons();
    void selectionStaysAfterTheEntity();
    void insertionOptions_data();
    void insertionOptions();
    void focusAfterClick_data();
    void focusAfterClick();
    void tabsBringTheirPanel_data();
    void tabsBringTheirPanel();
    void reopenedWindowStartsOnFirstTab();
    void menuAndToolbarShowOneModelessWindow();

private:
    // The window is modeless, so the menu item loads and shows it at once; no modal handler is
    // queued.
    char_tag &Open()
    {
        f->window->MenuItem(QStringLiteral("insert_char"))->trigger();
        char_tag *w = f->Loaded<char_tag>();
        Q_ASSERT(w);
        return *w;
    }
};

// Counts the buttons of every tab. The set of entity rows (compared by address) and the set of
// commands must both reach the button count, so no two buttons share an entity or a command. Tabs
// 0 and 5 give no rows.
void TstCharTag::everyEntityHasOneButton()
{
    QSet<const EntityRow *> used;
    QSet<int> commands;
    int buttons = 0;
    for (int tab = 1; tab <= char_tag::kTabs; ++tab)
        for (const CharButtonRow &row : CharButtonRows(tab)) {
            ++buttons;
            used.insert(&EntityOf(row));
            commands.insert(row.command);
        }
    QCOMPARE(buttons, 91);
    QCOMPARE(used.size(), 91);
    QCOMPARE(commands.size(), 91);
    QVERIFY(!commands.contains(88));
    QCOMPARE(CharButtonRows(0).size(), 0u);
    QCOMPARE(CharButtonRows(5).size(), 0u);
}

void TstCharTag::buttons_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("entity");

    ButtonRow("first of Special 1", 1, "¢", "&cent;");
    // The caption draws a visible hyphen in place of the soft hyphen, while the text written is
    // still &shy;.
    ButtonRow("soft hyphen shows a hyphen in its place", 10, "\u2010", "&shy;");
    ButtonRow("macron by its old name", 12, "¯", "&hibar;");
    ButtonRow("capital AE with small e", 33, "Æ", "&Aelig;");
    ButtonRow("capital eth in capitals", 43, "Ð", "&ETH;");
    ButtonRow("small thorn", 86, "þ", "&thorn;");
    ButtonRow("less than", 89, "<", "&lt;");
    // A button caption shows "&&" as a single ampersand, so the caption text holds both.
    ButtonRow("ampersand shows once", 91, "&&", "&amp;");
    // The leading blank here and the trailing blank in the next row are part of the captions, and
    // the comparison is exact.
    ButtonRow("pound last of Special 2, blank before", 92, " £", "&pound;");
    ButtonRow("last of Uppercase", 55, "Ý", "&Yacute;");
    ButtonRow("small i diaeresis, blank after", 73, "ï ", "&iuml;");
    ButtonRow("last of Lowercase", 87, "ÿ", "&yuml;");
}

void TstCharTag::buttons()
{
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(QString, entity);
    char_tag &w = Open();
    QPushButton *button = w.Command(command);
    QCOMPARE(button->text(), caption);
    // Every character of the caption is drawn by the button's face.
    const QFontMetrics metrics(button->font());
    // A caption of "&&" checks '&' twice, which is harmless.
    for (const QChar c : caption)
        QVERIFY2(metrics.inFont(c), qPrintable(caption));
    f->Editor().SetText(QStringLiteral("ab"));
    // With the caret between a and b, "&lt;" lands at position 1 and moves the caret to 1 + 4 = 5.
    // The close text stays empty because an entity has no closing part.
    f->Editor().SetSelStart(1);
    button->click();
    QCOMPARE(f->Editor().Text(), QLatin1Char('a') + entity + QLatin1Char('b'));
    QCOMPARE(f->Editor().SelStart(), 1 + entity.size());
    QCOMPARE(f->Ctx().state.tag_open_text, entity);
    QCOMPARE(f->Ctx().state.tag_close_text, QString());
}

// The entity goes in front of the selected "Hello" and leaves it in place. Position 4 is the
// entity's '&', which is coloured as a tag. Position 12 is 4 + 8, the length of "&Aacute;", which
// is 'H', coloured as text.
void TstCharTag::selectionStaysAfterTheEntity()
{
    char_tag &w = Open();
    RichTextBox &editor = f->Editor();
    editor.SetText(QStringLiteral("say Hello"));
    editor.SetSelStart(4);
    editor.SetSelLength(5);
    w.Command(28)->click(); // Á
    QCOMPARE(editor.Text(), QStringLiteral("say &Aacute;Hello"));
    const OptionsRecord &o = f->Ctx().state.options_record;
    QCOMPARE_COLOR(editor.ColorAt(4), o.tag_color);
    QCOMPARE_COLOR(editor.ColorAt(12), o.text_color);
    // Undo takes the click back in one step.
    f->window->Docs().UndoFromMenu();
    QCOMPARE(editor.Text(), QStringLiteral("say Hello"));
}

void TstCharTag::insertionOptions_data()
{
    QTest::addColumn<int>("lowercase");
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<QString>("expected");

    // An entity names its character: lowering it would turn the capital into a small letter.
    // clang-format off
    QTest::newRow("lower-case option keeps the entity") << 1 << 0 << "&Agrave;Hi";
    QTest::newRow("line breaks after entity and selection") << 0 << 1 << "&Agrave;\n\nHi\n";
    // clang-format on
}

// Both options are written into the shared state before the window opens. With "Hi" selected,
// command 27 writes &Agrave; in front of it.
void TstCharTag::insertionOptions()
{
    QFETCH(int, lowercase);
    QFETCH(int, lineBreaks);
    QFETCH(QString, expected);
    OptionsRecord &o = f->Ctx().state.options_record;
    o.lowercase_tags = lowercase;
    o.add_line_breaks = lineBreaks;
    char_tag &w = Open();
    f->Editor().SetText(QStringLiteral("Hi"));
    f->Editor().SetSelLength(2);
    w.Command(27)->click();
    QCOMPARE(f->Editor().Text(), expected);
}

void TstCharTag::focusAfterClick_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("editorFocused");

    // clang-format off
    QTest::newRow("a grave keeps it") << 58 << false;
    QTest::newRow("a acute keeps it") << 59 << false;
    QTest::newRow("a circumflex keeps it") << 60 << false;
    QTest::newRow("a tilde gives it back") << 61 << true;
    QTest::newRow("special character gives it back") << 1 << true;
    // clang-format on
}

// The main window must be shown and active so that the focus can really move between windows.
// Command 1 is on tab index 0 and the others are on index 3, so the clicked button is on the tab
// in front.
void TstCharTag::focusAfterClick()
{
    QFETCH(int, command);
    QFETCH(bool, editorFocused);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    char_tag &w = Open();
    w.TabStrip1->setCurrentIndex(command == 1 ? 0 : 3);
    w.activateWindow();
    // Activation arrives as an event, so it is polled for rather than compared at once.
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QPushButton *button = w.Command(command);
    QTest::mouseClick(button, Qt::LeftButton);
    if (editorFocused) {
        QTRY_VERIFY(f->Editor().hasFocus());
    } else {
        // Window activation arrives as an event: let a pending one through before looking.
        QApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(QApplication::focusWidget(), button);
        QVERIFY(!f->Editor().hasFocus());
    }
}

void TstCharTag::tabsBringTheirPanel_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("panel");

    // clang-format off
    QTest::newRow("Special 1") << 1 << "Picture1";
    QTest::newRow("Special 2") << 2 << "Picture4";
    QTest::newRow("Uppercase") << 3 << "Picture2";
    QTest::newRow("Lowercase") << 4 << "Picture3";
    // clang-format on
}

// Tabs are numbered from 1 and the index from 0. The first index is never the target: tab 1 starts
// on index 3, and tab 4 starts on 0, so every row changes the tab. The panel names are not in tab
// order, since Special 2 brings Picture4.
void TstCharTag::tabsBringTheirPanel()
{
    QFETCH(int, tab);
    QFETCH(QString, panel);
    char_tag &w = Open();
    w.TabStrip1->setCurrentIndex(3 - (tab - 1)); // start from another tab
    w.TabStrip1->setCurrentIndex(tab - 1);
    QCOMPARE(w.PanelInFront()->objectName(), panel);
    for (QWidget *p : w.Panels())
        QCOMPARE(p->isVisible(), p == w.PanelInFront());
}

// Index 2 is Uppercase and brings Picture2. Closing unloads the window later, hence the polling;
// Open then makes a new instance, which must start on the first tab.
void TstCharTag::reopenedWindowStartsOnFirstTab()
{
    char_tag &w = Open();
    QCOMPARE(w.PanelInFront(), w.Picture1);
    w.TabStrip1->setCurrentIndex(2);
    QCOMPARE(w.PanelInFront(), w.Picture2);
    w.close();
    QTRY_VERIFY(!f->Loaded<char_tag>());
    char_tag &again = Open();
    QCOMPARE(again.PanelInFront(), again.Picture1);
    QCOMPARE(again.TabStrip1->currentIndex(), 0);
    QVERIFY(again.isVisible());
}

// The toolbar button is found on TagBar(7) by its tooltip or its text. Triggering it must return
// the instance the menu opened, and nothing may pass through the modal runner. Esc hides the
// window at once and unloads it afterwards.
void TstCharTag::menuAndToolbarShowOneModelessWindow()
{
    QAction *item = f->window->MenuItem(QStringLiteral("insert_char"));
    QVERIFY(item->isEnabled());
    item->trigger();
    char_tag *first = f->Loaded<char_tag>();
    QVERIFY(first && first->isVisible());
    QVERIFY(!first->isModal());

    QAction *button = nullptr;
    for (QAction *a : f->window->Views().TagBar(7)->actions())
        if (a->toolTip() == QStringLiteral("Character entities") || a->text() == QStringLiteral("Character entities"))
            button = a;
    QVERIFY(button && button->isEnabled());
    button->trigger();
    QCOMPARE(f->Loaded<char_tag>(), first);
    QVERIFY(f->runner.shown.isEmpty());

    // Esc closes it, as the close box does.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    QTRY_VERIFY(!f->Loaded<char_tag>());
}

// Registers the class, so the folder's test program runs it in a fresh temporary directory.
QV_REGISTER_TEST(TstCharTag)
#include "tst_char_tag.moc"
