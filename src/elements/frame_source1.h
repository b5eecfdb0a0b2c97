#pragma once
// "Frame Source File" of the row-first path: name, source, scrolling and resizing of each frame,
// row by row and within a row column by column. The last frame's OK inserts the frame set.
#include "elements/frame_constructor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Walks the frames of each outer part in turn (current part and frame from 1).
class FrameSourceStep : public FrameStep
{
    Q_OBJECT
public:
    int CurrentPart() const { return part_ + 1; }
    int CurrentFrame() const { return frame_ + 1; }

    QLabel *Label1 = nullptr; // the explanation
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr; // source file
    QLineEdit *Text2 = nullptr; // name
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "<<"

protected:
    FrameSourceStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order);
    void OnLoad() override;
    void OnActivate(bool showing) override;
    bool OnOk() override;

private:
    // "Row r, Column c" of the current frame, the row always first.
    QString FrameCaption() const;
    int part_ = 0;
    int frame_ = 0;
};

class frame_source1 final : public FrameSourceStep
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frame_source1";
    frame_source1(AppContext &ctx, QWidget *owner, FrameGrid &grid);
};
