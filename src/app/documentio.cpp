#include "app/documentio.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/previewpage.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/newfile.h"
#include "platform/textfile.h"
#include "platform/volumecheck.h"

#include <utility>

QString PreviewPageOf(const QString &documentPath)
{
    return JoinPath(FolderOf(documentPath), kPreviewPageName);
}

OpenResult OpenFileAsNewDocument(AppContext &ctx, const QString &path, const QString &title)
{
    const std::optional<NameIdentity> file = AskFileVolume(path, ctx.messages);
    if (!file)
        return OpenResult::NoAnswer;
    TextFileFormat format;
    const std::optional<QString> text = ReadTextFile(path, &format);
    if (!text)
        return OpenResult::Unreadable;
    RemoveLeftoversBeside(path);
    if (!ctx.docs.AppendNewDocument(false))
        return OpenResult::TableFull;
    Document &doc = ctx.docs.Table().current();
    doc.doc_text = RichText::FromPlain(*text);
    doc.format = format;
    doc.doc_title = title;
    doc.doc_path = path;
    doc.file = *file;
    ctx.docs.ShowCurrentDocument();
    // The document is named first, so a file of the preview page's name that is this very document
    // is kept.
    DeletePreviewPage(&ctx.docs.Table(), std::exchange(doc.doc_temp_path, PreviewPageOf(path)));
    return OpenResult::Opened;
}

std::optional<WriteResult> WriteCurrentDocumentQuietly(AppContext &ctx, const QString &path)
{
    if (!AskFileVolume(path))
        return std::nullopt;
    Document &doc = ctx.docs.Table().current();
    TextFileFormat written;
    const QByteArray bytes = EncodeTextFile(ctx.RichTextBox1.Text(), doc.format, &written);
    const WriteResult result = ReplaceFile(path, bytes, FileRole::UserFile);
    if (!result.ok)
        return result;
    doc.format = written;
    // The write made a new file: the document's own is known afresh (Save As names it afterwards).
    if (path == doc.doc_path || path == doc.doc_save_path)
        doc.file = AskFileVolume(path).value_or(NameIdentity{});
    return result;
}

QString SaveFailedText(const QString &path, const WriteResult &result)
{
    return QStringLiteral("The file %1 could not be saved: %2").arg(path, result.error);
}

bool WriteCurrentDocument(AppContext &ctx, const QString &path)
{
    const std::optional<WriteResult> result = WriteCurrentDocumentQuietly(ctx, path);
    if (!result)
        ctx.messages.Error(NoAnswerTextFor(path));
    else if (!result->ok)
        ctx.messages.Error(SaveFailedText(path, *result));
    return result && result->ok;
}

bool SaveCurrentDocumentAs(AppContext &ctx, const QString &path, const QString &title)
{
    if (!WriteCurrentDocument(ctx, path))
        return false;
    Document &doc = ctx.docs.Table().current();
    const QString oldPage = doc.doc_temp_path;
    // The old page may be the document's old file (a document named like the page) or, after the
    // renaming, its new one: neither is deleted. Nor is a page whose volume does not answer (the
    // document saved away from a drive that stopped).
    const std::optional<NameIdentity> oldPageName = AskFileVolume(oldPage);
    const bool keepOldPage = !oldPageName || IsOpenDocumentFile(ctx.docs.Table(), oldPage, oldPageName->entry);
    doc.doc_save_path = path;
    doc.doc_path = path;
    doc.doc_title = title;
    doc.doc_temp_path = PreviewPageOf(path);
    doc.file = AskFileVolume(path).value_or(NameIdentity{});
    if (!keepOldPage)
        DeletePreviewPage(&ctx.docs.Table(), oldPage);
    ctx.mainWindow->setWindowTitle(ctx.docs.Caption());
    return true;
}
