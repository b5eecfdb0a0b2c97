#include "tools/install.h"

#include "core/installer.h"
#include "tools/HTML_float_list.h"
#include "tools/JS_float_list.h"
#include "tools/char_tag.h"
#include "tools/color_picker.h"
#include "tools/color_tag.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"

void InstallTools(const Installer &in)
{
    const WindowEntry windows[] = {
        Entry<color_picker>(),  Entry<color_tag>(),       Entry<char_tag>(),        Entry<HTML_float_list>(),
        Entry<JS_float_list>(), Entry<customised_tags>(), Entry<custom_tags_add>(),
    };
    RegisterWindows(in, windows);
}
