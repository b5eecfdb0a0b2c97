/*
 * Derives two things from the collected state: the list items cut from the list box, and the
 * arrange entries in their fixed first order (paragraph, list, links, images, multimedia, author).
 */
#include "wizards/homepagestate.h"

#include <algorithm>

QString ImageEntry(int k)
{
    return QStringLiteral("Image %1").arg(k);
}

QString MediaEntry(int k)
{
    return QStringLiteral("Multimedia %1").arg(k);
}

QString CaptureListItems(HomepageWizardState &state, const QString &boxText, const QString &crlf)
{
    state.list_items.clear();
    if (boxText.isEmpty())
        return boxText;
    // Adding a final line break lets the loop catch the last line. For example, "a\r\nb" becomes
    // "a\r\nb\r\n", which gives the items "a" and "b".
    const QString box = boxText.endsWith(u'\n') ? boxText : boxText + crlf;
    qsizetype start = 0;
    while (state.list_items.size() < kMaxListItems) {
        const qsizetype end = box.indexOf(u'\n', start);
        if (end < 0)
            break;
        // A trailing "\r" is dropped only when the line has text, so "\r\n" on its own gives an
        // empty item.
        const qsizetype length = end - start - (end > start && box.at(end - 1) == u'\r' ? 1 : 0);
        state.list_items.append(box.mid(start, length));
        start = end + 1;
    }
    return box;
}

QStringList ArrangeEntries(const HomepageWizardState &state)
{
    QStringList entries;
    if (!state.paragraph_text.isEmpty())
        entries << kParagraphEntry;
    if (!state.list_items.isEmpty())
        entries << kListEntry;
    const auto filled = [](const QString &value) { return !value.isEmpty(); };
    if (std::ranges::any_of(state.link_descriptions, filled))
        entries << kLinksEntry;
    for (int k = 1; k <= 3; ++k)
        if (filled(state.image_files[k - 1]))
            entries << ImageEntry(k);
    for (int k = 1; k <= 3; ++k)
        if (filled(state.media_files[k - 1]))
            entries << MediaEntry(k);
    if (!state.author_name.isEmpty())
        entries << kAuthorEntry;
    return entries;
}
