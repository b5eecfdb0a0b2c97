#pragma once
// An ordered table of text prefixes, compared without regard to case: the first row whose prefix
// begins the text, and whose exception (when it has one) does not, wins. The rows are held in a
// tree of their case-folded characters, so a lookup follows the text's first characters once
// instead of trying every row in turn, and gives the same answer as trying them in order.
#include <QStringView>
#include <span>
#include <vector>

struct PrefixRow {
    const char16_t *prefix;
    const char16_t *unless = nullptr; // a text that also begins with this does not match the row
};

class PrefixTable
{
public:
    explicit PrefixTable(std::span<const PrefixRow> rows);

    // Index of the first matching row, or -1.
    int Match(QStringView text) const;

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> children; // folded character, node index
        std::vector<int> rows;                          // rows whose prefix ends here
    };
    int Child(int node, char16_t folded) const;

    std::vector<Node> nodes_;
    std::vector<const char16_t *> unless_; // per row
};

// The table of any rows that carry a `prefix` and an `unless`, in their order.
template <class Rows> PrefixTable PrefixTableOf(const Rows &rows)
{
    std::vector<PrefixRow> prefixes;
    for (const auto &row : rows)
        prefixes.push_back(PrefixRow{row.prefix, row.unless});
    return PrefixTable(prefixes);
}
