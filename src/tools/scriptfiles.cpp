/*
 * Derives the name a script is saved under from a typed name.
 */
#include "tools/scriptfiles.h"

QString StripExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString ScriptFileName(const QString &name)
{
    // "x.JS" stays as typed, and "x.txt" becomes "x.js".
    if (name.right(3).toLower() == QLatin1String(".js"))
        return name;
    return StripExtension(name) + QLatin1String(".js");
}
