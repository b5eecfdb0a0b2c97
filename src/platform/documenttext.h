#pragma once
// Text as a Qt text document reports it (toRawText(), a fragment's or a selection's text) holds a
// paragraph separator (U+2029) where a line breaks, and a line separator (U+2028) for a break
// inside a line; inside the program every line break is "\n".
#include <QString>

// The text with its paragraph and line separators as the line breaks ("\n") they stand for.
QString WithNewlines(QString text);
