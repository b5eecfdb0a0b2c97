#pragma once
// "Horizontal Rule": an HR element in place of the selection. Unloads on OK and Cancel.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "<HR", SIZE (Text1), WIDTH (Text2) and ALIGN (Combo1) in double quotes, each left out when empty,
// " NOSHADE" when asked, ">".
QString BuildHorizontalRule(const FieldValues &values, bool noShade);

class frmHorizontalRule final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::frmHorizontalRule;
    frmHorizontalRule(AppContext &ctx, QWidget *owner);

    QLineEdit *Text1 = nullptr; // thickness
    QLineEdit *Text2 = nullptr; // width
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr; // "No shading"
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    std::optional<TagRequest> BuildRequest() override;
};
