#pragma once
// The frame-set wizard's answers, carried from step to step, and the FRAMESET text built from them.
//
// The wizard divides the page one way first (the outer direction: rows, or columns), then each of
// those parts the other way (the inner direction). Both orders share one layout of answers; each
// order keeps its own half so that a run of one order leaves the other's answers alone. Sizes are
// kept as typed and never checked.
#include <QList>
#include <QString>
#include <memory>

// One frame: its texts as they are written into the frame line.
struct FrameCell {
    QString src;
    QString name;
    QString scrolling; // " SCROLLING=" and the choice in lower case
    QString noresize;  // " NORESIZE" or empty
};

// The inner division of one outer part (a row's columns, or a column's rows).
struct FramePart {
    QString sizes;
    int count = 0;
    QList<FrameCell> frames; // in inner order
};

// One order's answers: the outer size list and its parts.
struct FrameHalf {
    QString sizes;
    int count = 0;
    QList<FramePart> parts; // in outer order
};

enum class FrameOrder { RowFirst, ColumnFirst };

struct FrameGrid {
    FrameHalf rowfirst; // rows, each divided into columns
    FrameHalf colfirst; // columns, each divided into rows
    FrameHalf &Half(FrameOrder order) { return order == FrameOrder::RowFirst ? rowfirst : colfirst; }
};

// The grid has room for this many outer parts, and as many frames in each.
inline constexpr int kMaxFrameParts = 100;

// The number of entries of a size list as typed: its commas + 1 (an empty list is one entry).
int FrameSizeCount(const QString &sizes);

// "<FRAME NAME="name" SRC="src"", the scrolling and noresize texts, ">" and the line break.
QString FrameLine(const FrameCell &cell, const QString &crlf);

// The whole FRAMESET text of a half: the outer FRAMESET (blanks around "="), then each part: a
// nested FRAMESET (no blanks around "=") when it has more than one frame, else its single frame line.
QString BuildFrameset(const FrameHalf &half, FrameOrder order, const QString &crlf);
