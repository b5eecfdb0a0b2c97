#pragma once
// The one-attribute dialogs: a label, one field, OK and Cancel. OK inserts the dialog's attribute
// text followed by the value as typed at the caret (replacing a selection), for the user to place
// inside a tag; nothing is checked. Both buttons hide the dialog; each showing empties the field
// and puts the focus in it.
#include "elements/elementdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

struct AttributeDialogRow {
    const char *window;
    const char *caption;
    const char *label;
    AttributePart part; // the value of Text1, bare, written also when empty
    int width;          // client area, twips
    int height;
};

// The row of a window; the program knows only the windows of the table.
const AttributeDialogRow &AttributeDialogRowOf(const char *window);

class AttributeDialog : public ElementDialog
{
    Q_OBJECT
public:
    AttributeDialog(AppContext &ctx, QWidget *owner, const AttributeDialogRow &row);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    const AttributeDialogRow &row_;
};
