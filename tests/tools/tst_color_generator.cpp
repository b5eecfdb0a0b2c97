/*
 * Drives the colour tag window through SetDocument, which puts a text and selection in the editor,
 * and Show<color_tag>, which shows the window and runs a callback on it; Editor().Text() then
 * reads back what OK wrote. The window keeps two colours, a background and a font colour. Option1,
 * Option2 and Option3 choose Background, Font or None, and the three sliders and their value boxes
 * show the colour of the chosen mode. Command1 hides the window and writes a tag or a bare hex
 * code into the document, while Command2 writes nothing. The slider state survives into the next
 * showing until the window is closed.
 */
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/color_tag.h"
#include "tools/swatchpalette.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace
{
// Texts of the red, green and blue value boxes, in that order, for comparing with a list.
QStringList Boxes(const color_tag &w)
{
    return {w.Text1->text(), w.Text2->text(), w.Text3->text()};
}
// Names the mode from the radio buttons; with neither Option1 nor Option2 checked it reads as
// None, the name the rows of ok_data use.
QString Mode(const color_tag &w)
{
    return w.Option1->isChecked() ? "Background" : w.Option2->isChecked() ? "Font" : "None";
}
// The colours the preview shows: the background behind the sample text and the text's own.
VbColor PreviewBackground(const color_tag &w)
{
    return FromQColor(w.Picture1->palette().color(QPalette::Window));
}
VbColor SampleText(const color_tag &w)
{
    return FromQColor(w.Text4->palette().color(QPalette::Text));
}
} // namespace

class TstColorGenerator : public WindowTestBase
{
    Q_OBJECT

private slots:
    void ok_data();
    void ok();
    void modesKeepTwoColours();
    void slidersMoveTheColourOfTheMode();
    void sampleTextAndPreviewChooseTheMode();
    void valueBoxesOnlyMoveTheFocus();
    void nextShowingKeepsTheState();
    void lowerCaseOption();
    void cancelAndCloseBoxInsertNothing();
};

// Each row gives a document and its selection, an optional swatch click, the mode the window must
// open in, and the text after OK. A selection of exactly six hex digits opens in None and is
// replaced by the upper-case code. In the second row, start 3 and length 6 pick ff8000 out of
// c=#ff8000;, and the caret lands at 3 + 6 = 9, after the code. The hash in the fourth row makes
// seven characters that are no code, so that selection opens in Font and is wrapped.
void TstColorGenerator::ok_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("swatchRow"); // 0: no swatch
    QTest::addColumn<int>("swatchColumn");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret"); // -1: not checked

    // clang-format off
    QTest::newRow("nothing selected: empty BODY") << "" << 0 << 0 << 0 << 0 << "Background" << "<BODY BGCOLOR=\"FFFFFF\"></BODY>" << -1;
    QTest::newRow("colour code edited in place") << "c=#ff8000;" << 3 << 6 << 0 << 0 << "None" << "c=#FF8000;" << 9;
    // Swatch row 4, column 3 is C04000, so the clicked swatch replaces the selected code and the
    // caret ends after its six characters.
    QTest::newRow("colour code, new swatch") << "ff8000" << 0 << 6 << 4 << 3 << "None" << "C04000" << 6;
    QTest::newRow("a hash is no colour code") << "#FF8000" << 0 << 7 << 0 << 0 << "Font" << "<FONT COLOR=\"#000000\">#FF8000</FONT>" << -1;
    // Swatch row 3, column 2 is FF0000; in Font mode only the selected word is wrapped and the
    // text around it stays.
    QTest::newRow("text coloured by a swatch") << "say Hello" << 4 << 5 << 3 << 2 << "Font" << "say <FONT COLOR=\"#FF0000\">Hello</FONT>" << -1;
    // clang-format on
}

