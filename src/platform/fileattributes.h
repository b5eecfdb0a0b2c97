#pragma once
// A file's extended attributes: the user's own ("user.origin"), its access control list
// ("system.posix_acl_access", whose mask is what the mode shows as the group's rights) and the
// system's labels. A file that replaces another takes them all, so that saving changes none of
// who may read or write it.
#include <QByteArray>

// Gives the file open at fd exactly the extended attributes of the file at path (a link there is
// not followed): each one path has, with its value, and none other (one a folder's default ACL gave
// the new file). False when one cannot be read or given; a file system without extended attributes
// has none to give.
bool CopyAttributes(const QByteArray &path, int fd);
