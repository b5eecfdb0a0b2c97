/*
 * Matches file names against ";"-separated wildcard lists, ignoring case. MatchesPattern splits
 * the list and tries each pattern with MatchesOne. MatchesOne tries a plain Glob first and then
 * retries with the name's extension cut to three letters. Glob scans the pattern and name once and
 * backtracks only to the most recent "*".
 */
#include "platform/filepattern.h"

#include <algorithm>

namespace
{

bool SameChar(QChar a, QChar b)
{
    // Exact equality is tried first; case folding is the fallback.
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Wildcard match of the whole name, backtracking only to the last "*".
bool Glob(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || SameChar(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // With "*b" against "ab", 'a' fails against 'b', so the star takes one more letter,
            // and 'b' then matches at n = 1.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match nothing, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool IsPlainExtension(QStringView ext)
{
    return ext.size() == 3 && !ext.contains(QLatin1Char('*')) && !ext.contains(QLatin1Char('?'));
}

bool MatchesOne(QStringView pattern, QStringView name)
{
    // "*.*" is taken as is, so names without a dot match too.
    if (pattern == u"*.*" || Glob(pattern, name))
        return true;
    // The extension cut to the pattern's three letters, as a short-name alias of the file.
    const qsizetype patternDot = pattern.lastIndexOf(QLatin1Char('.'));
    const qsizetype nameDot = name.lastIndexOf(QLatin1Char('.'));
    if (patternDot < 0 || nameDot < 0 || !IsPlainExtension(pattern.mid(patternDot + 1)))
        return false;
    // An extension of three letters or fewer was already tried whole by the first Glob.
    if (name.size() - nameDot - 1 <= 3)
        return false;
    // For "page.html", nameDot is 4 and left(8) is "page.htm", which "*.htm" matches.
    return Glob(pattern, name.left(nameDot + 4));
}

} // namespace

QStringList SplitPatterns(const QString &patterns)
{
    QStringList result;
    for (const QString &part : patterns.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

bool MatchesPattern(const QString &fileName, const QString &patterns)
{
    const QStringList list = SplitPatterns(patterns);
    // An empty list gives any_of false.
    return std::any_of(list.cbegin(), list.cend(),
                       [&fileName](const QString &pattern) { return MatchesOne(pattern, fileName); });
}
