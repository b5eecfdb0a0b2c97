#pragma once
// The table of contents of a text: every heading of one level gets its text wrapped in a numbered
// named anchor, and a list of links to those anchors goes in front of the text.
#include <QString>
#include <QStringList>

// The heading levels in the order the level list shows them ("Very large heading (H1)" first).
QStringList TocLevelNames();

// The new whole text for a level named as TocLevelNames() names it; a name that is none of them
// finds no heading. Matching of the heading tags ignores case; at most 100 headings are taken.
QString BuildTableOfContents(const QString &text, const QString &levelName, const QString &lineBreak);
