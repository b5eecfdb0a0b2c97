#pragma once
// A user's file (a document, its preview page, a project, a bookmark file, a picture copied beside
// a document) is read or written only once its volume has answered a question asked off the main
// thread within the file windows' limit (askvolume.h). A network or FUSE volume that has stopped
// answering then costs the window at most that limit, once per name while the question is out, and
// the read or write is not started: the text stays in the editor, and the user is told which drive
// does not answer.
//
// The question asks the volume for its statistics, which reach the server itself (a name's entry
// may still be answered from the kernel's cache for a moment after the server stopped), then what
// the name stands for: callers that compare files later keep that answer instead of asking again.
#include "platform/fileidentity.h"

#include <QString>
#include <optional>

class MessageService;

// The drive that holds path (a relative path is taken from the current directory), as the drive
// list names it.
QString DriveOfFile(const QString &path);
// The message about the drive that holds path.
QString NoAnswerTextFor(const QString &path);

// Asks the volume that holds path, on the calling thread, for something only its server can answer;
// for questions that run off the main thread.
void ReachVolume(const QString &path);

// What path stands for, as its volume tells it off the main thread; nothing when the volume does not
// answer within the limit. A relative path is taken from the current directory.
std::optional<NameIdentity> AskFileVolume(const QString &path);
// The same; when the volume does not answer, an "Error" box says so.
std::optional<NameIdentity> AskFileVolume(const QString &path, MessageService &messages);
