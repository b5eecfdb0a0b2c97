/*
 * Builds the multimedia wizard's IMG or EMBED tags and the encoded URLs its preview pages use.
 * MediaTag and SizedMediaTag share OpeningOf, which picks the tag by kind and quotes the source;
 * the sizes and the closing bracket follow it.
 */
#include "wizards/mediatags.h"

#include <QUrl>

namespace
{

QString OpeningOf(int mediaKind, const QString &source)
{
    // Kind 1 gives IMG; any other value, 2, 3 or anything else, gives EMBED.
    return (mediaKind == 1 ? QStringLiteral("<IMG SRC=\"") : QStringLiteral("<EMBED SRC=\"")) + source +
           QLatin1Char('"');
}

} // namespace

QString MediaTag(int mediaKind, const QString &source)
{
    return OpeningOf(mediaKind, source) + QLatin1Char('>');
}

QString SizedMediaTag(int mediaKind, const QString &source, const QString &width, const QString &height)
{
    return OpeningOf(mediaKind, source) + QStringLiteral(" WIDTH=") + width + QStringLiteral(" HEIGHT=") + height +
           QLatin1Char('>');
}

QString FileUrlOf(const QString &path)
{
    // "&" may stay in a URL but would start a character reference in the attribute.
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded().replace('&', "%26"));
}

QString RelativeUrlOf(const QString &fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}
