// The list and table constructors: the texts they build from their settings, and the dialogs in the
// running program (adding and deleting items, refusals, the preview page's life).
#include "dialogfixture.h"
#include "elements/list_tag.h"
#include "elements/table_tag.h"
#include "platform/browserview.h"
#include "platform/messageservice.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

class TestListTable : public QObject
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
};

void TestListTable::lists_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("numbering");
    QTest::addColumn<QString>("bullet");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("expected");

    const QStringList three{"one", "two", "three"};
    QTest::newRow("ordered, numbering unset")
        << three << "ordered"
        << ""
        << "circle" << false << false << FieldValues() << "<OL>\n<LI>one\n<LI>two\n<LI>three\n</OL>";
    QTest::newRow("small roman") << QStringList{"x"} << "ordered"
                                 << "i"
                                 << "circle" << false << false << FieldValues() << "<OL TYPE=i>\n<LI>x\n</OL>";
    QTest::newRow("unordered circle") << QStringList{"x"} << "unordered"
                                      << "A"
                                      << "circle" << false << false << FieldValues()
                                      << "<UL TYPE=circle>\n<LI>x\n</UL>";
    QTest::newRow("all attributes in order")
        << QStringList{"<B>x</B>"} << "unordered"
        << ""
        << "disc" << true << true << FieldValues{{"Combo1", "center"}, {"Combo2", "all"}, {"Text2", "abc"}}
        << "<UL ALIGN=center CLEAR=all COMPACT WRAP MD=\"abc\" TYPE=disc>\n<LI><B>x</B>\n</UL>";
    QTest::newRow("empty fields left out")
        << QStringList{"x"} << "ordered"
        << "A"
        << "circle" << false << true << FieldValues{{"Combo1", ""}, {"Combo2", "left"}, {"Text2", ""}}
        << "<OL CLEAR=left WRAP TYPE=A>\n<LI>x\n</OL>";
}

void TestListTable::lists()
{
    QFETCH(QStringList, items);
    QFETCH(QString, kind);
    QFETCH(QString, numbering);
    QFETCH(QString, bullet);
    QFETCH(bool, compact);
    QFETCH(bool, wrap);
    QFETCH(FieldValues, values);
    QFETCH(QString, expected);
    const ListSettings settings{kind, numbering, bullet, compact, wrap};
    QCOMPARE(BuildList(items, settings, values, QStringLiteral("\n")), expected);
}

void TestListTable::tables_data()
{
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<bool>("noFlow");
    QTest::addColumn<QString>("expected");

    const QString cell = QStringLiteral("\n    <TD></TD>");
    const QString row3 = "<TR>" + cell + cell + cell + "\n</TR>\n";
    QTest::newRow("two by three, border 1") << FieldValues{{"Text1", "2"}, {"Text2", "3"}, {"Text5", "1"}} << false
                                            << false << "<TABLE COLS=3 BORDER=1>\n" + row3 + row3 + "</TABLE>";
    QTest::newRow("rows 2x") << FieldValues{{"Text1", "2x"}, {"Text2", "1"}} << false << false
                             << "<TABLE COLS=1>\n<TR>" + cell + "\n</TR>\n<TR>" + cell + "\n</TR>\n</TABLE>";
    QTest::newRow("columns not a number: rows without cells")
        << FieldValues{{"Text1", "1"}, {"Text2", "x"}} << false << false << "<TABLE COLS=x>\n<TR>\n</TR>\n</TABLE>";
    QTest::newRow("rows not a number: no rows")
        << FieldValues{{"Text1", "abc"}, {"Text2", "4"}} << false << false << "<TABLE COLS=4>\n</TABLE>";
    QTest::newRow("nowrap only") << FieldValues{{"Text1", "x"}, {"Text2", "1"}} << true << false
                                 << "<TABLE COLS=1 NOWRAP>\n</TABLE>";
    QTest::newRow("noflow only") << FieldValues{{"Text1", "x"}, {"Text2", "1"}} << false << true
                                 << "<TABLE COLS=1 NOFLOW>\n</TABLE>";
    QTest::newRow("every attribute in order, row alignment")
        << FieldValues{{"Text1", "1"},     {"Text2", "1"},     {"Text3", "2"},      {"Text4", "3"},
                       {"Text5", "4"},     {"Combo1", "50%"},  {"Combo2", "right"}, {"Combo3", "en"},
                       {"Combo4", "rows"}, {"Combo5", "void"}, {"Combo6", "char"}}
        << true << true
        << "<TABLE COLS=1 CELLPADDING=2 CELLSPACING=3 BORDER=4 WIDTH=50% ALIGN=right UNITS=en RULES=rows "
           "FRAMES=void NOWRAP NOFLOW>\n<TR ALIGN=char>" +
               cell + "\n</TR>\n</TABLE>";
}

