#include "core/browserfiles.h"

#include "platform/datafiles.h"
#include "platform/recordcodec.h"

#include <algorithm>

bool FitsBrowserField(const QString &value, int width)
{
    return EncodeRecordText(value).size() <= width;
}

QByteArray EncodeBrowserList(const BrowserTable &table)
{
    const int count = std::min(table.browser_count(), kBrowserCapacity);
    RecordWriter w;
    for (int i = 0; i < count; ++i) {
        w.Fixed(table.browser_names.at(i), kBrowserListNameWidth);
        w.Fixed(table.browser_paths.value(i), kBrowserPathWidth);
    }
    return w.Bytes();
}

QByteArray EncodeDefaultBrowser(const QString &name, const QString &path)
{
    return FixedField(name, kDefaultBrowserNameWidth) + FixedField(path, kBrowserPathWidth);
}

void DecodeBrowserList(const QByteArray &bytes, BrowserTable &table)
{
    const int count = int(std::min<qsizetype>(bytes.size() / kBrowserRecordSize, kBrowserCapacity));
    table.browser_names.clear();
    table.browser_paths.clear();
    RecordReader r(bytes);
    for (int i = 0; i < count; ++i) {
        table.browser_names.append(r.Fixed(kBrowserListNameWidth));
        table.browser_paths.append(r.Fixed(kBrowserPathWidth));
    }
}

void DecodeDefaultBrowser(const QByteArray &bytes, QString &name, QString &path)
{
    if (bytes.size() < kDefaultBrowserRecordSize) {
        name = QString(kDefaultBrowserNameWidth, QLatin1Char(' '));
        path = QString(kBrowserPathWidth, QLatin1Char(' '));
        return;
    }
    RecordReader r(bytes);
    name = r.Fixed(kDefaultBrowserNameWidth);
    path = r.Fixed(kBrowserPathWidth);
}

void LoadBrowserTable(BrowserTable &table)
{
    table.default_browser_file = DataFilePath(kDefaultBrowserFileName);
    table.browser_list_file = DataFilePath(kBrowserListFileName);
    DecodeBrowserList(ReadDataFile(table.browser_list_file, qint64(kBrowserCapacity) * kBrowserRecordSize), table);
    ReadDefaultBrowser(table, table.default_browser_name, table.default_browser_path);
}

void ReadDefaultBrowser(const BrowserTable &table, QString &name, QString &path)
{
    DecodeDefaultBrowser(ReadDataFile(table.default_browser_file, kDefaultBrowserRecordSize), name, path);
}

WriteResult SaveBrowserList(const BrowserTable &table)
{
    return ReplaceFile(table.browser_list_file, EncodeBrowserList(table), FileRole::DataFile);
}

WriteResult WriteDefaultBrowser(const BrowserTable &table)
{
    return WriteFromStart(table.default_browser_file,
                          EncodeDefaultBrowser(table.default_browser_name, table.default_browser_path));
}
