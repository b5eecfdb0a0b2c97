#include "core/textdifference.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// The run holding a position, for positions that never go back: found by stepping, not searching.
class RunCursor
{
public:
    explicit RunCursor(const QVector<TextRun> &runs) : runs_(runs) {}
    qsizetype At(int position)
    {
        while (i_ < runs_.size() && runs_[i_].start + runs_[i_].length <= position)
            ++i_;
        return i_;
    }

private:
    const QVector<TextRun> &runs_;
    qsizetype i_ = 0;
};

// Appends a run to runs that may leave gaps, joining it to the last one only when they touch.
void AddRun(QVector<TextRun> &runs, const TextRun &run)
{
    if (!runs.isEmpty() && runs.last().start + runs.last().length == run.start &&
        SameFormat(runs.last(), run.color, run.bold))
        runs.last().length += run.length;
    else
        runs.append(run);
}

// Appends the parts of runs over [from, to), runs[first] holding `from`, position `from` becoming
// `at`, to runs that may leave gaps.
void AddRuns(QVector<TextRun> &out, int at, const QVector<TextRun> &runs, qsizetype first, int from, int to)
{
    for (qsizetype i = first; i < runs.size() && runs[i].start < to; ++i) {
        const TextRun &run = runs[i];
        const int start = std::max(run.start, from);
        const int end = std::min(run.start + run.length, to);
        AddRun(out, TextRun{at + start - from, end - start, run.color, run.bold});
    }
}

// Calls changed(offset, length, run) for each stretch of the n characters from `from` in `after`
// (after[ia] holding it) whose colour or bold differs from the n characters from `base` in
// `before` (before[ib] holding it; plain text has no runs and differs everywhere); `run` is the
// run of `after` there.
template <class Changed>
void ForEachChange(const QVector<TextRun> &after, qsizetype ia, int from, const QVector<TextRun> &before, qsizetype ib,
                   int base, int n, Changed changed)
{
    for (int done = 0; done < n && ia < after.size();) {
        const TextRun &x = after[ia];
        const int leftA = x.start + x.length - (from + done);
        int step = std::min(leftA, n - done);
        int leftB = 0;
        bool same = false;
        if (ib < before.size()) {
            const TextRun &y = before[ib];
            leftB = y.start + y.length - (base + done);
            step = std::min(step, leftB);
            same = SameFormat(x, y.color, y.bold);
        }
        if (!same)
            changed(done, step, x);
        done += step;
        ia += step == leftA ? 1 : 0;
        ib += ib < before.size() && step == leftB ? 1 : 0;
    }
}

// The runs of `over` where it has one, those of `under` elsewhere; together they cover [0, length).
QVector<TextRun> Overlaid(const QVector<TextRun> &under, const QVector<TextRun> &over, int length)
{
    QVector<TextRun> out;
    int at = 0;
    for (const TextRun &run : over) {
        AppendRuns(out, at, under, at, run.start);
        AppendRun(out, run.start, run.length, run.color, run.bold);
        at = run.start + run.length;
    }
    AppendRuns(out, at, under, at, length);
    return out;
}

// Where two texts that differ at their first characters agree again: the nearest pair of positions
// (smallest sum) where TextDifference::kAnchor characters agree. Near pairs are tried one by one;
// farther ones through a table of the stretches of the second text, in windows from the first
// characters that grow fourfold until one holds a pair or the texts end.
class Anchors
{
public:
    std::optional<std::pair<int, int>> Find(const QChar *a, int aLength, const QChar *b, int bLength)
    {
        if (std::min(aLength, bLength) < kLength)
            return std::nullopt;
        // A few characters changed (a word replaced, an entity decoded).
        for (int cost = 1; cost <= kNear; ++cost) {
            for (int q = std::max(0, cost - (bLength - kLength)); q <= std::min(cost, aLength - kLength); ++q) {
                const int p = cost - q;
                if (a[q] == b[p] && std::equal(a + q, a + q + kLength, b + p))
                    return std::pair{q, p};
            }
        }
        for (qint64 window = 64;; window *= 4) {
            const int wa = int(std::min<qint64>(window, aLength));
            const int wb = int(std::min<qint64>(window, bLength));
            if (auto found = FindIn(a, wa, b, wb))
                return found;
            if (wa == aLength && wb == bLength)
                return std::nullopt;
        }
    }

private:
    static constexpr int kLength = TextDifference::kAnchor;
    static constexpr int kNear = 16;
    static constexpr std::uint64_t kBase = 0x100000001b3ULL;

    struct Slot {
        std::uint64_t hash = 0;
        int at = -1;
    };

    static std::uint64_t HashOf(const QChar *text)
    {
        std::uint64_t hash = 0;
        for (int i = 0; i < kLength; ++i)
            hash = hash * kBase + text[i].unicode();
        return hash;
    }
    static std::uint64_t Rolled(std::uint64_t hash, QChar out, QChar in)
    {
        static const std::uint64_t kOutFactor = [] {
            std::uint64_t f = 1;
            for (int i = 1; i < kLength; ++i)
                f *= kBase;
            return f;
        }();
        return (hash - out.unicode() * kOutFactor) * kBase + in.unicode();
    }
    std::size_t SlotOf(std::uint64_t hash) const
    {
        return std::size_t(((hash ^ (hash >> 29)) * 0xbf58476d1ce4e5b9ULL) >> shift_);
    }

