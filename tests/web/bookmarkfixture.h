#pragma once
// A bookmark file as browsers export it today: nested folders, lower-case tags in places, icons as
// data URIs, non-ASCII titles (one whose capital form is longer than itself), and no links in the
// "<ADDRESS>" and "<AREA ...>" elements.
#include <QByteArray>
#include <QString>

inline const QByteArray kExportedBookmarks = R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'none'; img-src data: *; object-src 'none'"></meta>
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>

<DL><p>
    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000100" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks Toolbar</H3>
    <DL><p>
        <DT><A HREF="https://www.example.org/" ADD_DATE="1700000200" LAST_MODIFIED="1700000300" ICON_URI="https://www.example.org/favicon.ico" ICON="data:image/png;base64,iVBORw0KGgo=">Example Domain</A>
        <DT><A HREF="https://de.example.org/" ADD_DATE="1700000400">Straße und Weg</A>
    </DL><p>
    <DT><H3 ADD_DATE="1700000500">Reading</H3>
    <DL><p>
        <DT><a href="https://news.example.net/today" add_date="1700000600">Today's <b>news</b></a>
        <DD>Headlines, refreshed hourly
        <DT><A HREF="https://jp.example.org/" ADD_DATE="1700000700">日本語のページ</A>
    </DL><p>
    <ADDRESS>webmaster@example.org</ADDRESS>
    <MAP NAME="m"><AREA SHAPE="rect" COORDS="0,0,1,1" HREF="https://area.example.org/"></MAP>
    <DT><A HREF="https://last.example.org/" ADD_DATE="1700000800">Last &amp; least</A>
</DL>
)";

// A bookmark list of n links "<A HREF="k">Link k</A>", k from 1.
inline QString GeneratedLinks(int n)
{
    QString text = QStringLiteral("<DL><p>\n");
    for (int k = 1; k <= n; ++k)
        text += QStringLiteral("<DT><A HREF=\"%1\">Link %1</A>\n").arg(k);
    return text + QStringLiteral("</DL>\n");
}
