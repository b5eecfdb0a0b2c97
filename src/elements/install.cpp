/*
 * Registers the element dialogs with the installer in one call. Most come from Entry<T>, with one
 * entry per dialog class. The seven frame-set wizard steps come from WizardStep, which hands each
 * step the same FrameGrid, so answers given in one step are there for the later steps. The form
 * field dialogs are added afterwards, one FormFieldDialog per row of FormFieldTable, each bound to
 * its own row.
 */
#include "elements/install.h"

#include "core/installer.h"
#include "elements/applet_tag.h"
#include "elements/baseurl_tag.h"
#include "elements/bgsound_tag.h"
#include "elements/body_tag.h"
#include "elements/bordersize_tag.h"
#include "elements/cellpadding_tag.h"
#include "elements/cellspacing_tag.h"
#include "elements/colspan_tag.h"
#include "elements/dynamic_image.h"
#include "elements/fontsize_tag.h"
#include "elements/form_dropdown_list.h"
#include "elements/form_tag.h"
#include "elements/formfielddialog.h"
#include "elements/frame_col1.h"
#include "elements/frame_col2.h"
#include "elements/frame_constructor.h"
#include "elements/frame_row1.h"
#include "elements/frame_row2.h"
#include "elements/frame_source1.h"
#include "elements/frame_source2.h"
#include "elements/frmComment.h"
#include "elements/frmHorizontalRule.h"
#include "elements/hspace_tag.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/link_tag.h"
#include "elements/list_tag.h"
#include "elements/local_file.h"
#include "elements/meta_tag.h"
#include "elements/rowspan_tag.h"
#include "elements/scrolling_text.h"
#include "elements/table_tag.h"
#include "elements/tablecols_tag.h"
#include "elements/tablewidth_tag.h"
#include "elements/url_tag.h"
#include "elements/vspace_tag.h"

#include <memory>
#include <vector>

namespace
{
// A step of the frame-set wizard, built over the answers its run shares with the other steps.
template <class W> WindowEntry WizardStep(const std::shared_ptr<FrameGrid> &grid)
{
    // The lambda copies the shared_ptr, so the grid outlives InstallElements and every step window
    // built from these entries gets a reference to the same FrameGrid.
    return {W::kName, [grid](AppContext &ctx, QWidget *owner) -> FormWindow * { return new W(ctx, owner, *grid); }};
}
} // namespace

// The grid is made once per call, so every wizard step registered by this call shares that one
// grid.
void InstallElements(const Installer &in)
{
    // The answers of a frame-set wizard run, kept until the next run.
    const auto grid = std::make_shared<FrameGrid>();
    std::vector<WindowEntry> windows = {
        Entry<bordersize_tag>(),
        Entry<cellpadding_tag>(),
        Entry<cellspacing_tag>(),
        Entry<colspan_tag>(),
        Entry<rowspan_tag>(),
        Entry<hspace_tag>(),
        Entry<vspace_tag>(),
        Entry<tablecols_tag>(),
        Entry<tablewidth_tag>(),
        Entry<url_tag>(),
        Entry<local_file>(),
        Entry<hyperlink_tag>(),
        Entry<image_tag>(),
        Entry<body_tag>(),
        Entry<baseurl_tag>(),
        Entry<link_tag>(),
        Entry<meta_tag>(),
        Entry<bgsound_tag>(),
        Entry<fontsize_tag>(),
        Entry<scrolling_text>(),
        Entry<dynamic_image>(),
        Entry<frmHorizontalRule>(),
        Entry<frmComment>(),
        Entry<applet_tag>(),
        Entry<form_tag>(),
        Entry<form_dropdown_list>(),
        Entry<list_tag>(),
        Entry<table_tag>(),
        WizardStep<frame_constructor>(grid),
        WizardStep<frame_row1>(grid),
        WizardStep<frame_col1>(grid),
        WizardStep<frame_source1>(grid),
        WizardStep<frame_col2>(grid),
        WizardStep<frame_row2>(grid),
        WizardStep<frame_source2>(grid),
    };
    // The seven field dialogs share one class, each described by its row.
    for (const FormFieldRow &row : FormFieldTable())
        windows.push_back({row.window, [&row](AppContext &ctx, QWidget *owner) -> FormWindow * {
                               // The lambda keeps a reference to the row, not a copy, so the rows
                               // FormFieldTable returns must live longer than any window built
                               // from these entries.
                               return new FormFieldDialog(ctx, owner, row);
                           }});
    // Registration happens only once the field dialogs have been appended, so the installer
    // receives the full list in a single call.
    RegisterWindows(in, windows);
}
