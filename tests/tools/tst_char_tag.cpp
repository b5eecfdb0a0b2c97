#include "app/mainviews.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "markup/entities.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "tools/char_tag.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace
{
const QString kWindow = QStringLiteral("char_tag");
} // namespace

class TestCharTag : public QObject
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

    void everyEntityHasOneButton();
    void layout();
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
    char_tag &Open()
    {
        f->window->MenuItem(QStringLiteral("insert_char"))->trigger();
        char_tag *w = f->window->Windows().Loaded<char_tag>(kWindow);
        Q_ASSERT(w);
        return *w;
    }
    std::unique_ptr<MainFixture> f;
};

void TestCharTag::everyEntityHasOneButton()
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

void TestCharTag::layout()
{
    char_tag &w = Open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Special Characters"));
    QCOMPARE(w.parentWidget(), f->window.get());
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.size(), QSize(TwipsToPixels(9585), TwipsToPixels(1020)));
    QCOMPARE(w.TabStrip1->geometry(), TwipsRect(0, 60, 9555, 915));
    QCOMPARE(w.TabStrip1->count(), 4);
    const QStringList tabs = {"Special 1", "Special 2", "Uppercase", "Lowercase"};
    const std::array<const char *, 4> panelNames = {"Picture1", "Picture4", "Picture2", "Picture3"};
    for (int tab = 1; tab <= char_tag::kTabs; ++tab) {
        QCOMPARE(w.TabStrip1->tabText(tab - 1), tabs[tab - 1]);
        QWidget *panel = w.Panels()[tab - 1];
        QCOMPARE(panel->objectName(), QString::fromUtf8(panelNames[tab - 1]));
        QCOMPARE(panel->geometry(), TwipsRect(60, 480, 9435, 435));
        int position = 0;
        for (const CharButtonRow &row : CharButtonRows(tab)) {
            QPushButton *button = w.Command(row.command);
            QVERIFY(button);
            QCOMPARE(button->objectName(), QStringLiteral("Command%1").arg(row.command));
            QCOMPARE(button->parentWidget(), panel);
            QCOMPARE(button->geometry(), TwipsRect(360 * position++, 0, 375, 375));
            QCOMPARE(button->font().pointSizeF(), row.largeFont ? 13.5 : 12.0);
        }
    }
    QVERIFY(!w.Command(88));
    QCOMPARE(w.findChildren<QPushButton *>().size(), 91);
}

void TestCharTag::buttons_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("entity");

    QTest::newRow("first of Special 1") << 1 << QStringLiteral("\u00A2") << "&cent;";
    QTest::newRow("soft hyphen shows empty, still inserts") << 10 << QString() << "&shy;";
    QTest::newRow("macron by its old name") << 12 << QStringLiteral("\u00AF") << "&hibar;";
    QTest::newRow("capital AE with small e") << 33 << QStringLiteral("\u00C6") << "&Aelig;";
    QTest::newRow("capital eth in capitals") << 43 << QStringLiteral("\u00D0") << "&ETH;";
    QTest::newRow("small thorn") << 86 << QStringLiteral("\u00FE") << "&thorn;";
    QTest::newRow("less than") << 89 << "<"
                               << "&lt;";
    QTest::newRow("ampersand shows once") << 91 << "&&"
                                          << "&amp;";
    QTest::newRow("pound last of Special 2, blank before") << 92 << QStringLiteral(" \u00A3") << "&pound;";
    QTest::newRow("last of Uppercase") << 55 << QStringLiteral("\u00DD") << "&Yacute;";
    QTest::newRow("small i diaeresis, blank after") << 73 << QStringLiteral("\u00EF ") << "&iuml;";
    QTest::newRow("last of Lowercase") << 87 << QStringLiteral("\u00FF") << "&yuml;";
}

void TestCharTag::buttons()
{
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(QString, entity);
    char_tag &w = Open();
    QPushButton *button = w.Command(command);
    QCOMPARE(button->text(), caption);
    f->Editor().SetText(QStringLiteral("ab"));
    f->Editor().SetSelStart(1);
    button->click();
    QCOMPARE(f->Editor().Text(), QLatin1Char('a') + entity + QLatin1Char('b'));
    QCOMPARE(f->Editor().SelStart(), 1 + entity.size());
    QCOMPARE(f->Ctx().state.tag_open_text, entity);
    QCOMPARE(f->Ctx().state.tag_close_text, QString());
}

