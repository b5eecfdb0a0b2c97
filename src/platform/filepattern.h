#pragma once
// File-list patterns: wildcard patterns ("*" and "?") separated by ";", compared without regard
// to case. "*.*" lists every file, names without a dot included. A pattern whose extension is
// three plain letters also lists longer extensions that begin with them ("*.htm" lists
// "page.html" and "page.htm3"), as the program's file lists always have.
#include <QString>
#include <QStringList>

// The patterns of a list, trimmed, empty ones dropped.
QStringList SplitPatterns(const QString &patterns);
// True when the name matches one of the patterns of the list; an empty list matches nothing.
bool MatchesPattern(const QString &fileName, const QString &patterns);
