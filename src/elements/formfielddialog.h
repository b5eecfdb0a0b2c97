#pragma once
// The form-field dialogs: one INPUT or TEXTAREA element each, from up to four entry fields and, for
// the check box and option button, a check box. Nothing is required; an empty field gives no
// attribute. Both buttons hide the dialog and every showing starts empty, with the focus in Text1.
#include "elements/elementdialog.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct FormFieldRow {
    const char *window;
    const char *caption;
    int width; // client area, twips
    int height;
    std::span<const char *const> labels; // the captions of Text1, Text2, ... top to bottom
    const char *check;                   // caption of Check1, or nullptr
    const char *tip;                     // text of Label4 under the fields, or nullptr
    const char *start;                   // "<INPUT", "<TEXTAREA"
    std::span<const AttributePart> parts;
    const char *type;     // written after the attributes (" TYPE=\"text\""), before " CHECKED"
    const char *trailing; // field written after the element's ">" (the label, the default text)
    const char *close;    // tag_close_text
    Insertion insertion;
};

std::span<const FormFieldRow> FormFieldTable();

// The element of a row from the fields' values; checked adds " CHECKED" where the row has a check box.
TagRequest BuildFormField(const FormFieldRow &row, const FieldValues &values, bool checked);

class FormFieldDialog final : public ElementDialog
{
    Q_OBJECT
public:
    FormFieldDialog(AppContext &ctx, QWidget *owner, const FormFieldRow &row);

    QList<QLineEdit *> Fields;       // Text1, Text2, ... in order
    QCheckBox *Check1 = nullptr;     // when the row has one
    QLabel *Label4 = nullptr;        // the tip, when the row has one
    QPushButton *Command1 = nullptr; // "OK"
    QPushButton *Command2 = nullptr; // "Cancel"

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    const FormFieldRow &row_;
};
