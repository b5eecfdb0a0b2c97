#pragma once
// The tags the multimedia wizard builds: an IMG tag for an image (media_kind 1), an EMBED tag for
// a movie or a sound (2 and 3). The inserted tag names the file as chosen; the preview pages name
// it as a percent-encoded URL, so no character of a file name can end the attribute, start
// markup or begin a fragment.
#include <QString>

// "<IMG SRC=" or "<EMBED SRC=", the source in double quotes, ">".
QString MediaTag(int mediaKind, const QString &source);
// The same with " WIDTH=" and " HEIGHT=" after the source, both as typed and unquoted.
QString SizedMediaTag(int mediaKind, const QString &source, const QString &width, const QString &height);

// The file's URL as a preview page names a file anywhere ("file:///..." encoded).
QString FileUrlOf(const QString &path);
// A file name as a page beside the file names it (a relative URL, encoded).
QString RelativeUrlOf(const QString &fileName);
