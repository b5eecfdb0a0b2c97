#include "platform/textfile.h"

#include "platform/recordcodec.h"

namespace
{

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// True when CR LF line breaks outnumber lone LF ones.
bool MostlyCrLf(const QByteArray &bytes)
{
    qsizetype crlf = 0;
    qsizetype lf = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\n')
            continue;
        if (i > 0 && bytes.at(i - 1) == '\r')
            ++crlf;
        else
            ++lf;
    }
    return crlf > lf;
}

} // namespace

QString DecodeTextFile(const QByteArray &bytes, TextFileFormat *format)
{
    TextFileFormat found;
    found.crlf = MostlyCrLf(bytes);
    QString text;
    if (IsValidUtf8(bytes)) {
        found.byteOrderMark = bytes.startsWith(kByteOrderMark);
        text = QString::fromUtf8(found.byteOrderMark ? bytes.mid(kByteOrderMark.size()) : bytes);
    } else {
        found.encoding = TextFileFormat::Encoding::Windows1252;
        text = DecodeWindows1252(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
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
