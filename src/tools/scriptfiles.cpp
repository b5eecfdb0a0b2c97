#include "tools/scriptfiles.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "markup/insertion.h"

QString StripExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString ScriptFileName(const QString &name)
{
    if (name.right(3).toLower() == QLatin1String(".js"))
        return name;
    return StripExtension(name) + QLatin1String(".js");
}

bool IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void InsertScriptText(AppContext &ctx, const QString &script)
{
    // Not InsertRequest: it reads its texts as command markup, whose lone-attribute rule would
    // lower-case a script without tags such as "Count=5".
    ctx.state.tag_open_text = script;
    ctx.state.tag_close_text = QString();
    InsertTagPair(ctx, RequestText::Pasted);
}
