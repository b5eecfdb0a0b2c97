/*
 * Decides whether a preview page's path is an open document's file, by comparing cleaned paths
 * and, where the page exists, the device and inode of its entry against each document's entry and
 * link target. Writing and deleting a page both go through that check first. WrittenPage captures
 * the page's device, inode and modification time right after it is written, and IsStillThere
 * compares them again later.
 */
#include "core/scratchpage.h"

#include "core/documenttable.h"
#include "platform/browserview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace
{

bool Entry(const QString &path, struct stat &st)
{
    // lstat does not follow a link, so a link at the path is identified as itself.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

qint64 Nanoseconds(const struct timespec &t)
{
    // For example, 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// True when a page at page would lie on the document file at document: the same path, the same
// entry reached through another spelling (a linked folder, a second name of the file), or the
// file the document's path links to.
bool LiesOn(const QString &page, const struct stat *pageEntry, const QString &document)
{
    // An untitled document's path is its title, no file.
    if (document.isEmpty() || !QDir::isAbsolutePath(document))
        return false;
    // Compared as text first, needing no file on disk.
    if (QDir::cleanPath(page) == QDir::cleanPath(document))
        return true;
    if (!pageEntry)
        return false;
    struct stat st {
    };
    // The document's own entry: the same file reached through a linked folder or a second name.
    if (Entry(document, st) && SameFile(*pageEntry, st))
        return true;
    // stat follows the document's link, so a page that is the link's target also counts.
    return ::stat(QFile::encodeName(document).constData(), &st) == 0 && SameFile(*pageEntry, st);
}

} // namespace

bool IsOpenDocumentFile(const DocumentTable &table, const QString &path)
{
    const QString page = QFileInfo(path).absoluteFilePath();
    struct stat st {
    };
    // With no page on disk yet, only the path text is compared.
    const struct stat *entry = Entry(page, st) ? &st : nullptr;
    for (int i = 1; i <= table.doc_count(); ++i) {
        const Document &doc = table.doc(i);
        if (LiesOn(page, entry, doc.doc_path) || LiesOn(page, entry, doc.doc_save_path))
            return true;
    }
    return false;
}

WriteResult WriteScratchPage(const DocumentTable &table, const QString &path, const QByteArray &content)
{
    if (IsOpenDocumentFile(table, path))
        return {false, QStringLiteral("An open document is saved under that name.")};
    return ReplaceFile(path, content, FileRole::ScratchFile);
}

void DeleteScratchPage(const DocumentTable &table, const QString &path)
{
    // An empty path means no page; a page on an open document's file is kept.
    if (!path.isEmpty() && !IsOpenDocumentFile(table, path))
        QFile::remove(path);
}

WrittenPage::WrittenPage(const QString &path) : path_(path)
{
    struct stat st {
    };
    // When the entry cannot be read, the identity fields stay 0.
    if (Entry(path, st)) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
        modified_ = Nanoseconds(st.st_mtim);
    }
}

bool WrittenPage::IsStillThere() const
{
    struct stat st {
    };
    // The entry must be a regular file with the same device, inode and modification time to the
    // nanosecond, so a file replaced or rewritten since fails.
    return !path_.isEmpty() && Entry(path_, st) && S_ISREG(st.st_mode) && st.st_dev == device_ && st.st_ino == inode_ &&
           Nanoseconds(st.st_mtim) == modified_;
}

QString PageNotWrittenText(const QString &path, const WriteResult &written)
{
    return QStringLiteral("The preview page %1 could not be written: %2").arg(path, written.error);
}

void ShowWrittenPage(BrowserView &browser, const QString &path, const WriteResult &written)
{
    if (written.ok)
        browser.ShowFile(path);
    else
        browser.ShowNotice(PageNotWrittenText(path, written));
}
