/*
 * Registers the seven frame wizard windows by name with the main window's registry. Each window is
 * built on demand by a factory that binds the main window's context, the main window as owner, and
 * one FrameGrid that every step shares.
 */
#include "app/Main_Window.h"
#include "app/install.h"
#include "elements/frame_col1.h"
#include "elements/frame_col2.h"
#include "elements/frame_constructor.h"
#include "elements/frame_row1.h"
#include "elements/frame_row2.h"
#include "elements/frame_source1.h"
#include "elements/frame_source2.h"
#include "platform/windowregistry.h"

#include <memory>

namespace
{
// Each factory lambda holds its own copy of the shared pointer, so the grid outlives this call.
// The main window is captured by reference.
template <class W> void RegisterStep(Main_Window &window, const char *name, const std::shared_ptr<FrameGrid> &grid)
{
    window.Windows().Register(QString::fromLatin1(name),
                              [&window, grid] { return new W(window.Context(), &window, *grid); });
}
} // namespace

void InstallFrameWizard(Main_Window &window)
{
    // The answers of the wizard's run, shared by its steps and kept until the next run.
    const auto grid = std::make_shared<FrameGrid>();
    RegisterStep<frame_constructor>(window, "frame_constructor", grid);
    RegisterStep<frame_row1>(window, "frame_row1", grid);
    RegisterStep<frame_col1>(window, "frame_col1", grid);
    RegisterStep<frame_source1>(window, "frame_source1", grid);
    RegisterStep<frame_col2>(window, "frame_col2", grid);
    RegisterStep<frame_row2>(window, "frame_row2", grid);
    RegisterStep<frame_source2>(window, "frame_source2", grid);
}
