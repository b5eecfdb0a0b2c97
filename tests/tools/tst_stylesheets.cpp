/*
 * Tests the style-sheet tool in three groups: building a rule and reading numbers from text,
 * reading the binary style file, and the window driven through the main window. The first two
 * groups are data-driven. Each row feeds BuildStyleRule, StyleNumber or StyleTable::Read and
 * states the expected result. The file rows are built by local helpers that write records in the
 * same field order the reader consumes, so a row can make the count and the records disagree on
 * purpose. The window tests open the tool through its toolbar action. Nested dialogs are answered
 * by handlers queued before the click that opens them. Tests that reopen the window flush deferred
 * deletes first so a fresh instance loads.
 */
#include "core/commands.h"
#include "platform/recordcodec.h"
#include "support/bytes.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/color_picker.h"
#include "tools/frmStyleName.h"
#include "tools/frmStyleSheets.h"
#include "tools/styles.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

namespace
{
// One record, field by field, as "styles.qv" stores it.
QByteArray RecordBytes(const StyleRecord &r)
{
    // The write order must match the reader field for field, and goldenRecord pins it: the name
    // "Big" becomes 03 00 followed by its three characters, and a font_size of 24 becomes 18 00.
    RecordWriter out;
    out.LengthString(r.style_name);
    out.LengthString(r.style_unused);
    out.LengthString(r.font_family);
    out.LengthString(r.font_style);
    out.LengthString(r.font_weight);
    out.Int16(r.font_size);
    out.LengthString(r.font_size_unit);
    out.UInt32(r.font_color);
    out.LengthString(r.text_decoration);
    out.LengthString(r.text_alignment);
    out.Int16(r.indent);
    out.LengthString(r.indent_unit);
    out.UInt32(r.background_color);
    out.Int16(r.left_margin);
    out.LengthString(r.left_margin_unit);
    out.Int16(r.right_margin);
    out.LengthString(r.right_margin_unit);
    return out.Bytes();
}

// Only the name and the "px" font-size unit are set; every other field keeps the StyleRecord
// default, which keeps the fixture files small and predictable.
StyleRecord Named(const QString &name)
{
    StyleRecord r;
    r.style_name = name;
    r.font_size_unit = QStringLiteral("px");
    return r;
}

// A file of `count` and the records.
QByteArray StyleFile(int count, const QList<StyleRecord> &records)
{
    // The count is written separately from the list, so a file can claim more or fewer records
    // than follow it; -1 becomes FF FF and 32767 becomes FF 7F.
    RecordWriter out;
    out.Int16(std::int16_t(count));
    for (const StyleRecord &r : records)
        out.Raw(RecordBytes(r));
    return out.Bytes();
}

// Fixture rows compare only the names of what was read, so a row shows which records survived and
// nothing more.
QStringList Names(const QList<StyleRecord> &records)
{
    QStringList names;
    for (const StyleRecord &r : records)
        names << r.style_name;
    return names;
}

// Yields "s1" through "s<count>", and an empty list when count is zero or less.
QStringList NumberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("s%1").arg(i);
    return names;
}

QList<StyleRecord> NumberedStyles(int count)
{
    QList<StyleRecord> records;
    for (const QString &name : NumberedNames(count))
        records << Named(name);
    return records;
}
} // namespace

