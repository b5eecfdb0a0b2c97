// The list and table constructors: the texts they build from their settings, and the dialogs in the
// running program (adding and deleting items, refusals, the preview page's life).
#include "elements/list_tag.h"
#include "elements/table_tag.h"
#include "platform/browserview.h"
#include "platform/messageservice.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

using namespace Qt::StringLiterals;

// Each test below either calls a builder function directly with table rows, or uses the fixture f
// to show a dialog, run a handler on it, and then read the editor text and recorded message boxes.
class TstListTable : public WindowTestBase
{
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void tables_data();
    void tables();
    void leadingNumbers_data();
    void leadingNumbers();
    void tablePreviewPage();

    void listDialogAddsInsertsAndDeletes();
    void listDialogNumberingAndBullets();
    void emptyListIsRefused();
    void tableDialogRefusesMissingSize();
    void tablePreviewIsWrittenAndDeleted();
    void tableActivationEmptiesFields();
    void tableLimits_data();
    void tableLimits();
};

// Field names map to attributes. Combo1 gives ALIGN, Combo2 gives CLEAR and Text2 gives MD.
// Attributes always appear in the order ALIGN, CLEAR, COMPACT, WRAP, MD, TYPE, whatever order the
// values arrive in.
void TstListTable::lists_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("numbering");
    QTest::addColumn<QString>("bullet");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("expected");

    // With an empty numbering an ordered list gets no TYPE at all. The first row shows this:
    // "one", "two", "three" become a bare <OL> with three <LI> lines.
    const QStringList three{"one", "two", "three"};
    const FieldValues none;
    // Every field is non-empty here, so each attribute appears in the built tag.
    const FieldValues all{{"Combo1", "center"}, {"Combo2", "all"}, {"Text2", "abc"}};
    // Empty Combo1 and Text2 are dropped rather than written as ALIGN= or MD="". Only CLEAR=left
    // survives from these values.
    const FieldValues someEmpty{{"Combo1", ""}, {"Combo2", "left"}, {"Text2", ""}};
    // clang-format off
    QTest::newRow("ordered, numbering unset") << three << u"ordered"_s << u""_s << u"circle"_s << false << false << none << u"<OL>\n<LI>one\n<LI>two\n<LI>three\n</OL>"_s;
    QTest::newRow("small roman") << QStringList{"x"} << u"ordered"_s << u"i"_s << u"circle"_s << false << false << none << u"<OL TYPE=i>\n<LI>x\n</OL>"_s;
    // An unordered list takes TYPE from the bullet and ignores the numbering "A".
    QTest::newRow("unordered circle") << QStringList{"x"} << u"unordered"_s << u"A"_s << u"circle"_s << false << false << none << u"<UL TYPE=circle>\n<LI>x\n</UL>"_s;
    // Item text is copied as it stands, so the markup in "<B>x</B>" reaches the output unchanged.
    QTest::newRow("all attributes in order") << QStringList{"<B>x</B>"} << u"unordered"_s << u""_s << u"disc"_s << true << true << all << u"<UL ALIGN=center CLEAR=all COMPACT WRAP MD=\"abc\" TYPE=disc>\n<LI><B>x</B>\n</UL>"_s;
    // An ordered list takes TYPE from the numbering and ignores the bullet "circle".
    QTest::newRow("empty fields left out") << QStringList{"x"} << u"ordered"_s << u"A"_s << u"circle"_s << false << true << someEmpty << u"<OL CLEAR=left WRAP TYPE=A>\n<LI>x\n</OL>"_s;
    // clang-format on
}

void TstListTable::lists()
{
    QFETCH(QStringList, items);
    QFETCH(QString, kind);
    QFETCH(QString, numbering);
    QFETCH(QString, bullet);
    QFETCH(bool, compact);
    QFETCH(bool, wrap);
    QFETCH(FieldValues, values);
    QFETCH(QString, expected);
    // ListSettings takes its values in the order kind, numbering, bullet, compact, wrap. The "\n"
    // argument is the line break placed after the opening tag and after each item.
    const ListSettings settings{kind, numbering, bullet, compact, wrap};
    QCOMPARE(BuildList(items, settings, values, QStringLiteral("\n")), expected);
}

