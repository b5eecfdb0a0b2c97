#include "markup/prefixtable.h"

#include <QString>
#include <algorithm>

namespace
{
// Case-insensitive comparison in Qt folds case character by character; so does the tree.
char16_t Folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    return c.toCaseFolded().unicode();
}
} // namespace

PrefixTable::PrefixTable(std::span<const PrefixRow> rows) : nodes_(1)
{
    for (const PrefixRow &row : rows) {
        int node = 0;
        for (QChar c : QStringView(row.prefix)) {
            const char16_t folded = Folded(c);
            int next = Child(node, folded);
            if (next < 0) {
                next = int(nodes_.size());
                nodes_[node].children.emplace_back(folded, next);
                nodes_.emplace_back();
            }
            node = next;
        }
        nodes_[node].rows.push_back(int(unless_.size()));
        unless_.push_back(row.unless);
    }
}

int PrefixTable::Child(int node, char16_t folded) const
{
    for (const auto &[c, next] : nodes_[node].children)
        if (c == folded)
            return next;
    return -1;
}

int PrefixTable::Match(QStringView text) const
{
    // Every row whose prefix the text begins with ends at a node on the text's path; the earliest
    // of them that its exception lets through is the one the ordered table gives.
    int best = -1;
    auto consider = [&](int node) {
        for (int row : nodes_[node].rows)
            if ((best < 0 || row < best) &&
                (!unless_[row] || !text.startsWith(QStringView(unless_[row]), Qt::CaseInsensitive)))
                best = row;
    };
    int node = 0;
    consider(node);
    for (QChar c : text) {
        node = Child(node, Folded(c));
        if (node < 0)
            break;
        consider(node);
    }
    return best;
}