void TestCharTag::selectionStaysAfterTheEntity()
{
    char_tag &w = Open();
    RichTextBox &editor = f->Editor();
    editor.SetText(QStringLiteral("say Hello"));
    editor.SetSelStart(4);
    editor.SetSelLength(5);
    w.Command(28)->click(); // Á
    QCOMPARE(editor.Text(), QStringLiteral("say &Aacute;Hello"));
    const OptionsRecord &o = f->Ctx().state.options_record;
    QCOMPARE(editor.ColorAt(4), o.tag_color);
    QCOMPARE(editor.ColorAt(12), o.text_color);
    // Undo takes the click back in one step.
    f->window->Docs().UndoFromMenu();
    QCOMPARE(editor.Text(), QStringLiteral("say Hello"));
}

void TestCharTag::insertionOptions_data()
{
    QTest::addColumn<int>("lowercase");
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<QString>("expected");

    // An entity names its character: lowering it would turn the capital into a small letter.
    QTest::newRow("lower-case option keeps the entity") << 1 << 0 << "&Agrave;Hi";
    QTest::newRow("line breaks after entity and selection") << 0 << 1 << "&Agrave;\n\nHi\n";
}

void TestCharTag::insertionOptions()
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

void TestCharTag::focusAfterClick_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("editorFocused");

    QTest::newRow("a grave keeps it") << 58 << false;
    QTest::newRow("a acute keeps it") << 59 << false;
    QTest::newRow("a circumflex keeps it") << 60 << false;
    QTest::newRow("a tilde gives it back") << 61 << true;
    QTest::newRow("special character gives it back") << 1 << true;
}

void TestCharTag::focusAfterClick()
{
    QFETCH(int, command);
    QFETCH(bool, editorFocused);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    char_tag &w = Open();
    w.TabStrip1->setCurrentIndex(command == 1 ? 0 : 3);
    w.activateWindow();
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

void TestCharTag::tabsBringTheirPanel_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("panel");

    QTest::newRow("Special 1") << 1 << "Picture1";
    QTest::newRow("Special 2") << 2 << "Picture4";
    QTest::newRow("Uppercase") << 3 << "Picture2";
    QTest::newRow("Lowercase") << 4 << "Picture3";
}

void TestCharTag::tabsBringTheirPanel()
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

void TestCharTag::reopenedWindowStartsOnFirstTab()
{
    char_tag &w = Open();
    QCOMPARE(w.PanelInFront(), w.Picture1);
    w.TabStrip1->setCurrentIndex(2);
    QCOMPARE(w.PanelInFront(), w.Picture2);
    w.close();
    QTRY_VERIFY(!f->window->Windows().Loaded(kWindow));
    char_tag &again = Open();
    QCOMPARE(again.PanelInFront(), again.Picture1);
    QCOMPARE(again.TabStrip1->currentIndex(), 0);
    QVERIFY(again.isVisible());
}

void TestCharTag::menuAndToolbarShowOneModelessWindow()
{
    QAction *item = f->window->MenuItem(QStringLiteral("insert_char"));
    QVERIFY(item->isEnabled());
    item->trigger();
    char_tag *first = f->window->Windows().Loaded<char_tag>(kWindow);
    QVERIFY(first && first->isVisible());
    QVERIFY(!first->isModal());

    QAction *button = nullptr;
    for (QAction *a : f->window->Views().TagBar(7)->actions())
        if (a->toolTip() == QStringLiteral("Character entities") || a->text() == QStringLiteral("Character entities"))
            button = a;
    QVERIFY(button && button->isEnabled());
    button->trigger();
    QCOMPARE(f->window->Windows().Loaded<char_tag>(kWindow), first);
    QVERIFY(f->runner.shown.isEmpty());

    // Esc leaves the palette open.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(first->isVisible());
}

QV_REGISTER_TEST(TestCharTag)
#include "tst_char_tag.moc"
