/*
 * Turns decoded bookmark and favourite text into link titles and addresses, and builds anchor
 * markup back from them. ScanBookmarkLinks walks the text left to right, each step finding an
 * opening tag, its ">" and the next closing tag, and hands the tag to ExtractHref.
 * BookmarkLinkTable::Fill copies the result into the two parallel lists the bookmark window
 * indexes by row. MakeFavoriteLink reads one shortcut file through ShortcutAddress, and
 * BookmarkAnchor builds the markup a pasted bookmark inserts.
 */
#include "web/bookmarkscan.h"

void BookmarkLinkTable::Fill(const QList<BookmarkLink> &links)
{
    // Both lists are cleared and filled together, so they stay the same length and index k pairs a
    // title with its address.
    bookmark_titles.clear();
    bookmark_urls.clear();
    for (const BookmarkLink &link : links) {
        bookmark_titles.append(link.title);
        bookmark_urls.append(link.url);
    }
}

// Searches run case-insensitively on the text itself: an upper-cased copy can differ in length
// (a German sharp s becomes "SS") and would shift every cut made with its positions.
QList<BookmarkLink> ScanBookmarkLinks(const QString &text, bool *more)
{
    QList<BookmarkLink> links;
    qsizetype from = 0;
    if (more)
        *more = false;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("<A "), from, Qt::CaseInsensitive);
        if (open < 0)
            break;
        // The search starts past "<A "; the ">" needs no case rule.
        const qsizetype tagEnd = text.indexOf(QLatin1Char('>'), open + 3);
        if (tagEnd < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1String("</A>"), tagEnd + 1, Qt::CaseInsensitive);
        if (close < 0)
            break;
        // Capacity is checked only once a complete link is found, so *more turns true only when a
        // 501st whole link exists; a broken tag after the 500th leaves it false.
        if (links.size() == kBookmarkCapacity) {
            if (more)
                *more = true;
            break;
        }
        // For "<A HREF=x>Home</A>": open 0, tagEnd 9, close 14, so the tag is mid(0, 10) = "<A
        // HREF=x>" and the title is mid(10, 4) = "Home".
        links.append({ExtractHref(text.mid(open, tagEnd - open + 1)), text.mid(tagEnd + 1, close - tagEnd - 1)});
        // The scan resumes after the four characters of "</A>", so no link is found twice.
        from = close + 4;
    }
    return links;
}

QString ExtractHref(const QString &tag)
{
    const qsizetype href = tag.indexOf(QLatin1String("HREF="), 0, Qt::CaseInsensitive);
    // For "<A HREF=x>": href is 3, so start is 8; no blank follows, so end is the ">" at 9, giving
    // "x". Without "HREF=", start 4 skips "<A " and one more character.
    const qsizetype start = href < 0 ? 4 : href + 5;
    if (start >= tag.size())
        return QString();
    qsizetype end = tag.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = tag.indexOf(QLatin1Char('>'), start);
    // An empty value, as in "HREF=>" or "HREF= ", gives "".
    if (end <= start)
        return QString();
    return tag.mid(start, end - start);
}

namespace
{
// The value of the URL key in the [InternetShortcut] section; "" when there is none.
QString ShortcutAddress(const QString &text)
{
    bool inShortcut = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed(); // also drops the CR of a CR LF line break
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Any other section header turns reading off, so a URL key elsewhere is skipped until
            // [InternetShortcut] appears again.
            inShortcut = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inShortcut || equals < 0)
            continue;
        // The key is matched trimmed and in any case; the first match wins.
        if (line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}
} // namespace

QString MakeFavoriteLink(const QString &text, const QString &fileName)
{
    const QString address = ShortcutAddress(text);
    if (address.isEmpty())
        return QString();
    QString name = fileName;
    // "Home.url" becomes "Home"; for a name shorter than four characters, right(4) is the whole
    // name and the comparison fails.
    if (name.right(4).compare(QLatin1String(".URL"), Qt::CaseInsensitive) == 0)
        name.chop(4);
    return QStringLiteral("<A HREF=\"") + address + QStringLiteral("\">") + name + QStringLiteral("</A>");
}

QString BookmarkAnchor(const QString &url, const QString &title)
{
    // The address goes in as stored, with any quotes ExtractHref kept; no quotes are added here,
    // unlike in MakeFavoriteLink.
    return QStringLiteral("<A HREF=") + url + QLatin1Char('>') + title + QStringLiteral("</A>");
}
