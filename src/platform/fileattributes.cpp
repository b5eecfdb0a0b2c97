#include "platform/fileattributes.h"

#include <QList>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/xattr.h>

namespace
{

// Asks read(buffer, size) for a list or a value until the buffer holds it all (it may grow between
// the two calls). Nothing when it cannot be read; none when the file system has no attributes.
std::optional<QByteArray> ReadAll(const std::function<ssize_t(char *, size_t)> &read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
        QByteArray bytes(size, Qt::Uninitialized);
        const ssize_t got = read(bytes.data(), size_t(size));
        if (got >= 0)
            return bytes.left(got);
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The names in a list the system gives: each one ends with a NUL.
QList<QByteArray> Names(const QByteArray &list)
{
    QList<QByteArray> names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

} // namespace

bool CopyAttributes(const QByteArray &path, int fd)
{
    const char *from = path.constData();
    const std::optional<QByteArray> fromList =
        ReadAll([from](char *buffer, size_t size) { return ::llistxattr(from, buffer, size); });
    const std::optional<QByteArray> toList =
        ReadAll([fd](char *buffer, size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!fromList || !toList)
        return false;
    const QList<QByteArray> names = Names(*fromList);
    for (const QByteArray &name : Names(*toList))
        if (!names.contains(name) && ::fremovexattr(fd, name.constData()) != 0)
            return false;
    for (const QByteArray &name : names) {
        const char *key = name.constData();
        const std::optional<QByteArray> value =
            ReadAll([from, key](char *buffer, size_t size) { return ::lgetxattr(from, key, buffer, size); });
        if (!value)
            return false;
        // One the new file has already (a label the system gave it) is left as it is.
        const std::optional<QByteArray> has =
            ReadAll([fd, key](char *buffer, size_t size) { return ::fgetxattr(fd, key, buffer, size); });
        if (has && *has == *value)
            continue;
        if (::fsetxattr(fd, key, value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}
