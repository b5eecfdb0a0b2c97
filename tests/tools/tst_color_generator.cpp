#include "core/sharedstate.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "tools/color_tag.h"
#include "tools/swatchpalette.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace
{
const QString kGenerator = QStringLiteral("color_tag");

QStringList Boxes(const color_tag &w)
{
    return {w.Text1->text(), w.Text2->text(), w.Text3->text()};
}
VbColor Sliders(const color_tag &w)
{
    return RGB(w.HScroll1->value(), w.HScroll2->value(), w.HScroll3->value());
}
QString Mode(const color_tag &w)
{
    return w.Option1->isChecked() ? "Background" : w.Option2->isChecked() ? "Font" : "None";
}
} // namespace

class TestColorGenerator : public QObject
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

    void layout();
    void ok_data();
    void ok();
    void modesKeepTwoColours();
    void sampleTextAndPreviewChooseTheMode();
    void valueBoxesOnlyMoveTheFocus();
    void nextShowingKeepsTheState();
    void lowerCaseOption();
    void cancelAndCloseBoxInsertNothing();

private:
    void Select(const QString &text, int start, int length)
    {
        f->Editor().SetText(text);
        f->Editor().SetSelStart(start);
        f->Editor().SetSelLength(length);
    }
    void Run(const std::function<void(color_tag &)> &act)
    {
        f->runner.On(kGenerator, [act](FormWindow &w) {
            act(static_cast<color_tag &>(w));
            return 0;
        });
        f->window->Windows().ShowModal(kGenerator);
    }
    std::unique_ptr<MainFixture> f;
};

void TestColorGenerator::layout()
{
    Run([](color_tag &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Color Generator"));
        QCOMPARE(w.size(), QSize(TwipsToPixels(8025), TwipsToPixels(3900)));
        QCOMPARE(w.Option1->text(), QStringLiteral("Background"));
        QCOMPARE(w.Option2->text(), QStringLiteral("Font"));
        QCOMPARE(w.Option3->text(), QStringLiteral("None"));
        QCOMPARE(Mode(w), QStringLiteral("Background"));
        QCOMPARE(w.Text4->text(), QStringLiteral("Type In Text Here"));
        QCOMPARE(w.Text4->parentWidget(), w.Picture1);
        QCOMPARE(Boxes(w), (QStringList{"255", "255", "255"}));
        QCOMPARE(w.Frame1->geometry(), TwipsRect(4320, 120, 3255, 2655));
        for (int row = 1; row <= SwatchPalette::kRows; ++row)
            for (int column = 1; column <= SwatchPalette::kColumns; ++column)
                QVERIFY(w.Frame1->findChild<QAbstractButton *>(SwatchPalette::NameAt(row, column)));
        w.Command2->click();
    });
}

void TestColorGenerator::ok_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("swatchRow"); // 0: no swatch
    QTest::addColumn<int>("swatchColumn");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");

    QTest::newRow("nothing selected: empty BODY") << "" << 0 << 0 << 0 << 0 << "Background"
                                                  << "<BODY BGCOLOR=\"FFFFFF\"></BODY>" << -1;
    QTest::newRow("colour code edited in place") << "c=#ff8000;" << 3 << 6 << 0 << 0 << "None"
                                                 << "c=#FF8000;" << 9;
    QTest::newRow("colour code, new swatch") << "ff8000" << 0 << 6 << 4 << 3 << "None"
                                             << "C04000" << 6;
    QTest::newRow("a hash is no colour code") << "#FF8000" << 0 << 7 << 0 << 0 << "Font"
                                              << "<FONT COLOR=\"#000000\">#FF8000</FONT>" << -1;
    QTest::newRow("text coloured by a swatch") << "say Hello" << 4 << 5 << 3 << 2 << "Font"
                                               << "say <FONT COLOR=\"#FF0000\">Hello</FONT>" << -1;
}

void TestColorGenerator::ok()
{
    QFETCH(QString, document);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, swatchRow);
    QFETCH(int, swatchColumn);
    QFETCH(QString, mode);
    QFETCH(QString, result);
    QFETCH(int, caret);
    Select(document, start, length);
    const QString selected = document.mid(start, length);
    Run([&](color_tag &w) {
        QCOMPARE(Mode(w), mode);
        if (mode == "None") {
            QVERIFY(w.Text4->isHidden());
            QCOMPARE(HexColorCode(Sliders(w)), selected.toUpper());
            QCOMPARE(w.FontColor(), RGB(0, 0, 0));
        } else if (mode == "Font") {
            QCOMPARE(w.Text4->text(), selected);
        }
        if (swatchRow) {
            w.Swatches->Swatch(swatchRow, swatchColumn)->click();
            QCOMPARE(Sliders(w), SwatchPalette::ColorAt(swatchRow, swatchColumn));
            // The preview shows both colours whatever the mode.
            QCOMPARE(FromQColor(w.Text4->palette().color(QPalette::Text)), w.FontColor());
            QCOMPARE(FromQColor(w.Picture1->palette().color(QPalette::Window)), w.BackgroundColor());
        }
        w.Command1->click();
        QVERIFY(w.isHidden());
    });
    QCOMPARE(f->Editor().Text(), result);
    if (caret >= 0)
        QCOMPARE(f->Editor().SelStart(), caret);
}