// Text1 is rows and Text2 is columns. Text3 to Text5 are CELLPADDING, CELLSPACING and BORDER.
// Combo1 to Combo5 are WIDTH, ALIGN, UNITS, RULES and FRAMES. Combo6 is written as ALIGN on every
// <TR> rather than on <TABLE>.
void TstListTable::tables_data()
{
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<bool>("noFlow");
    QTest::addColumn<QString>("expected");

    // Each cell sits on its own line, indented four spaces, and is empty in the inserted table.
    const QString cell = QStringLiteral("\n    <TD></TD>");
    const QString row3 = "<TR>" + cell + cell + cell + "\n</TR>\n";
    const QString row1 = "<TR>" + cell + "\n</TR>\n";
    const FieldValues all{{"Text1", "1"},     {"Text2", "1"},     {"Text3", "2"},      {"Text4", "3"},
                          {"Text5", "4"},     {"Combo1", "50%"},  {"Combo2", "right"}, {"Combo3", "en"},
                          {"Combo4", "rows"}, {"Combo5", "void"}, {"Combo6", "char"}};
    // clang-format off
    QTest::newRow("two by three, border 1") << FieldValues{{"Text1", "2"}, {"Text2", "3"}, {"Text5", "1"}} << false << false << "<TABLE COLS=3 BORDER=1>\n" + row3 + row3 + "</TABLE>";
    // Rows "2x" still count as 2, because only the leading digits are read.
    QTest::newRow("rows 2x") << FieldValues{{"Text1", "2x"}, {"Text2", "1"}} << false << false << "<TABLE COLS=1>\n" + row1 + row1 + "</TABLE>";
    // COLS copies the columns text as typed. A non-numeric value like "x" yields zero cells per
    // row, while the one row is still written.
    QTest::newRow("columns not a number: rows without cells") << FieldValues{{"Text1", "1"}, {"Text2", "x"}} << false << false << u"<TABLE COLS=x>\n<TR>\n</TR>\n</TABLE>"_s;
    // Rows "abc" read as 0, so the table is only its opening and closing tags.
    QTest::newRow("rows not a number: no rows") << FieldValues{{"Text1", "abc"}, {"Text2", "4"}} << false << false << u"<TABLE COLS=4>\n</TABLE>"_s;
    QTest::newRow("nowrap only") << FieldValues{{"Text1", "x"}, {"Text2", "1"}} << true << false << u"<TABLE COLS=1 NOWRAP>\n</TABLE>"_s;
    QTest::newRow("noflow only") << FieldValues{{"Text1", "x"}, {"Text2", "1"}} << false << true << u"<TABLE COLS=1 NOFLOW>\n</TABLE>"_s;
    // NOWRAP and NOFLOW always come last on <TABLE>, after FRAMES.
    QTest::newRow("every attribute in order, row alignment") << all << true << true << u"<TABLE COLS=1 CELLPADDING=2 CELLSPACING=3 BORDER=4 WIDTH=50% ALIGN=right UNITS=en RULES=rows FRAMES=void NOWRAP NOFLOW>\n<TR ALIGN=char>"_s + cell + "\n</TR>\n</TABLE>";
    // clang-format on
}

void TstListTable::tables()
{
    QFETCH(FieldValues, values);
    QFETCH(bool, noWrap);
    QFETCH(bool, noFlow);
    QFETCH(QString, expected);
    QCOMPARE(BuildTableTag(values, noWrap, noFlow, QStringLiteral("\n")), expected);
}

// LeadingNumber reads the digits at the start of a text. The given column is what TableSizeGiven
// answers when that text fills one size field.
void TstListTable::leadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("given"); // as the rows field, with columns "1"
    // clang-format off
    QTest::newRow("plain") << u"12"_s << 12 << true;
    QTest::newRow("trailing letters") << u"2x"_s << 2 << true;
    // Both "" and "0" count as not given.
    QTest::newRow("empty") << u""_s << 0 << false;
    QTest::newRow("zero") << u"0"_s << 0 << false;
    // "00" and "x2" both read as 0 yet count as given. So the given check looks at the text
    // itself, not at its number.
    QTest::newRow("double zero is given") << u"00"_s << 0 << true;
    QTest::newRow("letters") << u"x2"_s << 0 << true;
    QTest::newRow("leading zeros") << u"0007"_s << 7 << true;
    // Digits beyond the int range clamp to the largest int, here 2147483647, rather than wrapping
    // around.
    QTest::newRow("too large for an int: the largest") << u"99999999999"_s << std::numeric_limits<int>::max() << true;
    // clang-format on
}

