#pragma once
// The tags the compliance test knows and the standards that allow each. A row holds the tag's
// prefix (the "<" and the name, upper case) and a mask of six characters: character k is the
// digit k when standard k allows the tag, else "0". Standards: 1 Netscape Extensions,
// 2 Microsoft Extensions, 3 HTML 2.0, 4 HTML 3.0, 5 HTML 3.2, 6 Mosaic Extensions.
#include <QStringView>
#include <array>
#include <optional>
#include <string_view>

struct ComplianceRow {
    std::string_view prefix;
    std::string_view mask;
};

inline constexpr auto ComplianceTable = std::to_array<ComplianceRow>({
    {"<!--", "123406"},     {"<A", "123456"},       {"<ABBREV", "000000"},   {"<ACRONYM", "000000"},
    {"<ADDRESS", "123456"}, {"<APPLET", "000450"},  {"<AREA", "120450"},     {"<AU", "120400"},
    {"<B", "123456"},       {"<BANNER", "000000"},  {"<BASE", "123456"},     {"<BASEFONT", "123456"},
    {"<BGSOUND", "020000"}, {"<BIG", "120450"},     {"<BLINK", "100000"},    {"<BLOCKQUOTE", "123456"},
    {"<BODY", "123456"},    {"<BR", "123456"},      {"<CAPTION", "120450"},  {"<CENTER", "123456"},
    {"<CITE", "123456"},    {"<CODE", "123456"},    {"<DD", "123456"},       {"<DFN", "020450"},
    {"<DIR", "123456"},     {"<DIV", "120450"},     {"<DL", "123456"},       {"<!DOCTYPE", "123400"},
    {"<DT", "123456"},      {"<EM", "123456"},      {"<EMBED", "100000"},    {"<FONT", "123456"},
    {"<FORM", "123456"},    {"<FRAME", "123406"},   {"<FRAMESET", "120000"}, {"<H1", "123456"},
    {"<H2", "123456"},      {"<H3", "123456"},      {"<H4", "123456"},       {"<H5", "123456"},
    {"<H6", "123456"},      {"<HEAD", "123456"},    {"<HR", "123456"},       {"<HTML", "123456"},
    {"<I", "123456"},       {"<IMG", "123456"},     {"<INPUT", "123456"},    {"<ISINDEX", "123456"},
    {"<KBD", "123456"},     {"<LH", "000000"},      {"<LI", "123456"},       {"<LINK", "123456"},
    {"<P", "123456"},       {"<SELECT", "123456"},  {"<SMALL", "120450"},    {"<SOUND", "000006"},
    {"<STRONG", "123456"},  {"<STYLE", "020050"},   {"<SUB", "120450"},      {"<SUP", "120450"},
    {"<TABLE", "120456"},   {"<TD", "120456"},      {"<TEXTAREA", "103450"}, {"<TH", "123456"},
    {"<TITLE", "123456"},   {"<TR", "120450"},      {"<TT", "120450"},       {"<U", "123456"},
    {"<UL", "123456"},      {"<LISTING", "123406"}, {"<MAP", "120450"},      {"<MARQUEE", "020000"},
    {"<MENU", "123456"},    {"<META", "120450"},    {"<NOEMBED", "100000"},  {"<NOFRAMES", "120000"},
    {"<OL", "123456"},      {"<OPTION", "123456"},  {"<PARAM", "120050"},    {"<PRE", "123456"},
    {"<STRIKE", "120056"},  {"<SCRIPT", "120050"},
});
static_assert(ComplianceTable.size() == 82);

// The mask of the row whose prefix equals the tag text in upper case (letters a-z only are
// folded), or nothing: a tag text that is no prefix exactly is never tested.
std::optional<std::string_view> ComplianceMask(QStringView tagText);
