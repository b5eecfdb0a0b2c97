#pragma once
// A colour code in a document: six hexadecimal digits, red first (HexColorCode writes them).
#include <QStringView>

// True when the text is exactly six hexadecimal digits in either case; "#" in front makes it false.
bool IsHexColorCode(QStringView text);
