#pragma once
// Little-endian binary records as the program's data files hold them: 16-bit integers, 32-bit
// colours, strings as a 16-bit length and their bytes, fixed fields padded with blanks (0x20).
// Text is stored as UTF-8 with line breaks as CR LF, and never cut inside a character or between
// the CR and LF of a line break; bytes that are not valid UTF-8 read as Windows-1252. Readers
// never run past the data: a field not wholly inside it reads as 0 or empty and sets Truncated().
#include <QByteArray>
#include <QString>
#include <cstdint>

// Text <-> stored bytes ("\n" <-> CR LF).
QByteArray EncodeRecordText(const QString &text);
QString DecodeRecordText(const QByteArray &bytes);
// Windows-1252, both ways. Its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, so every byte survives a round trip; characters it
// cannot hold become '?' and clear *lossless.
QString DecodeWindows1252(const QByteArray &bytes);
QByteArray EncodeWindows1252(const QString &text, bool *lossless = nullptr);
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const QByteArray &bytes);

// The longest prefix of UTF-8 bytes of at most maxBytes that ends neither inside a character nor
// between a CR and its LF.
QByteArray CutAtCharacter(const QByteArray &bytes, qsizetype maxBytes);
// The stored bytes of text cut to at most width bytes (as CutAtCharacter), then padded with
// blanks to width.
QByteArray FixedField(const QString &text, int width);

class RecordWriter
{
public:
    void Int16(std::int16_t value);
    void UInt16(std::uint16_t value);
    void UInt32(std::uint32_t value);
    // A 16-bit byte length and the bytes; longer text is cut (at a character boundary).
    void LengthString(const QString &text);
    void Fixed(const QString &text, int width) { bytes_ += FixedField(text, width); }
    void Raw(const QByteArray &bytes) { bytes_ += bytes; }
    const QByteArray &Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

class RecordReader
{
public:
    explicit RecordReader(const QByteArray &bytes) : bytes_(bytes) {}
    // Each read of a field that is not wholly inside the data yields 0 or "", moves to the end
    // and sets Truncated().
    std::int16_t Int16();
    std::uint16_t UInt16();
    std::uint32_t UInt32();
    // A length larger than the bytes left reads as "" (the length itself is not trusted).
    QString LengthString();
    // The field's text with its padding blanks kept.
    QString Fixed(int width);
    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return bytes_.size() - pos_; }
    bool Truncated() const { return truncated_; }

private:
    // The next n bytes, or an empty array when fewer are left.
    QByteArray Take(qsizetype n);
    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool truncated_ = false;
};