    std::optional<std::pair<int, int>> FindIn(const QChar *a, int wa, const QChar *b, int wb)
    {
        // Every stretch of b by its hash, the first one of each hash kept.
        const int starts = wb - kLength + 1;
        int bits = 4;
        while ((1 << bits) < 2 * starts)
            ++bits;
        shift_ = 64 - bits;
        slots_.assign(std::size_t(1) << bits, Slot{});
        const std::size_t mask = slots_.size() - 1;
        std::uint64_t hash = HashOf(b);
        for (int p = 0; p < starts; ++p) {
            for (std::size_t s = SlotOf(hash);; s = (s + 1) & mask) {
                if (slots_[s].at < 0) {
                    slots_[s] = Slot{hash, p};
                    break;
                }
                if (slots_[s].hash == hash)
                    break;
            }
            if (p + 1 < starts)
                hash = Rolled(hash, b[p], b[p + kLength]);
        }

        std::optional<std::pair<int, int>> best;
        int bestCost = wa + wb;
        hash = HashOf(a);
        for (int q = 0; q + kLength <= wa && q < bestCost; ++q) {
            for (std::size_t s = SlotOf(hash); slots_[s].at >= 0; s = (s + 1) & mask) {
                if (slots_[s].hash != hash)
                    continue;
                const int p = slots_[s].at;
                if (q + p < bestCost && std::equal(a + q, a + q + kLength, b + p)) {
                    best = std::pair{q, p};
                    bestCost = q + p;
                }
                break;
            }
            if (q + kLength < wa)
                hash = Rolled(hash, a[q], a[q + kLength]);
        }
        return best;
    }

    std::vector<Slot> slots_;
    int shift_ = 60;
};

} // namespace

TextDifference TextDifference::Between(const TextValue &value, const TextValue &base)
{
    TextDifference d;
    d.fontName_ = value.FontName();
    d.plain_ = value.Plain();
    const CommonEnds same = CompareTextValues(value, base);
    d.start_ = same.prefix;
    d.length_ = base.Length() - same.prefix - same.suffix;
    const int valueLength = value.Length() - same.prefix - same.suffix;
    if (valueLength == 0 && d.length_ == 0)
        return d;

    const RichText v = value.Slice(same.prefix, same.prefix + valueLength);
    RunCursor valueRuns(v.runs);
    auto keepText = [&](int i, int di, int j, int dj) {
        d.spans_.append(Span{j, dj, di});
        d.text_ += QStringView(v.text).sliced(i, di);
        if (!d.plain_ && di > 0)
            AddRuns(d.runs_, i, v.runs, valueRuns.At(i), i, i + di);
    };
    if (valueLength == 0 || d.length_ == 0) {
        keepText(0, valueLength, 0, d.length_);
        return d;
    }

    const RichText b = base.Slice(same.prefix, same.prefix + d.length_);
    RunCursor baseRuns(b.runs);
    // Where the characters agree, the runs whose colour or bold differs are kept, or the value's
    // own runs there when they are fewer (a page in one format that was then coloured).
    auto keepFormats = [&](int i, int j, int n) {
        if (d.plain_ || n == 0)
            return;
        const qsizetype ia = valueRuns.At(i);
        const qsizetype ib = baseRuns.At(j);
        int changes = 0;
        int lastEnd = -1;
        ForEachChange(v.runs, ia, i, b.runs, ib, j, n, [&](int offset, int length, const TextRun &) {
            changes += offset == lastEnd ? 0 : 1;
            lastEnd = offset + length;
        });
        if (valueRuns.At(i + n - 1) - ia + 1 < changes) {
            AddRuns(d.runs_, i, v.runs, ia, i, i + n);
            return;
        }
        ForEachChange(v.runs, ia, i, b.runs, ib, j, n, [&](int offset, int length, const TextRun &run) {
            AddRun(d.runs_, TextRun{i + offset, length, run.color, run.bold});
        });
    };
    const QChar *vt = v.text.constData();
    const QChar *bt = b.text.constData();
    const int tail = int(CommonSuffix(vt + valueLength, bt + d.length_, std::min(valueLength, d.length_)));
    const int endV = valueLength - tail;
    const int endB = d.length_ - tail;
    Anchors anchors;
    int i = 0;
    int j = 0;
    for (;;) {
        const int n = int(CommonPrefix(vt + i, bt + j, std::min(endV - i, endB - j)));
        keepFormats(i, j, n);
        i += n;
        j += n;
        if (i == endV && j == endB)
            break;
        const auto meet = anchors.Find(vt + i, endV - i, bt + j, endB - j);
        const int di = meet ? meet->first : endV - i;
        const int dj = meet ? meet->second : endB - j;
        keepText(i, di, j, dj);
        i += di;
        j += dj;
    }
    keepFormats(endV, endB, tail);
    return d;
}

TextValue TextDifference::AppliedTo(const TextValue &base) const
{
    const RichText b = base.Slice(start_, start_ + length_);
    RunCursor baseRuns(b.runs);
    RichText piece;
    piece.fontName = fontName_;
    piece.plain = plain_;
    piece.text.reserve(b.text.size() + text_.size());
    QVector<TextRun> under; // the base's runs over the characters taken from it
    int j = 0;
    auto copyTo = [&](int to) {
        if (!plain_ && to > j)
            AddRuns(under, int(piece.text.size()), b.runs, baseRuns.At(j), j, to);
        piece.text += QStringView(b.text).sliced(j, to - j);
    };
    qsizetype k = 0;
    for (const Span &span : spans_) {
        copyTo(span.at);
        piece.text += QStringView(text_).sliced(k, span.inserted);
        k += span.inserted;
        j = span.at + span.removed;
    }
    copyTo(int(b.text.size()));
    if (!plain_)
        piece.runs = Overlaid(under, runs_, int(piece.text.size()));
    return base.Replaced(start_, start_ + length_, piece);
}
