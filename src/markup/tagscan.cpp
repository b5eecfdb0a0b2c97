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
