#pragma once
// The one-line data files that remember a path ("bookmark.qv", "wpwiz.qv"): in the current
// directory at the moment of access, the file's whole content is the path.
#include "platform/filewrite.h"

#include <QString>

// The remembered path. A missing file is created empty and reads as ""; a file that cannot be read
// reads as "". One line break at the end (left by a text editor) is not part of the path; the rest
// is returned as it stands.
QString ReadPathFile(const QString &name);
// Replaces the file's content with the path.
WriteResult WritePathFile(const QString &name, const QString &path);
