#pragma once
// "Comment": an HTML comment holding the text of the box, line breaks included, before the
// selection. Hides on OK and Cancel; the box is emptied at each showing.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmComment final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::frmComment;
    frmComment(AppContext &ctx, QWidget *owner);

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
};
