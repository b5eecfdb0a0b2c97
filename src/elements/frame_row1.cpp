#include "elements/frame_row1.h"

#include "core/appcontext.h"
#include "platform/messageservice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace
{
struct SizesTexts {
    const char *caption;
    const char *label;
    const char *help;
    const char *next;
};

const SizesTexts kRowsFirst = {
    "Configure Rows", "Row Sizes",
    "Please enter the relative row sizes (e.g. \"30%,70%\" creates two frames with the top frame and bottom frame "
    "having heights in a ratio of 3:7)  ",
    "frame_col1"};
const SizesTexts kColumnsFirst = {
    "Configure Columns", "Column Sizes",
    "Please enter the relative column sizes (e.g. \"30%,70%\" creates two frames with the left frame and right frame "
    "having widths in a ratio of 3:7)  ",
    "frame_row2"};

const SizesTexts &TextsOf(FrameOrder order)
{
    return order == FrameOrder::RowFirst ? kRowsFirst : kColumnsFirst;
}
} // namespace

bool FrameSizesFit(AppContext &ctx, QLineEdit *field)
{
    if (FrameSizeCount(field->text()) <= kMaxFrameParts)
        return true;
    ctx.messages.Show(QStringLiteral("Please enter no more than %1 sizes.").arg(kMaxFrameParts), MsgButtons::Ok,
                      MsgIcon::Exclamation, QStringLiteral("Invalid Entry"));
    field->setFocus();
    return false;
}

FrameSizesStep::FrameSizesStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order,
                {QString::fromLatin1(TextsOf(order).caption), 4575, 2055, Closing::Unload, Closing::Unload})
{
    const SizesTexts &texts = TextsOf(order);
    Label1 = AddLabel("Label1", QString::fromLatin1(texts.help), 120, 120, 4335, 840);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddLabel("Label2", QString::fromLatin1(texts.label), 120, 1080, 1095);
    Text1 = AddField("Text1", 1320, 1080, 3135);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1320, 1560, 1095, 225);
}

void FrameSizesStep::OnActivate(bool)
{
    Text1->setFocus();
}

bool FrameSizesStep::OnOk()
{
    if (!FrameSizesFit(ctx_, Text1))
        return false;
    FrameHalf &half = Half();
    half.sizes = Text1->text();
    half.count = FrameSizeCount(half.sizes);
    half.parts = QList<FramePart>(half.count);
    return Advance(QString::fromLatin1(TextsOf(order_).next));
}

frame_row1::frame_row1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSizesStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
