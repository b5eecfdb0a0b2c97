#pragma once
// The editor's formatted text as it is kept, stored and shared: the content of a RichText, held as
// a sequence of pieces of buffers that never change once a piece refers to them. A copy shares
// every piece, so storing the document or taking an undo level copies nothing, and an edit makes
// new pieces only where it changes the text: what it costs does not grow with the text's length,
// apart from a short table of pieces.
//
// Invariants: every piece holds at least one character; a piece is the part [from, to) of its
// buffer, whose runs cover the whole buffer (a plain value has no runs); ends_[i] is the length of
// pieces 0..i together. Neighbouring pieces shorter together than kSmallPiece are merged into one
// new buffer, and a value of more than kMaxPieces pieces is made one piece again, so the table
// stays short.
//
// Reading the whole value (Flat) builds it once and keeps it beside the pieces, shared by every
// copy of the value, so reading it again costs nothing; the pieces stay as they were, so a value
// read whole still shares them with the values it was made from and is compared with those at the
// cost of what differs. A change of one copy drops what was built for all of them, so a page is
// kept built at most once, for the value that last changed.
#include "editor/richtext.h"

#include <functional>
#include <memory>

// How many characters two values share, text and format, at their beginning and at their end;
// prefix + suffix never exceeds the shorter length.
struct CommonEnds {
    int prefix = 0;
    int suffix = 0;
};

// Lengths of the common beginning and end of two character arrays of n characters (the end one
// given by the pointers past their last character).
qsizetype CommonPrefix(const QChar *a, const QChar *b, qsizetype n);
qsizetype CommonSuffix(const QChar *aEnd, const QChar *bEnd, qsizetype n);

class TextValue
{
public:
    static constexpr int kSmallPiece = 4096;
    static constexpr int kMaxPieces = 1024;

    TextValue() = default;
    TextValue(const RichText &flat); // implicit: a flat value is a value of one piece

    int Length() const { return ends_.isEmpty() ? 0 : ends_.last(); }
    bool Plain() const { return plain_; }
    const QString &FontName() const { return fontName_; }
    void SetFontName(const QString &name) { fontName_ = name; }

    RichText Flat() const;
    QString Text() const { return Flat().text; }
    // The character at a position, or a null QChar outside the text.
    QChar At(int position) const;
    // [from, to) as a flat value with the font name and plain mark of this one.
    RichText Slice(int from, int to) const;
    // The runs over [from, to), counted from `from` (none for a plain value).
    QVector<TextRun> Runs(int from, int to) const;
    // Calls visit(position, characters) for the text of [from, to), piece by piece, without copying.
    void VisitText(int from, int to, const std::function<void(int, QStringView)> &visit) const;
    // Replaces [from, to) with the piece, whose runs cover its text (ignored when this is plain).
    void Replace(int from, int to, const RichText &piece);
    // The value with [from, to) replaced by the piece, taking the piece's font name and plain mark.
    TextValue Replaced(int from, int to, const RichText &piece) const;

    // True when both are copies of one value with nothing changed or read whole since.
    bool SameStorage(const TextValue &other) const;
    int PieceCount() const { return int(pieces_.size()); }

    friend CommonEnds CompareTextValues(const TextValue &a, const TextValue &b);
    // The same for the characters alone, whatever their formats and plain marks.
    friend CommonEnds CompareTexts(const TextValue &a, const TextValue &b);
    // Same text, formats, font name and plain mark, however the pieces fall.
    friend bool operator==(const TextValue &a, const TextValue &b);

private:
    struct Piece {
        QString text;
        QVector<TextRun> runs;
        int from = 0;
        int to = 0;
        int Length() const { return to - from; }
    };
    // The whole text and its runs as one buffer, built at the first whole read.
    struct Built {
        QString text;
        QVector<TextRun> runs;
        bool done = false;
    };
    int Start(qsizetype piece) const { return piece == 0 ? 0 : ends_[piece - 1]; }
    // The piece holding position; pieces_.size() when position is the length.
    qsizetype PieceAt(int position) const;
    void SetPieces(QVector<Piece> pieces);
    // Calls visit(piece, begin, end, position) for the part [begin, end) of each piece's buffer
    // that holds the value's [from, to), position being where the part begins in the value.
    template <class Visit> void ForEachPart(int from, int to, Visit visit) const;
    static CommonEnds Compare(const TextValue &a, const TextValue &b, bool formats);

    QVector<Piece> pieces_;
    QVector<int> ends_;
    std::shared_ptr<Built> built_; // shared by the copies of one unchanged value
    QString fontName_;
    bool plain_ = true;
};
