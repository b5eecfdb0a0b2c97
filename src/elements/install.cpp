#include "app/install.h"

#include "app/Main_Window.h"
#include "elements/bordersize_tag.h"
#include "elements/cellpadding_tag.h"
#include "elements/cellspacing_tag.h"
#include "elements/colspan_tag.h"
#include "elements/hspace_tag.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/rowspan_tag.h"
#include "elements/tablecols_tag.h"
#include "elements/tablewidth_tag.h"
#include "elements/url_tag.h"
#include "elements/vspace_tag.h"
#include "platform/windowregistry.h"

#include <array>

namespace
{
using Make = FormWindow *(*)(AppContext &, QWidget *);

template <class W> FormWindow *MakeWindow(AppContext &ctx, QWidget *owner)
{
    return new W(ctx, owner);
}

constexpr auto kWindows = std::to_array<std::pair<const char *, Make>>({
    {"bordersize_tag", &MakeWindow<bordersize_tag>},
    {"cellpadding_tag", &MakeWindow<cellpadding_tag>},
    {"cellspacing_tag", &MakeWindow<cellspacing_tag>},
    {"colspan_tag", &MakeWindow<colspan_tag>},
    {"rowspan_tag", &MakeWindow<rowspan_tag>},
    {"hspace_tag", &MakeWindow<hspace_tag>},
    {"vspace_tag", &MakeWindow<vspace_tag>},
    {"tablecols_tag", &MakeWindow<tablecols_tag>},
    {"tablewidth_tag", &MakeWindow<tablewidth_tag>},
    {"url_tag", &MakeWindow<url_tag>},
    {"local_file", &MakeWindow<local_file>},
    {"hyperlink_tag", &MakeWindow<hyperlink_tag>},
    {"image_tag", &MakeWindow<image_tag>},
});
} // namespace

void InstallElementWindows(Main_Window &window)
{
    for (const auto &[name, make] : kWindows)
        window.Windows().Register(QString::fromLatin1(name),
                                  [&window, make] { return make(window.Context(), &window); });
}