class TstStyleRule : public QObject
{
    Q_OBJECT
private slots:
    // The rows show the rule shape: the tag, " {", then " name: value;" for each set property in a
    // fixed order, then "}". Values are used as typed, with no trimming, and a unit is appended
    // even to text that is not a number.
    void rule_data()
    {
        QTest::addColumn<StyleFields>("fields");
        QTest::addColumn<QString>("rule");
        StyleFields h1;
        h1.tag = QStringLiteral("H1");
        h1.fontWeight = QStringLiteral("bold");
        h1.fontSize = QStringLiteral("24");
        h1.fontSizeUnit = QStringLiteral("pt");
        // With no number beside them, these units add nothing to the rule, so only the weight and
        // the size appear.
        for (QString *unit : {&h1.indentUnit, &h1.leftMarginUnit, &h1.rightMarginUnit})
            *unit = QStringLiteral("px");
        // clang-format off
        QTest::newRow("tag, weight and size") << h1 << "H1 { font-weight: bold; font-size: 24pt;}";

        // Copying h1 keeps its units set while the size is cleared, so the row shows that a unit
        // alone is dropped and that "none" and "normal" count as unset.
        StyleFields defaults = h1;
        defaults.fontSize.clear();
        defaults.fontStyle = QStringLiteral("none");
        defaults.fontWeight = QStringLiteral("normal");
        defaults.decoration = QStringLiteral("none");
        QTest::newRow("default words and units without a number give nothing") << defaults << "H1 {}";

        StyleFields bare;
        bare.tag = QStringLiteral("P");
        bare.leftMargin = QStringLiteral("10");
        // No unit is given, so the number goes out bare, as "10" rather than "10px".
        QTest::newRow("number without a unit") << bare << "P { margin-left: 10;}";

        StyleFields untagged;
        untagged.color = QStringLiteral("#FF0000");
        QTest::newRow("empty tag") << untagged << " { color: #FF0000;}";

        // The aggregate initialiser follows StyleFields' member order, which the expected text
        // mirrors; for example, "1.5" followed by "in" gives "font-size: 1.5in".
        StyleFields all{QStringLiteral("my tag"),  QStringLiteral(" Times New Roman "),
                        QStringLiteral("italic"),  QStringLiteral("900"),
                        QStringLiteral("1.5"),     QStringLiteral("in"),
                        QStringLiteral("#010203"), QStringLiteral("underline"),
                        QStringLiteral("center"),  QStringLiteral("-2"),
                        QStringLiteral("cm"),      QStringLiteral("red"),
                        QStringLiteral("x"),       QStringLiteral("pt"),
                        QStringLiteral("3"),       QStringLiteral("px")};
        QTest::newRow("all eleven in order, values as typed")
            << all
            << "my tag { font-family:  Times New Roman ; font-style: italic; font-weight: 900; font-size: 1.5in; "
               "color: #010203; text-decoration: underline; text-align: center; text-indent: -2cm; background: red; "
               "margin-left: xpt; margin-right: 3px;}";
        // clang-format on
    }
    void rule()
    {
        QFETCH(StyleFields, fields);
        QFETCH(QString, rule);
        QCOMPARE(BuildStyleRule(fields), rule);
    }

    // The rows read a leading number, ignore any unit after it, round half to even (2.5 to 2, 2.6
    // to 3), give 0 when there is no number, and clamp to the 16-bit range.
    void number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // clang-format off
        QTest::newRow("whole number") << "24" << 24;
        QTest::newRow("unit after the number") << "12px" << 12;
        QTest::newRow("leading blanks") << "  7" << 7;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("fraction rounds") << "2.6" << 3;
        QTest::newRow("half to even") << "2.5" << 2;
        QTest::newRow("no number") << "big" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("too large saturates") << "99999" << 32767;
        QTest::newRow("too small saturates") << "-99999" << -32768;
        QTest::newRow("huge exponent saturates") << "1e999" << 32767;
        // clang-format on
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // The cast gives both sides of QCOMPARE the same int type.
        QCOMPARE(int(StyleNumber(text)), value);
    }
};

class TstStyleFile : public QObject
{
    Q_OBJECT
private slots:
    // The layout pinned byte by byte: the count, then the record right after it.
    void goldenRecord()
    {
        // Numbers and string lengths are little-endian 16-bit values, so -5 is FB FF and 300 is 2C
        // 01. Colours take four bytes with red first, and an empty string is just 00 00.
        const QByteArray bytes = Bytes({
            0x01, 0x00,                                 // count
            0x03, 0x00, 'B',  'i',  'g',                // name
            0x00, 0x00,                                 // the unused text
            0x05, 0x00, 'A',  'r',  'i', 'a', 'l',      // font family
            0x06, 0x00, 'i',  't',  'a', 'l', 'i', 'c', // font style
            0x04, 0x00, 'b',  'o',  'l', 'd',           // font weight
            0x18, 0x00,                                 // font size 24
            0x02, 0x00, 'p',  't',                      // its unit
            0xFF, 0x00, 0x00, 0x00,                     // font colour: red
            0x00, 0x00,                                 // decoration
            0x06, 0x00, 'c',  'e',  'n', 't', 'e', 'r', // alignment
            0xFB, 0xFF,                                 // indent -5
            0x02, 0x00, 'p',  'x',                      // its unit
            0x11, 0x22, 0x33, 0x00,                     // background
            0x0A, 0x00,                                 // left margin 10
            0x02, 0x00, 'c',  'm',                      // its unit
            0x2C, 0x01,                                 // right margin 300
            0x02, 0x00, 'i',  'n',                      // its unit
        });
        StyleRecord expected;
        expected.style_name = QStringLiteral("Big");
        expected.font_family = QStringLiteral("Arial");
        expected.font_style = QStringLiteral("italic");
        expected.font_weight = QStringLiteral("bold");
        expected.font_size = 24;
        expected.font_size_unit = QStringLiteral("pt");
        expected.font_color = RGB(0xFF, 0, 0);
        expected.text_alignment = QStringLiteral("center");
        expected.indent = -5;
        expected.indent_unit = QStringLiteral("px");
        expected.background_color = RGB(0x11, 0x22, 0x33);
        expected.left_margin = 10;
        expected.left_margin_unit = QStringLiteral("cm");
        expected.right_margin = 300;
        expected.right_margin_unit = QStringLiteral("in");
        // Reading and then writing back with the helper checks the layout in both directions
        // against the same bytes.
        const QList<StyleRecord> read = StyleTable::Read(bytes);
        QCOMPARE(read.size(), 1);
        QVERIFY(read.first() == expected);
        QCOMPARE(StyleFile(1, {expected}), bytes);
    }

