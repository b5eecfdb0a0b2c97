/*
 * Builds the palette's 48 colour swatches as focusable buttons in a frame and reports a clicked
 * swatch's colour through Picked. The colour table is in row order, eight per row. ColorAt and
 * NameAt map a 1-based row and column to the table index and the object name, and the constructor
 * places each swatch on a twip grid.
 */
#include "tools/swatchpalette.h"

#include "platform/twips.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <array>

namespace
{

constexpr std::array<VbColor, SwatchPalette::kRows *SwatchPalette::kColumns> kColors = {
    RGB(0xFF, 0xFF, 0xFF), RGB(0xFF, 0xC0, 0xC0), RGB(0xFF, 0xE0, 0xC0), RGB(0xFF, 0xFF, 0xC0), RGB(0xC0, 0xFF, 0xC0),
    RGB(0xC0, 0xFF, 0xFF), RGB(0xC0, 0xC0, 0xFF), RGB(0xFF, 0xC0, 0xFF), RGB(0xE0, 0xE0, 0xE0), RGB(0xFF, 0x80, 0x80),
    RGB(0xFF, 0xC0, 0x80), RGB(0xFF, 0xFF, 0x80), RGB(0x80, 0xFF, 0x80), RGB(0x80, 0xFF, 0xFF), RGB(0x80, 0x80, 0xFF),
    RGB(0xFF, 0x80, 0xFF), RGB(0xC0, 0xC0, 0xC0), RGB(0xFF, 0x00, 0x00), RGB(0xFF, 0x80, 0x00), RGB(0xFF, 0xFF, 0x00),
    RGB(0x00, 0xFF, 0x00), RGB(0x00, 0xFF, 0xFF), RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0x00, 0xFF), RGB(0x80, 0x80, 0x80),
    RGB(0xC0, 0x00, 0x00), RGB(0xC0, 0x40, 0x00), RGB(0xC0, 0xC0, 0x00), RGB(0x00, 0xC0, 0x00), RGB(0x00, 0xC0, 0xC0),
    RGB(0x00, 0x00, 0xC0), RGB(0xC0, 0x00, 0xC0), RGB(0x40, 0x40, 0x40), RGB(0x80, 0x00, 0x00), RGB(0x80, 0x40, 0x00),
    RGB(0x80, 0x80, 0x00), RGB(0x00, 0x80, 0x00), RGB(0x00, 0x80, 0x80), RGB(0x00, 0x00, 0x80), RGB(0x80, 0x00, 0x80),
    RGB(0x00, 0x00, 0x00), RGB(0x40, 0x00, 0x00), RGB(0x80, 0x40, 0x40), RGB(0x40, 0x40, 0x00), RGB(0x00, 0x40, 0x00),
    RGB(0x00, 0x40, 0x40), RGB(0x00, 0x00, 0x40), RGB(0x40, 0x00, 0x40),
};

// Swatches are 255 twips square on a 360-twip pitch, leaving 105 twips between neighbours. The
// grid starts 240 twips from the frame's left edge and 360 twips from its top.
constexpr int kSwatchTwips = 255;
constexpr int kPitchTwips = 360;
constexpr int kLeftTwips = 240;
constexpr int kTopTwips = 360;

// A picture box of one colour that can be clicked and takes the focus.
class SwatchBox : public QAbstractButton
{
public:
    SwatchBox(VbColor color, QWidget *parent) : QAbstractButton(parent), color_(color)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(color_));
        painter.setPen(palette().color(QPalette::Dark));
        // Shrinking by one pixel keeps the one-pixel outline's right and bottom edges inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Drawn last, over the fill and 2 pixels inside the edge.
        DrawFocusFrame(*this, painter, rect().adjusted(2, 2, -2, -2));
    }

private:
    VbColor color_;
};

} // namespace

void DrawFocusFrame(QWidget &widget, QPainter &painter, const QRect &rect)
{
    if (!widget.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = rect;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

VbColor SwatchPalette::ColorAt(int row, int column)
{
    // For example, row 2, column 3 gives (2 - 1) * 8 + 3 - 1 = 10.
    return kColors[(row - 1) * kColumns + column - 1];
}

QString SwatchPalette::NameAt(int row, int column)
{
    if (row == 1 && column == 1)
        return QStringLiteral("Picture128");
    // Row 1, column 2 gives "Picture3", and row 6, column 8 gives "Picture49". Row 1, column 1
    // would give "Picture2" but is named "Picture128" instead.
    return QStringLiteral("Picture%1").arg(kColumns * (row - 1) + column + 1);
}

SwatchPalette::SwatchPalette(QWidget *frame) : QObject(frame)
{
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const VbColor color = ColorAt(row, column);
            auto *swatch = new SwatchBox(color, frame);
            swatch->setObjectName(NameAt(row, column));
            // For row 2, column 3 the left edge is 240 + 720 = 960 and the top is 360 + 360 = 720
            // twips.
            swatch->setGeometry(TwipsRect(kLeftTwips + kPitchTwips * (column - 1), kTopTwips + kPitchTwips * (row - 1),
                                          kSwatchTwips, kSwatchTwips));
            // The colour is captured by value, so each swatch's click emits its own colour.
            connect(swatch, &QAbstractButton::clicked, this, [this, color] { emit Picked(color); });
            // Swatches are appended row by row, so swatches_ uses the same index as kColors, which
            // Swatch relies on.
            swatches_.append(swatch);
        }
    }
}
