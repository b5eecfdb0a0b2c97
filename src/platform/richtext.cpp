/*
 * Edits and compares formatted text values whose runs lie in order, end to end, over the text.
 * AppendRun builds run lists by growing the last run when the format repeats, and RunAt finds a
 * position's run by binary search on the starts. SliceRichText and SpliceRichText take out and put
 * in a span: the splice rebuilds only the runs around the span and shifts the rest.
 * CompareRichText gives the longest beginning and end on which two values agree in both characters
 * and format.
 */
#include "platform/richtext.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

// Characters from the beginning over which the runs give both values the same format.
int FormatPrefix(const QVector<TextRun> &a, const QVector<TextRun> &b)
{
    // Two vectors sharing storage hold identical runs, so format places no limit on the prefix.
    if (a.size() == b.size() && a.constData() == b.constData())
        return std::numeric_limits<int>::max();
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    // The equal runs end where the last of them ends; since runs are adjacent, the next pair both
    // start here.
    const int done = i == 0 ? 0 : a[i - 1].start + a[i - 1].length;
    // Runs that differ only in length still agree in format over the shorter one: red [0,4) beside
    // red [0,6) gives 4.
    if (i < n && SameFormat(a[i], b[i].color, b[i].bold))
        return done + std::min(a[i].length, b[i].length);
    return done;
}

// The same from the end; a run's place is its distance from the end of its text.
int FormatSuffix(const QVector<TextRun> &a, int aLength, const QVector<TextRun> &b, int bLength)
{
    if (a.size() == b.size() && a.constData() == b.constData() && aLength == bLength)
        return std::numeric_limits<int>::max();
    const qsizetype n = std::min(a.size(), b.size());
    // Characters between the run's end and the text's end; runs match from the end only when this
    // distance and the length agree.
    auto tail = [](const TextRun &r, int length) { return length - r.start - r.length; };
    qsizetype i = 0;
    for (; i < n; ++i) {
        const TextRun &ra = a[a.size() - 1 - i];
        const TextRun &rb = b[b.size() - 1 - i];
        if (tail(ra, aLength) != tail(rb, bLength) || ra.length != rb.length || !SameFormat(ra, rb.color, rb.bold))
            break;
    }
    // The innermost matching run's tail plus its length is how far from the end both values agree.
    const int done = i == 0 ? 0 : tail(a[a.size() - i], aLength) + a[a.size() - i].length;
    if (i < n) {
        const TextRun &ra = a[a.size() - 1 - i];
        const TextRun &rb = b[b.size() - 1 - i];
        if (tail(ra, aLength) == done && tail(rb, bLength) == done && SameFormat(ra, rb.color, rb.bold))
            return done + std::min(ra.length, rb.length);
    }
    return done;
}

} // namespace

void AppendRun(QVector<TextRun> &runs, int start, int length, VbColor color, bool bold)
{
    if (length <= 0)
        return;
    // Growing the last run takes start to be where that run ends, so runs must be appended in
    // order.
    if (!runs.isEmpty() && SameFormat(runs.last(), color, bold)) {
        runs.last().length += length;
        return;
    }
    runs.append(TextRun{start, length, color, bold});
}

qsizetype RunAt(const QVector<TextRun> &runs, int position)
{
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), position, [](int p, const TextRun &r) { return p < r.start; });
    if (after == runs.begin())
        return 0;
    const qsizetype index = (after - runs.begin()) - 1;
    // The last run starting at or before position either holds it or ends before it, in which case
    // the next index is given, which is runs.size() past the end. With runs [0,5) and [5,3),
    // position 6 gives 1 and position 8 gives 2.
    return runs[index].start + runs[index].length > position ? index : index + 1;
}

