#include "markup/colorcode.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "tools/color_picker.h"
#include "tools/swatchpalette.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace
{
const QString kPicker = QStringLiteral("color_picker");

struct Shown {
    VbColor preview = 0;
    int red = -1, green = -1, blue = -1;
    QStringList boxes;
};

Shown Look(color_picker &p)
{
    return {FromQColor(p.Picture1->palette().color(QPalette::Window)),
            p.HScroll1->value(),
            p.HScroll2->value(),
            p.HScroll3->value(),
            {p.Text1->text(), p.Text2->text(), p.Text3->text()}};
}
} // namespace

class TestColorPicker : public QObject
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

    void hexColorCode_data();
    void hexColorCode();
    void palette();
    void layout();
    void firstShowingOk();
    void swatches_data();
    void swatches();
    void sliders();
    void cancelKeepsTheLastResult();
    void nextShowingKeepsTheColour();
    void closeBoxUnloadsWithoutResult();
    void valueBoxesOnlyShow();

private:
    // Shows the picker modally; `act` presses what the user would.
    void Run(const std::function<void(color_picker &)> &act)
    {
        f->runner.On(kPicker, [act](FormWindow &w) {
            act(static_cast<color_picker &>(w));
            return 0;
        });
        f->window->Windows().ShowModal(kPicker);
    }
    PickerResult &Result() { return f->window->State().picker_result; }
    std::unique_ptr<MainFixture> f;
};

void TestColorPicker::hexColorCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lower case") << "00ff80" << true;
    QTest::newRow("upper case") << "00FF80" << true;
    QTest::newRow("digits") << "123456" << true;
    QTest::newRow("with a hash") << "#00FF80" << false;
    QTest::newRow("five digits") << "00FF8" << false;
    QTest::newRow("not hexadecimal") << "00FG80" << false;
    QTest::newRow("blank inside") << "00 F80" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("１２３４５６") << false;
}

void TestColorPicker::hexColorCode()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsHexColorCode(text), valid);
}

void TestColorPicker::palette()
{
    QCOMPARE(SwatchPalette::NameAt(1, 1), QStringLiteral("Picture128"));
    QCOMPARE(SwatchPalette::NameAt(1, 2), QStringLiteral("Picture3"));
    QCOMPARE(SwatchPalette::NameAt(1, 8), QStringLiteral("Picture9"));
    QCOMPARE(SwatchPalette::NameAt(2, 1), QStringLiteral("Picture10"));
    QCOMPARE(SwatchPalette::NameAt(6, 8), QStringLiteral("Picture49"));
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(1, 3)), QStringLiteral("FFE0C0"));
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(3, 3)), QStringLiteral("FF8000"));
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(4, 3)), QStringLiteral("C04000"));
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(6, 3)), QStringLiteral("804040"));
    QCOMPARE(HexColorCode(SwatchPalette::ColorAt(6, 8)), QStringLiteral("400040"));
}

void TestColorPicker::layout()
{
    Run([](color_picker &p) {
        QCOMPARE(p.windowTitle(), QStringLiteral("Select A Color"));
        QCOMPARE(p.size(), QSize(TwipsToPixels(7485), TwipsToPixels(3840)));
        QCOMPARE(p.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(p.Command2->text(), QStringLiteral("Cancel"));
        QCOMPARE(p.Frame1->title(), QString());
        int swatches = 0;
        for (int row = 1; row <= SwatchPalette::kRows; ++row)
            for (int column = 1; column <= SwatchPalette::kColumns; ++column) {
                auto *swatch = p.Frame1->findChild<QAbstractButton *>(SwatchPalette::NameAt(row, column));
                QVERIFY(swatch);
                QCOMPARE(swatch->geometry(), TwipsRect(240 + 360 * (column - 1), 360 + 360 * (row - 1), 255, 255));
                ++swatches;
            }
        QCOMPARE(swatches, 48);
        p.Command2->click();
    });
}

void TestColorPicker::firstShowingOk()
{
    Run([](color_picker &p) {
        const Shown s = Look(p);
        QCOMPARE(s.preview, RGB(255, 255, 255));
        QCOMPARE(s.boxes, (QStringList{"255", "255", "255"}));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#FFFFFF"));
    QCOMPARE(Result().picked_red, 255);
    QCOMPARE(Result().picked_green, 255);
    QCOMPARE(Result().picked_blue, 255);
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 0);
    QVERIFY(f->window->Windows().Loaded(kPicker)->isHidden());
}

void TestColorPicker::swatches_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("orange") << 3 << 3 << "#FF8000" << QStringList{"255", "128", "0"};
    QTest::newRow("black") << 6 << 1 << "#000000" << QStringList{"0", "0", "0"};
    QTest::newRow("white, sliders unchanged") << 1 << 1 << "#FFFFFF" << QStringList{"255", "255", "255"};
}

void TestColorPicker::swatches()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, hex);
    QFETCH(QStringList, boxes);
    Run([&](color_picker &p) {
        p.Swatches->Swatch(row, column)->click();
        const Shown s = Look(p);
        QCOMPARE(s.preview, SwatchPalette::ColorAt(row, column));
        QCOMPARE(s.boxes, boxes);
        p.Command1->click();
    });
    const VbColor color = SwatchPalette::ColorAt(row, column);
    QCOMPARE(Result().picked_color_hex, hex);
    QCOMPARE(Result().picked_red, RedOf(color));
    QCOMPARE(Result().picked_green, GreenOf(color));
    QCOMPARE(Result().picked_blue, BlueOf(color));
}

