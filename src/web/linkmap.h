#pragma once
// How the open documents link to each other, from their stored texts.
//
// Outgoing links of a document: in its text in lower case, every "<a" up to the first ">" after it
// is a tag (so AREA and ADDRESS tags count too); a tag that holds href=" with a closing quote after
// it gives the address between the quotes, in lower case. An "<a" without a later ">" ends the
// document's scan. Incoming links of a document: the titles of the other documents, once per
// outgoing address of theirs that equals its title exactly (so a title with capitals never
// matches). At most kLinkMapCapacity entries per document and list.
#include <QList>
#include <QStringList>

inline constexpr int kLinkMapCapacity = 100;

struct LinkMap {
    QList<QStringList> outgoing_links; // per document, index i - 1 for document i
    QList<QStringList> incoming_links;
};

// titles and texts hold one entry per document, in table order.
LinkMap BuildLinkMap(const QStringList &titles, const QStringList &texts);
