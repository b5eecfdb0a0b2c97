#pragma once
// A formatted value kept as its difference from another one, the base it is rebuilt from: an undo
// level below the top is kept so against the level above it.
//
// What is kept: the region of the base where the two differ (their common beginning and end, text
// and format, are left out); inside it, the spans where the characters differ, each with the
// value's characters there; and the value's runs over those characters and wherever else its
// colour or bold differs from the base's. A change of formats alone keeps no characters, a change
// at many places (Replace All, a conversion) keeps the characters of each place, not the text
// between them. The font name and plain mark are kept whole. Rebuilding gives back exactly the
// value, text, runs, font name and plain mark, whatever the base was.
//
// Where the characters differ is found by walking both texts: equal stretches are skipped, and
// after a difference the walk picks up again at the nearest stretch of kAnchor characters the two
// share, looked for in windows that grow until one is found, so the cost stays near what differs.
#include "editor/textvalue.h"

class TextDifference
{
public:
    static constexpr int kAnchor = 12;

    TextDifference() = default;
    // `value` as its difference from `base`.
    static TextDifference Between(const TextValue &value, const TextValue &base);
    // The value this was made from, rebuilt from the base it was made against.
    TextValue AppliedTo(const TextValue &base) const;

    qsizetype Characters() const { return text_.size(); }
    qsizetype RunCount() const { return runs_.size(); }
    qsizetype SpanCount() const { return spans_.size(); }

private:
    // [at, at + removed) of the base's region is `inserted` characters of text_, taken in order.
    struct Span {
        int at = 0;
        int removed = 0;
        int inserted = 0;
    };

    int start_ = 0; // the region of the base that differs: [start_, start_ + length_)
    int length_ = 0;
    QVector<Span> spans_;
    QString text_;
    QVector<TextRun> runs_; // counted from the region's start in the value
    QString fontName_;
    bool plain_ = true;
};
