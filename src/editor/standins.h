#pragma once
// Characters the editor's document cannot hold as themselves, and the visible stand-ins it shows
// in their place.
//
// QTextCursor::insertText makes block breaks of a carriage return, U+2029 and Qt's frame marks
// U+FDD0 and U+FDD1, and a U+2028 would show as a break inside a line. Each is shown as a visible
// character from glyphs the common fonts have (a CR as U+21A4) on a shaded ground, in a format
// that carries the real character, so the text read back is the text put: a CR that is not part of
// a line break stays a CR, visibly.
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

class TextValue;

// The stand-in shown for a character; 0 for a character the document holds as itself.
char16_t StandInFor(QChar c);
// The character that text in this format stands for; 0 for text that is itself.
char16_t StandsFor(const QTextCharFormat &format);
// The format a stand-in for `character` takes in text of `format`: marked with the character it
// stands for, on a ground that shows on any background colour.
QTextCharFormat StandInFormat(QTextCharFormat format, QChar character);
// A format without what marks a stand-in, for text that follows one.
QTextCharFormat WithoutStandIn(QTextCharFormat format);
// The positions in [from, to) of the value's characters that show as stand-ins.
QVector<int> StandInPositions(const TextValue &value, int from, int to);
// Inserts text at the cursor in one format: "\n" as a block break, every character the document
// would not keep as itself as its stand-in.
void InsertLiteral(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);
