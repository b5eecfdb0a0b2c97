/*
 * Turns stat and lstat results into FileIdentity values: device, inode, and modification time in
 * nanoseconds. IdentityOfEntry does not follow a final link and IdentityOfFile does;
 * IdentityOfName combines both with the permission bits.
 */
#include "platform/fileidentity.h"

#include <QFile>
#include <sys/stat.h>

namespace
{

std::optional<FileIdentity> Identity(int result, const struct stat &st)
{
    if (result != 0)
        return std::nullopt;
    // For tv_sec 2 and tv_nsec 5, modified is 2000000005.
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino),
                        qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileIdentity> IdentityOfEntry(const QString &path)
{
    struct stat st {
    };
    return Identity(::lstat(QFile::encodeName(path).constData(), &st), st);
}

std::optional<FileIdentity> IdentityOfFile(const QString &path)
{
    struct stat st {
    };
    return Identity(::stat(QFile::encodeName(path).constData(), &st), st);
}

NameIdentity IdentityOfName(const QString &path)
{
    struct stat st {
    };
    // A single stat gives both the file's identity and its permissions; the entry takes a separate
    // lstat.
    const int result = ::stat(QFile::encodeName(path).constData(), &st);
    std::optional<int> permissions;
    // 0777 keeps the read, write and execute bits and drops the set-id and sticky bits.
    if (result == 0 && S_ISREG(st.st_mode))
        permissions = int(st.st_mode & 0777);
    return {IdentityOfEntry(path), Identity(result, st), permissions};
}
