/*
 * Keeps a value as a table of pieces, each the range [from, to) of a shared buffer with that
 * buffer's runs, and ends_ holds their running lengths so PieceAt finds a position's piece by
 * binary search. Slice, Runs and VisitText go through ForEachPart, which turns value positions
 * into buffer positions piece by piece. Replace cuts the touched pieces, puts the new text between
 * them, merges short neighbours into a new buffer and flattens a table grown past kMaxPieces.
 * Every new table goes in through SetPieces, which rebuilds ends_ and empties the Built cache
 * shared with copies. Compare walks both tables from the front, then from the back.
 */
#include "editor/textvalue.h"

#include <algorithm>
#include <cstring>

namespace
{

// Whether two pieces are one buffer, text and (when `formats`) runs.
bool SameBuffer(const QString &aText, const QVector<TextRun> &aRuns, const QString &bText,
                const QVector<TextRun> &bRuns, bool formats)
{
    // Two QStrings that share their data have equal data pointers, so equal pointers mean one
    // buffer, whose characters at one position are then the same.
    return aText.constData() == bText.constData() && (!formats || aRuns.constData() == bRuns.constData());
}

// How many of the n characters from aAt and bAt (buffer positions) agree in text and, when
// `formats`, in colour and bold.
int SameForward(const QString &aText, const QVector<TextRun> &aRuns, int aAt, const QString &bText,
                const QVector<TextRun> &bRuns, int bAt, int n, bool formats)
{
    // The same position in the same buffer: all n characters agree without reading any of them.
    if (aAt == bAt && SameBuffer(aText, aRuns, bText, bRuns, formats))
        return n;
    // Text first: formats are compared only over the characters whose text agrees, so `same`
    // bounds the walk over runs.
    const int same = int(CommonPrefix(aText.constData() + aAt, bText.constData() + bAt, n));
    if (!formats)
        return same;
    qsizetype ra = RunAt(aRuns, aAt);
    qsizetype rb = RunAt(bRuns, bAt);
    int done = 0;
    while (done < same && ra < aRuns.size() && rb < bRuns.size()) {
        const TextRun &x = aRuns[ra];
        const TextRun &y = bRuns[rb];
        // A format difference stops the count at the current run boundary, since x and y hold the
        // characters at aAt + done and bAt + done.
        if (!SameFormat(x, y.color, y.bold))
            break;
        // Each turn steps over the shorter of what is left of the two current runs. For example, x
        // covering buffer [0, 10) with aAt + done = 4 leaves 6, y covering [2, 5) with bAt + done
        // = 3 leaves 2; the step is 2, and only rb moves on to its next run.
        const int leftA = x.start + x.length - (aAt + done);
        const int leftB = y.start + y.length - (bAt + done);
        const int step = std::min({leftA, leftB, same - done});
        done += step;
        ra += step == leftA ? 1 : 0;
        rb += step == leftB ? 1 : 0;
    }
    return std::min(done, same);
}

// The same backwards: of the n characters that end just before aEnd and bEnd.
int SameBackward(const QString &aText, const QVector<TextRun> &aRuns, int aEnd, const QString &bText,
                 const QVector<TextRun> &bRuns, int bEnd, int n, bool formats)
{
    if (aEnd == bEnd && SameBuffer(aText, aRuns, bText, bRuns, formats))
        return n;
    const int same = int(CommonSuffix(aText.constData() + aEnd, bText.constData() + bEnd, n));
    // Nothing agrees, so no run is looked up before the end.
    if (!formats || same == 0)
        return same;
    // The walk starts at the runs holding the last character before each end and moves leftwards,
    // so it also stops when an index goes below 0.
    qsizetype ra = RunAt(aRuns, aEnd - 1);
    qsizetype rb = RunAt(bRuns, bEnd - 1);
    int done = 0;
    while (done < same && ra >= 0 && rb >= 0 && ra < aRuns.size() && rb < bRuns.size()) {
        const TextRun &x = aRuns[ra];
        const TextRun &y = bRuns[rb];
        if (!SameFormat(x, y.color, y.bold))
            break;
        // How many characters of run x lie before the current end: x.start = 10 with aEnd - done =
        // 18 leaves 8.
        const int leftA = aEnd - done - x.start;
        const int leftB = bEnd - done - y.start;
        const int step = std::min({leftA, leftB, same - done});
        done += step;
        ra -= step == leftA ? 1 : 0;
        rb -= step == leftB ? 1 : 0;
    }
    return std::min(done, same);
}

} // namespace

