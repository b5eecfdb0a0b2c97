/*
 * Checks the colour picker: the six-digit hex code test, the named swatch palette, and the dialog
 * whose sliders, value boxes and preview show one colour. Accepting with Command1 or Enter writes
 * the colour as a #-prefixed code and as three numbers into the shared picker_result, and sets
 * subdialog_done. Command2 or Esc sets done and cancelled but leaves the colour fields as they
 * were. The close box unloads the dialog with the result untouched. While the dialog stays loaded,
 * its slider colour is kept from one showing to the next.
 */
#include "markup/colorcode.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/color_picker.h"
#include "tools/swatchpalette.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace
{
// The colour the preview box paints, taken from its Window palette role.
VbColor Preview(const color_picker &p)
{
    return FromQColor(p.Picture1->palette().color(QPalette::Window));
}
QStringList Boxes(const color_picker &p)
{
    return {p.Text1->text(), p.Text2->text(), p.Text3->text()};
}
// Adds a palette row: the swatch position, its expected name and its six-digit code.
void SwatchRow(const char *name, int row, int column, const char *swatch, const char *code)
{
    // clang-format off
    QTest::newRow(name) << row << column << QString::fromLatin1(swatch) << QString::fromLatin1(code);
    // clang-format on
}
} // namespace

class TstColorPicker : public WindowTestBase
{
    Q_OBJECT

private slots:
    void hexColorCode_data();
    void hexColorCode();
    void palette_data();
    void palette();
    void firstShowingOk();
    void swatches_data();
    void swatches();
    void slidersWhileDragging();
    void slidersMoveWithTheKeys_data();
    void slidersMoveWithTheKeys();
    void cancelKeepsTheLastResult();
    void nextShowingKeepsTheColour();
    void closeBoxUnloadsWithoutResult();
    void valueBoxesOnlyShow();

private:
    // A reference into the shared state, so the tests can read, reset or preset the picker's
    // result between showings.
    PickerResult &Result() { return f->Ctx().state.picker_result; }
};

// Only exactly six ASCII hex digits pass, in either case; a leading hash, a short code, a blank,
// the empty string and full-width digits all fail.
void TstColorPicker::hexColorCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // clang-format off
    QTest::newRow("lower case") << "00ff80" << true;
    QTest::newRow("upper case") << "00FF80" << true;
    QTest::newRow("digits") << "123456" << true;
    QTest::newRow("with a hash") << "#00FF80" << false;
    QTest::newRow("five digits") << "00FF8" << false;
    QTest::newRow("not hexadecimal") << "00FG80" << false;
    QTest::newRow("blank inside") << "00 F80" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("１２３４５６") << false;
    // clang-format on
}

void TstColorPicker::hexColorCode()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsHexColorCode(text), valid);
}

// Apart from the first swatch, Picture128, the expected names number the swatches row by row as
// (row - 1) × 8 + column + 1. So row 3, column 3 is Picture20, and row 6, column 8, the last, is
// Picture49.
void TstColorPicker::palette_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    SwatchRow("first swatch has its own name", 1, 1, "Picture128", "FFFFFF");
    SwatchRow("second of the first row", 1, 2, "Picture3", "FFC0C0");
    SwatchRow("end of the first row", 1, 8, "Picture9", "FFC0FF");
    SwatchRow("start of the second row", 2, 1, "Picture10", "E0E0E0");
    SwatchRow("orange", 3, 3, "Picture20", "FF8000");
    SwatchRow("brown", 4, 3, "Picture28", "C04000");
    SwatchRow("804040, not 402000", 6, 3, "Picture44", "804040");
    SwatchRow("last swatch", 6, 8, "Picture49", "400040");
}

void TstColorPicker::palette()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(SwatchPalette::NameAt(row, column), name);
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(row, column)), code);
}

// A first showing starts white. OK fills every result field, marks the dialog done and not
// cancelled, and hides it while it stays loaded.
void TstColorPicker::firstShowingOk()
{
    f->Show<color_picker>([](color_picker &p) {
        QCOMPARE_COLOR(Preview(p), RGB(255, 255, 255));
        QCOMPARE(Boxes(p), (QStringList{"255", "255", "255"}));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#FFFFFF"));
    QCOMPARE(Result().picked_red, 255);
    QCOMPARE(Result().picked_green, 255);
    QCOMPARE(Result().picked_blue, 255);
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 0);
    QVERIFY(f->Loaded<color_picker>()->isHidden());
}

void TstColorPicker::swatches_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QStringList>("boxes");
    // clang-format off
    QTest::newRow("orange") << 3 << 3 << "#FF8000" << QStringList{"255", "128", "0"};
    QTest::newRow("black") << 6 << 1 << "#000000" << QStringList{"0", "0", "0"};
    // The dialog starts white, so the first swatch leaves the sliders where they were.
    QTest::newRow("white, sliders unchanged") << 1 << 1 << "#FFFFFF" << QStringList{"255", "255", "255"};
    // clang-format on
}

void TstColorPicker::swatches()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, hex);
    QFETCH(QStringList, boxes);
    const VbColor color = SwatchPalette::ColorAt(row, column);
    f->Show<color_picker>([&](color_picker &p) {
        p.Swatches->Swatch(row, column)->click();
        QCOMPARE_COLOR(Preview(p), color);
        QCOMPARE(Boxes(p), boxes);
        // Enter is OK.
        QTest::keyClick(&p, Qt::Key_Return);
    });
    QCOMPARE(Result().picked_color_hex, hex);
    QCOMPARE_COLOR(Result().picked_red, RedOf(color));
    QCOMPARE_COLOR(Result().picked_green, GreenOf(color));
    QCOMPARE_COLOR(Result().picked_blue, BlueOf(color));
    QCOMPARE(Result().subdialog_cancelled, 0);
}