void TestColorGenerator::modesKeepTwoColours()
{
    Run([](color_tag &w) {
        w.Option2->click();
        QCOMPARE(Boxes(w), (QStringList{"0", "0", "0"}));
        w.HScroll1->setValue(200);
        QCOMPARE(w.FontColor(), RGB(200, 0, 0));
        QCOMPARE(w.BackgroundColor(), RGB(255, 255, 255));
        w.Option1->click();
        QCOMPARE(Sliders(w), RGB(255, 255, 255));
        w.Swatches->Swatch(6, 7)->click();
        QCOMPARE(w.BackgroundColor(), RGB(0, 0, 0x40));
        QCOMPARE(w.FontColor(), RGB(200, 0, 0));
        QCOMPARE(FromQColor(w.Text4->palette().color(QPalette::Base)), RGB(0, 0, 0x40));
        QCOMPARE(FromQColor(w.Text4->palette().color(QPalette::Text)), RGB(200, 0, 0));
        w.Option3->click();
        QVERIFY(w.Text4->isHidden());
        QCOMPARE(Sliders(w), RGB(0, 0, 0x40));
        w.Option2->click();
        QVERIFY(!w.Text4->isHidden());
        QCOMPARE(Boxes(w), (QStringList{"200", "0", "0"}));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<FONT COLOR=\"#C80000\"></FONT>"));
}

void TestColorGenerator::sampleTextAndPreviewChooseTheMode()
{
    Run([](color_tag &w) {
        w.Text4->setFocus();
        QTest::keyClick(w.Text4, Qt::Key_X);
        QCOMPARE(Mode(w), QStringLiteral("Font"));
        QCOMPARE(Sliders(w), RGB(0, 0, 0));
        QCOMPARE(w.focusWidget(), w.HScroll3);
        QVERIFY(w.Text4->text().endsWith(u'x'));

        // Beside the sample text the preview box selects "Background".
        QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(Mode(w), QStringLiteral("Background"));
        QCOMPARE(Sliders(w), RGB(255, 255, 255));
        w.Command2->click();
    });
}

void TestColorGenerator::valueBoxesOnlyMoveTheFocus()
{
    Run([](color_tag &w) {
        w.Text2->setFocus();
        QTest::keyClick(w.Text2, Qt::Key_7);
        QCOMPARE(w.focusWidget(), w.HScroll2);
        QCOMPARE(Sliders(w), RGB(255, 255, 255));
        QCOMPARE(w.BackgroundColor(), RGB(255, 255, 255));

        // Red stays at 255: green and blue change, blue last.
        w.Swatches->Swatch(3, 2)->click();
        QCOMPARE(w.focusWidget(), w.HScroll3);
        QCOMPARE(Boxes(w), (QStringList{"255", "0", "0"}));
        w.Command2->click();
    });
}

void TestColorGenerator::nextShowingKeepsTheState()
{
    Select("00ff80", 0, 6);
    Run([](color_tag &w) { w.Command1->click(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("00FF80"));

    Select("<P>", 3, 0);
    Run([](color_tag &w) {
        QCOMPARE(Mode(w), QStringLiteral("None"));
        QCOMPARE(w.BackgroundColor(), RGB(0, 255, 0x80));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<P>00FF80"));
}

void TestColorGenerator::lowerCaseOption()
{
    f->window->State().options_record.lowercase_tags = 1;
    Select("Hi", 0, 2);
    Run([](color_tag &w) {
        w.Swatches->Swatch(3, 7)->click();
        w.Command1->click();
    });
    // Quoted values keep their case; only tag and attribute names are lowered.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<font color=\"#0000FF\">Hi</font>"));

    Select("abcdef", 0, 6);
    Run([](color_tag &w) { w.Command1->click(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("ABCDEF"));
}

void TestColorGenerator::cancelAndCloseBoxInsertNothing()
{
    Select("Hello", 0, 5);
    Run([](color_tag &w) {
        w.Swatches->Swatch(3, 2)->click();
        w.Command2->click();
    });
    Run([](color_tag &w) {
        QCOMPARE(w.FontColor(), SwatchPalette::ColorAt(3, 2));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    QVERIFY(f->window->Windows().Loaded(kGenerator));
    Run([](color_tag &w) { w.close(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("Hello"));
    QVERIFY(!f->window->Windows().Loaded(kGenerator));

    Select("", 0, 0);
    Run([](color_tag &w) {
        QCOMPARE(Mode(w), QStringLiteral("Background"));
        QCOMPARE(w.BackgroundColor(), RGB(255, 255, 255));
        QCOMPARE(w.FontColor(), RGB(0, 0, 0));
        QCOMPARE(w.Text4->text(), QStringLiteral("Type In Text Here"));
        w.Command2->click();
    });
}

QV_REGISTER_TEST(TestColorGenerator)
#include "tst_color_generator.moc"
