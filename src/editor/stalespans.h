#pragma once
// The parts of the editor's text whose colours and bold in the shown document may lag behind the
// editor's value: spans of positions [from, to), in order, none empty and none overlapping another.
// They are kept beside the document, never in its blocks (whose user state and data are a
// highlighter's).
#include <QVector>

struct TextSpan {
    int from = 0;
    int to = 0;
};

class StaleSpans
{
public:
    // A span this close to the one before joins it: a recolour that changes every tag marks a few
    // long spans, not one a tag, and what it marks unchanged costs a comparison when it is reached.
    static constexpr int kJoinGap = 256;

    bool IsEmpty() const { return spans_.isEmpty(); }
    // True when a span lies in [from, to), wholly or in part.
    bool Overlaps(int from, int to) const;
    void Mark(int from, int to);
    // Unmarks [from, to) and gives what of it was marked, in order.
    QVector<TextSpan> Take(int from, int to);
    // The text [position, position + removed) has become `added` characters: later spans move
    // with their text, and nothing of what the change put there is marked.
    void Replaced(int position, int removed, int added);

private:
    // Puts what is left of the spans [first, last) in their place: the head and the tail, either
    // of them only when not empty.
    void Cut(QVector<TextSpan>::iterator first, QVector<TextSpan>::iterator last, TextSpan head, TextSpan tail);

    QVector<TextSpan> spans_;
};
