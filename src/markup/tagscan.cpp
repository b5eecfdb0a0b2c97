#include "markup/tagscan.h"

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
    return position - tag->start <= tag->End() - position ? tag->start : tag->End();
}
} // namespace

TextRange RangeOutsideTags(QStringView text, qsizetype start, qsizetype end)
{
    if (start != end) {
        std::optional<TagSpan> tag = TagAround(text, start);
        if (!tag)
            tag = TagAround(text, end);
        if (tag && tag->start <= start && end <= tag->End())
            end = start;
    }
    return {EdgeOutsideTag(text, start), EdgeOutsideTag(text, end)};
}
