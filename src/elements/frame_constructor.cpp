/*
 * Opens the frame-set wizard. Two pictures show a page split into rows and one split into columns,
 * each with an option under it. OK passes to frame_row1 when row first is chosen, or to frame_col2
 * otherwise, through Advance.
 */
#include "elements/frame_constructor.h"

#include "elements/frame_col2.h"
#include "elements/frame_row1.h"
#include "platform/twips.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

namespace
{
// An illustration: a bordered panel divided into three equal bands, across or down.
QFrame *AddBands(QWidget *parent, const char *name, int left, int top, Qt::Orientation bands)
{
    // A square of 1575 twips, so the two divider lines fall at 525 and 1050.
    constexpr int kSide = 1575;
    auto *panel = Place(new QFrame(parent), name, left, top, kSide, kSide);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    PaintBackground(panel, Qt::white);
    for (int i = 1; i < 3; ++i) {
        auto *line = new QFrame(panel);
        line->setFrameShape(bands == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
        const int at = kSide * i / 3;
        // Each divider is 30 twips thick and spans the whole panel, across for rows or down for
        // columns.
        line->setGeometry(bands == Qt::Horizontal ? TwipsRect(0, at, kSide, 30) : TwipsRect(at, 0, 30, kSide));
    }
    return panel;
}
} // namespace

frame_constructor::frame_constructor(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameStep(ctx, owner, grid, FrameOrder::RowFirst, FormShape{QStringLiteral("Frame Constructor"), 4095, 2775})
{
    AddBands(this, "Picture1", 240, 120, Qt::Horizontal);
    AddBands(this, "Picture2", 2280, 120, Qt::Vertical);
    // Each option under its illustration; the second caption is the longer one.
    Option1 = AddOption("Option1", QStringLiteral("Configure Row First"), 90, 1800, 1860);
    Option2 = AddOption("Option2", QStringLiteral("Configure Column First"), 1980, 1800, 2085);
    // Row first is preselected, so one option is always chosen when OK is pressed.
    Option1->setChecked(true);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 840, 2280, 1095, 225);
}

bool frame_constructor::OnOk()
{
    return Advance(Option1->isChecked() ? frame_row1::kName : frame_col2::kName);
}
