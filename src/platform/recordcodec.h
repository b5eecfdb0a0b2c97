#pragma once
// Little-endian binary records as the program's data files hold them: 16-bit integers, 32-bit
// colours, strings as a 16-bit length and their bytes, fixed fields padded with blanks (0x20).
// Text is stored as UTF-8 with line breaks as CR LF; bytes that are not valid UTF-8 read as
// Windows-1252. A text is written back as the bytes it was read from, and a value that does not fit
// its field is never cut (a cut path names another program): it is not written, and the writer
// says so. Readers never run past the data: a field not wholly inside it reads as 0 or empty and sets
// Truncated().
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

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

// The bytes each text of a file's fields was read from, kept beside what was read: a text written
// back unchanged is stored as those bytes again, byte for byte (a field read as Windows-1252 stays
// Windows-1252), in whichever field it goes. It never makes two records differ.
class FieldsAsRead
{
public:
    void Note(const QString &text, const QByteArray &bytes);
    std::optional<QByteArray> BytesOf(const QString &text) const;
    friend bool operator==(const FieldsAsRead &, const FieldsAsRead &) { return true; }

private:
    QHash<QString, QByteArray> bytes_;
};

// The stored bytes of text in a field of at most width bytes: the bytes it was read from, where
// asRead knows it; else UTF-8; else Windows-1252 where that holds every character (older files were
// written so, and the reader takes either). Only bytes that fit and read back as the text do: none
// when no form does.
std::optional<QByteArray> FieldBytes(const QString &text, qsizetype width, const FieldsAsRead *asRead = nullptr);
// The same for a fixed field, padded with blanks to width: the text's trailing blanks are padding.
std::optional<QByteArray> FixedField(const QString &text, int width, const FieldsAsRead *asRead = nullptr);
// Why a value was not written.
QString DoesNotFitText(const QString &text, qsizetype width);

class RecordWriter
{
public:
    explicit RecordWriter(const FieldsAsRead *asRead = nullptr) : asRead_(asRead) {}
    void Int16(std::int16_t value);
    void UInt16(std::uint16_t value);
    void UInt32(std::uint32_t value);
    // A 16-bit byte length and the bytes.
    void LengthString(const QString &text);
    void Fixed(const QString &text, int width);
    void Raw(const QByteArray &bytes) { bytes_ += bytes; }
    const QByteArray &Bytes() const { return bytes_; }
    // Why the first text that did not fit its field was left out (an empty string, blanks in its
    // place); "" when every one fits. Bytes with a text left out must not be written.
    const QString &Unfit() const { return unfit_; }

private:
    void Refuse(const QString &text, qsizetype width);

    const FieldsAsRead *asRead_;
    QByteArray bytes_;
    QString unfit_;
};

class RecordReader
{
public:
    // Each text read is noted in asRead, when given.
    explicit RecordReader(const QByteArray &bytes, FieldsAsRead *asRead = nullptr) : bytes_(bytes), asRead_(asRead) {}
    // Each read of a field that is not wholly inside the data yields 0 or "", moves to the end
    // and sets Truncated().
    std::int16_t Int16();
    std::uint16_t UInt16();
    std::uint32_t UInt32();
    // A length larger than the bytes left reads as "" (the length itself is not trusted).
    QString LengthString();
    // The field's text with its padding blanks kept.
    QString Fixed(int width);
    qsizetype Remaining() const { return bytes_.size() - pos_; }
    bool Truncated() const { return truncated_; }

private:
    // The next n bytes, or an empty array when fewer are left.
    QByteArray Take(qsizetype n);
    QString Text(const QByteArray &bytes);
    QByteArray bytes_;
    FieldsAsRead *asRead_;
    qsizetype pos_ = 0;
    bool truncated_ = false;
};
