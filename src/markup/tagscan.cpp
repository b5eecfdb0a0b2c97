/*
 * Finds tags as runs from a "<" to the next ">". TagAround builds on NextTag by restarting the
 * search just after the last ">" before a position. RangeOutsideTags uses TagAround to push
 * selection ends out to tag edges. VerbatimAt walks the text before a position, skipping comments
 * and script or style contents with VerbatimEnd, to tell whether the position lies inside such
 * content.
 */
#include "markup/tagscan.h"

#include <algorithm>

std::optional<TagSpan> NextTag(QStringView text, qsizetype from)
{
    const qsizetype open = text.indexOf(u'<', from);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(u'>', open + 1);
    if (close < 0)
        return std::nullopt;
    return TagSpan{open, close - open + 1};
}

std::optional<TagSpan> TagAround(QStringView text, qsizetype position)
{
    // Position 0 and the end of the text cannot lie strictly inside any tag.
    if (position <= 0 || position >= text.size())
        return std::nullopt;
    // No tag holds a ">" before its own end: the tag around the position, if any, is the first one
    // after the last ">" before it.
    const qsizetype before = text.lastIndexOf(u'>', position - 1);
    const std::optional<TagSpan> tag = NextTag(text, before + 1);
    if (tag && tag->start < position && position < tag->End())
        return tag;
    return std::nullopt;
}

namespace
{
qsizetype EdgeOutsideTag(QStringView text, qsizetype position)
{
    const std::optional<TagSpan> tag = TagAround(text, position);
    if (!tag)
        return position;
    // Ties go to the start. For a tag at 10 with length 4 (End 14), position 12 gives 2 <= 2, so
    // the result is 10.
    return position - tag->start <= tag->End() - position ? tag->start : tag->End();
}
} // namespace

TextRange RangeOutsideTags(QStringView text, qsizetype start, qsizetype end)
{
    if (start != end) {
        std::optional<TagSpan> tag = TagAround(text, start);
        if (!tag)
            tag = TagAround(text, end);
        // Example: text "<b>x" with selection 1..2. The tag at 0..3 holds both ends, so end
        // becomes 1, and both edges then move to 0.
        if (tag && tag->start <= start && end <= tag->End())
            end = start;
    }
    return {EdgeOutsideTag(text, start), EdgeOutsideTag(text, end)};
}

namespace
{
constexpr QStringView kCodeElements[] = {u"script", u"style"};

// The code element whose opening tag's name starts at `name` ("<" + name), or "".
QStringView CodeElementNamed(QStringView text, qsizetype name)
{
    for (QStringView element : kCodeElements) {
        // The character after the name must be a space, ">", "/" or the end of the text, so a
        // longer name such as "<scripts" is not taken for a script.
        const qsizetype after = name + element.size();
        if (text.mid(name).startsWith(element, Qt::CaseInsensitive) &&
            (after == text.size() || text[after].isSpace() || text[after] == u'>' || text[after] == u'/'))
            return element;
    }
    return {};
}
} // namespace

qsizetype VerbatimEnd(QStringView text, qsizetype from, QStringView element)
{
    const QString end = element == kCommentContent ? QStringLiteral("-->") : QStringLiteral("</") + element.toString();
    const qsizetype found = text.indexOf(end, from, Qt::CaseInsensitive);
    return found < 0 ? text.size() : found;
}

QString VerbatimAt(QStringView text, qsizetype position)
{
    const QStringView before = text.first(std::clamp<qsizetype>(position, 0, text.size()));
    qsizetype i = 0;
    while ((i = before.indexOf(u'<', i)) >= 0) {
        if (before.mid(i).startsWith(u"<!--")) {
            const qsizetype end = VerbatimEnd(before, i + 4, kCommentContent);
            if (end == before.size())
                return kCommentContent.toString();
            i = end + 3;
            continue;
        }
        const QStringView element = CodeElementNamed(before, i + 1);
        if (element.isEmpty()) {
            ++i;
            continue;
        }
        // indexOf returns -1 when no ">" follows, so content is 0 exactly when the opening tag is
        // still open at the position.
        const qsizetype content = before.indexOf(u'>', i) + 1;
        if (content == 0)
            return QString(); // inside the opening tag
        const qsizetype end = VerbatimEnd(before, content, element);
        if (end == before.size())
            return element.toString();
        i = end + 1;
    }
    return QString();
}
