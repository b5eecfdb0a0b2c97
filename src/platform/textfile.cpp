#include "platform/textfile.h"

#include "platform/recordcodec.h"

#include <QStringDecoder>

namespace
{

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// The line-break style of the bytes (see textfile.h).
void FindLineBreaks(const QByteArray &bytes, TextFileFormat &format)
{
    qsizetype crlf = 0;
    qsizetype lf = 0;
    qsizetype cr = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            ++lf;
        } else if (bytes.at(i) == '\r') {
            if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        }
    }
    format.cr = cr > crlf && cr > lf;
    format.crlf = !format.cr && crlf > lf;
}

} // namespace

QString DecodeTextFile(const QByteArray &bytes, TextFileFormat *format)
{
    TextFileFormat found;
    FindLineBreaks(bytes, found);
    QString text;
    if (IsValidUtf8(bytes)) {
        found.byteOrderMark = bytes.startsWith(kByteOrderMark);
        // QString::fromUtf8 would drop a second mark as well; it is a character of the text.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes).sliced(found.byteOrderMark ? kByteOrderMark.size() : 0));
    } else {
        found.encoding = TextFileFormat::Encoding::Windows1252;
        text = DecodeWindows1252(bytes);
    }
    // In the LF style every CR stays, one before an LF included: a stray CR at a line's end is
    // written back as CR LF, which must read as that CR again, not as a line break.
    if (found.cr) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
    } else if (found.crlf) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    if (format)
        *format = found;
    return text;
}

QByteArray EncodeTextFile(const QString &text, const TextFileFormat &format, TextFileFormat *written)
{
    TextFileFormat used = format;
    QString lines = text;
    if (format.crlf)
        lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else if (format.cr)
        lines.replace(u'\n', u'\r');
    QByteArray bytes;
    if (format.encoding == TextFileFormat::Encoding::Windows1252) {
        bool lossless = true;
        bytes = EncodeWindows1252(lines, &lossless);
        if (!lossless) {
            used.encoding = TextFileFormat::Encoding::Utf8;
            used.byteOrderMark = false;
        }
    }
    if (used.encoding == TextFileFormat::Encoding::Utf8)
        bytes = used.byteOrderMark ? kByteOrderMark + lines.toUtf8() : lines.toUtf8();
    if (written)
        *written = used;
    return bytes;
}

std::optional<QString> ReadTextFile(const QString &path, TextFileFormat *format, qint64 maxBytes)
{
    const ReadResult read = ReadRegularFile(path, maxBytes);
    if (!read.ok())
        return std::nullopt;
    return DecodeTextFile(read.bytes, format);
}
