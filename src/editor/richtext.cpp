/*
 * Keeps the run lists of RichText values ordered, adjacent and merged while values are sliced,
 * spliced, compared and repaired. AppendRun is the single place runs are added, and it merges
 * equal formats, so every builder here inherits that invariant. AppendRuns and AppendSlice copy a
 * range of runs with their positions shifted. SliceRichText and SpliceRichText are built from
 * those copies. ChangedRuns compares two run lists, and CoveredRichText repairs runs that break
 * the invariant.
 */
#include "editor/richtext.h"

#include <algorithm>
#include <utility>

namespace
{

// Whether the runs follow each other from the text's start to its end without a gap or overlap,
// each in a format other than the one before.
bool RunsCover(const RichText &value)
{
    // The end of the text covered so far; the next run must start exactly here.
    qsizetype done = 0;
    for (qsizetype i = 0; i < value.runs.size(); ++i) {
        const TextRun &run = value.runs[i];
        // Rejects a gap or overlap, an empty or negative run, and a run whose format repeats the
        // one before.
        if (run.start != done || run.length <= 0 || (i > 0 && SameFormat(value.runs[i - 1], run.color, run.bold)))
            return false;
        done += run.length;
    }
    // Also true for an empty text with no runs.
    return done == value.text.size();
}

} // namespace

void AppendRun(QVector<TextRun> &runs, int start, int length, VbColor color, bool bold)
{
    // Empty and negative lengths add nothing, so callers may pass clipped pieces without checking
    // them.
    if (length <= 0)
        return;
    // Merging looks only at the format; the caller keeps `start` equal to the last run's end.
    if (!runs.isEmpty() && SameFormat(runs.last(), color, bold)) {
        runs.last().length += length;
        return;
    }
    runs.append(TextRun{start, length, color, bold});
}

qsizetype RunAt(const QVector<TextRun> &runs, int position)
{
    // The first run starting after `position`. For runs [0,3) and [3,5), position 4 leads to index
    // 1, and because 3 + 2 > 4 the result is 1.
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), position, [](int p, const TextRun &r) { return p < r.start; });
    if (after == runs.begin())
        return 0;
    const qsizetype index = (after - runs.begin()) - 1;
    // A position in a gap or past the last run gives the next index, which may equal runs.size().
    return runs[index].start + runs[index].length > position ? index : index + 1;
}

void AppendRuns(QVector<TextRun> &out, int at, const QVector<TextRun> &runs, int from, int to)
{
    for (qsizetype i = RunAt(runs, from); i < runs.size() && runs[i].start < to; ++i) {
        const TextRun &run = runs[i];
        // Each run is clipped to [from, to) and shifted by at - from. With runs {0,5} and {5,3},
        // from 3, to 7 and at 10, the copies are {10,2} and {12,2}.
        const int start = std::max(run.start, from);
        const int end = std::min(run.start + run.length, to);
        AppendRun(out, at + start - from, end - start, run.color, run.bold);
    }
}

QVector<TextRun> ChangedRuns(const QVector<TextRun> &before, const QVector<TextRun> &after)
{
    QVector<TextRun> changed;
    qsizetype i = 0;
    for (const TextRun &run : after) {
        // The runs of `before` over this run, in order; a stretch no run of `before` covers differs.
        int at = run.start;
        const int end = run.start + run.length;
        while (at < end) {
            // Both lists are ordered, so `i` only moves forward across all runs of `after`.
            while (i < before.size() && before[i].start + before[i].length <= at)
                ++i;
            const bool covered = i < before.size() && before[i].start <= at;
            // The stretch ends at the end of the covering run, at the start of the next run of
            // `before` when `at` lies in a gap, or at `end`.
            const int stop = covered ? std::min(end, before[i].start + before[i].length)
                                     : (i < before.size() ? std::min(end, before[i].start) : end);
            if (!covered || !SameFormat(before[i], run.color, run.bold)) {
                // A change that continues the last one in the same format extends it.
                if (!changed.isEmpty() && changed.last().start + changed.last().length == at &&
                    SameFormat(changed.last(), run.color, run.bold))
                    changed.last().length += stop - at;
                else
                    changed.append(TextRun{at, stop - at, run.color, run.bold});
            }
            at = stop;
        }
    }
    return changed;
}

void AppendSlice(RichText &out, const QString &text, const QVector<TextRun> &runs, int from, int to)
{
    const int at = int(out.text.size());
    // `from` and `to` must lie within the text, as sliced requires.
    out.text += QStringView(text).sliced(from, to - from);
    AppendRuns(out.runs, at, runs, from, to);
}

RichText SliceRichText(const RichText &value, int from, int to)
{
    RichText piece;
    piece.fontName = value.fontName;
    piece.plain = value.plain;
    // For a 5-character text, from -2 and to 99 become [0, 5); a `to` below `from` gives an empty
    // piece.
    from = std::clamp(from, 0, int(value.text.size()));
    to = std::clamp(to, from, int(value.text.size()));
    AppendSlice(piece, value.text, value.runs, from, to);
    return piece;
}

void SpliceRichText(RichText &value, int from, int to, const RichText &piece)
{
    RichText spliced;
    spliced.fontName = value.fontName;
    spliced.plain = value.plain;
    spliced.text.reserve(value.text.size() - (to - from) + piece.text.size());
    // No clamping is done here, so `from` and `to` must lie within the value's text. The font name
    // and plain mark come from the value, not from the piece.
    AppendSlice(spliced, value.text, value.runs, 0, from);
    AppendSlice(spliced, piece.text, piece.runs, 0, int(piece.text.size()));
    AppendSlice(spliced, value.text, value.runs, to, int(value.text.size()));
    value = std::move(spliced);
}

RichText CoveredRichText(const RichText &value, VbColor fallbackColor, bool fallbackBold)
{
    if (RunsCover(value))
        return value;
    RichText covered = value;
    covered.runs.clear();
    const qsizetype length = value.text.size();
    qsizetype done = 0;
    for (const TextRun &run : value.runs) {
        // Clamping to `done` cuts away overlaps. For a 10-character text with runs {2,3} and
        // {4,10}: fallback covers [0,2), the first run [2,5), and the second run [5,10).
        const qsizetype start = std::clamp<qsizetype>(run.start, done, length);
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, length);
        AppendRun(covered.runs, int(done), int(start - done), fallbackColor, fallbackBold);
        AppendRun(covered.runs, int(start), int(end - start), run.color, run.bold);
        done = end;
    }
    AppendRun(covered.runs, int(done), int(length - done), fallbackColor, fallbackBold);
    // When the runs come out equal, the original list is assigned so that it shares the value's
    // storage.
    if (covered.runs == value.runs)
        covered.runs = value.runs; // share the value's storage
    return covered;
}
