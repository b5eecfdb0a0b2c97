#pragma once
// Documents on disk: reading a file into a new document, and writing the current document in the
// format it was read in (see textfile.h). A write replaces the whole file as filewrite.h's user files
// are (through links, keeping owner, mode and other names; a read-only file is refused); when it
// fails the old file is untouched, an "Error" box says why and nothing is reported done. A file is
// read or written only once its volume has answered (volumecheck.h): one that does not answer gets
// the "does not answer" box, nothing is read or written and the text stays in the editor.
#include "platform/filewrite.h"

#include <QString>
#include <optional>

struct AppContext;
struct TextFileFormat;

// "qv~htmtemp.htm" in the folder of the document file at path.
QString PreviewPageOf(const QString &documentPath);

enum class OpenResult { Opened, Unreadable, TableFull, NoAnswer };

// Reads the file and shows it as a new current document titled title, named by path, with its
// preview page in the file's folder and no save path. A file that cannot be read changes nothing;
// a full table or a volume that does not answer refuses (with its message) and changes nothing.
OpenResult OpenFileAsNewDocument(AppContext &ctx, const QString &path, const QString &title);

// Writes the editor's text to path in the current document's format; false after the error box.
bool WriteCurrentDocument(AppContext &ctx, const QString &path);
// The same write without a box; the result says why it failed, and is nothing when the volume did
// not answer (nothing was written).
std::optional<WriteResult> WriteCurrentDocumentQuietly(AppContext &ctx, const QString &path);
// The error box's text for a document that could not be written.
QString SaveFailedText(const QString &path, const WriteResult &result);

// Writes the current document to path, then names it after the file (save path, title, caption)
// and moves its preview page into the file's folder. When the write fails nothing changes.
bool SaveCurrentDocumentAs(AppContext &ctx, const QString &path, const QString &title);
