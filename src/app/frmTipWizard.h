#pragma once
// "Tip Wizard": one tip of the day at a time; "Next Tip" cycles, "Close" only hides the window so
// it keeps its tip for the next showing.
#include "platform/formwindow.h"

#include <QString>
#include <span>

struct AppContext;
class QLabel;
class QPushButton;

std::span<const char *const> TipTexts();

class frmTipWizard : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmTipWizard";
    frmTipWizard(AppContext &ctx, QWidget *owner);
    void Load() override;

    void ShowTip(int number); // 1-based
    int current_tip = 0;
    int ShownTip() const { return shown_; }

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void NextTip();
    AppContext &ctx_;
    int shown_ = 0;
};
