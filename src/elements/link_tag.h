#pragma once
// "Link": inserts LINK with its URL, REL and REV, all three required, as one run with the caret
// after it. Unloads on OK and Cancel.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "<LINK HREF=" the URL (Text1), " REL=" (Combo1), " REV=" (Combo2), each quoted, ">".
TagRequest BuildLink(const FieldValues &values);

class link_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::link_tag;
    link_tag(AppContext &ctx, QWidget *owner);

    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;     // REL
    QComboBox *Combo2 = nullptr;     // REV
    QPushButton *Command1 = nullptr; // "<<"
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
};