qsizetype CommonPrefix(const QChar *a, const QChar *b, qsizetype n)
{
    constexpr qsizetype kBlock = 512;
    qsizetype i = 0;
    // Whole blocks of 512 characters are compared with memcmp first; the character loop then finds
    // the exact mismatch.
    while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype CommonSuffix(const QChar *aEnd, const QChar *bEnd, qsizetype n)
{
    constexpr qsizetype kBlock = 512;
    qsizetype i = 0;
    while (i + kBlock <= n && std::memcmp(aEnd - i - kBlock, bEnd - i - kBlock, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    // aEnd and bEnd point one past the last character; i counts matched characters backward.
    while (i < n && aEnd[-i - 1] == bEnd[-i - 1])
        ++i;
    return i;
}

RichText SliceRichText(const RichText &value, int from, int to)
{
    RichText piece;
    piece.fontName = value.fontName;
    piece.plain = value.plain;
    // from is clamped into the text and to into [from, size], so a reversed range gives an empty
    // piece.
    from = std::clamp(from, 0, int(value.text.size()));
    to = std::clamp(to, from, int(value.text.size()));
    piece.text = value.text.sliced(from, to - from);
    for (qsizetype i = RunAt(value.runs, from); i < value.runs.size() && value.runs[i].start < to; ++i) {
        const TextRun &run = value.runs[i];
        // Runs that straddle either bound are cut to it, then rebased so the piece starts at 0.
        const int start = std::max(run.start, from);
        const int end = std::min(run.start + run.length, to);
        AppendRun(piece.runs, start - from, end - start, run.color, run.bold);
    }
    return piece;
}

void SpliceRichText(RichText &value, int from, int to, const RichText &piece)
{
    // Every run after the span moves by this change in length.
    const int delta = int(piece.text.size()) - (to - from);
    // Room to grow, so that a run of small changes does not move the text to new memory each time.
    auto roomFor = [](qsizetype size) { return size + std::max<qsizetype>(4096, size / 32); };

    QString &text = value.text;
    if (!text.isDetached()) {
        // Shared with a snapshot: one copy with the change in it rather than a copy and a move.
        QString changed;
        changed.reserve(roomFor(text.size() + delta));
        changed.append(QStringView(text).first(from)).append(piece.text).append(QStringView(text).sliced(to));
        text = std::move(changed);
    } else {
        if (text.capacity() < text.size() + delta)
            text.reserve(roomFor(text.size() + delta));
        text.replace(from, to - from, piece.text);
    }

    // The runs from the one before the change to the one after it are rebuilt; later runs move.
    QVector<TextRun> &runs = value.runs;
    const qsizetype head = RunAt(runs, from); // holds from, or is the first run after it
    const qsizetype tail = RunAt(runs, to);   // holds to, or is the first run after it
    // Rebuilt runs reach from the one before head through tail; copying that earlier run into
    // middle lets AppendRun merge the piece's first run into it when formats match.
    const qsizetype lo = std::max<qsizetype>(head - 1, 0);
    const qsizetype hi = std::min<qsizetype>(tail + 1, runs.size());
    QVector<TextRun> middle;
    for (qsizetype i = lo; i < head; ++i)
        middle.append(runs[i]);
    // Only the part of the head run before from survives.
    if (head < runs.size() && runs[head].start < from)
        AppendRun(middle, runs[head].start, from - runs[head].start, runs[head].color, runs[head].bold);
    for (const TextRun &run : piece.runs)
        AppendRun(middle, run.start + from, run.length, run.color, run.bold);
    if (tail < runs.size()) {
        const TextRun &run = runs[tail];
        const int start = std::max(run.start, to);
        // Only the tail run's part from to onward survives, moved by delta. Runs red [0,5), blue
        // [5,5), red [10,5) with 7..8 replaced by two red characters become red [0,5), blue [5,2),
        // red [7,2), blue [9,2), red [11,5).
        AppendRun(middle, start + delta, run.start + run.length - start, run.color, run.bold);
    }

    const qsizetype oldCount = hi - lo;
    const qsizetype newCount = middle.size();
    // A shared vector or one without room is rebuilt as one new copy with the growth margin;
    // otherwise it is edited in place.
    if (!runs.isDetached() || runs.capacity() < runs.size() + newCount - oldCount) {
        QVector<TextRun> out;
        out.reserve(roomFor(runs.size() + newCount - oldCount));
        out.append(runs.cbegin(), runs.cbegin() + lo);
        out.append(middle);
        const qsizetype shifted = out.size();
        out.append(runs.cbegin() + hi, runs.cend());
        for (qsizetype i = shifted; i < out.size(); ++i)
            out[i].start += delta;
        runs = std::move(out);
        return;
    }
    // The slots from lo are made exactly as many as middle holds before it is copied over them.
    if (newCount > oldCount)
        runs.insert(lo, newCount - oldCount, TextRun{});
    else if (newCount < oldCount)
        runs.remove(lo, oldCount - newCount);
    std::copy(middle.cbegin(), middle.cend(), runs.begin() + lo);
    if (delta != 0)
        for (auto it = runs.begin() + lo + newCount; it != runs.end(); ++it)
            it->start += delta;
}

CommonEnds CompareRichText(const RichText &a, const RichText &b)
{
    const qsizetype shorter = std::min(a.text.size(), b.text.size());
    const bool sameText = a.text.size() == b.text.size() && a.text.constData() == b.text.constData();
    // Values sharing text storage need no character comparison.
    qsizetype prefix = sameText ? shorter : CommonPrefix(a.text.constData(), b.text.constData(), shorter);
    prefix = std::min<qsizetype>(prefix, FormatPrefix(a.runs, b.runs));
    // The suffix is sought only in what the prefix leaves, so prefix plus suffix stays within the
    // shorter text.
    const qsizetype rest = shorter - prefix;
    qsizetype suffix =
        sameText ? rest : CommonSuffix(a.text.constData() + a.text.size(), b.text.constData() + b.text.size(), rest);
    suffix = std::min<qsizetype>(suffix, FormatSuffix(a.runs, int(a.text.size()), b.runs, int(b.text.size())));
    return {int(prefix), int(suffix)};
}
