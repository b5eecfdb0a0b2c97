#pragma once
// The program's own preview pages (the dialogs' and the selection's "qv_media_temp.htm", a
// document's "qv~htmtemp.htm") are scratch, and scratch never lands on the user's files: a page is
// never written onto, nor deleted from, the place of an open document's file (by whatever spelling
// of its path, or under another name of the same file), and a symbolic link where the page goes is
// replaced by the page, never written through.
#include "platform/filewrite.h"

#include <QString>
#include <sys/types.h>

class BrowserView;
class DocumentTable;

// True when path is where an open document's file lies.
bool IsOpenDocumentFile(const DocumentTable &table, const QString &path);

// Writes a page at path; refused (with the reason) at an open document's file.
WriteResult WriteScratchPage(const DocumentTable &table, const QString &path, const QByteArray &content);

// Deletes a page unless it is an open document's file. A link there is removed, not what it names.
void DeleteScratchPage(const DocumentTable &table, const QString &path);

// A page as it was written: deleting it later deletes it only while that same file, unchanged,
// still lies there (when the document table is gone, at the end of the run, this is what keeps a
// file the user has since saved under the page's name).
class WrittenPage
{
public:
    WrittenPage() = default;
    explicit WrittenPage(const QString &path);

    QString Path() const { return path_; }
    bool IsStillThere() const;

private:
    QString path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    qint64 modified_ = 0; // nanoseconds
};

// Why a preview page was not written, in the words every preview uses.
QString PageNotWrittenText(const QString &path, const WriteResult &written);
// Shows the page just written at path, or, when it could not be written, why: a preview never
// shows the page as it was before.
void ShowWrittenPage(BrowserView &browser, const QString &path, const WriteResult &written);
