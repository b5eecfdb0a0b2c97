#pragma once
// "Dynamic Image": an IMG element that plays an animation file. Unloads on OK and Cancel.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class dynamic_image final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::dynamic_image;
    dynamic_image(AppContext &ctx, QWidget *owner);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the animation file
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    std::optional<TagRequest> BuildRequest() override;
};
