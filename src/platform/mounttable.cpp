/*
 * Reads mount entries from the kernel's mountinfo text. ReadMountTable reads the whole table file,
 * either the process's own or one set by SetMountTableFile, held in a shared function-local
 * static. ParseMountInfo splits the text into lines and blank-separated fields, keeps the mount
 * point, type and source, and decodes octal escapes in each.
 */
#include "platform/mounttable.h"

#include <QFile>

namespace
{

const QString kProcessTable = QStringLiteral("/proc/self/mountinfo");

QString &TableFile()
{
    // Starts as the process's table on first use; SetMountTableFile and ReadMountTable share this
    // one string.
    static QString file = kProcessTable;
    return file;
}

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The kernel writes a blank, tab, line break and backslash in a path as "\" and three octal digits.
QString Decoded(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // All three digits must exist and be octal. For example, "\040" gives (0<<6)|(4<<3)|0 =
        // 32, a blank; a backslash without three octal digits is kept as it is.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) && IsOctalDigit(field[i + 2]) &&
            IsOctalDigit(field[i + 3])) {
            bytes.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    // Bytes become text by the local file-name encoding.
    return QFile::decodeName(bytes);
}

} // namespace

QList<MountEntry> ParseMountInfo(const QByteArray &text)
{
    // "id parent major:minor root mount-point options [optional fields...] - type source super-options"
    constexpr qsizetype kMountPoint = 4;
    constexpr qsizetype kFirstOptional = 6;
    QList<MountEntry> entries;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields varies, so the "-" separator is searched from field 6 on,
        // and type and source are the two fields after it. Lines without it or without those two
        // fields, such as the empty piece after the final line break, are skipped.
        const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), kFirstOptional);
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        entries.append({Decoded(fields[kMountPoint]), Decoded(fields[separator + 1]), Decoded(fields[separator + 2])});
    }
    return entries;
}

QList<MountEntry> ReadMountTable()
{
    QFile file(TableFile());
    // An unreadable table gives an empty list, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseMountInfo(file.readAll());
}

void SetMountTableFile(const QString &path)
{
    TableFile() = path.isEmpty() ? kProcessTable : path;
}
