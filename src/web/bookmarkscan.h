#pragma once
// Links read from a browser's saved links: the "<A ...>" elements of a bookmark file and the one
// address of a favourite (".url" file). Pure functions over the file's decoded text.
//
// Bookmark links: every "<A " (with its blank, in any case) up to the first ">" after it is the
// opening tag, and the text from there up to the next "</A>" is the title, kept as written (inner
// tags, entities and line breaks included). A tag without a later ">", or a ">" without a later
// "</A>", ends the scan. At most kBookmarkCapacity links are kept; later ones are ignored.
#include <QList>
#include <QString>
#include <QStringList>

inline constexpr int kBookmarkCapacity = 500;

struct BookmarkLink {
    QString url; // as ExtractHref gives it, quotes included
    QString title;
    friend bool operator==(const BookmarkLink &, const BookmarkLink &) = default;
};

// The links of the last bookmark file read, for the rest of the run. Slot k (from 1) is index
// k - 1 of the lists.
struct BookmarkLinkTable {
    QString bookmark_type = QStringLiteral("netscape"); // "netscape" or "msie"
    QStringList bookmark_titles;
    QStringList bookmark_urls;
    QString bookmark_file_path;

    int bookmark_count() const { return int(bookmark_titles.size()); }
    // Overwrites the table from slot 1 with the links.
    void Fill(const QList<BookmarkLink> &links);
};

// *more (when given) tells whether the text holds links beyond the capacity.
QList<BookmarkLink> ScanBookmarkLinks(const QString &text, bool *more = nullptr);

// The HREF value of an opening tag as written: from after "HREF=" (any case) up to the first blank
// after it, or up to ">" when no blank follows; quotes around the value stay. Without "HREF=" the
// value is read from the tag's fifth character. "" when nothing lies between.
QString ExtractHref(const QString &tag);

// The link a favourite inserts: "<A HREF=\"address\">name</A>", where the address is the value of
// the URL key of the file's [InternetShortcut] section (to the end of its line, without the blanks
// around it) and the name is the file name without a ".url" extension. "" when the file has no
// such key or its value is empty.
QString MakeFavoriteLink(const QString &text, const QString &fileName);

// The link that pastes a bookmark: its address as stored, then its title.
QString BookmarkAnchor(const QString &url, const QString &title);