// With the slider held down, setSliderPosition already moves the colour, so the preview and boxes
// follow a drag before release. Red 5, green 0 and blue 0 give #050000.
void TstColorPicker::slidersWhileDragging()
{
    f->Show<color_picker>([](color_picker &p) {
        p.HScroll1->setValue(5);
        p.HScroll2->setValue(0);
        // Dragging reports every value on the way.
        p.HScroll3->setSliderDown(true);
        p.HScroll3->setSliderPosition(0);
        QCOMPARE_COLOR(Preview(p), RGB(5, 0, 0));
        QCOMPARE(Boxes(p), (QStringList{"5", "0", "0"}));
        p.HScroll3->setSliderDown(false);
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#050000"));
}

// Left and Up step down by one, and Right and Down step up by one. The page keys move by 16,
// taking 100 to 84 or 116, Home and End jump to 0 and 255, and nothing goes past 255.
void TstColorPicker::slidersMoveWithTheKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // clang-format off
    QTest::newRow("Left steps down") << int(Qt::Key_Left) << 255 << 254;
    QTest::newRow("Right steps up") << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("Right stops at 255") << int(Qt::Key_Right) << 255 << 255;
    QTest::newRow("Up steps down") << int(Qt::Key_Up) << 100 << 99;
    QTest::newRow("Down steps up") << int(Qt::Key_Down) << 100 << 101;
    QTest::newRow("Page Up pages down") << int(Qt::Key_PageUp) << 100 << 84;
    QTest::newRow("Page Down pages up") << int(Qt::Key_PageDown) << 100 << 116;
    QTest::newRow("Home goes to 0") << int(Qt::Key_Home) << 200 << 0;
    QTest::newRow("End goes to 255") << int(Qt::Key_End) << 5 << 255;
    // clang-format on
}

// Tab reaches the green slider from the red one, and the keys move it as dragging does.
void TstColorPicker::slidersMoveWithTheKeys()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    f->Show<color_picker>([&](color_picker &p) {
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Only green is set; red and blue stay at the white start of 255, so the preview must be
        // 255, to, 255.
        p.HScroll2->setValue(from);
        p.HScroll1->setFocus();
        QTest::keyClick(p.HScroll1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.HScroll2);
        QTest::keyClick(p.HScroll2, Qt::Key(key));
        QCOMPARE(p.HScroll2->value(), to);
        QCOMPARE(p.Text2->text(), QString::number(to));
        QCOMPARE_COLOR(Preview(p), RGB(255, to, 255));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_green, to);
}

void TstColorPicker::cancelKeepsTheLastResult()
{
    f->Show<color_picker>([](color_picker &p) {
        p.Swatches->Swatch(3, 2)->click();
        p.Command1->click();
    });
    // Clearing subdialog_done makes the cancelled showing set it again. Cancel then leaves the red
    // #FF0000 of the earlier OK and its green of 0, not the 17 on the slider.
    Result().subdialog_done = 0;
    f->Show<color_picker>([](color_picker &p) {
        p.HScroll2->setValue(17);
        p.Command2->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#FF0000"));
    QCOMPARE(Result().picked_green, 0);
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 1);

    // Esc is Cancel.
    Result() = PickerResult{};
    f->Show<color_picker>([](color_picker &p) { QTest::keyClick(&p, Qt::Key_Escape); });
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 1);
    QVERIFY(f->Loaded<color_picker>());
}

// Cancel keeps the swatch on the sliders: swatch row 4, column 5 shows green 192, which is C0, the
// next time, and OK then gives #00C000.
void TstColorPicker::nextShowingKeepsTheColour()
{
    f->Show<color_picker>([](color_picker &p) {
        p.Swatches->Swatch(4, 5)->click();
        p.Command2->click();
    });
    f->Show<color_picker>([](color_picker &p) {
        QCOMPARE_COLOR(Preview(p), SwatchPalette::ColorAt(4, 5));
        QCOMPARE(p.Text2->text(), QStringLiteral("192"));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#00C000"));
}

void TstColorPicker::closeBoxUnloadsWithoutResult()
{
    // A preset code shows that the close box writes nothing, not even subdialog_done.
    Result().picked_color_hex = QStringLiteral("#123456");
    f->Show<color_picker>([](color_picker &p) {
        p.Swatches->Swatch(3, 4)->click();
        p.close();
    });
    QCOMPARE(Result().subdialog_done, 0);
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#123456"));
    QVERIFY(!f->Loaded<color_picker>());

    // Loaded afresh: white again.
    f->Show<color_picker>([](color_picker &p) {
        QCOMPARE_COLOR(Preview(p), RGB(255, 255, 255));
        p.Command2->click();
    });
}

void TstColorPicker::valueBoxesOnlyShow()
{
    // A value typed into a box moves neither the preview nor the slider. setValue updates the box,
    // and a later typed 12 still leaves red at 200 in the result.
    f->Show<color_picker>([](color_picker &p) {
        p.Text1->setText(QStringLiteral("12"));
        QCOMPARE_COLOR(Preview(p), RGB(255, 255, 255));
        p.HScroll1->setValue(200);
        QCOMPARE(p.Text1->text(), QStringLiteral("200"));
        p.Text1->setText(QStringLiteral("12"));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_red, 200);
}

QV_REGISTER_TEST(TstColorPicker)
#include "tst_color_picker.moc"
