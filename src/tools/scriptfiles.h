#pragma once
// Script files: raw script text kept in the current directory under names that end in ".js"
// (compared without regard to case), with no index: whatever ".js" files the directory holds are
// the scripts.
#include <QString>

struct AppContext;

inline const QString kScriptPattern = QStringLiteral("*.js");

// The name without its last extension: the text in front of the last "." unless that dot is the
// first character (".hidden" stays as it is).
QString StripExtension(const QString &name);

// The name a script is saved under: the name as it stands when it ends in ".js" in any case, else
// StripExtension of it followed by ".js".
QString ScriptFileName(const QString &name);

// True when the name can only mean one file in the folder it is joined to: not empty, not "." or
// "..", and holding neither "/" nor NUL.
bool IsPlainFileName(const QString &name);

// Inserts a script's text in front of the selection through the insertion service. The lower-case
// option treats the text as the user's own: the body of a SCRIPT element keeps its case, and so
// does text without tags (JavaScript is case-sensitive).
void InsertScriptText(AppContext &ctx, const QString &script);
