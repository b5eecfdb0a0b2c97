/*
 * Checks the Tags menu that BuildTagsMenu builds into a fresh QMenu against a MarkupFixture for
 * each test function. init creates the fixture and the menu before every test, and cleanup
 * releases the menu before the fixture it was built against. Tests walk the menu tree to count
 * items, separators and submenus. They trigger actions by object name and read back the fixture's
 * editor text, colouring, caret, undo depth, window runner and registered windows. Data rows give
 * the exact text each insertion must produce and the colour it must carry.
 */
#include "core/windownames.h"
#include "fixture.h"
#include "markup/tagsmenu.h"
#include "markup/tagsmenutable.h"
#include "support/testregistry.h"

#include <QMenu>
#include <QSet>
#include <QTest>
#include <memory>

namespace
{
using F = MarkupFixture;

// Every item that opens a window, with the window it names.
const QList<std::pair<QString, QString>> kWindowItems = {
    {"insert_image", window_name::image_tag},
    {"insert_hlinks", window_name::hyperlink_tag},
    {"insert_base", window_name::baseurl_tag},
    {"insert_meta", window_name::meta_tag},
    {"insert_docbody", window_name::body_tag},
    {"insert_fontsize", window_name::fontsize_tag},
    {"insert_colorgenerator", window_name::color_tag},
    {"insert_tableconstructor", window_name::table_tag},
    {"insert_colspan", window_name::colspan_tag},
    {"insert_rowspan", window_name::rowspan_tag},
    {"insert_bordersize", window_name::bordersize_tag},
    {"insert_tablewidth", window_name::tablewidth_tag},
    {"insert_cellpadding", window_name::cellpadding_tag},
    {"insert_cellspacing", window_name::cellspacing_tag},
    {"insert_hspace", window_name::hspace_tag},
    {"insert_vspace", window_name::vspace_tag},
    {"insert_textbox", window_name::form_single_line},
    {"insert_password", window_name::form_password},
    {"insert_checkbox", window_name::form_checkbox},
    {"insert_option", window_name::form_option_button},
    {"insert_submit", window_name::form_submit_button},
    {"insert_reset", window_name::form_reset_button},
    {"insert_formmenu", window_name::form_dropdown_list},
    {"insert_listconstructor", window_name::list_tag},
    {"insert_frames", window_name::frame_constructor},
    {"insert_char", window_name::char_tag},
};
// windowItems skips this item when it triggers through the runner, and modelessWindowOpensOnce
// covers it on its own.
const QString kModelessWindow = QString::fromLatin1(window_name::char_tag);

// Walk fills this tally across every level of the menu. A submenu counts once under submenus, and
// its own entries are added on top: a menu with 2 items and one submenu holding 3 items gives
// items 5 and submenus 1.
struct MenuCounts {
    int items = 0, separators = 0, submenus = 0;
    QList<QAction *> actions; // items only, in menu order
};

// Depth-first walk. A submenu action is descended into as soon as it is met, so actions lists
// items in the order a reader meets them from top to bottom. The submenu check comes before the
// separator check, so a submenu action is never counted as an item.
void Walk(QMenu *menu, MenuCounts &counts)
{
    for (QAction *a : menu->actions()) {
        if (a->menu()) {
            ++counts.submenus;
            Walk(a->menu(), counts);
        } else if (a->isSeparator()) {
            ++counts.separators;
        } else {
            ++counts.items;
            counts.actions.append(a);
        }
    }
}
} // namespace

class TstTagsMenu : public QObject
{
    Q_OBJECT

private slots:
    // Building a new fixture and menu for each test keeps triggers and window registrations in one
    // test from affecting the next.
    void init()
    {
        fx = std::make_unique<MarkupFixture>();
        tags = std::make_unique<QMenu>(QStringLiteral("Tags"));
        tags->setObjectName(QStringLiteral("inserttags"));
        BuildTagsMenu(tags.get(), fx->ctx);
    }
    // The menu is released first, while the fixture it was built against still exists.
    void cleanup()
    {
        tags.reset();
        fx.reset();
    }

    void structure();
    void windowItems();
    void modelessWindowOpensOnce();
    void insertions_data();
    void insertions();
    void dateAndTime_data();
    void dateAndTime();

private:
    // findChild searches recursively, so this finds actions inside submenus too. It returns
    // nullptr when nothing carries the name, and callers dereference the result directly, so every
    // name they use must exist.
    QAction *Action(const QString &name) const { return tags->findChild<QAction *>(name); }

    std::unique_ptr<MarkupFixture> fx;
    std::unique_ptr<QMenu> tags;
};

