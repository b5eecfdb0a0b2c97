/*
 * Lower-cases text for searching without matching case, without changing its length; searches
 * prepared text with WordSearch; and feeds ReplaceMatches the matches found in the prepared source
 * for Replace All.
 */
#include "wizards/findreplace.h"

#include "markup/richtextedit.h"

#include <algorithm>

QString LowerCaseForSearch(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    const QChar *from = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = from[i].unicode();
        // ASCII letters fold by adding 32; a valid surrogate pair is lowered as one code point and
        // written back as two units.
        if (c < 0x80) {
            to[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && from[i + 1].isLowSurrogate()) {
            // A simple case mapping keeps a character outside the basic plane outside it.
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, from[i + 1].unicode()));
            to[i] = QChar(QChar::highSurrogate(lower));
            to[i + 1] = QChar(QChar::lowSurrogate(lower));
            ++i;
        } else {
            to[i] = QChar(char16_t(QChar::toLower(char32_t(c))));
        }
    }
    return out;
}

WordSearch::WordSearch(const QString &word, bool matchCase)
    : word_(matchCase ? word : LowerCaseForSearch(word)), matchCase_(matchCase)
{
}

QString WordSearch::Prepare(const QString &text) const
{
    return matchCase_ ? text : LowerCaseForSearch(text);
}

qsizetype WordSearch::In(const QString &prepared, qsizetype from) const
{
    if (from < 0 || from > prepared.size())
        return -1;
    // An empty word matches at from itself, as long as the check above found from within the text.
    if (word_.isEmpty())
        return from;
    return prepared.indexOf(word_, from, Qt::CaseSensitive);
}

ReplaceAllResult ReplaceAllFrom(const RichText &source, const WordSearch &search, const QString &replacement,
                                qsizetype from)
{
    ReplaceAllResult result;
    if (search.Length() == 0)
        return result;
    const QString prepared = search.Prepare(source.text);
    qsizetype last = -1;
    result.text = ReplaceMatches(source, [&](const QString &, qsizetype at) {
        // Positions in prepared are the source's positions, so each request is answered from the
        // later of at and from.
        const qsizetype found = search.In(prepared, std::max(at, from));
        if (found < 0)
            return TextMatch{};
        ++result.count;
        last = found;
        return TextMatch{found, search.Length(), replacement};
    });
    if (result.count > 0)
        result.caret =
            int(last + replacement.size() + qsizetype(result.count - 1) * (replacement.size() - search.Length()));
    return result;
}
