/*
 * Holds the entity table and the two searches over it that the conversions use. Decoding finds a
 * row by its text through a hash keyed on the entity text. Encoding finds a row by its character
 * through a 256-slot array. Both lookups are built from kRows on first use. Row order matters: the
 * ampersand is picked out by its row number, and decoding compares row positions after an escaped
 * ampersand.
 */
#include "markup/entities.h"

#include "markup/richtextedit.h"

#include <QHash>
#include <array>

namespace
{

constexpr auto kRows = std::to_array<EntityRow>({
    {u"&lt;", u'<'},          {u"&gt;", u'>'},          {u"&cent;", u'\u00A2'},   {u"&curren;", u'\u00A4'},
    {u"&yen;", u'\u00A5'},    {u"&sect;", u'\u00A7'},   {u"&uml;", u'\u00A8'},    {u"&copy;", u'\u00A9'},
    {u"&ordf;", u'\u00AA'},   {u"&laquo;", u'\u00AB'},  {u"&not;", u'\u00AC'},    {u"&shy;", u'\u00AD'},
    {u"&reg;", u'\u00AE'},    {u"&hibar;", u'\u00AF'},  {u"&deg;", u'\u00B0'},    {u"&plusmn;", u'\u00B1'},
    {u"&sup2;", u'\u00B2'},   {u"&sup3;", u'\u00B3'},   {u"&micro;", u'\u00B5'},  {u"&para;", u'\u00B6'},
    {u"&cedil;", u'\u00B8'},  {u"&sup1;", u'\u00B9'},   {u"&ordm;", u'\u00BA'},   {u"&raquo;", u'\u00BB'},
    {u"&frac14;", u'\u00BC'}, {u"&frac12;", u'\u00BD'}, {u"&frac34;", u'\u00BE'}, {u"&iquest;", u'\u00BF'},
    {u"&Aelig;", u'\u00C6'},  {u"&Ccedil;", u'\u00C7'}, {u"&ETH;", u'\u00D0'},    {u"&Ograve;", u'\u00D2'},
    {u"&Oslash;", u'\u00D8'}, {u"&THORN;", u'\u00DE'},  {u"&szlig;", u'\u00DF'},  {u"&aelig;", u'\u00E6'},
    {u"&ccedil;", u'\u00E7'}, {u"&eth;", u'\u00F0'},    {u"&thorn;", u'\u00FE'},  {u"&amp;", u'&'},
    {u"&pound;", u'\u00A3'},  {u"&agrave;", u'\u00E0'}, {u"&aacute;", u'\u00E1'}, {u"&acirc;", u'\u00E2'},
    {u"&atilde;", u'\u00E3'}, {u"&auml;", u'\u00E4'},   {u"&aring;", u'\u00E5'},  {u"&egrave;", u'\u00E8'},
    {u"&eacute;", u'\u00E9'}, {u"&ecirc;", u'\u00EA'},  {u"&euml;", u'\u00EB'},   {u"&igrave;", u'\u00EC'},
    {u"&iacute;", u'\u00ED'}, {u"&icirc;", u'\u00EE'},  {u"&iuml;", u'\u00EF'},   {u"&ograve;", u'\u00F2'},
    {u"&oacute;", u'\u00F3'}, {u"&ocirc;", u'\u00F4'},  {u"&otilde;", u'\u00F5'}, {u"&ouml;", u'\u00F6'},
    {u"&ugrave;", u'\u00F9'}, {u"&uacute;", u'\u00FA'}, {u"&ucirc;", u'\u00FB'},  {u"&uuml;", u'\u00FC'},
    {u"&ntilde;", u'\u00F1'}, {u"&yacute;", u'\u00FD'}, {u"&yuml;", u'\u00FF'},   {u"&Agrave;", u'\u00C0'},
    {u"&Aacute;", u'\u00C1'}, {u"&Acirc;", u'\u00C2'},  {u"&Atilde;", u'\u00C3'}, {u"&Auml;", u'\u00C4'},
    {u"&Aring;", u'\u00C5'},  {u"&Egrave;", u'\u00C8'}, {u"&Eacute;", u'\u00C9'}, {u"&Ecirc;", u'\u00CA'},
    {u"&Euml;", u'\u00CB'},   {u"&Igrave;", u'\u00CC'}, {u"&Iacute;", u'\u00CD'}, {u"&Icirc;", u'\u00CE'},
    {u"&Iuml;", u'\u00CF'},   {u"&Oacute;", u'\u00D3'}, {u"&Ocirc;", u'\u00D4'},  {u"&Otilde;", u'\u00D5'},
    {u"&Ouml;", u'\u00D6'},   {u"&Ugrave;", u'\u00D9'}, {u"&Uacute;", u'\u00DA'}, {u"&Ucirc;", u'\u00DB'},
    {u"&Uuml;", u'\u00DC'},   {u"&Ntilde;", u'\u00D1'}, {u"&Yacute;", u'\u00DD'},
});
// The header's row count and ampersand row rely on this size.
static_assert(kRows.size() == 91);

// The semicolon search in EntityAt looks no further than this many characters.
constexpr qsizetype kLongestEntity = 8; // "&plusmn;", "&frac14;", ...

const EntityRow &Ampersand()
{
    // kAmpersandRow counts from 1.
    return kRows[kAmpersandRow - 1];
}

// Every entity text ends at its first semicolon, so at most one row matches at a position.
const QHash<QStringView, const EntityRow *> &ByEntity()
{
    static const QHash<QStringView, const EntityRow *> index = [] {
        QHash<QStringView, const EntityRow *> h;
        for (const EntityRow &row : kRows)
            h.insert(QStringView(row.entity), &row);
        return h;
    }();
    return index;
}

} // namespace

