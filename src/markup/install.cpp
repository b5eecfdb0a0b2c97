#include "app/install.h"

#include "app/Main_Window.h"
#include "app/commands.h"
#include "markup/colorall.h"
#include "markup/conversions.h"
#include "markup/floatingmenu.h"
#include "markup/taghiding.h"
#include "platform/windowregistry.h"
#include "tools/color_picker.h"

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

void InstallMarkupCommands(Main_Window &window)
{
    AppContext &ctx = window.Context();
    Commands &commands = window.Cmds();
    for (const ConversionCommand &command : kConversions)
        commands.Register(QString::fromUtf8(command.name), [&ctx, run = command.run] { run(ctx); });

    auto *hiding = new TagHiding(window);
    commands.Register(QStringLiteral("hidetags"), [hiding] { hiding->Toggle(); });
    new FloatingMenu(ctx, commands, &window);

    window.Windows().Register(QStringLiteral("color_picker"),
                              [&ctx, &window] { return new color_picker(ctx, &window); });
}
