/*
 * Registers each row's factory under its name, bound to the installer's context and owner.
 */
#include "core/installer.h"

#include "platform/windowregistry.h"

void RegisterWindows(const Installer &in, std::span<const WindowEntry> entries)
{
    // The context is captured by reference, so it must outlive the registry's factories.
    for (const WindowEntry &entry : entries)
        in.windows.Register(QString::fromUtf8(entry.name),
                            [&ctx = in.ctx, owner = in.owner, make = entry.make] { return make(ctx, owner); });
}