// Compares 512-character blocks with memcmp, then single characters; memcmp only tells equal or
// not, so the character loop finds where a differing block differs. With n = 1300 and a first
// difference at 700, the block [0, 512) matches, the block from 512 does not, and the loop stops
// at 700.
qsizetype CommonPrefix(const QChar *a, const QChar *b, qsizetype n)
{
    constexpr qsizetype kBlock = 512;
    qsizetype i = 0;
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
    // aEnd[-i - 1] is the character i places before the end.
    while (i < n && aEnd[-i - 1] == bEnd[-i - 1])
        ++i;
    return i;
}

TextValue::TextValue(const RichText &flat) : fontName_(flat.fontName), plain_(flat.plain)
{
    // An empty text makes no piece, so every piece holds at least one character; a plain value
    // keeps no runs.
    if (!flat.text.isEmpty())
        SetPieces({Piece{flat.text, plain_ ? QVector<TextRun>() : flat.runs, 0, int(flat.text.size())}});
}

void TextValue::SetPieces(QVector<Piece> pieces)
{
    // The value this one was is read whole again when needed: its copies (undo levels, a document's
    // stored text) keep their pieces, but not a second copy of the page.
    if (built_)
        *built_ = Built{};
    // This value gets a fresh, unbuilt cache; the emptied one stays with the copies that still
    // share it, and they build again on their next Flat.
    built_ = std::make_shared<Built>();
    pieces_ = std::move(pieces);
    ends_.resize(pieces_.size());
    int end = 0;
    for (qsizetype i = 0; i < pieces_.size(); ++i)
        ends_[i] = end += pieces_[i].Length();
}

qsizetype TextValue::PieceAt(int position) const
{
    // The first end greater than the position: with ends 3, 8, 10, position 3 gives piece 1 (its
    // first character) and position 10 gives 3, the piece count.
    return std::upper_bound(ends_.cbegin(), ends_.cend(), position) - ends_.cbegin();
}

template <class Visit> void TextValue::ForEachPart(int from, int to, Visit visit) const
{
    // An empty or reversed range is clamped to nothing, and the loop stops at the first piece
    // starting at or after `to`.
    from = std::clamp(from, 0, Length());
    to = std::clamp(to, from, Length());
    for (qsizetype i = PieceAt(from); i < pieces_.size() && Start(i) < to; ++i) {
        const int start = std::max(from, Start(i));
        const int offset = pieces_[i].from - Start(i); // buffer position of a value position
        // For a piece with from = 100 starting at value position 20, the range [25, 40) with the
        // piece ending at 30 gives offset 80 and visit(piece, 105, 110, 25).
        visit(pieces_[i], start + offset, std::min(to, ends_[i]) + offset, start);
    }
}

RichText TextValue::Slice(int from, int to) const
{
    RichText out;
    out.fontName = fontName_;
    out.plain = plain_;
    // The length of the clamped range, zero when it is empty or reversed.
    out.text.reserve(std::max(0, std::min(to, Length()) - std::max(from, 0)));
    ForEachPart(from, to, [&](const Piece &piece, int begin, int end, int) {
        AppendSlice(out, piece.text, piece.runs, begin, end);
    });
    return out;
}

QVector<TextRun> TextValue::Runs(int from, int to) const
{
    // The runs of a whole value of one buffer are that buffer's own (shared, not copied).
    if (from <= 0 && to >= Length() && pieces_.size() == 1 && pieces_[0].from == 0 &&
        pieces_[0].to == pieces_[0].text.size())
        return pieces_[0].runs;
    QVector<TextRun> runs;
    const int first = std::clamp(from, 0, Length());
    ForEachPart(from, to, [&](const Piece &piece, int begin, int end, int position) {
        // position - first is where the part begins in the result, so the runs count from the
        // clamped `from`.
        AppendRuns(runs, position - first, piece.runs, begin, end);
    });
    return runs;
}

void TextValue::VisitText(int from, int to, const std::function<void(int, QStringView)> &visit) const
{
    ForEachPart(from, to, [&](const Piece &piece, int begin, int end, int position) {
        visit(position, QStringView(piece.text).sliced(begin, end - begin));
    });
}

