/*
 * Registers each text conversion and the recolouring as a named command, then creates the editor's
 * pop-up menu, handing it the same command registry and the owner.
 */
#include "markup/install.h"

#include "core/commands.h"
#include "core/installer.h"
#include "markup/colorall.h"
#include "markup/conversions.h"
#include "markup/floatingmenu.h"

#include <array>

namespace
{

struct ConversionCommand {
    const char *name;
    void (*run)(AppContext &ctx);
};

constexpr auto kConversions = std::to_array<ConversionCommand>({
    {"colorall", ColorAllTags},
    {"html2extended", ConvertEntitiesToCharacters},
    {"extended2html", ConvertCharactersToEntities},
    {"convertcr", ConvertLineBreaksToBr},
    {"striphtml", StripHtmlTags},
    {"convert2uppercase", ConvertSelectionToUppercase},
    {"convert2lowercase", ConvertSelectionToLowercase},
});

} // namespace

void InstallMarkup(const Installer &in)
{
    // Each command captures the context by reference and its routine by value, so the context must
    // outlive the registry.
    for (const ConversionCommand &command : kConversions)
        in.commands.Register(QString::fromUtf8(command.name), [&ctx = in.ctx, run = command.run] { run(ctx); });
    new FloatingMenu(in.ctx, in.commands, in.owner);
}