std::span<const EntityRow> EntityTable()
{
    return kRows;
}

const EntityRow *EntityAt(QStringView text)
{
    if (!text.startsWith(u'&'))
        return nullptr;
    // Example: for "&frac14;x" the first eight characters hold the semicolon at 7, so the key is
    // "&frac14;". "&amp" without a semicolon, or a name too long to close within eight characters,
    // gives nullptr.
    const qsizetype semicolon = text.left(kLongestEntity).indexOf(u';');
    if (semicolon < 0)
        return nullptr;
    return ByEntity().value(text.left(semicolon + 1), nullptr);
}

TextMatch NextEntityToDecode(const QString &text, qsizetype from)
{
    const QStringView view(text);
    // Each ampersand is tried in turn; one that starts no entity is skipped, and the search goes
    // on from the next character.
    for (qsizetype at = view.indexOf(u'&', from); at >= 0; at = view.indexOf(u'&', at + 1)) {
        const EntityRow *row = EntityAt(view.sliced(at));
        if (!row)
            continue;
        const qsizetype length = QStringView(row->entity).size();
        if (row != &Ampersand())
            return {at, length, QString(QChar(row->character))};
        // The decoded ampersand meets the rows after its own: "&" + the text that follows it.
        const QString joined = QLatin1Char('&') + view.sliced(at + length).left(kLongestEntity - 1).toString();
        const EntityRow *again = EntityAt(joined);
        // Pointer order is row order. "&amp;pound;" joins to "&pound;" (row 41), so the match
        // covers 5 + 7 - 1 = 11 characters and gives the pound sign. "&amp;cent;" finds row 3,
        // which comes first, and "&amp;amp;" finds the ampersand's own row; in both cases only the
        // "&amp;" is decoded.
        if (again && again > row)
            return {at, length + QStringView(again->entity).size() - 1, QString(QChar(again->character))};
        return {at, length, QStringLiteral("&")};
    }
    return {};
}

TextMatch NextCharacterToEncode(const QString &text, qsizetype from)
{
    // Every character of the table is Latin-1, so a 256-entry index finds it.
    static const std::array<const EntityRow *, 256> byCharacter = [] {
        // Value-initialised, so characters without a row are nullptr.
        std::array<const EntityRow *, 256> a{};
        for (const EntityRow &row : kRows)
            if (&row != &Ampersand())
                a[row.character] = &row;
        return a;
    }();
    // Characters from 256 up have no entity and are passed over; the first character that has a
    // row is replaced on its own, with length 1.
    for (qsizetype at = from; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < 256 && byCharacter[c])
            return {at, 1, QString::fromUtf16(byCharacter[c]->entity)};
    }
    return {};
}