void TestColorPicker::sliders()
{
    Run([](color_picker &p) {
        p.HScroll1->setValue(5);
        p.HScroll2->setValue(0);
        // Dragging reports every value on the way.
        p.HScroll3->setSliderDown(true);
        p.HScroll3->setSliderPosition(0);
        const Shown s = Look(p);
        QCOMPARE(s.preview, RGB(5, 0, 0));
        QCOMPARE(s.boxes, (QStringList{"5", "0", "0"}));
        p.HScroll3->setSliderDown(false);
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#050000"));
}

void TestColorPicker::cancelKeepsTheLastResult()
{
    Run([](color_picker &p) {
        p.Swatches->Swatch(3, 2)->click();
        p.Command1->click();
    });
    Result().subdialog_done = 0;
    Run([](color_picker &p) {
        p.HScroll2->setValue(17);
        p.Command2->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#FF0000"));
    QCOMPARE(Result().picked_green, 0);
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 1);

    // Esc is Cancel.
    Result() = PickerResult{};
    Run([](color_picker &p) { QTest::keyClick(&p, Qt::Key_Escape); });
    QCOMPARE(Result().subdialog_done, 1);
    QCOMPARE(Result().subdialog_cancelled, 1);
    QVERIFY(f->window->Windows().Loaded(kPicker));
}

void TestColorPicker::nextShowingKeepsTheColour()
{
    Run([](color_picker &p) {
        p.Swatches->Swatch(4, 5)->click();
        p.Command2->click();
    });
    Run([](color_picker &p) {
        QCOMPARE(Look(p).preview, SwatchPalette::ColorAt(4, 5));
        QCOMPARE(p.Text2->text(), QStringLiteral("192"));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#00C000"));
}

void TestColorPicker::closeBoxUnloadsWithoutResult()
{
    Result().picked_color_hex = QStringLiteral("#123456");
    Run([](color_picker &p) {
        p.Swatches->Swatch(3, 4)->click();
        p.close();
    });
    QCOMPARE(Result().subdialog_done, 0);
    QCOMPARE(Result().picked_color_hex, QStringLiteral("#123456"));
    QVERIFY(!f->window->Windows().Loaded(kPicker));

    // Loaded afresh: white again.
    Run([](color_picker &p) {
        QCOMPARE(Look(p).preview, RGB(255, 255, 255));
        p.Command2->click();
    });
}

void TestColorPicker::valueBoxesOnlyShow()
{
    Run([](color_picker &p) {
        p.Text1->setText(QStringLiteral("12"));
        QCOMPARE(Look(p).preview, RGB(255, 255, 255));
        p.HScroll1->setValue(200);
        QCOMPARE(p.Text1->text(), QStringLiteral("200"));
        p.Text1->setText(QStringLiteral("12"));
        p.Command1->click();
    });
    QCOMPARE(Result().picked_red, 200);
}

QV_REGISTER_TEST(TestColorPicker)
#include "tst_color_picker.moc"
