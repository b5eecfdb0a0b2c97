#include "core/previewpage.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// True when a page at page would lie on the document file at document: the same path, the same
// entry reached through another spelling (a linked folder, a second name of the file), or the
// file the document's path links to.
bool LiesOn(const QString &page, const std::optional<FileIdentity> &pageEntry, const QString &document)
{
    // An untitled document's path is its title, no file.
    if (document.isEmpty() || !QDir::isAbsolutePath(document))
        return false;
    if (QDir::cleanPath(page) == QDir::cleanPath(document))
        return true;
    if (!pageEntry)
        return false;
    const std::optional<FileIdentity> entry = IdentityOfEntry(document);
    if (entry && entry->IsSameFile(*pageEntry))
        return true;
    const std::optional<FileIdentity> file = IdentityOfFile(document);
    return file && file->IsSameFile(*pageEntry);
}

} // namespace

bool IsOpenDocumentFile(const DocumentTable &table, const QString &path)
{
    const QString page = QFileInfo(path).absoluteFilePath();
    const std::optional<FileIdentity> entry = IdentityOfEntry(page);
    for (int i = 1; i <= table.doc_count(); ++i) {
        const Document &doc = table.doc(i);
        if (LiesOn(page, entry, doc.doc_path) || LiesOn(page, entry, doc.doc_save_path))
            return true;
    }
    return false;
}

std::optional<int> PermissionsOfDocument(const Document &doc)
{
    const QString &file = doc.doc_save_path.isEmpty() ? doc.doc_path : doc.doc_save_path;
    // An untitled document's path is its title, no file.
    if (!QDir::isAbsolutePath(file))
        return std::nullopt;
    return PermissionsOf(file);
}

WriteResult WritePreviewPage(const DocumentTable &table, const QString &path, const QByteArray &content,
                             std::optional<int> permissions)
{
    if (IsOpenDocumentFile(table, path))
        return {false, QStringLiteral("An open document is saved under that name.")};
    return ReplaceFile(path, content, FileRole::ScratchFile, permissions);
}

void DeletePreviewPage(const DocumentTable *documents, const QString &path, const std::optional<FileIdentity> &written)
{
    if (path.isEmpty() || (documents && IsOpenDocumentFile(*documents, path)))
        return;
    if (written && IdentityOfEntry(path) != written)
        return;
    QFile::remove(path);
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

DialogPreviewPage::DialogPreviewPage(AppContext &ctx) : ctx_(ctx), docs_(&ctx.docs) {}

DialogPreviewPage::~DialogPreviewPage()
{
    Delete();
}

void DialogPreviewPage::Show(const QString &path, const QByteArray &content, BrowserView &browser,
                             const QString &source)
{
    if (!path_.isEmpty() && path_ != path)
        Delete();
    ctx_.state.media_preview_path = path;
    const DocumentTable &table = ctx_.docs.Table();
    const WriteResult written = WritePreviewPage(table, path, content,
                                                 source.isEmpty() ? PermissionsOfDocument(table.doc(table.current_doc))
                                                                  : PermissionsOf(source));
    if (written.ok) {
        path_ = path;
        written_ = IdentityOfEntry(path);
    }
    ShowWrittenPage(browser, path, written);
}

void DialogPreviewPage::Delete()
{
    // A page whose file could not be told after the write is left alone.
    if (written_)
        DeletePreviewPage(docs_ ? &docs_->Table() : nullptr, path_, written_);
    path_.clear();
    written_.reset();
}
