/*
 * Turns document texts into link lists. OutgoingLinks scans one lower-cased text for anchor
 * addresses. BuildLinkMap first collects those addresses for every document, then inverts them:
 * each document's incoming list names the other documents whose addresses equal its title. Both
 * steps stop at kLinkMapCapacity entries per list.
 */
#include "web/linkmap.h"

namespace
{
QStringList OutgoingLinks(const QString &text)
{
    // Lower-casing may change the length, but every cut below is made in the lower-cased copy.
    const QString lower = text.toLower();
    QStringList links;
    qsizetype from = 0;
    while (links.size() < kLinkMapCapacity) {
        const qsizetype open = lower.indexOf(QLatin1String("<a"), from);
        if (open < 0)
            break;
        const qsizetype close = lower.indexOf(QLatin1Char('>'), open + 2);
        if (close < 0)
            break;
        const QStringView tag = QStringView(lower).mid(open, close - open + 1);
        const qsizetype href = tag.indexOf(QLatin1String("href=\""));
        if (href >= 0) {
            // first is the opening quote: in `<a href="x.htm">`, href is 3, first is 8, second is
            // 14, and mid(9, 5) gives "x.htm".
            const qsizetype first = href + 5;
            const qsizetype second = tag.indexOf(QLatin1Char('"'), first + 1);
            if (second >= 0)
                links.append(tag.mid(first + 1, second - first - 1).toString());
        }
        // Resuming after this tag's ">" keeps the next search from matching inside it.
        from = close + 1;
    }
    return links;
}
} // namespace

LinkMap BuildLinkMap(const QStringList &titles, const QStringList &texts)
{
    LinkMap map;
    for (const QString &text : texts)
        map.outgoing_links.append(OutgoingLinks(text));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QStringList incoming;
        // The outer loop stops once the list is full; the inner check also stops additions partway
        // through one document's addresses.
        for (qsizetype j = 0; j < texts.size() && incoming.size() < kLinkMapCapacity; ++j) {
            if (j == i)
                continue;
            for (const QString &address : map.outgoing_links.at(j)) {
                // A document that links to the same title twice is counted twice, as in the
                // header's rule.
                if (incoming.size() < kLinkMapCapacity && address == titles.value(i))
                    incoming.append(titles.value(j));
            }
        }
        map.incoming_links.append(incoming);
    }
    return map;
}