    // The rows show that the reader keeps each complete record up to the count and stops at the
    // first broken one. It never fails outright, and it gives nothing for an empty file or a
    // negative count.
    void fixtures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        const QByteArray two = StyleFile(2, {Named("one"), Named("two")});
        // clang-format off
        QTest::newRow("good") << two << QStringList({"one", "two"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("count alone") << StyleFile(3, {}) << QStringList();
        QTest::newRow("fewer records than counted") << StyleFile(3, {Named("one")}) << QStringList({"one"});
        QTest::newRow("more records than counted")
            << StyleFile(1, {Named("one"), Named("two")}) << QStringList({"one"});
        // Dropping three bytes cuts off the last byte of the second record's right margin and the
        // length of its unit, so only "one" survives.
        QTest::newRow("truncated inside the second record") << two.left(two.size() - 3) << QStringList({"one"});
        QByteArray negative = StyleFile(2, {Named("one")});
        // FF FF read as a signed length is -1, so the second record's name is rejected and reading
        // stops after "one".
        negative += Bytes({0xFF, 0xFF, 'x'});
        QTest::newRow("negative length stops") << negative << QStringList({"one"});
        QByteArray past = StyleFile(2, {Named("one")});
        // The length 0x10 claims 16 characters but only one byte follows, so the second record is
        // dropped.
        past += Bytes({0x10, 0x00, 'x'});
        QTest::newRow("length past the end stops") << past << QStringList({"one"});
        QTest::newRow("negative count") << StyleFile(-1, {Named("one")}) << QStringList();
        // Sixty records follow a count of 32767, yet only s1 to s51 are kept, which shows a cap of
        // 51 slots.
        QTest::newRow("huge count fills the 51 slots") << StyleFile(32767, NumberedStyles(60)) << NumberedNames(51);
        // clang-format on
    }
    void fixtures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(Names(StyleTable::Read(bytes)), names);
    }
};

