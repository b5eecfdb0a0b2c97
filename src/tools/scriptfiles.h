#pragma once
// Script files: raw script text kept in the current directory under names that end in ".js"
// (compared without regard to case), with no index: whatever ".js" files the directory holds are
// the scripts.
#include <QString>

inline const QString kScriptPattern = QStringLiteral("*.js");

// The name without its last extension: the text in front of the last "." unless that dot is the
// first character (".hidden" stays as it is).
QString StripExtension(const QString &name);

// The name a script is saved under: the name as it stands when it ends in ".js" in any case, else
// StripExtension of it followed by ".js".
QString ScriptFileName(const QString &name);
