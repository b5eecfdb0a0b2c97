/*
 * Keeps one handler per command name and the actions bound to each name, enabling the bound
 * actions once a handler exists.
 */
#include "core/commands.h"

#include <QAction>

void Commands::Register(const QString &name, Handler handler)
{
    handlers_.insert(name, std::move(handler));
    // QPointer entries turn null when their action is destroyed, so dead bindings are skipped.
    for (const QPointer<QAction> &action : bound_.value(name))
        if (action)
            action->setEnabled(true);
}

void Commands::Bind(QAction *action, const QString &name)
{
    bound_[name].append(action);
    action->setEnabled(IsRegistered(name));
    // The name is looked up when the action fires, so a later Register replaces the handler it
    // reaches.
    connect(action, &QAction::triggered, this, [this, name] { Run(name); });
}

bool Commands::Run(const QString &name)
{
    const auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd())
        return false;
    const Handler handler = *it; // the handler may re-register commands while it runs
    handler();
    return true;
}

QList<QAction *> Commands::ActionsOf(const QString &name) const
{
    QList<QAction *> out;
    for (const QPointer<QAction> &action : bound_.value(name))
        if (action)
            out.append(action);
    return out;
}