void TstTagsMenu::structure()
{
    MenuCounts counts;
    Walk(tags.get(), counts);
    // These totals cover nested levels as Walk tallies them, not just the top menu.
    QCOMPARE(counts.items, 107);
    QCOMPARE(counts.separators, 14);
    QCOMPARE(counts.submenus, 12);

    QStringList top;
    // Separators carry empty text, so comparing against exactly seven captions also shows that no
    // separator sits at the top level.
    for (QAction *a : tags->actions())
        top << a->text();
    QCOMPARE(top, QStringList({"Document Structure", "Headings", "Font Styles", "Table Elelments", "Form Elements",
                               "Lists", "Miscellaneous"}));
    // The caption is compared character for character, so the menu must keep exactly this text.
    QCOMPARE(tags->findChild<QMenu *>(QStringLiteral("tabletags"))->title(), QStringLiteral("Table Elelments"));

    // Nested submenus hold the rows that follow them.
    const QMenu *div = tags->findChild<QMenu *>(QStringLiteral("insert_div"));
    // The div submenu holds the rows placed after it in the menu table, and insert_divjustify must
    // be its last row.
    QCOMPARE(div->actions().size(), 4);
    QCOMPARE(div->actions().last()->objectName(), QStringLiteral("insert_divjustify"));
    // The action's QObject parent is the docstruc submenu, so the item was created inside that
    // submenu rather than on the top menu.
    QCOMPARE(Action(QStringLiteral("insert_comment"))->parent(), tags->findChild<QMenu *>(QStringLiteral("docstruc")));
    const QMenu *numbers = tags->findChild<QMenu *>(QStringLiteral("insert_numbertype"));
    QCOMPARE(numbers->actions().size(), 4);
    QCOMPARE(Action(QStringLiteral("insert_list_i"))->text(), QStringLiteral("Upercase Roman Numerals"));
    QCOMPARE(tags->findChild<QMenu *>(QStringLiteral("liststags"))->actions().last()->objectName(),
             QStringLiteral("insert_compact"));

    // Every entry is named uniquely; no caption carries an access key, no item a shortcut or a check.
    QSet<QString> names;
    // findChildren recurses, so the list holds every action in every submenu, plus each submenu's
    // own menuAction. The top menu's own menuAction is skipped because it is not an entry of the
    // menu.
    const auto all = tags->findChildren<QAction *>();
    for (QAction *a : all) {
        if (a == tags->menuAction())
            continue;
        QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
        names.insert(a->objectName());
        QVERIFY2(!a->text().contains(u'&'), qPrintable(a->objectName()));
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(!a->isCheckable());
    }
    // The total is 107 + 14 + 12 = 133. QSet drops repeats, so any duplicated object name would
    // leave the set smaller than this total.
    QCOMPARE(names.size(), 107 + 14 + 12);
    // Separators carry names too, so they can be looked up like items.
    QVERIFY(Action(QStringLiteral("documentdash2"))->isSeparator());
}

// Window items are disabled until their window is registered and then open it by name.
void TstTagsMenu::windowItems()
{
    // Holds only the item names, so the lookup below can tell window items from all other items.
    QSet<QString> windowItems;
    for (const auto &[item, window] : kWindowItems)
        windowItems.insert(item);
    MenuCounts counts;
    Walk(tags.get(), counts);
    // Before any window is registered, exactly the window items are disabled and every other item
    // is enabled.
    for (QAction *a : counts.actions)
        QCOMPARE(a->isEnabled(), !windowItems.contains(a->objectName()));

    // Windows are registered one at a time, so each item's enabled state is checked just after its
    // own window appears. Each item is then triggered with a runner handler that returns 0, and
    // the runner must record that window as the last one shown.
    for (const auto &[item, window] : kWindowItems) {
        fx->windows.Register(window, [] { return new FormWindow; });
        QVERIFY2(Action(item)->isEnabled(), qPrintable(item));
        if (window == kModelessWindow)
            continue;
        fx->runner.On(window, [](FormWindow &) { return 0; });
        Action(item)->trigger();
        QCOMPARE(fx->runner.shown.last(), window);
    }
    // Every queued handler must have been used. A result of 0 from each window must leave the
    // editor empty.
    QVERIFY(fx->runner.AllRun());
    QCOMPARE(fx->editor.Text(), QString());
}