RichText TextValue::Flat() const
{
    if (pieces_.isEmpty())
        return RichText{QString(), QVector<TextRun>(), fontName_, plain_};
    // One piece covering its whole buffer is returned as that buffer, with nothing built.
    if (pieces_.size() == 1 && pieces_[0].from == 0 && pieces_[0].to == pieces_[0].text.size())
        return RichText{pieces_[0].text, pieces_[0].runs, fontName_, plain_};
    // Built once, in the cache that copies of the unchanged value share through built_.
    if (!built_->done) {
        RichText flat = Slice(0, Length());
        *built_ = Built{std::move(flat.text), std::move(flat.runs), true};
    }
    return RichText{built_->text, built_->runs, fontName_, plain_};
}

QChar TextValue::At(int position) const
{
    if (position < 0 || position >= Length())
        return {};
    const qsizetype i = PieceAt(position);
    // The buffer index is the piece's `from` plus how far the position lies into the piece.
    return pieces_[i].text.at(pieces_[i].from + position - Start(i));
}

void TextValue::Replace(int from, int to, const RichText &piece)
{
    from = std::clamp(from, 0, Length());
    to = std::clamp(to, from, Length());
    const qsizetype count = pieces_.size();
    // Pieces [lo, hi) are touched: the one holding `from` (or none at the very end) to the one
    // holding the last replaced character, or holding `from` again for an insertion.
    const qsizetype lo = PieceAt(from);
    // With ends 3, 8, 10, replacing [5, 9) touches pieces 1 and 2 (lo 1, hi 3); inserting at 5
    // touches piece 1 alone; inserting at 10 touches none, lo and hi both 3.
    const qsizetype hi = lo == count ? lo : std::max(lo + 1, to > from ? PieceAt(to - 1) + 1 : lo + 1);

    QVector<Piece> middle;
    if (lo < count && Start(lo) < from) {
        Piece left = pieces_[lo];
        // The head of piece lo before `from`: with Start(1) = 3 and from = 5 it keeps 2
        // characters.
        left.to = left.from + from - Start(lo);
        middle.append(left);
    }
    if (!piece.text.isEmpty())
        middle.append(Piece{piece.text, plain_ ? QVector<TextRun>() : piece.runs, 0, int(piece.text.size())});
    if (hi > lo && ends_[hi - 1] > to) {
        Piece right = pieces_[hi - 1];
        // The tail of piece hi - 1 after `to`: replacing up to 9 in a piece spanning [8, 10) skips
        // 1 character.
        right.from += to - Start(hi - 1);
        middle.append(right);
    }

    // Short neighbours become one new buffer, so that typing makes no piece per character.
    const qsizetype first = std::max<qsizetype>(lo - 1, 0);
    const qsizetype last = std::min(hi + 1, count);
    QVector<Piece> window;
    window.append(pieces_.cbegin() + first, pieces_.cbegin() + lo);
    window.append(middle);
    window.append(pieces_.cbegin() + hi, pieces_.cbegin() + last);
    QVector<Piece> merged;
    for (qsizetype i = 0; i < window.size();) {
        qsizetype j = i + 1;
        int length = window[i].Length();
        // Joins pieces while their total stays within kSmallPiece. Lengths 4090, 10, 30 give 4090
        // alone (4100 would exceed it) and a new buffer of 40; a piece left alone keeps its shared
        // buffer.
        while (j < window.size() && length + window[j].Length() <= kSmallPiece)
            length += window[j++].Length();
        if (j == i + 1) {
            merged.append(window[i]);
        } else {
            RichText joined;
            joined.text.reserve(length);
            for (qsizetype k = i; k < j; ++k)
                AppendSlice(joined, window[k].text, window[k].runs, window[k].from, window[k].to);
            merged.append(Piece{joined.text, joined.runs, 0, length});
        }
        i = j;
    }

    QVector<Piece> pieces;
    pieces.reserve(count - (last - first) + merged.size());
    // Pieces outside the window are copied as they are, sharing their buffers.
    pieces.append(pieces_.cbegin(), pieces_.cbegin() + first);
    pieces.append(merged);
    pieces.append(pieces_.cbegin() + last, pieces_.cend());
    SetPieces(std::move(pieces));
    // Past kMaxPieces the whole value becomes one buffer again.
    if (pieces_.size() > kMaxPieces) {
        const RichText flat = Slice(0, Length());
        SetPieces({Piece{flat.text, flat.runs, 0, int(flat.text.size())}});
    }
}

