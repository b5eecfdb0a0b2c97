#pragma once
// The fixed palette of 48 colours, 8 columns by 6 rows, that both colour windows show at the same
// places under the same names. Each swatch is a small box of its colour inside the window's frame;
// clicking one reports its colour.
#include "platform/colors.h"

#include <QAbstractButton>

class QPainter;
class QWidget;

// The dotted focus frame inside rect, drawn only while the widget has the focus: the swatches, the
// colour sliders and the style sheet's colour boxes show their focus the same way.
void DrawFocusFrame(QWidget &widget, QPainter &painter, const QRect &rect);

class SwatchPalette : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 8;

    // Rows and columns count from 1.
    static VbColor ColorAt(int row, int column);
    // "Picture128" for row 1, column 1; otherwise "Picture" and 8 x (row - 1) + column + 1.
    static QString NameAt(int row, int column);

    // Puts the 48 swatches into the frame, at their places in twips within it.
    explicit SwatchPalette(QWidget *frame);

    QAbstractButton *Swatch(int row, int column) const { return swatches_.value((row - 1) * kColumns + column - 1); }

signals:
    void Picked(VbColor color);

private:
    QList<QAbstractButton *> swatches_;
};
