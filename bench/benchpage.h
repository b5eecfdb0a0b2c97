#pragma once
// A deterministic HTML page of a given size, shaped like a real one: headings, paragraphs with
// links, bold and italic words and entities, tables, lists, images and comments, in lines of about
// 90 characters, with about one tag per 78 bytes.
#include <QString>

QString GeneratePage(qsizetype bytes);
// Size of the text in UTF-8 and its number of tags (less-than signs).
qsizetype Utf8Size(const QString &text);
qsizetype TagCount(const QString &text);
