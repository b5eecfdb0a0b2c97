/*
 * Finds a tag text's mask by binary search over a copy of ComplianceTable sorted by prefix at
 * compile time.
 */
#include "wizards/compliancetable.h"

#include <algorithm>

namespace
{

constexpr auto kByPrefix = [] {
    auto rows = ComplianceTable;
    std::ranges::sort(rows, {}, &ComplianceRow::prefix);
    return rows;
}();
// Sorting first lets adjacent_find catch any duplicate prefix at compile time.
static_assert(std::ranges::adjacent_find(kByPrefix, {}, &ComplianceRow::prefix) == kByPrefix.end(),
              "every prefix is one row");

constexpr std::size_t kLongestPrefix =
    std::ranges::max(ComplianceTable, {}, [](const ComplianceRow &row) { return row.prefix.size(); }).prefix.size();

} // namespace

std::optional<std::string_view> ComplianceMask(QStringView tagText)
{
    // A text longer than the longest prefix matches no row, and this check also keeps upper within
    // its kLongestPrefix characters.
    if (std::size_t(tagText.size()) > kLongestPrefix)
        return std::nullopt;
    char upper[kLongestPrefix];
    for (qsizetype i = 0; i < tagText.size(); ++i) {
        const char16_t c = tagText[i].unicode();
        // No prefix in the table holds a character beyond ASCII.
        if (c > 0x7f)
            return std::nullopt;
        upper[i] = (c >= u'a' && c <= u'z') ? char(c - u'a' + u'A') : char(c);
    }
    const std::string_view key(upper, std::size_t(tagText.size()));
    const auto row = std::ranges::lower_bound(kByPrefix, key, {}, &ComplianceRow::prefix);
    if (row == kByPrefix.end() || row->prefix != key)
        return std::nullopt;
    return row->mask;
}