void TstColorGenerator::ok()
{
    QFETCH(QString, document);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, swatchRow);
    QFETCH(int, swatchColumn);
    QFETCH(QString, mode);
    QFETCH(QString, result);
    QFETCH(int, caret);
    f->SetDocument(document, start, length);
    const QString selected = document.mid(start, length);
    f->Show<color_tag>([&](color_tag &w) {
        QCOMPARE(Mode(w), mode);
        // In None mode the sample text is hidden, the sliders start at the selected code and the
        // font colour stays at its black default.
        if (mode == "None") {
            QVERIFY(w.Text4->isHidden());
            QCOMPARE(HexColorCode(w.SliderColor()), selected.toUpper());
            QCOMPARE_COLOR(w.FontColor(), RGB(0, 0, 0));
        } else if (mode == "Font") {
            QCOMPARE(w.Text4->text(), selected);
        }
        // A swatchRow of 0 skips the click; otherwise the swatch sets the sliders, and with them
        // the colour of the current mode.
        if (swatchRow) {
            w.Swatches->Swatch(swatchRow, swatchColumn)->click();
            QCOMPARE_COLOR(w.SliderColor(), SwatchPalette::ColorAt(swatchRow, swatchColumn));
            // The preview shows both colours whatever the mode.
            QCOMPARE_COLOR(SampleText(w), w.FontColor());
            QCOMPARE_COLOR(PreviewBackground(w), w.BackgroundColor());
        }
        // OK hides the window; the document is only compared after Show returns.
        w.Command1->click();
        QVERIFY(w.isHidden());
    });
    QCOMPARE(f->Editor().Text(), result);
    // A caret of -1 leaves the caret unchecked, as in the rows that wrap text.
    if (caret >= 0)
        QCOMPARE(f->Editor().SelStart(), caret);
}

// Each mode has its own colour. Moving the red slider in Font mode leaves the white background
// alone, a swatch in Background mode leaves the font red, and returning to Font shows 200, 0, 0
// again. With nothing selected, OK in Font mode writes an empty FONT tag, where 200 becomes C8 and
// gives #C80000.
void TstColorGenerator::modesKeepTwoColours()
{
    f->Show<color_tag>([](color_tag &w) {
        w.Option2->click();
        QCOMPARE(Boxes(w), (QStringList{"0", "0", "0"}));
        w.HScroll1->setValue(200);
        QCOMPARE_COLOR(w.FontColor(), RGB(200, 0, 0));
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(255, 255, 255));
        w.Option1->click();
        QCOMPARE_COLOR(w.SliderColor(), RGB(255, 255, 255));
        w.Swatches->Swatch(6, 7)->click();
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(0, 0, 0x40));
        QCOMPARE_COLOR(w.FontColor(), RGB(200, 0, 0));
        // The sample text's Base role carries the background colour and its Text role the font
        // colour.
        QCOMPARE_COLOR(FromQColor(w.Text4->palette().color(QPalette::Base)), RGB(0, 0, 0x40));
        QCOMPARE_COLOR(SampleText(w), RGB(200, 0, 0));
        // None hides the sample text and leaves the sliders on the background colour.
        w.Option3->click();
        QVERIFY(w.Text4->isHidden());
        QCOMPARE_COLOR(w.SliderColor(), RGB(0, 0, 0x40));
        w.Option2->click();
        QVERIFY(!w.Text4->isHidden());
        QCOMPARE(Boxes(w), (QStringList{"200", "0", "0"}));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<FONT COLOR=\"#C80000\"></FONT>"));
}

// The keys move a slider, and with it the colour of the mode, as dragging does.
void TstColorGenerator::slidersMoveTheColourOfTheMode()
{
    f->Show<color_tag>([](color_tag &w) {
        w.Option2->click();
        // QApplication::focusWidget only reports a widget of the active window, so the window is
        // activated before focus is checked.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.HScroll1->setFocus();
        // End takes red to 255 and Left steps it down by one, giving 254 in both the font colour
        // and its box.
        QTest::keyClick(w.HScroll1, Qt::Key_End);
        QTest::keyClick(w.HScroll1, Qt::Key_Left);
        QCOMPARE_COLOR(w.FontColor(), RGB(254, 0, 0));
        QCOMPARE_COLOR(SampleText(w), RGB(254, 0, 0));
        QCOMPARE(w.Text1->text(), QStringLiteral("254"));
        QCOMPARE(QApplication::focusWidget(), w.HScroll1);

        w.Option1->click();
        w.HScroll3->setFocus();
        // Page Up moves blue down by 16, from the white start of 255 to 239, and changes only the
        // background.
        QTest::keyClick(w.HScroll3, Qt::Key_PageUp);
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(255, 255, 239));
        QCOMPARE_COLOR(PreviewBackground(w), RGB(255, 255, 239));
        QCOMPARE_COLOR(w.FontColor(), RGB(254, 0, 0));
        w.Command2->click();
    });
}

