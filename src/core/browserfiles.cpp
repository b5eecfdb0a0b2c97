/*
 * Converts the browser list and the default browser record between QStrings and the fixed-width
 * bytes of their two data files, and loads and saves them through the paths kept in the table. The
 * encoders feed each field to a RecordWriter bound to the table's fields_as_read, and the decoders
 * fill it through a RecordReader, so values read by LoadBrowserTable can be written back as the
 * bytes they came from. LoadBrowserTable must run first because it sets both file paths the other
 * file functions use. Each save encodes first and leaves the file alone when a field did not fit.
 */
#include "core/browserfiles.h"

#include "platform/datafiles.h"

#include <algorithm>

bool FitsBrowserField(const QString &value, int width)
{
    return FixedField(value, width).has_value();
}

QByteArray EncodeBrowserList(const BrowserTable &table, QString *unfit)
{
    // Names beyond kBrowserCapacity are not written: with 25 names only the first 20 records are
    // produced.
    const int count = std::min(table.browser_count(), kBrowserCapacity);
    RecordWriter w(&table.fields_as_read);
    for (int i = 0; i < count; ++i) {
        w.Fixed(table.browser_names.at(i), kBrowserListNameWidth);
        // value(i) gives an empty path when browser_paths is shorter than browser_names, so a name
        // without a path still gets a path field instead of indexing out of range.
        w.Fixed(table.browser_paths.value(i), kBrowserPathWidth);
    }
    if (unfit)
        *unfit = w.Unfit();
    return w.Bytes();
}

QByteArray EncodeDefaultBrowser(const QString &name, const QString &path, const FieldsAsRead *asRead, QString *unfit)
{
    RecordWriter w(asRead);
    w.Fixed(name, kDefaultBrowserNameWidth);
    w.Fixed(path, kBrowserPathWidth);
    if (unfit)
        *unfit = w.Unfit();
    return w.Bytes();
}

void DecodeBrowserList(const QByteArray &bytes, BrowserTable &table)
{
    // Only whole records count. 300 bytes give 2 records and the trailing 40 bytes are ignored,
    // and more than 20 records are capped at 20.
    const int count = int(std::min<qsizetype>(bytes.size() / kBrowserRecordSize, kBrowserCapacity));
    // Clearing first leaves the table holding exactly the decoded entries, and none when the bytes
    // hold no whole record.
    table.browser_names.clear();
    table.browser_paths.clear();
    RecordReader r(bytes, &table.fields_as_read);
    for (int i = 0; i < count; ++i) {
        table.browser_names.append(r.Fixed(kBrowserListNameWidth));
        table.browser_paths.append(r.Fixed(kBrowserPathWidth));
    }
}

void DecodeDefaultBrowser(const QByteArray &bytes, QString &name, QString &path, FieldsAsRead *asRead)
{
    // A short or missing record yields blank fields at full width (20 and 100) and leaves asRead
    // untouched.
    if (bytes.size() < kDefaultBrowserRecordSize) {
        name = QString(kDefaultBrowserNameWidth, QLatin1Char(' '));
        path = QString(kBrowserPathWidth, QLatin1Char(' '));
        return;
    }
    RecordReader r(bytes, asRead);
    name = r.Fixed(kDefaultBrowserNameWidth);
    path = r.Fixed(kBrowserPathWidth);
}

void LoadBrowserTable(BrowserTable &table)
{
    table.default_browser_file = DataFilePath(kDefaultBrowserFileName);
    table.browser_list_file = DataFilePath(kBrowserListFileName);
    // The read limit is the list's capacity in bytes, 20 × 130 = 2600.
    DecodeBrowserList(ReadDataFile(table.browser_list_file, qint64(kBrowserCapacity) * kBrowserRecordSize), table);
    DecodeDefaultBrowser(ReadDataFile(table.default_browser_file, kDefaultBrowserRecordSize),
                         table.default_browser_name, table.default_browser_path, &table.fields_as_read);
}

void ReadDefaultBrowser(const BrowserTable &table, QString &name, QString &path)
{
    // No FieldsAsRead is passed, so re-reading the file does not change what the table keeps for
    // writing back.
    DecodeDefaultBrowser(ReadDataFile(table.default_browser_file, kDefaultBrowserRecordSize), name, path);
}

WriteResult SaveBrowserList(const BrowserTable &table)
{
    QString unfit;
    const QByteArray bytes = EncodeBrowserList(table, &unfit);
    // A field that does not fit stops the save before ReplaceFile is called and returns the
    // encoder's reason.
    if (!unfit.isEmpty())
        return {false, unfit};
    return ReplaceFile(table.browser_list_file, bytes, FileRole::DataFile);
}

WriteResult WriteDefaultBrowser(const BrowserTable &table)
{
    QString unfit;
    const QByteArray bytes =
        EncodeDefaultBrowser(table.default_browser_name, table.default_browser_path, &table.fields_as_read, &unfit);
    if (!unfit.isEmpty())
        return {false, unfit};
    return WriteFromStart(table.default_browser_file, bytes);
}
