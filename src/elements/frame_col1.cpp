#include "elements/frame_col1.h"

#include "elements/frame_row1.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace
{
struct PartsTexts {
    const char *caption;
    const char *part; // the frame caption before the part's number
    const char *label;
    const char *help;
    const char *next;
};

const PartsTexts kColumnsOfRows = {
    "Configure Columns", "Row ", "Column Sizes",
    "Please enter the relative column sizes for each row (e.g. under Row 1, a column size ratio of \"50%,50%\" will "
    "divide the first row from the top into two equal columns)",
    "frame_source1"};
const PartsTexts kRowsOfColumns = {
    "Configure Rows", "Column ", "Row Sizes",
    "Please enter the relative row sizes for each column (e.g. under Column 1, a row size ratio of \"50%,50%\" will "
    "divide the first frame from the left into two equal rows)",
    "frame_source2"};

const PartsTexts &TextsOf(FrameOrder order)
{
    return order == FrameOrder::RowFirst ? kColumnsOfRows : kRowsOfColumns;
}
} // namespace

FramePartsStep::FramePartsStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order,
                {QString::fromLatin1(TextsOf(order).caption), 4575, 2655, Closing::Unload, Closing::Unload})
{
    const PartsTexts &texts = TextsOf(order);
    Label1 = AddLabel("Label1", QString::fromLatin1(texts.help), 120, 120, 4335, 1080);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame1 =
        Place(new QGroupBox(QString::fromLatin1(texts.part) + QLatin1Char('1'), this), "Frame1", 120, 1200, 4335, 855);
    Place(new QLabel(QString::fromLatin1(texts.label), Frame1), "Label2", 120, 360, 1095, 240);
    Text1 = Place(new QLineEdit(Frame1), "Text1", 1320, 360, 2895, 285);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1320, 2160, 1095, 225);
}

void FramePartsStep::OnActivate(bool)
{
    Text1->setFocus();
}

bool FramePartsStep::OnOk()
{
    if (!FrameSizesFit(ctx_, Text1))
        return false;
    FrameHalf &half = Half();
    FramePart &part = half.parts[part_];
    part.sizes = Text1->text();
    part.count = FrameSizeCount(part.sizes);
    part.frames = QList<FrameCell>(part.count);
    if (part_ + 1 >= half.count)
        return Advance(QString::fromLatin1(TextsOf(order_).next));
    ++part_;
    Frame1->setTitle(QString::fromLatin1(TextsOf(order_).part) + QString::number(part_ + 1));
    Text1->clear();
    Text1->setFocus();
    return false;
}

frame_col1::frame_col1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FramePartsStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
