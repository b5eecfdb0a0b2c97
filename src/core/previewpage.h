#pragma once
// The program's preview pages: a document's "qv~htmtemp.htm" in its file's folder (in the current
// directory while it has none), and "qv_media_temp.htm" (media_preview_path) that the dialogs and
// Preview Selected Tag(s) write. A preview page never lands on the user's files: it is never written
// onto, nor deleted from, the place of an open document's file (by whatever spelling of its path, or
// under another name of the same file); a symbolic link where the page goes is replaced by the
// page, never written through; and a page that cannot be written is not shown: the preview says why
// instead of showing the page as it was before. A page is a new file of the editor's user, with the
// permission bits of what it copies (see FileRole::ScratchFile): it is never more readable than the
// document, and never takes the mode or owner of a file found under its name. Each page is written
// or deleted only once its volume has answered (volumecheck.h); open documents are told apart from
// it by what their files were when they were opened or saved, so a document on a volume that has
// stopped answering holds up no other page.
#include "platform/fileidentity.h"
#include "platform/filewrite.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <optional>

struct AppContext;
class BrowserView;
class DocumentTable;
class Documents;
struct Document;

// A document's preview page.
inline const QString kPreviewPageName = QStringLiteral("qv~htmtemp.htm");
// The dialogs' and the selection's preview page, in the current directory unless the dialog says
// otherwise.
inline const QString kMediaPreviewName = QStringLiteral("qv_media_temp.htm");

// True when path, whose entry its volume has given as pageEntry, is where an open document's file
// lies. No document's volume is asked.
bool IsOpenDocumentFile(const DocumentTable &table, const QString &path, const std::optional<FileIdentity> &pageEntry);

// The permission bits of the document's file: its save path, or the file it was read from; none
// for an untitled document.
std::optional<int> PermissionsOfDocument(const Document &doc);

// Writes a preview page at path with the given permission bits (the user's default for new files
// when there are none); refused (with the reason) at an open document's file and where the page's
// volume does not answer.
WriteResult WritePreviewPage(const DocumentTable &table, const QString &path, const QByteArray &content,
                             std::optional<int> permissions);

// Deletes the preview page at path, unless an open document's file lies there (documents is null
// once they are gone, at the end of the run) or, for a page known as written, another file or the
// same one changed has taken its place since (a file the user saved under the page's name). A link
// there is removed, not what it names. A page whose volume does not answer stays.
void DeletePreviewPage(const DocumentTable *documents, const QString &path,
                       const std::optional<FileIdentity> &written = std::nullopt);

// Why a preview page was not written, in the words every preview uses.
QString PageNotWrittenText(const QString &path, const WriteResult &written);
// Shows the page just written at path, or, when it could not be written, why.
void ShowWrittenPage(BrowserView &browser, const QString &path, const WriteResult &written);

// The preview page a dialog writes, shows in its own browser and deletes when it closes: a page
// still there when the dialog is destroyed goes with it only while it is the file the dialog wrote.
class DialogPreviewPage
{
public:
    explicit DialogPreviewPage(AppContext &ctx);
    ~DialogPreviewPage();
    DialogPreviewPage(const DialogPreviewPage &) = delete;
    DialogPreviewPage &operator=(const DialogPreviewPage &) = delete;

    // Writes the page at path, makes it media_preview_path and shows it; a page left at another
    // path is deleted first. A page that shows a file (source) has that file's permission bits, one
    // built by the dialog the current document's.
    void Show(const QString &path, const QByteArray &content, BrowserView &browser, const QString &source = QString());
    void Delete();
    QString Path() const { return path_; } // "" while no page is written

private:
    AppContext &ctx_;
    QPointer<Documents> docs_; // gone before the dialog at the end of the run
    QString path_;
    std::optional<FileIdentity> written_; // the file as it was written
};
