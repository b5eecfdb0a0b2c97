#include "editor/standins.h"

#include "editor/textvalue.h"

namespace
{

// The format property that marks a stand-in and holds the character it stands for.
constexpr int kLiteralProperty = QTextFormat::UserProperty + 0x51;

struct Literal {
    char16_t character;
    char16_t shown;
};
constexpr Literal kLiterals[] = {
    {u'\r', u'\u21A4'},     // LEFTWARDS ARROW FROM BAR: the carriage goes back
    {u'\u2028', u'\u21B2'}, // DOWNWARDS ARROW WITH TIP LEFTWARDS
    {u'\u2029', u'\u00B6'}, // PILCROW SIGN
    {u'\uFDD0', u'\uFFFD'}, // REPLACEMENT CHARACTER, for Qt's frame marks
    {u'\uFDD1', u'\uFFFD'},
};

} // namespace

char16_t StandInFor(QChar c)
{
    // Almost every character is below U+2028 and not a CR: one comparison decides.
    if (c.unicode() >= 0x2028 || c.unicode() == u'\r')
        for (const Literal &literal : kLiterals)
            if (c.unicode() == literal.character)
                return literal.shown;
    return 0;
}

char16_t StandsFor(const QTextCharFormat &format)
{
    return format.hasProperty(kLiteralProperty) ? char16_t(format.intProperty(kLiteralProperty)) : 0;
}

QTextCharFormat StandInFormat(QTextCharFormat format, QChar character)
{
    format.setProperty(kLiteralProperty, int(character.unicode()));
    format.setBackground(QColor(128, 128, 128, 64));
    return format;
}

QTextCharFormat WithoutStandIn(QTextCharFormat format)
{
    if (format.hasProperty(kLiteralProperty)) {
        format.clearProperty(kLiteralProperty);
        format.clearBackground();
    }
    return format;
}

QVector<int> StandInPositions(const TextValue &value, int from, int to)
{
    QVector<int> positions;
    value.VisitText(from, to, [&](int at, QStringView chunk) {
        for (qsizetype i = 0; i < chunk.size(); ++i)
            if (StandInFor(chunk[i]) != 0)
                positions.append(at + int(i));
    });
    return positions;
}

void InsertLiteral(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t shown = StandInFor(text[i]);
        if (shown == 0)
            continue;
        if (i > done)
            cursor.insertText(text.sliced(done, i - done), format);
        cursor.insertText(QString(QChar(shown)), StandInFormat(format, text[i]));
        done = i + 1;
    }
    // Text without stand-ins (nearly every page) goes in as it is, without a copy.
    if (done == 0)
        cursor.insertText(text, format);
    else if (done < text.size())
        cursor.insertText(text.sliced(done), format);
}
