/*
 * Converts record fields between text and bytes. Strictly valid UTF-8 decodes as UTF-8, anything
 * else as Windows-1252, with CR LF read as "\n". To write a text, FieldBytes tries the bytes a
 * FieldsAsRead noted when reading, then UTF-8, then lossless Windows-1252. It keeps the first that
 * fits the width and decodes back to the same text. RecordWriter appends little-endian integers
 * and such fields and keeps the first refusal; RecordReader takes bytes from a moving position and
 * marks truncation instead of reading past the end.
 */
#include "platform/recordcodec.h"

#include <array>
#include <limits>

namespace
{

// Windows-1252 bytes 0x80-0x9F; the unassigned ones keep their control character.
constexpr std::array<char16_t, 32> kHigh1252 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A fixed field's text without its trailing blanks, which are padding.
QString WithoutPadding(const QString &text)
{
    // Only ' ' counts as padding; tabs and other blanks stay.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// The byte for one UTF-16 unit, or -1 when Windows-1252 has none.
int Byte1252(char16_t unit)
{
    // These ranges map one to one. Units 0x80-0x9F are found only in the table: U+0081 gives 0x81,
    // but U+0080 has no byte and gives -1.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (int i = 0; i < int(kHigh1252.size()); ++i) {
        if (kHigh1252[i] == unit)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString DecodeWindows1252(const QByteArray &bytes)
{
    // One character per byte, so the text is as long as the data.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHigh1252[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QByteArray EncodeWindows1252(const QString &text, bool *lossless)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const int byte = Byte1252(unit);
        if (byte >= 0) {
            bytes += char(byte);
            continue;
        }
        all = false;
        bytes += '?';
        // One '?' for a whole surrogate pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    if (lossless)
        *lossless = all;
    return bytes;
}

bool IsValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        // C0, C1, F5-FF and stray continuation bytes as leads all fall to the last branch and
        // fail.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        // Fails when fewer than extra bytes follow the lead. For example, E0 A0 80 passes: A0 is
        // within low..high and 80 is a continuation byte.
        if (end - p <= extra || p[1] < low || p[1] > high)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
        }
        p += extra + 1;
    }
    return true;
}

QByteArray EncodeRecordText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\n", "\r\n");
    return bytes;
}

QString DecodeRecordText(const QByteArray &bytes)
{
    QString text = IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

void FieldsAsRead::Note(const QString &text, const QByteArray &bytes)
{
    // A second read of the same text replaces the bytes noted earlier.
    bytes_.insert(text, bytes);
}

std::optional<QByteArray> FieldsAsRead::BytesOf(const QString &text) const
{
    const auto found = bytes_.constFind(text);
    return found == bytes_.cend() ? std::nullopt : std::optional<QByteArray>(*found);
}

std::optional<QByteArray> FieldBytes(const QString &text, qsizetype width, const FieldsAsRead *asRead)
{
    // The width counts bytes. For example, "é" is C3 A9 in UTF-8, too wide for width 1, but 0xE9
    // in Windows-1252 fits, and as invalid UTF-8 it decodes back to "é".
    const auto fits = [&text, width](const QByteArray &bytes) {
        return bytes.size() <= width && DecodeRecordText(bytes) == text;
    };
    if (asRead) {
        if (const std::optional<QByteArray> read = asRead->BytesOf(text); read && fits(*read))
            return read;
    }
    if (const QByteArray utf8 = EncodeRecordText(text); fits(utf8))
        return utf8;
    bool lossless = false;
    // Line breaks become CR LF here, since EncodeWindows1252 writes "\n" as it is.
    const QByteArray old = EncodeWindows1252(QString(text).replace(u'\n', QLatin1String("\r\n")), &lossless);
    if (lossless && fits(old))
        return old;
    return std::nullopt;
}

std::optional<QByteArray> FixedField(const QString &text, int width, const FieldsAsRead *asRead)
{
    const QString content = WithoutPadding(text);
    // A text read from a field comes with its padding, which a narrower field holds less of.
    std::optional<QByteArray> bytes = asRead ? asRead->BytesOf(text) : std::nullopt;
    if (bytes) {
        while (bytes->endsWith(' '))
            bytes->chop(1);
    }
    if (!bytes || bytes->size() > width || DecodeRecordText(*bytes) != content)
        bytes = FieldBytes(content, width, asRead);
    if (bytes)
        bytes->append(width - bytes->size(), ' ');
    return bytes;
}

QString DoesNotFitText(const QString &text, qsizetype width)
{
    return QStringLiteral("\"%1\" is longer than the %2 bytes its place in the file holds.").arg(text).arg(width);
}

void RecordWriter::Refuse(const QString &text, qsizetype width)
{
    // Only the first refusal is kept.
    if (unfit_.isEmpty())
        unfit_ = DoesNotFitText(text, width);
}

void RecordWriter::Fixed(const QString &text, int width)
{
    const std::optional<QByteArray> bytes = FixedField(text, width, asRead_);
    if (!bytes)
        Refuse(WithoutPadding(text), width);
    // A refused field still takes width blanks, so later fields keep their offsets.
    bytes_ += bytes.value_or(QByteArray(width, ' '));
}

void RecordWriter::Int16(std::int16_t value)
{
    // The bit pattern is kept: -2 is written as FE FF.
    UInt16(static_cast<std::uint16_t>(value));
}

void RecordWriter::UInt16(std::uint16_t value)
{
    // Low byte first.
    bytes_ += char(value & 0xFF);
    bytes_ += char(value >> 8);
}

void RecordWriter::UInt32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_ += char((value >> shift) & 0xFF);
}

void RecordWriter::LengthString(const QString &text)
{
    // The largest byte count a 16-bit length can state.
    const qsizetype width = std::numeric_limits<std::uint16_t>::max();
    const std::optional<QByteArray> bytes = FieldBytes(text, width, asRead_);
    if (!bytes)
        Refuse(text, width);
    // A refused text is written as length 0 and no bytes.
    UInt16(static_cast<std::uint16_t>(bytes.value_or(QByteArray()).size()));
    bytes_ += bytes.value_or(QByteArray());
}

QByteArray RecordReader::Take(qsizetype n)
{
    // Jumping to the end makes every later read fail as well, so Truncated stays set.
    if (n > Remaining()) {
        truncated_ = true;
        pos_ = bytes_.size();
        return QByteArray();
    }
    const QByteArray part = bytes_.mid(pos_, n);
    pos_ += n;
    return part;
}

std::int16_t RecordReader::Int16()
{
    return static_cast<std::int16_t>(UInt16());
}

std::uint16_t RecordReader::UInt16()
{
    const QByteArray b = Take(2);
    // A short take is empty, so a truncated value reads as 0.
    if (b.size() < 2)
        return 0;
    return std::uint16_t(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
}

std::uint32_t RecordReader::UInt32()
{
    const QByteArray b = Take(4);
    if (b.size() < 4)
        return 0;
    std::uint32_t value = 0;
    // Built from the last byte down: bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[i]);
    return value;
}

QString RecordReader::Text(const QByteArray &bytes)
{
    QString text = DecodeRecordText(bytes);
    if (asRead_)
        asRead_->Note(text, bytes);
    return text;
}

QString RecordReader::LengthString()
{
    // A truncated length reads as 0, and Take(0) gives an empty string.
    return Text(Take(UInt16()));
}

QString RecordReader::Fixed(int width)
{
    // The padded text is both returned and noted, which is why FixedField looks up the padded
    // text.
    return Text(Take(width));
}
