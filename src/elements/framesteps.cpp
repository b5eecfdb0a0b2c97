/*
 * Implements the three kinds of frame-set wizard step: the outer size list, the inner size list of
 * each outer part, and the name and source of each frame. Each step reads and writes the half of
 * the shared FrameGrid chosen by its order, and takes its texts from one of two tables picked by
 * that order. OK on the sizes step stores the list and sizes the list of parts. The parts step
 * then loops over every part, and the source step loops over every frame before inserting the
 * finished frame set.
 */
#include "elements/framesteps.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "elements/frame_col1.h"
#include "elements/frame_row2.h"
#include "elements/frame_source1.h"
#include "elements/frame_source2.h"
#include "platform/messageservice.h"
#include "platform/windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace
{
// Texts of an outer sizes step for one order; next is the kName of the step that its OK shows.
struct SizesTexts {
    const char *caption;
    const char *label;
    const char *help;
    const char *next;
};

const SizesTexts kRowSizes = {
    "Configure Rows", "Row Sizes",
    "Please enter the relative row sizes (e.g. \"30%,70%\" creates two frames with the top frame and bottom frame "
    "having heights in a ratio of 3:7)  ",
    frame_col1::kName};
const SizesTexts kColumnSizes = {
    "Configure Columns", "Column Sizes",
    "Please enter the relative column sizes (e.g. \"30%,70%\" creates two frames with the left frame and right frame "
    "having widths in a ratio of 3:7)  ",
    frame_row2::kName};

// Row-first takes the row texts, whose OK leads on to frame_col1; column-first takes the column
// texts, which lead to frame_row2.
const SizesTexts &SizesTextsOf(FrameOrder order)
{
    return order == FrameOrder::RowFirst ? kRowSizes : kColumnSizes;
}

// Texts of a parts step; next names the source step that follows the last part.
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
    frame_source1::kName};
const PartsTexts kRowsOfColumns = {
    "Configure Rows", "Column ", "Row Sizes",
    "Please enter the relative row sizes for each column (e.g. under Column 1, a row size ratio of \"50%,50%\" will "
    "divide the first frame from the left into two equal rows)",
    frame_source2::kName};

// Row-first divides each row into columns and ends at frame_source1; column-first divides each
// column into rows and ends at frame_source2.
const PartsTexts &PartsTextsOf(FrameOrder order)
{
    return order == FrameOrder::RowFirst ? kColumnsOfRows : kRowsOfColumns;
}
} // namespace

FrameStep::FrameStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order, const FormShape &shape)
    : ElementDialog(ctx, owner, shape, Closing::Unload), grid_(grid), order_(order)
{
}

// If no window is registered under that name, this step still unloads and nothing further is
// shown, which ends the wizard.
bool FrameStep::Advance(const char *next)
{
    AppContext &ctx = ctx_; // this step is gone once it has unloaded
    const QString name = QString::fromLatin1(next);
    Unload();
    if (FormWindow *window = ctx.windows.Get(name)) {
        window->CenterOnScreen();
        ctx.windows.ShowModal(name);
    }
    return false;
}

// The entry count comes from FrameSizeCount. A list longer than kMaxFrameParts leaves the step
// open and puts the focus back in the field so the user can shorten it.
bool FrameStep::SizesFit(QLineEdit *field)
{
    if (FrameSizeCount(field->text()) <= kMaxFrameParts)
        return true;
    ctx_.messages.Show(QStringLiteral("Please enter no more than %1 sizes.").arg(kMaxFrameParts), MsgButtons::Ok,
                       MsgIcon::Exclamation, QStringLiteral("Invalid Entry"));
    field->setFocus();
    return false;
}

FrameSizesStep::FrameSizesStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order, FormShape{QString::fromLatin1(SizesTextsOf(order).caption), 4575, 2055})
{
    const SizesTexts &texts = SizesTextsOf(order);
    Label1 = AddExplanation("Label1", QString::fromLatin1(texts.help), 120, 120, 4335, 840);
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
    if (!SizesFit(Text1))
        return false;
    // Assigning a fresh list of count empty parts discards any parts left from an earlier run. The
    // parts step can then index parts 0 to count - 1; for example, a count of 2 gives parts 0 and
    // 1.
    FrameHalf &half = Half();
    half.sizes = Text1->text();
    half.count = FrameSizeCount(half.sizes);
    half.parts = QList<FramePart>(half.count);
    return Advance(SizesTextsOf(order_).next);
}

FramePartsStep::FramePartsStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order, FormShape{QString::fromLatin1(PartsTextsOf(order).caption), 4575, 2655})
{
    const PartsTexts &texts = PartsTextsOf(order);
    Label1 = AddExplanation("Label1", QString::fromLatin1(texts.help), 120, 120, 4335, 1080);
    Frame1 = AddFrame("Frame1", QString::fromLatin1(texts.part) + QLatin1Char('1'), 120, 1200, 4335, 855);
    AddLabel("Label2", QString::fromLatin1(texts.label), 120, 360, 1095, 240, Frame1);
    Text1 = AddField("Text1", 1320, 360, 2895, 285, Frame1);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1320, 2160, 1095, 225);
}

