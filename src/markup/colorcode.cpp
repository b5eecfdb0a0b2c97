/*
 * Checks that a text is a bare six-digit hexadecimal colour code.
 */
#include "markup/colorcode.h"

#include <algorithm>

bool IsHexColorCode(QStringView text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}
