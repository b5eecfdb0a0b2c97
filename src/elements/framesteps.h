#pragma once
// The steps of the frame-set wizard. The wizard is a chain of modal windows; each step unloads
// itself before showing the next, so at most one is open and each starts from its layout. Cancel
// or the close box at any step ends the wizard without inserting anything. The row-first and the
// column-first paths share these steps; each path's windows pick their texts by their order.
#include "elements/elementdialog.h"
#include "elements/frame_grid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A step of the wizard: unloads on OK and Cancel; shares the answers of the run.
class FrameStep : public ElementDialog
{
    Q_OBJECT
public:
    FrameStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order, const FormShape &shape);

protected:
    // Unloads this step and shows the step of that name (its class's kName) modally, centred on the
    // screen; always false, as this step has already closed.
    bool Advance(const char *next);
    FrameHalf &Half() { return grid_.Half(order_); }
    bool RowFirst() const { return order_ == FrameOrder::RowFirst; }
    // False, after a message, when the size list has more entries than the grid has room for.
    bool SizesFit(QLineEdit *field);

    FrameGrid &grid_;
    FrameOrder order_;
};

// The outer size list of a frame set: stored as typed, with its number of entries; OK shows the
// step that divides each outer part.
class FrameSizesStep : public FrameStep
{
    Q_OBJECT
public:
    QLabel *Label1 = nullptr; // the explanation
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    FrameSizesStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order);
    void OnActivate(bool showing) override;
    bool OnOk() override;
};

// The inner size list of each outer part, one part after the other; after the last part's OK
// shows the frame source step.
class FramePartsStep : public FrameStep
{
    Q_OBJECT
public:
    QLabel *Label1 = nullptr; // the explanation
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    FramePartsStep(AppContext &ctx, QWidget *owner, FrameGrid &grid, FrameOrder order);
    void OnActivate(bool showing) override;
    bool OnOk() override;

private:
    int part_ = 0;
};

// Name, source, scrolling and resizing of each frame, walking the frames of each outer part in
// turn. The last frame's OK inserts the frame set.
class FrameSourceStep : public FrameStep
{
    Q_OBJECT
public:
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
