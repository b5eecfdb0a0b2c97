#pragma once
// The tags of a text as the markup tools see them: a run from a less-than sign to the first
// greater-than sign after it. A greater-than sign with no less-than sign before it belongs to no
// run, a second less-than sign inside a run starts none, and an unclosed less-than sign ends the
// scan.
#include <QString>
#include <QStringView>
#include <optional>

struct TagSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype End() const { return start + length; }
};

// The first tag that begins at or after `from`, or nothing.
std::optional<TagSpan> NextTag(QStringView text, qsizetype from);

// Calls visit(span) for every tag from the start of the text, in order.
template <class Visit> void ForEachTag(QStringView text, Visit visit)
{
    for (auto tag = NextTag(text, 0); tag; tag = NextTag(text, tag->End()))
        visit(*tag);
}

// The tag that holds the position strictly inside it (after its "<", before the end of its ">"),
// where a caret would split it; or nothing.
std::optional<TagSpan> TagAround(QStringView text, qsizetype position);

struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;
};

// A selection [start, end) (start == end: a caret) moved so that no end splits a tag: an end
// inside a tag goes to the tag's nearer edge, to its start on a tie. A selection that holds only
// part of one tag is taken as a caret at its start first, so that no character of the tag is ever
// taken into it.
TextRange RangeOutsideTags(QStringView text, qsizetype start, qsizetype end);

// Content that is not markup: script and style elements hold code, which runs to their end tag
// whatever it holds ("if (a<b)" is no tag), and a comment runs to its "-->". The element whose
// content holds the position ("script", "style", or "!--" for a comment), or "" when the position
// lies in markup (a tag, text). Reads the text before the position once.
QString VerbatimAt(QStringView text, qsizetype position);
inline constexpr QStringView kCommentContent = u"!--"; // VerbatimAt's name for a comment

// Where the content of the element `element` (as VerbatimAt names it) that starts at `from` ends:
// the "<" of its end tag, the "-->" of a comment, or the end of the text.
qsizetype VerbatimEnd(QStringView text, qsizetype from, QStringView element);
