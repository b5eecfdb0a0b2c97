#pragma once
// The user's browser list "qv~allbrowsers.qv" (records of 130 bytes: name 30, path 100) and the
// default browser "qv~browser.qv" (one record of 120 bytes: name 20, path 100), blank-padded,
// no header. Values read from the files keep their padding blanks, and are written back as the bytes
// they were read from (see recordcodec.h); a value that does not fit its field is not written.
#include "platform/filewrite.h"
#include "platform/recordcodec.h"

#include <QString>
#include <QVector>

constexpr int kBrowserCapacity = 20;
constexpr int kBrowserRecordSize = 130;
constexpr int kDefaultBrowserRecordSize = 120;
constexpr int kBrowserListNameWidth = 30;
constexpr int kDefaultBrowserNameWidth = 20;
constexpr int kBrowserPathWidth = 100;
inline const QString kBrowserListFileName = QStringLiteral("qv~allbrowsers.qv");
inline const QString kDefaultBrowserFileName = QStringLiteral("qv~browser.qv");

struct BrowserTable {
    QVector<QString> browser_names; // slots 1..browser_count
    QVector<QString> browser_paths;
    QString default_browser_name;
    QString default_browser_path;
    int browser_dialog_cancelled = 0;
    QString default_browser_file; // set at start-up from the current directory
    QString browser_list_file;
    FieldsAsRead fields_as_read; // of both files
    int browser_count() const { return int(browser_names.size()); }
};

// True when the value fits a field of the given width as it is stored.
bool FitsBrowserField(const QString &value, int width);

// The files' bytes; *unfit, when given, says why a value was left out ("" when none was).
QByteArray EncodeBrowserList(const BrowserTable &table, QString *unfit = nullptr);
QByteArray EncodeDefaultBrowser(const QString &name, const QString &path, const FieldsAsRead *asRead = nullptr,
                                QString *unfit = nullptr);
// Whole 130-byte records only, at most 20.
void DecodeBrowserList(const QByteArray &bytes, BrowserTable &table);
// A record shorter than 120 bytes reads as blank fields.
void DecodeDefaultBrowser(const QByteArray &bytes, QString &name, QString &path, FieldsAsRead *asRead = nullptr);

// Sets the two file paths from the current directory and reads the records both files can hold
// (missing files are created empty; anything but a regular file reads as empty).
void LoadBrowserTable(BrowserTable &table);
// Reads the default browser's record from the table's file as it is now.
void ReadDefaultBrowser(const BrowserTable &table, QString &name, QString &path);
// Replaces the list file whole; a failed write leaves the old list as it was, and so does a value
// that does not fit its field.
WriteResult SaveBrowserList(const BrowserTable &table);
// Writes the default browser's record at the start of its file without shortening it; refused when
// the name or path does not fit its field.
WriteResult WriteDefaultBrowser(const BrowserTable &table);