// A key typed into the sample text switches the mode to Font and moves the focus to the blue
// slider, yet the key still reaches the text.
void TstColorGenerator::sampleTextAndPreviewChooseTheMode()
{
    f->Show<color_tag>([](color_tag &w) {
        w.Text4->setFocus();
        QTest::keyClick(w.Text4, Qt::Key_X);
        QCOMPARE(Mode(w), QStringLiteral("Font"));
        QCOMPARE_COLOR(w.SliderColor(), RGB(0, 0, 0));
        QCOMPARE(w.focusWidget(), w.HScroll3);
        QVERIFY(w.Text4->text().endsWith(u'x'));

        // Beside the sample text the preview box selects "Background".
        QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(Mode(w), QStringLiteral("Background"));
        QCOMPARE_COLOR(w.SliderColor(), RGB(255, 255, 255));
        w.Command2->click();
    });
}

// A key in a value box changes no colour; it only sends the focus to the matching slider, here
// green.
void TstColorGenerator::valueBoxesOnlyMoveTheFocus()
{
    f->Show<color_tag>([](color_tag &w) {
        w.Text2->setFocus();
        QTest::keyClick(w.Text2, Qt::Key_7);
        QCOMPARE(w.focusWidget(), w.HScroll2);
        QCOMPARE_COLOR(w.SliderColor(), RGB(255, 255, 255));
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(255, 255, 255));

        // Red stays at 255: green and blue change, blue last.
        w.Swatches->Swatch(3, 2)->click();
        QCOMPARE(w.focusWidget(), w.HScroll3);
        QCOMPARE(Boxes(w), (QStringList{"255", "0", "0"}));
        w.Command2->click();
    });
}

// The first showing opens in None on the selected 00ff80 and writes it back in upper case. The
// second showing, with start 3 after <P> and no length given, still opens in None with background
// 00FF80. So the state of the last OK carries over, and OK inserts the code at the caret.
void TstColorGenerator::nextShowingKeepsTheState()
{
    f->SetDocument(QStringLiteral("00ff80"), 0, 6);
    f->Show<color_tag>([](color_tag &w) { w.Command1->click(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("00FF80"));

    f->SetDocument(QStringLiteral("<P>"), 3);
    f->Show<color_tag>([](color_tag &w) {
        QCOMPARE(Mode(w), QStringLiteral("None"));
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(0, 255, 0x80));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<P>00FF80"));
}

void TstColorGenerator::lowerCaseOption()
{
    f->Ctx().state.options_record.lowercase_tags = 1;
    f->SetDocument(QStringLiteral("Hi"), 0, 2);
    f->Show<color_tag>([](color_tag &w) {
        w.Swatches->Swatch(3, 7)->click();
        w.Command1->click();
    });
    // Quoted values keep their case; only tag and attribute names are lowered.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<font color=\"#0000FF\">Hi</font>"));

    // A bare colour code is no tag, so it stays upper case under the same option.
    f->SetDocument(QStringLiteral("abcdef"), 0, 6);
    f->Show<color_tag>([](color_tag &w) { w.Command1->click(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("ABCDEF"));
}

// Cancel keeps the swatch colour for the next showing, and Esc hides the window while leaving it
// loaded. Only the close box unloads the window, and none of the three touches the document.
// Loaded afresh on an empty document, the window starts on its defaults: Background mode, white,
// black and the placeholder text.
void TstColorGenerator::cancelAndCloseBoxInsertNothing()
{
    f->SetDocument(QStringLiteral("Hello"), 0, 5);
    f->Show<color_tag>([](color_tag &w) {
        w.Swatches->Swatch(3, 2)->click();
        w.Command2->click();
    });
    f->Show<color_tag>([](color_tag &w) {
        QCOMPARE_COLOR(w.FontColor(), SwatchPalette::ColorAt(3, 2));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    QVERIFY(f->Loaded<color_tag>());
    f->Show<color_tag>([](color_tag &w) { w.close(); });
    QCOMPARE(f->Editor().Text(), QStringLiteral("Hello"));
    QVERIFY(!f->Loaded<color_tag>());

    f->SetDocument(QString());
    f->Show<color_tag>([](color_tag &w) {
        QCOMPARE(Mode(w), QStringLiteral("Background"));
        QCOMPARE_COLOR(w.BackgroundColor(), RGB(255, 255, 255));
        QCOMPARE_COLOR(w.FontColor(), RGB(0, 0, 0));
        QCOMPARE(w.Text4->text(), QStringLiteral("Type In Text Here"));
        w.Command2->click();
    });
}

QV_REGISTER_TEST(TstColorGenerator)
#include "tst_color_generator.moc"