void TstListTable::leadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, given);
    QCOMPARE(LeadingNumber(text), number);
    // Each size field is tried in turn with the other fixed at "1", so that field alone decides
    // the answer.
    QCOMPARE(TableSizeGiven({{"Text1", text}, {"Text2", "1"}}), given);
    QCOMPARE(TableSizeGiven({{"Text1", "1"}, {"Text2", text}}), given);
}

// The preview page puts the same filler text before and after the table. Its cells read "cell"
// instead of staying empty, so the layout shows in the browser.
void TstListTable::tablePreviewPage()
{
    const QString filler = QStringLiteral("surrounding text surrounding text surrounding text surrounding text");
    QCOMPARE(BuildTablePreview({{"Text1", "1"}, {"Text2", "2"}}, false, false, QStringLiteral("\n")),
             filler + "<TABLE COLS=2>\n<TR>\n    <TD>cell</TD>\n    <TD>cell</TD>\n</TR>\n</TABLE>" + filler);
}

// Command1 adds Text1's item, Command2 deletes the selected item, Command3 cancels, Command4
// inserts the list into the editor, and Command6 empties the list.
void TstListTable::listDialogAddsInsertsAndDeletes()
{
    f->SetDocument(QString());
    f->Show<list_tag>([](list_tag &w) {
        for (const char *item : {"a", "b", "c"}) {
            w.Text1->setText(QString::fromLatin1(item));
            w.Command1->click();
        }
        // Each add empties Text1, so after the loop this click finds no text.
        w.Command1->click(); // an empty field adds nothing
        QCOMPARE(w.Items(), (QStringList{"a", "b", "c"}));
        // A new item takes the selected entry's place, and the selection goes.
        w.List1->setCurrentRow(1);
        w.Text1->setText(QStringLiteral("new"));
        w.Command1->click();
        QCOMPARE(w.Items(), (QStringList{"a", "new", "b", "c"}));
        QVERIFY(w.List1->selectedItems().isEmpty());
        QVERIFY(w.Text1->text().isEmpty());
        // Row 0 is no longer selected after the insert cleared the selection, so the delete has no
        // target.
        w.Command2->click(); // nothing selected: nothing deleted
        QCOMPARE(w.List1->count(), 4);
        w.List1->setCurrentRow(0);
        w.Command2->click();
        QCOMPARE(w.Items(), (QStringList{"new", "b", "c"}));
        w.Command3->click(); // Cancel hides and keeps the items
    });
    // Cancel inserted nothing, yet the next showing still holds the three items.
    QVERIFY(f->Editor().Text().isEmpty());
    f->Show<list_tag>([](list_tag &w) {
        QCOMPARE(w.Items(), (QStringList{"new", "b", "c"}));
        w.Command4->click();
    });
    // No option was touched, so the default settings give a plain ordered list with no TYPE.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<OL>\n<LI>new\n<LI>b\n<LI>c\n</OL>"));
    f->Show<list_tag>([](list_tag &w) {
        // Command6 clears every item at once. Cancel then leaves the editor as it was.
        w.Command6->click();
        QCOMPARE(w.List1->count(), 0);
        w.Command3->click();
    });
}

