#include "web/pathfile.h"

#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "platform/textfile.h"

namespace
{
// Far more than any path; a larger file is not a path file.
constexpr qint64 kPathFileSizeCap = 64 * 1024;
} // namespace

QString ReadPathFile(const QString &name)
{
    // One byte over the cap is read so that a larger file can be told from a path.
    const QByteArray bytes = ReadDataFile(DataFilePath(name), kPathFileSizeCap + 1);
    if (bytes.size() > kPathFileSizeCap)
        return QString();
    QString path = DecodeTextFile(bytes); // a CR LF line break reads as "\n"
    if (path.endsWith(QLatin1Char('\n')))
        path.chop(1);
    return path;
}

WriteResult WritePathFile(const QString &name, const QString &path)
{
    return ReplaceFile(DataFilePath(name), path.toUtf8(), FileRole::DataFile);
}
