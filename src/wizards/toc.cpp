#include "wizards/toc.h"

#include <array>

namespace
{

constexpr int kMaxHeadings = 100;

struct Level {
    const char *name;
    const char *open;
    const char *close;
};

constexpr std::array<Level, 6> kLevels{{
    {"Very large heading (H1)", "<H1", "</H1>"},
    {"Large heading (H2)", "<H2", "</H2>"},
    {"Medium heading (H3)", "<H3", "</H3>"},
    {"Small heading (H4)", "<H4", "</H4>"},
    {"Very small heading (H5)", "<H5", "</H5>"},
    {"Smallest heading (H6)", "<H6", "</H6>"},
}};

const Level *FindLevel(const QString &name)
{
    for (const Level &level : kLevels)
        if (name == QLatin1String(level.name))
            return &level;
    return nullptr;
}

QString Quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

QStringList TocLevelNames()
{
    QStringList names;
    for (const Level &level : kLevels)
        names.append(QLatin1String(level.name));
    return names;
}

QString BuildTableOfContents(const QString &text, const QString &levelName, const QString &lineBreak)
{
    QString body;
    body.reserve(text.size());
    QString list;
    const Level *level = FindLevel(levelName);
    qsizetype copied = 0; // text before this index is already in body
    qsizetype from = 0;
    int count = 0;
    while (level) {
        const qsizetype open = text.indexOf(QLatin1String(level->open), from, Qt::CaseInsensitive);
        if (open < 0)
            break;
        // The opening tag ends at the first ">" after its name, past any attributes.
        const qsizetype tagEnd = text.indexOf(QLatin1Char('>'), open + 2);
        if (tagEnd < 0)
            break;
        const qsizetype start = tagEnd + 1;
        const qsizetype close = text.indexOf(QLatin1String(level->close), start, Qt::CaseInsensitive);
        // Without a closing tag the heading has no text: the anchor is still put where it would begin.
        const QString heading = close < 0 ? QString() : text.mid(start, close - start);
        if (count == kMaxHeadings)
            break;
        ++count;
        const QString number = QString::number(count);
        body += QStringView(text).sliced(copied, start - copied);
        body += QStringLiteral("<A NAME=") + Quoted(number) + QLatin1Char('>') + heading + QStringLiteral("</A>");
        copied = start + heading.size();
        // The character after the heading's text is never searched: it is the start of the closing tag.
        from = copied + 1;
        list += QStringLiteral("<LI><A HREF=") + Quoted(QLatin1Char('#') + number) + QLatin1Char('>') + heading +
                QStringLiteral("</A>") + lineBreak;
    }
    body += QStringView(text).sliced(copied);
    return QStringLiteral("<LH>Table Of Contents</LH>") + lineBreak + QStringLiteral("<UL>") + list +
           QStringLiteral("</UL>") + lineBreak + body;
}