// Option1 and Option2 choose ordered or unordered. Each choice enables only its own frame: Frame1
// holds the numbering options, Frame2 the bullet options.
void TstListTable::listDialogNumberingAndBullets()
{
    f->Show<list_tag>([](list_tag &w) {
        // Ordered at first: numbering on, bullets off, numbering unset though "Large Letters" shows.
        QVERIFY(w.Option1->isChecked() && w.Option6->isChecked() && w.Option3->isChecked());
        QVERIFY(w.Frame1->isEnabled() && w.Option9->isEnabled());
        QVERIFY(!w.Frame2->isEnabled() && !w.Option4->isEnabled());
        // Until a numbering option is clicked, numbering stays empty even though one appears
        // checked.
        QCOMPARE(w.Settings().numbering, QString());
        w.Option9->click();
        QCOMPARE(w.Settings().numbering, QStringLiteral("i"));
        w.Option2->click();
        QCOMPARE(w.Settings().kind, QStringLiteral("unordered"));
        QVERIFY(!w.Frame1->isEnabled() && !w.Option6->isEnabled());
        QVERIFY(w.Frame2->isEnabled() && w.Option5->isEnabled());
        // The bullet reads "circle" as soon as the list turns unordered, before any bullet option
        // is clicked.
        QCOMPARE(w.Settings().bullet, QStringLiteral("circle"));
        w.Option4->click();
        QCOMPARE(w.Settings().bullet, QStringLiteral("square"));
        // Check1 adds COMPACT to the inserted tag.
        w.Check1->setChecked(true);
        w.Text1->setText(QStringLiteral("x"));
        w.Command1->click();
        w.Command4->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<UL COMPACT TYPE=square>\n<LI>x\n</UL>"));
}

// One Ok answer is queued for the single error box that OK on an empty list raises.
void TstListTable::emptyListIsRefused()
{
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<list_tag>([](list_tag &w) {
        w.Command4->click();
        // After the refusal the dialog is still up, so Cancel is needed to leave it.
        QVERIFY(w.isVisible() || !w.isHidden());
        w.Command3->click();
    });
    QCOMPARE(f->messages.boxes, (QList<RecordedBox>{{QStringLiteral("Your list has no items!"), MsgButtons::Ok,
                                                     MsgIcon::None, QStringLiteral("Error")}}));
    QVERIFY(f->Editor().Text().isEmpty());
}

// Two answers are queued, one for the refused OK and one for the refused preview.
void TstListTable::tableDialogRefusesMissingSize()
{
    f->messages.Answer(MsgAnswer::Ok);
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<table_tag>([](table_tag &w) {
        // Rows "0" count as missing, as in the given check above, even though columns hold "3".
        w.Text1->setText(QStringLiteral("0"));
        w.Text2->setText(QStringLiteral("3"));
        w.Command1->click();
        w.Command3->click(); // the preview makes the same check
        // A refused preview writes no page, so no path is recorded.
        QVERIFY(w.PreviewPage().isEmpty());
        w.Command2->click();
    });
    const RecordedBox missing{QStringLiteral("You need to enter values for the table rows and table columns."),
                              MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Incomplete Entry")};
    QCOMPARE(f->messages.boxes, (QList<RecordedBox>{missing, missing}));
    QVERIFY(f->Editor().Text().isEmpty());
}

// The preview page is qv_media_temp.htm in the current folder. Its path is kept both by the dialog
// and in the shared state.
void TstListTable::tablePreviewIsWrittenAndDeleted()
{
    const QString page = QDir::current().absoluteFilePath(QStringLiteral("qv_media_temp.htm"));
    f->Show<table_tag>([&](table_tag &w) {
        w.Text1->setText(QStringLiteral("1"));
        w.Text2->setText(QStringLiteral("1"));
        w.Command3->click();
        QCOMPARE(w.PreviewPage(), page);
        QCOMPARE(f->Ctx().state.media_preview_path, page);
        QVERIFY(ReadBytes(page).contains("<TD>cell</TD>"));
        QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
        // OK deletes the page and inserts the table with empty cells, not the preview's "cell"
        // text.
        w.Command1->click();
    });
    QVERIFY(!QFile::exists(page));
    QCOMPARE(f->Editor().Text(), QStringLiteral("<TABLE COLS=1>\n<TR>\n    <TD></TD>\n</TR>\n</TABLE>"));

    // Cancel deletes the page too.
    f->Show<table_tag>([&](table_tag &w) {
        w.Text1->setText(QStringLiteral("1"));
        w.Text2->setText(QStringLiteral("1"));
        w.Command3->click();
        QVERIFY(QFile::exists(page));
        w.Command2->click();
    });
    QVERIFY(!QFile::exists(page));
}

// On the next showing, Text3 and Combo1 come back empty while Combo6 and Check1 keep what was set.
void TstListTable::tableActivationEmptiesFields()
{
    f->Show<table_tag>([](table_tag &w) {
        w.Text3->setText(QStringLiteral("5"));
        w.Combo1->setEditText(QStringLiteral("50%"));
        w.Combo6->setEditText(QStringLiteral("center"));
        w.Check1->setChecked(true);
        w.Command2->click();
    });
    f->Show<table_tag>([](table_tag &w) {
        QVERIFY(w.Text3->text().isEmpty());
        QVERIFY(w.Combo1->currentText().isEmpty());
        QCOMPARE(w.Combo6->currentText(), QStringLiteral("center"));
        QVERIFY(w.Check1->isChecked());
        w.Command2->click();
    });
}

// The limits are inclusive: 1000 rows and 100 columns are accepted, 1001 rows or 101 columns are
// refused.
void TstListTable::tableLimits_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("focus"); // the field that gets the focus after the refusal
    // clang-format off
    QTest::newRow("rows at the limit") << u"1000"_s << u"1"_s << true << u""_s;
    QTest::newRow("rows over the limit") << u"1001"_s << u"1"_s << false << u"Text1"_s;
    QTest::newRow("columns at the limit") << u"1"_s << u"100"_s << true << u""_s;
    QTest::newRow("columns over the limit") << u"1"_s << u"101"_s << false << u"Text2"_s;
    // When both sizes are too large, the focus goes to the rows field.
    QTest::newRow("both over the limit") << u"3000"_s << u"3000"_s << false << u"Text1"_s;
    // The clamped int maximum is far over 1000, so this size is refused too.
    QTest::newRow("number too large for an int") << u"99999999999"_s << u"2"_s << false << u"Text1"_s;
    // Only leading digits count, so "1000 rows" by "100x" is exactly at the limit and builds.
    QTest::newRow("limit followed by letters") << u"1000 rows"_s << u"100x"_s << true << u""_s;
    // clang-format on
}

void TstListTable::tableLimits()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(bool, built);
    QFETCH(QString, focus);
    // TableSizeFits is checked directly first, so the dialog's answer can be compared against the
    // same rule.
    QCOMPARE(TableSizeFits({{"Text1", rows}, {"Text2", columns}}), built);
    // Each refusal raises one box: one for the preview and one for OK.
    if (!built) {
        for (int i = 0; i < 2; ++i)
            f->messages.Answer(MsgAnswer::Ok);
    }
    f->Show<table_tag>([&](table_tag &w) {
        w.Text1->setText(rows);
        w.Text2->setText(columns);
        w.Command3->click(); // the preview refuses what OK refuses
        w.Command1->click();
        if (!built) {
            // After a refusal the dialog stays shown and the focus goes to the offending field.
            QVERIFY(f->Loaded<table_tag>()->isVisible());
            QCOMPARE(w.focusWidget()->objectName(), focus);
            QVERIFY(w.PreviewPage().isEmpty());
            w.Command2->click();
        }
    });
    const RecordedBox tooLarge{QStringLiteral("A table can have at most 1000 rows and 100 columns."), MsgButtons::Ok,
                               MsgIcon::Exclamation, QStringLiteral("Invalid Entry")};
    const QList<RecordedBox> boxes = built ? QList<RecordedBox>() : QList<RecordedBox>{tooLarge, tooLarge};
    QCOMPARE(f->messages.boxes, boxes);
    const QString text = f->Editor().Text();
    // "1000 rows" by "100x" gives 1000 <TR> and 1000 × 100 = 100000 empty cells. A refused size
    // inserts none.
    QCOMPARE(text.count(u"<TR>"_s), built ? LeadingNumber(rows) : 0);
    QCOMPARE(text.count(u"<TD></TD>"_s), built ? LeadingNumber(rows) * LeadingNumber(columns) : 0);
}

QV_REGISTER_TEST(TstListTable)
#include "tst_listtable.moc"
