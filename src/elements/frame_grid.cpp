/*
 * Turns the wizard's collected answers into text: the entry count of a size list, one FRAME line,
 * and the whole nested FRAMESET of one order.
 */
#include "elements/frame_grid.h"

int FrameSizeCount(const QString &sizes)
{
    // "25%,*" gives 2, and "" gives 1, because only commas are counted.
    return int(sizes.count(QLatin1Char(','))) + 1;
}

QString FrameLine(const FrameCell &cell, const QString &crlf)
{
    return QStringLiteral("<FRAME NAME=\"") + cell.name + QStringLiteral("\" SRC=\"") + cell.src + QLatin1Char('"') +
           cell.scrolling + cell.noresize + QLatin1Char('>') + crlf;
}

QString BuildFrameset(const FrameHalf &half, FrameOrder order, const QString &crlf)
{
    const bool rowFirst = order == FrameOrder::RowFirst;
    const QString outer = rowFirst ? QStringLiteral("<FRAMESET ROWS = ") : QStringLiteral("<FRAMESET COLS = ");
    const QString inner = rowFirst ? QStringLiteral("<FRAMESET COLS=") : QStringLiteral("<FRAMESET ROWS=");
    const QString close = QStringLiteral("</FRAMESET>");

    QString body;
    // The loop stops at the smaller of the count and the stored parts, so a count larger than the
    // parts stored is never read past.
    for (int p = 0; p < half.count && p < half.parts.size(); ++p) {
        const FramePart &part = half.parts.at(p);
        const int frames = std::min(part.count, int(part.frames.size()));
        // A part with one frame, for example a row that is not split, gets only its frame line,
        // with no nested FRAMESET.
        if (part.count > 1)
            body += inner + part.sizes + QLatin1Char('>') + crlf;
        for (int f = 0; f < frames; ++f)
            body += FrameLine(part.frames.at(f), crlf);
        if (part.count > 1)
            body += close + crlf;
    }
    return outer + half.sizes + QStringLiteral(" >") + crlf + body + close;
}