class TstStyleSheets : public WindowTestBase
{
    Q_OBJECT
private:
    // Triggers every action with the matching tooltip, then fetches the loaded window. The
    // Q_ASSERT guards only debug builds, so a failed open would otherwise dereference null.
    frmStyleSheets &Open()
    {
        for (QAction *action : f->window->findChildren<QAction *>())
            if (action->toolTip() == QStringLiteral("Cascading Style Sheets"))
                action->trigger();
        frmStyleSheets *w = f->Loaded<frmStyleSheets>();
        Q_ASSERT(w);
        return *w;
    }
    // Answers the colour picker with OK on a colour, or with Cancel when `ok` is false.
    void AnswerPicker(bool ok, int red = 0, int green = 0, int blue = 0)
    {
        // The handler is queued before the click that opens the picker, and it runs once the
        // picker loads. The three scroll bars carry red, green and blue; Command1 confirms and
        // Command2 cancels.
        f->On<color_picker>([=](color_picker &p) {
            p.HScroll1->setValue(red);
            p.HScroll2->setValue(green);
            p.HScroll3->setValue(blue);
            (ok ? p.Command1 : p.Command2)->click();
        });
    }

private slots:
    // The toolbar opens it beside the editor, owned by the main window; exit closes it.
    void ownedToolWindowClosedAtExit()
    {
        // The main window is shown first so the tool window can become visible beside it.
        f->window->show();
        frmStyleSheets &w = Open();
        QVERIFY(w.isVisible());
        QCOMPARE(w.parentWidget(), f->window.get());
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!w.isModal());
        // Exit asks for confirmation, so the Yes answer must be queued before the command runs.
        f->messages.Answer(MsgAnswer::Yes);
        f->window->Cmds().Run(QStringLiteral("exit"));
        QCOMPARE(f->ended, 1);
        QVERIFY(!f->Loaded<frmStyleSheets>());
    }

    // Loading lists the saved styles after the 83 tags; a missing file is left behind empty and
    // is never written.
    void loadReadsSavedStyles()
    {
        // The combo starts with the 83 built-in tags, the last being "VAR", and opening with no
        // file neither creates nor writes one.
        frmStyleSheets &first = Open();
        QCOMPARE(first.Combo1->count(), 83);
        QCOMPARE(first.Combo1->itemText(82), QStringLiteral("VAR"));
        QCOMPARE(ReadBytes(QStringLiteral("styles.qv")), QByteArray());
        first.Command6->click();
        QVERIFY(!f->Loaded<frmStyleSheets>());
        // Deleting the closed window now lets the next Open load a new instance that reads the
        // file again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QByteArray saved = StyleFile(2, {Named("Title"), Named("Note")});
        WriteBytes(QStringLiteral("styles.qv"), saved);
        frmStyleSheets &second = Open();
        // The two saved names follow the 83 tags, giving 85 entries at indexes 83 and 84.
        QCOMPARE(second.Combo1->count(), 85);
        QCOMPARE(second.Combo1->itemText(83), QStringLiteral("Title"));
        QCOMPARE(second.Combo1->itemText(84), QStringLiteral("Note"));
        QCOMPARE(second.Styles().style_count, 2);
        second.Command6->click();
        // Closing with Command6 leaves the file byte-for-byte unchanged.
        QCOMPARE(ReadBytes(QStringLiteral("styles.qv")), saved);
    }

    // The rule goes in front of the selection in one step; the window stays open.
    void insertStyle()
    {
        // The rule lands at position 2, in front of "sel", and the undo depth rises by exactly
        // one.
        f->SetDocument(QStringLiteral("a sel b"), 2, 3);
        const int depth = f->UndoDepth();
        frmStyleSheets &w = Open();
        QCOMPARE(w.Combo4->currentText(), QStringLiteral("px"));
        QCOMPARE(w.Combo2->currentText(), QString());
        w.Combo1->setEditText(QStringLiteral("H1"));
        w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("bold")));
        w.Text1->setText(QStringLiteral("24"));
        w.Combo4->setCurrentIndex(w.Combo4->findText(QStringLiteral("pt")));
        w.Text3->setText(QStringLiteral("10"));
        // Combo8 is emptied so it adds nothing, leaving only the weight, the size and the bare
        // margin in the rule.
        w.Combo8->setEditText(QString());
        w.Command5->click();
        QCOMPARE(f->Editor().Text(),
                 QStringLiteral("a H1 { font-weight: bold; font-size: 24pt; margin-left: 10;}sel b"));
        QCOMPARE(f->UndoDepth(), depth + 1);
        QVERIFY(w.isVisible());
    }

    // A swatch takes the picker's colour into its code box and paints itself; a cancelled picker
    // changes nothing.
    void swatchesTakeThePickersColour()
    {
        frmStyleSheets &w = Open();
        w.Combo1->setEditText(QStringLiteral("P"));
        AnswerPicker(true, 0x12, 0xAB, 0xFF);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        // The code is written as upper-case hex with two digits for each channel.
        QCOMPARE(w.Text6->text(), QStringLiteral("#12ABFF"));
        QCOMPARE(w.Picture1->palette().color(QPalette::Window), QColor(0x12, 0xAB, 0xFF));
        // The cancelled picker offers 1, 2 and 3, but the box and the swatch keep the earlier
        // colour.
        AnswerPicker(false, 1, 2, 3);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QCOMPARE(w.Text6->text(), QStringLiteral("#12ABFF"));
        QCOMPARE(w.Picture1->palette().color(QPalette::Window), QColor(0x12, 0xAB, 0xFF));
        QCOMPARE(BuildStyleRule(w.Fields()), QStringLiteral("P { color: #12ABFF;}"));
        AnswerPicker(true, 0, 0, 0);
        // The second swatch also answers the space key and fills Text7.
        w.Picture2->setFocus();
        QTest::keyClick(w.Picture2, Qt::Key_Space);
        QCOMPARE(w.Text7->text(), QStringLiteral("#000000"));
    }

    // "<<" takes the chosen font's name; a cancelled dialog keeps what the box held.
    void fontButton()
    {
        frmStyleSheets &w = Open();
        FontChoice serif;
        serif.name = QStringLiteral("Liberation Serif");
        // Each queued entry answers one font dialog: a FontChoice confirms, and std::nullopt
        // cancels.
        f->dialogs.fonts.push_back(serif);
        w.Command1->click();
        QCOMPARE(w.Text5->text(), QStringLiteral("Liberation Serif"));
        w.Text5->setText(QStringLiteral("typed"));
        f->dialogs.fonts.push_back(std::nullopt);
        w.Command1->click();
        QCOMPARE(w.Text5->text(), QStringLiteral("typed"));
    }

    // "Save" keeps the settings under the typed name in slot 0 and lists the name; Cancel keeps
    // nothing. The file is not written.
    void saveKeepsTheStyleInSlotZero()
    {
        frmStyleSheets &w = Open();
        w.Text5->setText(QStringLiteral("Arial"));
        // These texts are read like StyleNumber reads them. "99999" clamps to 32767, "1.5" rounds
        // half to even to 2, and "wide" gives 0, as the checks below show.
        w.Text1->setText(QStringLiteral("99999"));
        w.Text2->setText(QStringLiteral("1.5"));
        w.Text3->setText(QStringLiteral("wide"));
        AnswerPicker(true, 0xFF, 0, 0);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        // Command1 confirms the name prompt, and the second handler's Command2 cancels it.
        f->On<frmStyleName>([](frmStyleName &n) {
            n.Text1->setText(QStringLiteral("Mine"));
            n.Command1->click();
        });
        w.Command2->click();
        const StyleRecord &kept = w.Styles().records[0];
        QCOMPARE(kept.style_name, QStringLiteral("Mine"));
        QCOMPARE(kept.font_family, QStringLiteral("Arial"));
        QCOMPARE(int(kept.font_size), 32767);
        // The unit stays at the "px" default because Combo4 was never changed.
        QCOMPARE(kept.font_size_unit, QStringLiteral("px"));
        QCOMPARE(int(kept.indent), 2);
        QCOMPARE(int(kept.left_margin), 0);
        QCOMPARE_COLOR(kept.font_color, RGB(0xFF, 0, 0));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Mine"));
        // The saved name is added at the end of the combo and selected.
        QCOMPARE(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("Mine"));
        QVERIFY(!f->Loaded<frmStyleName>());

        const int listed = w.Combo1->count();
        f->On<frmStyleName>([](frmStyleName &n) {
            n.Text1->setText(QStringLiteral("Other"));
            n.Command2->click();
        });
        w.Command2->click();
        QCOMPARE(w.Styles().records[0].style_name, QStringLiteral("Mine"));
        QCOMPARE(w.Combo1->count(), listed);
        // Saving changes only the in-memory table; styles.qv stays empty.
        QCOMPARE(ReadBytes(QStringLiteral("styles.qv")), QByteArray());
    }

    // "Done" unloads it; the next opening starts with empty fields, "px" and uncoloured swatches.
    void doneStartsFresh()
    {
        frmStyleSheets &w = Open();
        // The swatch colour is captured before any pick so the reopened swatch can be compared
        // against it.
        const QColor uncoloured = w.Picture1->palette().color(QPalette::Window);
        w.Combo1->setEditText(QStringLiteral("H2"));
        w.Text1->setText(QStringLiteral("9"));
        w.Combo4->setEditText(QStringLiteral("cm"));
        AnswerPicker(true, 1, 2, 3);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        // Escape unloads the window just as Done does.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!f->Loaded<frmStyleSheets>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmStyleSheets &again = Open();
        QCOMPARE(again.Combo1->currentText(), QString());
        QCOMPARE(again.Text1->text(), QString());
        QCOMPARE(again.Combo4->currentText(), QStringLiteral("px"));
        QCOMPARE(again.Text6->text(), QString());
        QCOMPARE(again.Picture1->palette().color(QPalette::Window), uncoloured);
    }
};

// Each class is registered so the shared test runner runs it.
QV_REGISTER_TEST(TstStyleRule)
QV_REGISTER_TEST(TstStyleFile)
QV_REGISTER_TEST(TstStyleSheets)
#include "tst_stylesheets.moc"
