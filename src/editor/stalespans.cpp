/*
 * Keeps a sorted list of disjoint half-open spans of stale positions. Mark adds a span and joins
 * it with any that lie within kJoinGap of it. Overlaps tests a range, Take removes what lies in
 * one, and Replaced keeps the spans in step with an edit of the text. Every lookup is a binary
 * search on span ends, so the list must stay in order, which Cut preserves.
 */
#include "editor/stalespans.h"

#include <algorithm>

void StaleSpans::Mark(int from, int to)
{
    if (from >= to)
        return;
    // The spans close enough to join [from, to), one after the other.
    auto first = std::lower_bound(spans_.begin(), spans_.end(), from,
                                  [](const TextSpan &span, int at) { return span.to + kJoinGap < at; });
    auto last = first;
    while (last != spans_.end() && last->from <= to + kJoinGap)
        ++last;
    if (first == last) {
        spans_.insert(first, TextSpan{from, to});
        return;
    }
    // The joined span covers the new range and every span from first to last, so one span replaces
    // them all.
    first->from = std::min(first->from, from);
    first->to = std::max((last - 1)->to, to);
    spans_.erase(first + 1, last);
}

bool StaleSpans::Overlaps(int from, int to) const
{
    const auto first = std::lower_bound(spans_.cbegin(), spans_.cend(), from,
                                        [](const TextSpan &span, int at) { return span.to <= at; });
    return from < to && first != spans_.cend() && first->from < to;
}

QVector<TextSpan> StaleSpans::Take(int from, int to)
{
    QVector<TextSpan> taken;
    if (from >= to || spans_.isEmpty())
        return taken;
    auto first = std::lower_bound(spans_.begin(), spans_.end(), from,
                                  [](const TextSpan &span, int at) { return span.to <= at; });
    auto last = first;
    for (; last != spans_.end() && last->from < to; ++last)
        taken.append(TextSpan{std::max(last->from, from), std::min(last->to, to)});
    if (first == last)
        return taken;
    // What lies outside [from, to) stays marked.
    Cut(first, last, TextSpan{first->from, from}, TextSpan{to, (last - 1)->to});
    return taken;
}

void StaleSpans::Replaced(int position, int removed, int added)
{
    if (spans_.isEmpty())
        return;
    const int end = position + removed;
    const int shift = added - removed;
    // The spans that reach into the change (or hold the place of an insertion) lose what is in it;
    // those after it move.
    auto first = std::lower_bound(spans_.begin(), spans_.end(), position,
                                  [](const TextSpan &span, int at) { return span.to <= at; });
    auto last = first;
    while (last != spans_.end() && last->from < end)
        ++last;
    for (auto later = last; later != spans_.end(); ++later) {
        later->from += shift;
        later->to += shift;
    }
    if (first == last)
        return;
    // The changed range leaves the marks. For spans {[10,20)}, Replaced(12,3,1) gives shift -2 and
    // leaves {[10,12),[13,18)}.
    Cut(first, last, TextSpan{first->from, position}, TextSpan{end + shift, (last - 1)->to + shift});
}

void StaleSpans::Cut(QVector<TextSpan>::iterator first, QVector<TextSpan>::iterator last, TextSpan head, TextSpan tail)
{
    auto at = spans_.erase(first, last);
    // The tail goes in at the erase point and the head before it, so order holds; an empty piece
    // is skipped.
    if (tail.from < tail.to)
        at = spans_.insert(at, tail);
    if (head.from < head.to)
        spans_.insert(at, head);
}
