#include "core/previewpage.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"
#include "platform/volumecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// True when a page at page would lie on the document's file: the same path, or the same file under
// another spelling (a linked folder, a second name of the file) or behind the document's link.
bool LiesOn(const QString &page, const std::optional<FileIdentity> &pageEntry, const Document &doc)
{
    // An untitled document's path is its title, no file.
    const auto isPage = [&page](const QString &document) {
        return QDir::isAbsolutePath(document) && QDir::cleanPath(page) == QDir::cleanPath(document);
    };
    return isPage(doc.doc_path) || isPage(doc.doc_save_path) || (pageEntry && doc.file.NamesFile(*pageEntry));
}

} // namespace

bool IsOpenDocumentFile(const DocumentTable &table, const QString &path, const std::optional<FileIdentity> &pageEntry)
{
    const QString page = QFileInfo(path).absoluteFilePath();
    for (int i = 1; i <= table.doc_count(); ++i) {
        if (LiesOn(page, pageEntry, table.doc(i)))
            return true;
    }
    return false;
}

std::optional<int> PermissionsOfDocument(const Document &doc)
{
    // As its file was when it was opened or saved: its volume is not asked again. An untitled
    // document has none.
    return doc.file.permissions;
}

WriteResult WritePreviewPage(const DocumentTable &table, const QString &path, const QByteArray &content,
                             std::optional<int> permissions)
{
    const std::optional<NameIdentity> page = AskFileVolume(path);
    if (!page)
        return {false, NoAnswerTextFor(path)};
    if (IsOpenDocumentFile(table, path, page->entry))
        return {false, QStringLiteral("An open document is saved under that name.")};
    return ReplaceFile(path, content, FileRole::ScratchFile, permissions);
}

void DeletePreviewPage(const DocumentTable *documents, const QString &path, const std::optional<FileIdentity> &written)
{
    if (path.isEmpty())
        return;
    const std::optional<NameIdentity> page = AskFileVolume(path);
    if (!page || (documents && IsOpenDocumentFile(*documents, path, page->entry)))
        return;
    if (written && page->entry != written)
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
    std::optional<int> permissions = PermissionsOfDocument(table.doc(table.current_doc));
    if (!source.isEmpty()) {
        // A file whose volume stopped answering since it was read gets a page only its user reads.
        const std::optional<NameIdentity> shown = AskFileVolume(source);
        permissions = shown ? shown->permissions : std::optional<int>(0600);
    }
    const WriteResult written = WritePreviewPage(table, path, content, permissions);
    if (written.ok) {
        path_ = path;
        // Nothing when the volume stopped answering just now: such a page is then left alone.
        if (const std::optional<NameIdentity> page = AskFileVolume(path))
            written_ = page->entry;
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
