#include "elements/frame_source1.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

FrameSourceStep::FrameSourceStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order)
    : FrameStep(ctx, owner, grid, order,
                {QStringLiteral("Frame Source File"), 5175, 3375, Closing::Unload, Closing::Unload})
{
    Label1 = AddLabel("Label1", QStringLiteral("Please enter the source file for each frame (e.g. \"index1.htm\")"),
                      120, 120, 4935, 480);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame1 = Place(new QGroupBox(FrameCaption(), this), "Frame1", 120, 720, 4935, 1935);
    const auto label = [this](const char *name, const QString &text, int top) {
        Place(new QLabel(text, Frame1), name, 120, top, 1095, 240);
    };
    label("Label2", QStringLiteral("Name"), 360);
    Text2 = Place(new QLineEdit(Frame1), "Text2", 1320, 360, 3495, 285);
    label("Label3", QStringLiteral("Source File"), 720);
    Text1 = Place(new QLineEdit(Frame1), "Text1", 1320, 720, 2895, 285);
    Command3 = Place(new QPushButton(QStringLiteral("<<"), Frame1), "Command3", 4260, 720, 555, 285);
    Command3->setAutoDefault(false);
    label("Label4", QStringLiteral("Scrolling"), 1080);
    Combo1 = Place(new QComboBox(Frame1), "Combo1", 1320, 1080, 1455, 315);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QStringLiteral("Auto"), QStringLiteral("Yes"), QStringLiteral("No")});
    Check1 = Place(new QCheckBox(QStringLiteral("Frame cannot be resized"), Frame1), "Check1", 1320, 1500, 3495, 255);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 1560, 2880, 1095, 225);

    connect(Command3, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
}

void FrameSourceStep::OnLoad()
{
    ctx_.state.picker_result.subdialog_done = 0;
    ctx_.state.picker_result.subdialog_cancelled = 0;
}

void FrameSourceStep::OnActivate(bool)
{
    Text2->setFocus();
}

QString FrameSourceStep::FrameCaption() const
{
    const int row = RowFirst() ? part_ + 1 : frame_ + 1;
    const int column = RowFirst() ? frame_ + 1 : part_ + 1;
    return QStringLiteral("Row %1, Column %2").arg(row).arg(column);
}

bool FrameSourceStep::OnOk()
{
    FrameHalf &half = Half();
    FramePart &part = half.parts[part_];
    part.frames[frame_] = {Text1->text(), Text2->text(),
                           QStringLiteral(" SCROLLING=") + Combo1->currentText().toLower(),
                           Check1->isChecked() ? QStringLiteral(" NORESIZE") : QString()};
    if (frame_ + 1 < part.count) {
        ++frame_;
    } else if (part_ + 1 < half.count) {
        ++part_;
        frame_ = 0;
    } else {
        Insert({BuildFrameset(half, order_, ctx_.state.crlf), QString(), Insertion::Pair});
        return true;
    }
    Frame1->setTitle(FrameCaption());
    Text2->clear();
    Text1->clear();
    Combo1->setCurrentText(QStringLiteral("Auto"));
    Check1->setChecked(false);
    Text2->setFocus();
    return false;
}

frame_source1::frame_source1(AppContext &ctx, QWidget *owner, FrameGrid &grid)
    : FrameSourceStep(ctx, owner, grid, FrameOrder::RowFirst)
{
}
