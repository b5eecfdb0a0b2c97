#pragma once
// "Scripts": wraps the selection in a SCRIPT element of the language typed or chosen. Unloads on OK
// and on Cancel, so every showing starts with "VBScript".
#include "core/windownames.h"
#include "platform/formwindow.h"

struct AppContext;
class QComboBox;
class QLabel;
class QPushButton;

class script_dialog final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::script_dialog;
    script_dialog(AppContext &ctx, QWidget *owner);
    void Load() override { CenterOnScreen(); }
    void Activate() override;

    QLabel *script_tag = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr; // "OK"
    QPushButton *Command2 = nullptr; // "Cancel"

    void Ok();
    void Cancel();

private:
    AppContext &ctx_;
};
