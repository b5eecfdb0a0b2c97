#pragma once
// Writing files whole. A replacement writes a new file in the target's folder (see newfile.h),
// syncs it and renames it over the name, so a failed or killed write leaves the old file whole and
// no new one beside it.
//
// It keeps what the user's file is: a file the user may not write is refused (the system's own
// check, so root writes what root may); mode, owner, group and extended attributes (the ACL among
// them) are kept. Where the owner, group or an attribute cannot be given to a new file, where the
// file has other hard links, or where its folder refuses a new file, the file is rewritten in place
// from its first byte instead, with its old bytes kept in memory and put back if the write fails (a
// kill during such a rewrite can leave it cut).
#include "platform/fileread.h" // the data files rewritten from the start are read with ReadDataFile

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QFileDevice;

struct WriteResult {
    bool ok = false;
    QString error; // readable reason when !ok
};

// What a name stands for: it decides what a link under the name leads to and what is kept.
enum class FileRole {
    // A file the user named (a document, a script, a template, a project): a chain of links is
    // followed to the regular file it leads to, which is written in its own folder (the links
    // stay); a link that leads nowhere is itself replaced, after the caller's overwrite question.
    UserFile,
    // One of the program's own data files: as a user file, but a link in its place is replaced by
    // the file, never followed.
    DataFile,
    // A copy the program makes (a preview page of a document, a picture copied beside it): a new file
    // of the editor's user with the permission bits of what it copies, or the user's default for new
    // files where that has none (an untitled document). Whatever stands under the name (a link, a
    // file of another user, one with other names) is replaced, never written into, and nothing of it
    // is kept: not its mode, not its owner.
    ScratchFile,
};

// permissions: a scratch file's permission bits (those of what it copies, NameIdentity::permissions;
// none: the user's default for new files); other files keep their own.
WriteResult ReplaceFile(const QString &path, const QByteArray &content, FileRole role,
                        std::optional<int> permissions = std::nullopt);
// A scratch file's replacement for content too large to hold at once (a copy): write puts it into
// the new file and returns "" or the reason it failed.
WriteResult ReplaceFileWith(const QString &path, const std::function<QString(QFileDevice &)> &write,
                            std::optional<int> permissions = std::nullopt);

// A data file written from its first byte without being shortened (files whose stale tail the
// program tolerates by design): replaced as above by a file holding content followed by what the old
// file held past it. A link in its place is replaced by a file holding what the rewrite would have
// made of the file it named; anything else that is not a regular file is refused.
WriteResult WriteFromStart(const QString &path, const QByteArray &content);

// Writes all bytes at the device's position; "" or the system's reason.
QString WriteAll(QFileDevice &file, const QByteArray &bytes);