void TestListTable::tables()
{
    QFETCH(FieldValues, values);
    QFETCH(bool, noWrap);
    QFETCH(bool, noFlow);
    QFETCH(QString, expected);
    QCOMPARE(BuildTableTag(values, noWrap, noFlow, QStringLiteral("\n")), expected);
}

void TestListTable::leadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("given"); // as the rows field, with columns "1"
    QTest::newRow("plain") << "12" << 12 << true;
    QTest::newRow("trailing letters") << "2x" << 2 << true;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("zero") << "0" << 0 << false;
    QTest::newRow("double zero is given") << "00" << 0 << true;
    QTest::newRow("letters") << "x2" << 0 << true;
    QTest::newRow("too large") << "99999999999" << 0 << true;
}

void TestListTable::leadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, given);
    QCOMPARE(LeadingNumber(text), number);
    QCOMPARE(TableSizeGiven({{"Text1", text}, {"Text2", "1"}}), given);
    QCOMPARE(TableSizeGiven({{"Text1", "1"}, {"Text2", text}}), given);
}

void TestListTable::tablePreviewPage()
{
    const QString filler = QStringLiteral("surrounding text surrounding text surrounding text surrounding text");
    QCOMPARE(BuildTablePreview({{"Text1", "1"}, {"Text2", "2"}}, false, false, QStringLiteral("\n")),
             filler + "<TABLE COLS=2>\n<TR>\n    <TD>cell</TD>\n    <TD>cell</TD>\n</TR>\n</TABLE>" + filler);
}

void TestListTable::listDialogAddsInsertsAndDeletes()
{
    DialogFixture f;
    f.SetDocument(QString());
    f.Show<list_tag>("list_tag", [](list_tag &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("List Constructor"));
        for (const char *item : {"a", "b", "c"}) {
            w.Text1->setText(QString::fromLatin1(item));
            w.Command1->click();
        }
        w.Command1->click(); // an empty field adds nothing
        QCOMPARE(w.Items(), (QStringList{"a", "b", "c"}));
        // A new item takes the selected entry's place, and the selection goes.
        w.List1->setCurrentRow(1);
        w.Text1->setText(QStringLiteral("new"));
        w.Command1->click();
        QCOMPARE(w.Items(), (QStringList{"a", "new", "b", "c"}));
        QVERIFY(w.List1->selectedItems().isEmpty());
        QVERIFY(w.Text1->text().isEmpty());
        w.Command2->click(); // nothing selected: nothing deleted
        QCOMPARE(w.List1->count(), 4);
        w.List1->setCurrentRow(0);
        w.Command2->click();
        QCOMPARE(w.Items(), (QStringList{"new", "b", "c"}));
        w.Command3->click(); // Cancel hides and keeps the items
    });
    QVERIFY(f.Editor().Text().isEmpty());
    f.Show<list_tag>("list_tag", [](list_tag &w) {
        QCOMPARE(w.Items(), (QStringList{"new", "b", "c"}));
        w.Command4->click();
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("<OL>\n<LI>new\n<LI>b\n<LI>c\n</OL>"));
    f.Show<list_tag>("list_tag", [](list_tag &w) {
        w.Command6->click();
        QCOMPARE(w.List1->count(), 0);
        w.Command3->click();
    });
}