void TstTagsMenu::modelessWindowOpensOnce()
{
    // created counts factory calls. Two triggers must build the window once, leave it visible, and
    // never go through the runner.
    int created = 0;
    fx->windows.Register(kModelessWindow, [&created] {
        ++created;
        return new FormWindow;
    });
    Action(QStringLiteral("insert_char"))->trigger();
    Action(QStringLiteral("insert_char"))->trigger();
    QCOMPARE(created, 1);
    QVERIFY(fx->windows.Loaded(kModelessWindow)->isVisible());
    QVERIFY(fx->runner.shown.isEmpty());
}

void TstTagsMenu::insertions_data()
{
    // colour is the colour FirstMismatch checks across the whole inserted range.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<VbColor>("colour");

    // clang-format off
    QTest::newRow("paragraph has no closing tag") << "insert_newpara" << "<P>" << F::kStructure;
    QTest::newRow("attribute alone") << "insert_alignright" << "ALIGN=right" << F::kTag;
    QTest::newRow("nested submenu") << "insert_divjustify" << "<DIV ALIGN=justify></DIV>" << F::kStructure;
    QTest::newRow("comment") << "insert_comment" << "<!---->" << F::kComment;
    QTest::newRow("heading 4") << "insert_h4" << "<H4></H4>" << F::kStructure;
    QTest::newRow("heading 6") << "insert_h6" << "<H6></H6>" << F::kStructure;
    // The table row expects two line breaks after the closing tag, so the caret lands two lines
    // below it.
    QTest::newRow("table keeps two line breaks after its end") << "insert_table"
                                                               << "<TABLE>\n\n</TABLE>\n\n"
                                                               << F::kTable;
    QTest::newRow("directory list inserts DL") << "insert_dir" << "<DL>\n\n</DL>\n" << F::kList;
    QTest::newRow("definition list inserts DFN") << "insert_dl" << "<DFN>\n\n</DFN>\n" << F::kTag;
    QTest::newRow("form field") << "insert_textarea" << "<TEXTAREA></TEXTAREA>" << F::kStructure;
    QTest::newRow("numbering type") << "insert_list_a" << "TYPE=A" << F::kTag;
    // The credit text has the download URL constant formatted into its anchor.
    QTest::newRow("credit line") << "insert_credit"
                                 << QStringLiteral("This page was created using the <A HREF=\"%1\">Quorvane Pro HTML "
                                                   "Editor.</A>")
                                        .arg(QLatin1String(kCreditDownloadUrl))
                                 << F::kTag;
    // clang-format on
}

// Menu insertions go through the insertion service: one run, one undo level, caret at the end.
void TstTagsMenu::insertions()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    QFETCH(VbColor, colour);
    // The depth is read before the trigger, so exactly one trigger must add exactly one undo
    // level.
    const int depth = fx->UndoDepth();

    Action(item)->trigger();

    QCOMPARE(fx->editor.Text(), expected);
    // -1 means every character from 0 to the end of the insertion carries the row's colour.
    QCOMPARE(fx->FirstMismatch(0, int(expected.size()), colour, true), -1);
    // The caret sits just after the insertion. For the "<P>" row that is position 3.
    QCOMPARE(fx->editor.SelStart(), int(expected.size()));
    QCOMPARE(fx->UndoDepth(), depth + 1);
}

void TstTagsMenu::dateAndTime_data()
{
    // Dates are month-day-year with zero padding, and times are 24-hour with seconds. For example,
    // 1 March 1998 at 7:05:09 gives "03-01-1998" and "07:05:09".
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // clang-format off
    QTest::newRow("morning, one-digit fields") << QDateTime(QDate(1998, 3, 1), QTime(7, 5, 9)) << "03-01-1998"
                                               << "07:05:09";
    QTest::newRow("afternoon in 24 hours") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)) << "12-31-2024"
                                           << "23:59:58";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 10), QTime(0, 0, 0)) << "01-10-2000" << "00:00:00";
    // clang-format on
}

void TstTagsMenu::dateAndTime()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // Fixing the fixture clock makes the inserted date and time predictable.
    fx->clock.Set(now);

    Action(QStringLiteral("insert_date"))->trigger();
    QCOMPARE(fx->editor.Text(), date);
    // The time is inserted at the caret left after the date, with no separator between them. The
    // combined 18 characters in the first row must all carry the tag colour.
    Action(QStringLiteral("insert_time"))->trigger();
    QCOMPARE(fx->editor.Text(), date + time);
    QCOMPARE(fx->FirstMismatch(0, int(date.size() + time.size()), F::kTag, true), -1);
}

// Registers the test class with the shared runner. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QV_REGISTER_TEST(TstTagsMenu)
#include "tst_tagsmenu.moc"
