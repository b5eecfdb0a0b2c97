#pragma once
// The character entities of the editor: 91 rows of an entity text and the Latin-1 character it
// stands for. The special-character window offers the same 91 entities, one button each.
//
// The rows are in the order of decoding; "&amp;" is the 40th. Encoding uses the other 90 rows and
// never encodes the ampersand. The macron is "&hibar;" and the capital AE "&Aelig;".
#include <QString>
#include <QStringView>
#include <span>

struct EntityRow {
    const char16_t *entity;
    char16_t character;
};

std::span<const EntityRow> EntityTable();
// The row of the ampersand (decoded, never encoded).
inline constexpr int kAmpersandRow = 40;

// The row whose entity text begins the text (case counts), or nullptr.
const EntityRow *EntityAt(QStringView text);

struct TextMatch;
// The next entity to decode at or after `from`, as the rows applied one after another, each over
// the whole text, would decode it: an escaped ampersand followed by the name of a row that comes
// after it is decoded twice, down to that row's character ("&amp;pound;" gives the pound sign,
// "&amp;cent;" gives "&cent;").
TextMatch NextEntityToDecode(const QString &text, qsizetype from);
// The next character of the table at or after `from`, with its entity.
TextMatch NextCharacterToEncode(const QString &text, qsizetype from);
