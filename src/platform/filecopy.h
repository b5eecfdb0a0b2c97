#pragma once
// Copying a file (an image, a logo, a media file) into a document's folder under its own name.
// A copy onto the file itself is skipped and leaves it untouched; a different file of that name
// is replaced only after the user answers Yes to "Overwrite" (a symbolic link too, even one to
// nothing, which the copy then replaces rather than writing where it points); the copy goes through
// a new file in the target folder that is renamed over the target, so a failed copy leaves the old
// file. The copy is the editor's user's, with the source's permission bits. Nothing is asked of
// either volume until it has answered off the main thread (volumecheck.h).
#include <QString>

class MessageService;

enum class CopyOutcome {
    Copied,
    SameFile,    // the file already lies there: nothing copied
    NotReplaced, // a different file of that name exists and the user kept it
    Failed,      // no such source, unreadable source, unwritable folder
    NoAnswer,    // the source's or the folder's volume does not answer: said in a box, nothing copied
};

// The folder of a document whose path ends in its title (the title is cut off the end). An
// untitled document's path is its title alone, which gives the current directory.
QString DocumentFolder(const QString &docPath, const QString &docTitle);

// Copies source into folder under the source's file name.
CopyOutcome CopyIntoFolder(const QString &sourcePath, const QString &folder, MessageService &messages);
