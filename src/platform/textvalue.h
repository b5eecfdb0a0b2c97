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
// stays short. Reading the whole value (Flat) makes it one piece, so reading it again costs nothing.
#include "platform/richtext.h"

// How many characters two values share, text and format, at their beginning and at their end;
// prefix + suffix never exceeds the shorter length.
struct CommonEnds {
    int prefix = 0;
    int suffix = 0;
};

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
    // Replaces [from, to) with the piece, whose runs cover its text (ignored when this is plain).
    void Replace(int from, int to, const RichText &piece);
    // The value with [from, to) replaced by the piece, taking the piece's font name and plain mark.
    TextValue Replaced(int from, int to, const RichText &piece) const;

    // True when both are copies of one value with nothing changed or read whole since.
    bool SameStorage(const TextValue &other) const;
    int PieceCount() const { return int(pieces_.size()); }

    friend CommonEnds CompareTextValues(const TextValue &a, const TextValue &b);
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
    int Start(qsizetype piece) const { return piece == 0 ? 0 : ends_[piece - 1]; }
    // The piece holding position; pieces_.size() when position is the length.
    qsizetype PieceAt(int position) const;
    void SetPieces(QVector<Piece> pieces) const;

    mutable QVector<Piece> pieces_;
    mutable QVector<int> ends_;
    QString fontName_;
    bool plain_ = true;
};
