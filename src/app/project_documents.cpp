/*
 * Reads the documents a project lists and swaps them in for the open ones. Reading is all or
 * nothing: the first record that fails gives nullopt and later records are not read.
 * ReplaceOpenDocuments then empties the table, appends the new documents in order with the first
 * one current, and deletes the old preview pages that no new document shares.
 */
#include "app/project_documents.h"

#include "app/documentio.h"
#include "core/appcontext.h"
#include "core/documents.h"
#include "core/previewpage.h"
#include "editor/richtextbox.h"
#include "platform/newfile.h"
#include "platform/volumecheck.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace
{
// The text of the document file. A file missing from a folder that exists reads as empty and is
// not created: opening a project writes nothing, whether it then opens or fails.
std::optional<QString> ReadListedFile(const QString &path, TextFileFormat &format)
{
    if (path.isEmpty())
        return std::nullopt;
    // An empty path or a folder fails, and an existing file is read. A missing file in an existing
    // folder gives empty text, while a missing folder fails.
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir() ? std::nullopt : ReadTextFile(path, &format);
    if (!QFileInfo(info.absolutePath()).isDir())
        return std::nullopt;
    return QString();
}
} // namespace

std::optional<Document> ReadProjectDocument(const ProjectRecord &record)
{
    Document doc;
    // The volume is asked before any read, so a volume that does not answer fails the record
    // without reading.
    const std::optional<NameIdentity> file = AskFileVolume(record.save_path);
    if (!file)
        return std::nullopt;
    const std::optional<QString> text = ReadListedFile(record.save_path, doc.format);
    if (!text)
        return std::nullopt;
    RemoveLeftoversBeside(record.save_path);
    doc.doc_text = RichText::FromPlain(*text);
    doc.doc_title = record.title;
    doc.doc_path = record.save_path;
    doc.file = *file;
    // The preview page follows the save path, so two records with one path share a page.
    doc.doc_temp_path = PreviewPageOf(record.save_path);
    doc.undo.ResetToBase();
    return doc;
}

std::optional<std::vector<Document>> ReadProjectDocuments(const QList<ProjectRecord> &records)
{
    std::vector<Document> documents;
    documents.reserve(records.size());
    for (const ProjectRecord &record : records) {
        std::optional<Document> doc = ReadProjectDocument(record);
        if (!doc)
            return std::nullopt;
        documents.push_back(std::move(*doc));
    }
    return documents;
}

void ReplaceOpenDocuments(AppContext &ctx, std::vector<Document> documents)
{
    Q_ASSERT(!documents.empty() && documents.size() <= std::size_t(DocumentTable::kCapacity));
    DocumentTable &table = ctx.docs.Table();
    QStringList oldPages;
    while (table.doc_count() > 0) {
        // Removing from the last index keeps the lower indices valid, and each preview path is
        // kept before its document goes.
        oldPages.append(table.doc(table.doc_count()).doc_temp_path);
        table.Remove(table.doc_count());
    }
    for (Document &doc : documents)
        table.Append(std::move(doc));
    table.current_doc = 1;
    ctx.docs.ShowCurrentDocument();
    ctx.docs.RefreshUndoEnabled();
    // The dropped documents' preview pages are scratch, unless a reopened document uses the same one.
    oldPages.removeDuplicates();
    for (const QString &page : std::as_const(oldPages)) {
        bool inUse = false;
        for (int i = 1; i <= table.doc_count() && !inUse; ++i)
            inUse = table.doc(i).doc_temp_path == page;
        if (!inUse)
            DeletePreviewPage(&table, page);
    }
}