void FramePartsStep::OnActivate(bool)
{
    Text1->setFocus();
}

bool FramePartsStep::OnOk()
{
    if (!SizesFit(Text1))
        return false;
    FrameHalf &half = Half();
    // part_ starts at 0 and only grows, so each OK fills the next outer part; the count stored by
    // the sizes step bounds it.
    FramePart &part = half.parts[part_];
    part.sizes = Text1->text();
    part.count = FrameSizeCount(part.sizes);
    // The part's frame list is sized here so the source step can index its frames by number.
    part.frames = QList<FrameCell>(part.count);
    // After the last part (part_ + 1 reaches the count, for example the second of two parts) the
    // wizard moves on. Otherwise the same window is reused for the next part.
    if (part_ + 1 >= half.count)
        return Advance(PartsTextsOf(order_).next);
    ++part_;
    // The title uses the 1-based part number; for example, part_ 1 in row-first gives "Row 2".
    Frame1->setTitle(QString::fromLatin1(PartsTextsOf(order_).part) + QString::number(part_ + 1));
    Text1->clear();
    Text1->setFocus();
    return false;
}

// Lays out one frame's name, source file, scrolling choice and resize check. The "<<" button fills
// the source field from the URL picker.
FrameSourceStep::FrameSourceStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order, FormShape{QStringLiteral("Frame Source File"), 5175, 3375})
{
    Label1 =
        AddExplanation("Label1", QStringLiteral("Please enter the source file for each frame (e.g. \"index1.htm\")"),
                       120, 120, 4935, 480);
    Frame1 = AddFrame("Frame1", FrameCaption(), 120, 720, 4935, 1935);
    AddLabel("Label2", QStringLiteral("Name"), 120, 360, 1095, 240, Frame1);
    Text2 = AddField("Text2", 1320, 360, 3495, 285, Frame1);
    AddLabel("Label3", QStringLiteral("Source File"), 120, 720, 1095, 240, Frame1);
    Text1 = AddField("Text1", 1320, 720, 2895, 285, Frame1);
    Command3 = AddButton("Command3", QStringLiteral("<<"), 4260, 720, 555, 285, Frame1);
    AddLabel("Label4", QStringLiteral("Scrolling"), 120, 1080, 1095, 240, Frame1);
    Combo1 = AddCombo("Combo1", {QStringLiteral("Auto"), QStringLiteral("Yes"), QStringLiteral("No")}, 1320, 1080, 1455,
                      315, Frame1);
    Check1 = AddCheck("Check1", QStringLiteral("Frame cannot be resized"), 1320, 1500, 3495, 255, Frame1);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1560, 2880, 1095, 225);

    connect(Command3, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
}

void FrameSourceStep::OnLoad()
{
    ResetPickerFlags();
}

void FrameSourceStep::OnActivate(bool)
{
    Text2->setFocus();
}

QString FrameSourceStep::FrameCaption() const
{
    // In row-first, part_ counts rows and frame_ counts columns; column-first swaps them. For
    // example, column-first with part_ 1 and frame_ 0 gives "Row 1, Column 2".
    const int row = RowFirst() ? part_ + 1 : frame_ + 1;
    const int column = RowFirst() ? frame_ + 1 : part_ + 1;
    return QStringLiteral("Row %1, Column %2").arg(row).arg(column);
}

bool FrameSourceStep::OnOk()
{
    FrameHalf &half = Half();
    FramePart &part = half.parts[part_];
    // Scrolling is stored with its attribute text and the lowercased choice, for example "
    // SCROLLING=auto"; " NORESIZE" is stored only when the box is checked, otherwise an empty
    // string.
    part.frames[frame_] = {Text1->text(), Text2->text(),
                           QStringLiteral(" SCROLLING=") + Combo1->currentText().toLower(),
                           Check1->isChecked() ? QStringLiteral(" NORESIZE") : QString()};
    // Frames advance within the part first, then to the first frame of the next part. With two
    // parts of two frames each, the order is (0,0), (0,1), (1,0), (1,1).
    if (frame_ + 1 < part.count) {
        ++frame_;
    } else if (part_ + 1 < half.count) {
        ++part_;
        frame_ = 0;
    } else {
        // Only after the last frame does BuildFrameset turn the whole half into markup, using the
        // document's line-end setting from shared state. This is the one path that returns true;
        // the others return false to keep the window open for the next frame.
        Insert({BuildFrameset(half, order_, ctx_.state.crlf), QString(), Insertion::Pair});
        return true;
    }
    // The fields go back to their starting values for the next frame: empty texts, scrolling Auto,
    // and resizing allowed.
    Frame1->setTitle(FrameCaption());
    Text2->clear();
    Text1->clear();
    Combo1->setCurrentText(QStringLiteral("Auto"));
    Check1->setChecked(false);
    Text2->setFocus();
    return false;
}
