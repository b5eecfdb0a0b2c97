// The seven tag toolbars on the real main window: option-dependent buttons, where the bars and the
// Tags menu differ, every button's action resolved, the focus after a click and the credit button.
#include "app/mainviews.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/tagbars.h"
#include "markup/tagsmenutable.h"
#include "platform/windowregistry.h"
#include "support/bytes.h"
#include "support/colorcompare.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace
{

// Finds an action anywhere under the main window by object name. Bar buttons are named after their
// bar and their position in it, such as "Toolbar3_1", and findChild gives null when no action has
// the name.
QAction *Action(MainFixture &f, const QString &name)
{
    return f.window->findChild<QAction *>(name);
}

// Runs a button or menu item on an empty document and gives what it inserted.
QString Inserted(MainFixture &f, QAction *action)
{
    // Clearing the text first makes the whole text afterwards exactly what the action inserted. An
    // action that only opens a window leaves it empty.
    f.Editor().SetText(QString());
    action->trigger();
    return f.Editor().Text();
}

} // namespace

class TstTagBars : public QObject
{
    Q_OBJECT

private slots:
    void optionButtons_data()
    {
        // Each row sets four options and triggers one button. center_element -1 gives CENTER while
        // 0 or any other value gives a centred DIV, and add_line_breaks 1 adds the line breaks
        // shown in the ordered list row.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("paragraphEnd");
        QTest::addColumn<QString>("listItemEnd");
        QTest::addColumn<int>("centerElement");
        QTest::addColumn<int>("lineBreaks");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("New Paragraph with the paragraph end") << "Toolbar3_1" << "</P>" << "" << 0 << 0 << "<P></P>";
        // The list item end is set here to show that only the paragraph end option changes what
        // the paragraph button inserts.
        QTest::newRow("New Paragraph without it") << "Toolbar3_1" << "" << "</LI>" << 0 << 0 << "<P>";
        QTest::newRow("List item with the list item end") << "Toolbar8_9" << "" << "</LI>" << 0 << 0 << "<LI></LI>";
        QTest::newRow("List item without it, as the menu's") << "Toolbar8_9" << "</P>" << "" << 0 << 0 << "<LI>";
        QTest::newRow("centring on: CENTER") << "Toolbar3_11" << "" << "" << -1 << 0 << "<CENTER></CENTER>";
        QTest::newRow("centring off: a centred division") << "Toolbar3_11"
                                                          << ""
                                                          << "" << 0 << 0 << "<DIV ALIGN=center></DIV>";
        QTest::newRow("any other centring value: a centred division") << "Toolbar3_11"
                                                                      << ""
                                                                      << "" << 1 << 0 << "<DIV ALIGN=center></DIV>";
        QTest::newRow("Ordered list with line breaks: four after OL, two after /OL")
            << "Toolbar8_3"
            << ""
            << "" << 0 << 1 << "<OL>\n\n\n\n</OL>\n\n";
        // clang-format on
    }
    void optionButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, paragraphEnd);
        QFETCH(QString, listItemEnd);
        QFETCH(int, centerElement);
        QFETCH(int, lineBreaks);
        QFETCH(QString, text);
        MainFixture f;
        f.Start();
        // The options are changed after Start and before the trigger, so the buttons read them
        // when clicked, not when built.
        OptionsRecord &options = f.window->State().options_record;
        options.paragraph_end_tag = paragraphEnd;
        options.list_item_end_tag = listItemEnd;
        options.center_element = std::int16_t(centerElement);
        options.add_line_breaks = std::int16_t(lineBreaks);
        QCOMPARE(Inserted(f, Action(f, button)), text);
    }

    void paragraphWithCentredCaret()
    {
        MainFixture f;
        f.Start();
        OptionsRecord &options = f.window->State().options_record;
        options.paragraph_end_tag = QStringLiteral("</P>");
        // With center_caret 1 the caret lands between the pair, after "<P>" at 3, rather than
        // after "</P>".
        options.center_caret = 1;
        QCOMPARE(Inserted(f, Action(f, QStringLiteral("Toolbar3_1"))), QStringLiteral("<P></P>"));
        QCOMPARE(f.Editor().SelStart(), 3);
    }

    // Where a bar and the Tags menu insert different things for one element. A bar button that
    // opens a window not built yet is disabled.
    void barsDifferFromMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("barInserts"); // or the window it opens, in brackets
        QTest::addColumn<QString>("menuInserts");
        // clang-format off
        QTest::newRow("new paragraph") << "Toolbar3_1" << "insert_newpara" << "<P></P>" << "<P>";
        QTest::newRow("list item") << "Toolbar8_9" << "insert_listitem" << "<LI></LI>" << "<LI>";
        QTest::newRow("centred division") << "Toolbar3_11"
                                          << "insert_divcenter"
                                          << "<CENTER></CENTER>"
                                          << "<DIV ALIGN=center></DIV>";
        QTest::newRow("horizontal rule") << "Toolbar3_3" << "insert_hr" << "[frmHorizontalRule]" << "<HR>";
        QTest::newRow("comment") << "Toolbar3_14" << "insert_comment" << "[frmComment]" << "<!---->";
        QTest::newRow("form container") << "Toolbar7_1" << "insert_form" << "[form_tag]" << "<FORM>\n\n</FORM>\n";
        QTest::newRow("text area") << "Toolbar7_11"
                                   << "insert_textarea"
                                   << "[form_text_area]"
                                   << "<TEXTAREA></TEXTAREA>";
        // The menu item inserts only the attribute text, while the button opens its window.
        QTest::newRow("number of columns") << "Toolbar6_16" << "insert_tablecols" << "[tablecols_tag]" << "COLS=";
        QTest::newRow("table container") << "Toolbar6_3"
                                         << "insert_table"
                                         << "<TABLE>\n\n</TABLE>\n"
                                         << "<TABLE>\n\n</TABLE>\n\n";
        QTest::newRow("directory list") << "Toolbar8_5" << "insert_dir" << "<DIR>\n\n</DIR>\n" << "<DL>\n\n</DL>\n";
        QTest::newRow("definition list") << "Toolbar8_11" << "insert_dl" << "<DL>\n\n</DL>\n" << "<DFN>\n\n</DFN>\n";
        QTest::newRow("heading 6 right-aligned, which the menu has not") << "Toolbar4_20"
                                                                         << "insert_h6"
                                                                         << "<H6 ALIGN=right></H6>"
                                                                         << "<H6></H6>";
        // clang-format on
    }
    void barsDifferFromMenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, barInserts);
        QFETCH(QString, menuInserts);
        MainFixture f;
        f.Start();
        // These options match the bar values in the first rows. With the paragraph and list item
        // end tags set and center_element at -1, the bar buttons insert their pairs and CENTER,
        // while the menu items still give "<P>", "<LI>" and the DIV.
        OptionsRecord &options = f.window->State().options_record;
        options.paragraph_end_tag = QStringLiteral("</P>");
        options.list_item_end_tag = QStringLiteral("</LI>");
        options.center_element = -1;
        // The menu item is checked first, on the same document and options that the button then
        // sees.
        QCOMPARE(Inserted(f, Action(f, item)), menuInserts);
        QAction *bar = Action(f, button);
        if (!barInserts.startsWith(u'[')) {
            QCOMPARE(Inserted(f, bar), barInserts);
            return;
        }
        // Strips the brackets, so "[frmComment]" becomes "frmComment".
        const QString window = barInserts.mid(1, barInserts.size() - 2);
        // A button whose window is not registered must be disabled, and the row ends there.
        QCOMPARE(bar->isEnabled(), f.window->Windows().IsRegistered(window));
        if (!bar->isEnabled())
            return;
        // The runner calls this when the modal window is shown; hiding the window and returning 0
        // lets the trigger finish.
        f.runner.On(window, [](FormWindow &w) {
            w.Hide();
            return 0;
        });
        bar->trigger();
        QCOMPARE(f.runner.shown, QStringList{window});
    }

    // Every button of every bar: a menu reference leads to an item that inserts or opens a window;
    // a button that opens a window is enabled exactly while the window is registered and opens it;
    // every other button inserts something with one undo level.
    void everyButtonResolves()
    {
        MainFixture f;
        f.Start();
        f.messages.Answer(MsgAnswer::No); // the credit button's question
        int barIndex = 0;
        for (const TagBarTable &table : TagBarTables()) {
            // Bars are numbered from 1 in table order, so the first table is matched against
            // TagBar(1).
            QToolBar *bar = f.window->Views().TagBar(++barIndex);
            QCOMPARE(bar->objectName(), QString::fromUtf8(table.name));
            // The count includes separator and gap rows because they occupy the bar's action list
            // too, although none of them has an action under its button name.
            QCOMPARE(bar->actions().size(), qsizetype(table.buttons.size()));
            int position = 0;
            for (const TagBarButton &row : table.buttons) {
                ++position;
                // Positions count from 1 and include separators and gaps, so a separator's
                // position is skipped in the names and never reused.
                const QString name = QStringLiteral("%1_%2").arg(QString::fromUtf8(table.name)).arg(position);
                // A row that refers to a menu item is resolved to that item's kind and text, while
                // the raw row still decides separators, gaps and idle buttons.
                const TagBarButton button = ResolveTagBarButton(row);
                QAction *action = Action(f, name);
                if (row.kind == TagBarKind::Separator || row.kind == TagBarKind::Gap) {
                    QVERIFY2(!action, qPrintable(name));
                    continue;
                }
                QVERIFY2(action, qPrintable(name));
                QCOMPARE(action->toolTip(), QString::fromUtf8(row.tooltip));
                QVERIFY2(!action->icon().isNull(), qPrintable(name));
                // Idle buttons are checked only for their tooltip and icon.
                if (row.kind == TagBarKind::Idle)
                    continue;
                // A button that still resolves to Idle refers to a menu item that does not exist.
                QVERIFY2(button.kind != TagBarKind::Idle, qPrintable(name + QStringLiteral(" names no menu item")));
                const QString window = QString::fromUtf8(button.text);
                // For buttons that open a window, the resolved text is the window's name.
                if (button.kind == TagBarKind::ShowModal || button.kind == TagBarKind::ShowModeless) {
                    QVERIFY2(!window.isEmpty(), qPrintable(name));
                    QCOMPARE(action->isEnabled(), f.window->Windows().IsRegistered(window));
                    if (!action->isEnabled())
                        continue;
                    // Cleared so that only the window shown by this trigger is counted.
                    f.runner.shown.clear();
                    // Only a modal window goes through the runner, and it is hidden at once so the
                    // trigger returns. A modeless window is just loaded, and that is checked
                    // instead.
                    if (button.kind == TagBarKind::ShowModal)
                        f.runner.On(window, [](FormWindow &w) {
                            w.Hide();
                            return 0;
                        });
                    action->trigger();
                    if (button.kind == TagBarKind::ShowModal)
                        QCOMPARE(f.runner.shown, QStringList{window});
                    else
                        QVERIFY2(f.window->Windows().Loaded(window), qPrintable(name));
                    continue;
                }
                QVERIFY2(action->isEnabled(), qPrintable(name));
                // Every inserting button must add one undo level: from depth 3 the stack goes to
                // 4, but a stack already at kLevels stays at kLevels, which the qMin below covers.
                const int depth = f.window->State().DocumentTable.current().undo.Depth();
                QVERIFY2(!Inserted(f, action).isEmpty(), qPrintable(name));
                QCOMPARE(f.window->State().DocumentTable.current().undo.Depth(),
                         qMin(depth + 1, SnapshotStack::kLevels));
            }
        }
        // Proves that the queued No was used, so the credit button did ask its question somewhere
        // in the loop.
        QVERIFY(f.messages.AllAnswered());
    }

    void focusAfterClick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("editorFocused");
        // clang-format off
        QTest::newRow("Font Styles: the editor takes the focus") << "Toolbar5_1" << true;
        QTest::newRow("Miscellaneous: the focus stays") << "Toolbar10_15" << false;
        // clang-format on
    }
    void focusAfterClick()
    {
        QFETCH(QString, button);
        QFETCH(bool, editorFocused);
        MainFixture f;
        f.Start();
        f.window->show();
        // Showing the window and waiting until it is active lets focus changes take effect as they
        // would for a user.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTabBar *tabs = f.window->Views().TabStrip1();
        // The tab strip is given a policy that accepts focus, so it can hold the focus before the
        // click and show whether the button took it away.
        tabs->setFocusPolicy(Qt::StrongFocus);
        tabs->setFocus();
        QTRY_VERIFY(tabs->hasFocus());
        Action(f, button)->trigger();
        QVERIFY(!f.Editor().Text().isEmpty());
        // Focus moves through the event loop, so it is polled. Exactly one of the editor and the
        // tab strip ends up holding it.
        QTRY_COMPARE(f.Editor().hasFocus(), editorFocused);
        QCOMPARE(tabs->hasFocus(), !editorFocused);
    }

    // The credit button, in the temporary working folder with a logo of its own.
    void creditButton_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("copied");
        // clang-format off
        QTest::newRow("Yes with a saved document copies the logo beside it") << MsgAnswer::Yes << true << true;
        QTest::newRow("Yes with an untitled document copies nothing") << MsgAnswer::Yes << false << false;
        QTest::newRow("No copies nothing") << MsgAnswer::No << true << false;
        // clang-format on
    }
    void creditButton()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, copied);
        // Relative paths below resolve inside a temporary working folder. The logo written there
        // is the file the button copies from, and "site" is the saved document's folder.
        TempCwd cwd;
        const QByteArray logo("GIF89a logo bytes");
        WriteBytes(QStringLiteral("anivex.gif"), logo);
        QVERIFY(QDir().mkpath(QStringLiteral("site")));
        MainFixture f;
        f.Start();
        // A title and a path make the document count as saved; without them it stays the untitled
        // document from Start.
        if (saved) {
            Document &doc = f.window->State().DocumentTable.current();
            doc.doc_title = QStringLiteral("page.htm");
            doc.doc_path = QDir::current().filePath(QStringLiteral("site/page.htm"));
        }
        f.messages.Answer(answer);
        const QString credit = Inserted(f, Action(f, QStringLiteral("Toolbar10_19")));

        // The question is asked in every row, even for an untitled document where nothing can be
        // copied.
        QCOMPARE(f.messages.boxes.size(), 1);
        const RecordedBox &box = f.messages.boxes.front();
        QCOMPARE(box.text,
                 QStringLiteral("Do you want to copy the Quorvane image file to the current document directory?"));
        QCOMPARE(box.title, QStringLiteral("Copy Image File"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::None);
        // The copy exists exactly when expected and then holds the same bytes, while the source
        // file stays as it was.
        QCOMPARE(QFile::exists(QStringLiteral("site/anivex.gif")), copied);
        if (copied)
            QCOMPARE(ReadBytes(QStringLiteral("site/anivex.gif")), logo);
        QCOMPARE(ReadBytes(QStringLiteral("anivex.gif")), logo);
        // The inserted text is the credit built with "\n" line breaks, which puts exactly two line
        // breaks into it.
        QCOMPARE(credit, LogoCredit(QStringLiteral("\n")));
        QVERIFY(credit.startsWith(QStringLiteral("<CENTER><FONT COLOR=\"#008000\"><B>This page was created using")));
        QVERIFY(credit.endsWith(QStringLiteral("\"><IMG SRC=\"anivex.gif\"></A></CENTER>")));
        QCOMPARE(credit.count(u'\n'), 2);
        // The credit is coloured with the structure colour from its first character on.
        QCOMPARE_COLOR(f.Editor().ColorAt(0), f.window->State().options_record.structure_color);
    }

    void creditGoesInWithoutTheLogo()
    {
        // The logo is missing from the working folder and the document's folder does not exist.
        // Answering Yes still inserts the credit, and only the question box is shown.
        TempCwd cwd;
        MainFixture f;
        f.Start();
        Document &doc = f.window->State().DocumentTable.current();
        doc.doc_title = QStringLiteral("page.htm");
        doc.doc_path = QDir::current().filePath(QStringLiteral("nowhere/page.htm"));
        f.messages.Answer(MsgAnswer::Yes);
        QCOMPARE(Inserted(f, Action(f, QStringLiteral("Toolbar10_19"))), LogoCredit(QStringLiteral("\n")));
        QCOMPARE(f.messages.boxes.size(), 1);
    }

    void shippedLogoIsAnAnimatedGif()
    {
        // The data folder comes from the QV_TEST_DATA environment variable.
        const QByteArray gif = ReadBytes(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/anivex.gif"));
        QVERIFY(gif.startsWith("GIF89a"));
        QVERIFY(gif.contains("NETSCAPE2.0")); // the looping extension of an animation
    }
};

QV_REGISTER_TEST(TstTagBars)
#include "tst_tagbars.moc"
