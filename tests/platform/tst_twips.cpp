// Centring a window on screens of every common width, in full integers and on the screen.
#include "platform/twips.h"
#include "support/testregistry.h"

#include <QTest>

class TstTwips : public QObject
{
    Q_OBJECT
private slots:
    void centringKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<int>("screenPixels");
        QTest::addColumn<int>("windowTwips");
        QTest::addColumn<int>("left");
        // clang-format off
        QTest::newRow("640 wide, a small dialog") << 640 << 4815 << 2392; // (9600 - 4815) / 2 = 2392.5
        // 9600 - 10000 would be negative, so the window is put at the screen's left edge.
        QTest::newRow("640 wide, window wider than the screen") << 640 << 10000 << 0;
        QTest::newRow("1024 wide") << 1024 << 7800 << 3780;
        QTest::newRow("1920 wide, half goes to the even neighbour") << 1920 << 7801 << 10500; // 10499.5
        QTest::newRow("2560 wide") << 2560 << 7545 << 15428;                                  // 15427.5
        QTest::newRow("3840 wide") << 3840 << 7800 << 24900;
        // 5120 pixels are 76800 twips; the offset 34500 is above 32767, the highest signed 16-bit
        // value.
        QTest::newRow("5120 wide, past 16 bits") << 5120 << 7800 << 34500;
        QTest::newRow("7680 wide, past 16 bits") << 7680 << 4815 << 55192; // 55192.5
        // 115200 twips is exactly 7680 pixels, leaving nothing to split.
        QTest::newRow("window as wide as the screen") << 7680 << 115200 << 0;
        // clang-format on
    }
    void centringKeepsTheWindowOnTheScreen()
    {
        QFETCH(int, screenPixels);
        QFETCH(int, windowTwips);
        // Both values are in twips before centring.
        const int screenTwips = PixelsToTwips(screenPixels);
        const int left = CenterOffset(screenTwips, windowTwips);
        QTEST(left, "left");
        QVERIFY(left >= 0);
        // A window wider than the screen sits at 0 and overhangs on the right, so only an offset
        // above 0 must keep its right edge on the screen.
        QVERIFY(left + windowTwips <= screenTwips || left == 0);
        // The offset turned back into pixels must still fall on the screen.
        QVERIFY(TwipsToPixels(left) >= 0 && TwipsToPixels(left) < screenPixels);
    }
};

QV_REGISTER_TEST(TstTwips)
#include "tst_twips.moc"