void TestListTable::listDialogNumberingAndBullets()
{
    DialogFixture f;
    f.Show<list_tag>("list_tag", [](list_tag &w) {
        // Ordered at first: numbering on, bullets off, numbering unset though "Large Letters" shows.
        QVERIFY(w.Option1->isChecked() && w.Option6->isChecked() && w.Option3->isChecked());
        QVERIFY(w.Frame1->isEnabled() && w.Option9->isEnabled());
        QVERIFY(!w.Frame2->isEnabled() && !w.Option4->isEnabled());
        QCOMPARE(w.Settings().numbering, QString());
        w.Option9->click();
        QCOMPARE(w.Settings().numbering, QStringLiteral("i"));
        w.Option2->click();
        QCOMPARE(w.Settings().kind, QStringLiteral("unordered"));
        QVERIFY(!w.Frame1->isEnabled() && !w.Option6->isEnabled());
        QVERIFY(w.Frame2->isEnabled() && w.Option5->isEnabled());
        QCOMPARE(w.Settings().bullet, QStringLiteral("circle"));
        w.Option4->click();
        QCOMPARE(w.Settings().bullet, QStringLiteral("square"));
        w.Check1->setChecked(true);
        w.Text1->setText(QStringLiteral("x"));
        w.Command1->click();
        w.Command4->click();
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("<UL COMPACT TYPE=square>\n<LI>x\n</UL>"));
}

void TestListTable::emptyListIsRefused()
{
    DialogFixture f;
    f.messages.Answer(MsgAnswer::Ok);
    f.Show<list_tag>("list_tag", [](list_tag &w) {
        w.Command4->click();
        QVERIFY(w.isVisible() || !w.isHidden());
        w.Command3->click();
    });
    QCOMPARE(f.messages.boxes.size(), 1);
    const RecordedBox &box = f.messages.boxes.constFirst();
    QCOMPARE(box.text, QStringLiteral("Your list has no items!"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, MsgIcon::None);
    QVERIFY(f.Editor().Text().isEmpty());
}

void TestListTable::tableDialogRefusesMissingSize()
{
    DialogFixture f;
    f.messages.Answer(MsgAnswer::Ok);
    f.messages.Answer(MsgAnswer::Ok);
    f.Show<table_tag>("table_tag", [](table_tag &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Table Constructor"));
        w.Text1->setText(QStringLiteral("0"));
        w.Text2->setText(QStringLiteral("3"));
        w.Command1->click();
        w.Command3->click(); // the preview makes the same check
        QVERIFY(w.PreviewPage().isEmpty());
        w.Command2->click();
    });
    QCOMPARE(f.messages.boxes.size(), 2);
    for (const RecordedBox &box : f.messages.boxes) {
        QCOMPARE(box.text, QStringLiteral("You need to enter values for the table rows and table columns."));
        QCOMPARE(box.title, QStringLiteral("Incomplete Entry"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
    }
    QVERIFY(f.Editor().Text().isEmpty());
}

void TestListTable::tablePreviewIsWrittenAndDeleted()
{
    DialogFixture f;
    const QString page = QDir::current().absoluteFilePath(QStringLiteral("qv_media_temp.htm"));
    f.Show<table_tag>("table_tag", [&](table_tag &w) {
        w.Text1->setText(QStringLiteral("1"));
        w.Text2->setText(QStringLiteral("1"));
        w.Command3->click();
        QCOMPARE(w.PreviewPage(), page);
        QCOMPARE(f.Ctx().state.media_preview_path, page);
        QVERIFY(ReadFile(page).contains("<TD>cell</TD>"));
        QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
        w.Command1->click();
    });
    QVERIFY(!QFile::exists(page));
    QCOMPARE(f.Editor().Text(), QStringLiteral("<TABLE COLS=1>\n<TR>\n    <TD></TD>\n</TR>\n</TABLE>"));

    // Cancel deletes the page too.
    f.Show<table_tag>("table_tag", [&](table_tag &w) {
        w.Text1->setText(QStringLiteral("1"));
        w.Text2->setText(QStringLiteral("1"));
        w.Command3->click();
        QVERIFY(QFile::exists(page));
        w.Command2->click();
    });
    QVERIFY(!QFile::exists(page));
}

void TestListTable::tableActivationEmptiesFields()
{
    DialogFixture f;
    f.Show<table_tag>("table_tag", [](table_tag &w) {
        w.Text3->setText(QStringLiteral("5"));
        w.Combo1->setEditText(QStringLiteral("50%"));
        w.Combo6->setEditText(QStringLiteral("center"));
        w.Check1->setChecked(true);
        w.Command2->click();
    });
    f.Show<table_tag>("table_tag", [](table_tag &w) {
        QVERIFY(w.Text3->text().isEmpty());
        QVERIFY(w.Combo1->currentText().isEmpty());
        QCOMPARE(w.Combo6->currentText(), QStringLiteral("center"));
        QVERIFY(w.Check1->isChecked());
        w.Command2->click();
    });
}

QV_REGISTER_TEST(TestListTable)
#include "tst_listtable.moc"
