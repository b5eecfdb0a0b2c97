#pragma once
// Documents on disk: the bytes are read as UTF-8 when they are valid UTF-8 (a byte-order mark is
// noted and left out of the text), otherwise as Windows-1252 (all 256 byte values, see
// recordcodec.h); the line-break style is noted. Inside the program a line break is "\n". Writing
// with the noted format gives back the same bytes for a document opened and saved unchanged. New
// documents are UTF-8 with LF.
//
// Line breaks: the style is the one most of the file's line breaks have, counting CR LF pairs, lone
// LFs and lone CRs; a tie goes to LF, then to CR LF. In the CR style every CR, LF and CR LF becomes
// "\n"; in the CR LF style CR LF and lone LF do; in the LF style only LF does. A CR that does not
// become "\n" stays in the text as a CR, so every LF-style file comes back byte-identical (its CR LF
// pairs end their lines with a stray CR). A CR-style or CR LF-style file whose breaks mix styles is
// saved with its style throughout: the one case where a file opened and saved unchanged is not
// byte-identical.
#include "platform/fileread.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct TextFileFormat {
    enum class Encoding { Utf8, Windows1252 };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    bool crlf = false; // line breaks are CR LF
    bool cr = false;   // line breaks are lone CRs (crlf is then false); neither: LF
    friend bool operator==(const TextFileFormat &, const TextFileFormat &) = default;
};

QString DecodeTextFile(const QByteArray &bytes, TextFileFormat *format = nullptr);
// Text that Windows-1252 cannot hold is written as UTF-8 without a mark instead of losing
// characters; *written receives the format actually used.
QByteArray EncodeTextFile(const QString &text, const TextFileFormat &format, TextFileFormat *written = nullptr);

// The text of a regular file of at most maxBytes, decoded as above; nothing when it cannot be read
// (a missing file is never created).
std::optional<QString> ReadTextFile(const QString &path, TextFileFormat *format = nullptr,
                                    qint64 maxBytes = kDocumentSizeCap);