TextValue TextValue::Replaced(int from, int to, const RichText &piece) const
{
    // The copy shares the pieces; Replace gives it a new table and leaves this one as it was.
    TextValue value = *this;
    if (piece.plain == plain_) {
        value.Replace(from, to, piece);
        value.fontName_ = piece.fontName;
        return value;
    }
    // A change between plain and formatted text goes through the flat value.
    RichText flat = Flat();
    SpliceRichText(flat, std::clamp(from, 0, Length()), std::clamp(to, from, Length()), piece);
    flat.plain = piece.plain;
    if (flat.plain)
        flat.runs.clear();
    flat.fontName = piece.fontName;
    return TextValue(flat);
}

bool TextValue::SameStorage(const TextValue &other) const
{
    // Copies share one pieces_ array until a change of text puts a new one in through SetPieces,
    // so equal data pointers and sizes mean the same pieces; the font name and plain mark change
    // apart from it.
    return pieces_.constData() == other.pieces_.constData() && pieces_.size() == other.pieces_.size() &&
           fontName_ == other.fontName_ && plain_ == other.plain_;
}

CommonEnds CompareTextValues(const TextValue &a, const TextValue &b)
{
    // Plain text and formatted text differ in format at every character.
    if (a.plain_ != b.plain_)
        return CommonEnds{};
    // Formats count only when both values are formatted.
    return TextValue::Compare(a, b, !a.plain_);
}

CommonEnds CompareTexts(const TextValue &a, const TextValue &b)
{
    return TextValue::Compare(a, b, false);
}

CommonEnds TextValue::Compare(const TextValue &a, const TextValue &b, bool formats)
{
    CommonEnds ends;
    const int shorter = std::min(a.Length(), b.Length());
    // An empty value shares nothing with the other.
    if (shorter == 0)
        return ends;

    qsizetype ia = 0;
    qsizetype ib = 0;
    while (ends.prefix < shorter) {
        const TextValue::Piece &pa = a.pieces_[ia];
        const TextValue::Piece &pb = b.pieces_[ib];
        // n runs to the nearer end of the two current pieces, or to the shorter length.
        const int n = std::min({a.ends_[ia], b.ends_[ib], shorter}) - ends.prefix;
        const int same = SameForward(pa.text, pa.runs, pa.from + ends.prefix - a.Start(ia), pb.text, pb.runs,
                                     pb.from + ends.prefix - b.Start(ib), n, formats);
        ends.prefix += same;
        if (same < n)
            break;
        // The piece whose end was reached is left; both are left when they end together.
        ia += a.ends_[ia] == ends.prefix ? 1 : 0;
        ib += b.ends_[ib] == ends.prefix ? 1 : 0;
    }

    // From the end, positions counted back from each value's length.
    const int limit = shorter - ends.prefix;
    ia = a.pieces_.size() - 1;
    ib = b.pieces_.size() - 1;
    while (ends.suffix < limit) {
        const int aEnd = a.Length() - ends.suffix; // exclusive, global
        const int bEnd = b.Length() - ends.suffix;
        const TextValue::Piece &pa = a.pieces_[ia];
        const TextValue::Piece &pb = b.pieces_[ib];
        const int n = std::min({aEnd - a.Start(ia), bEnd - b.Start(ib), limit - ends.suffix});
        const int same = SameBackward(pa.text, pa.runs, pa.from + aEnd - a.Start(ia), pb.text, pb.runs,
                                      pb.from + bEnd - b.Start(ib), n, formats);
        ends.suffix += same;
        if (same < n)
            break;
        // A piece is left backwards when the suffix reaches its start.
        ia -= a.Length() - ends.suffix == a.Start(ia) ? 1 : 0;
        ib -= b.Length() - ends.suffix == b.Start(ib) ? 1 : 0;
    }
    return ends;
}

bool operator==(const TextValue &a, const TextValue &b)
{
    if (a.Length() != b.Length() || a.fontName_ != b.fontName_ || a.plain_ != b.plain_)
        return false;
    // Equal lengths, font and plain mark first; then the values are equal when their common
    // beginning covers the whole length.
    return a.Length() == 0 || CompareTextValues(a, b).prefix == a.Length();
}
