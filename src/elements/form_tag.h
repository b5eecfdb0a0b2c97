#pragma once
// "Form": wraps the selection in a FORM element whose action address comes from the field or the
// URL constructor, with a blank line between the tags where the caret ends up. Unloads on OK and
// Cancel, so each showing starts with GET and the urlencoded enctype.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "<FORM", ACTION (Text1, quoted, left out when empty), METHOD (POST only for methodIndex 1, GET
// otherwise), ENCTYPE (Combo2, quoted, always written), ">" and two line breaks; closed by "</FORM>".
TagRequest BuildForm(const FieldValues &values, int methodIndex, const QString &crlf);

class form_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::form_tag;
    form_tag(AppContext &ctx, QWidget *owner);

    QLineEdit *Text1 = nullptr;      // action address
    QPushButton *Command1 = nullptr; // "<<"
    QComboBox *Combo1 = nullptr;     // method
    QComboBox *Combo2 = nullptr;     // enctype
    QPushButton *Command2 = nullptr; // "OK"
    QPushButton *Command3 = nullptr; // "Cancel"

protected:
    void OnLoad() override;
    bool OnOk() override;

private:
    // The method entry chosen: its index while the text is that entry's, -1 for a typed text.
    int MethodIndex() const;
};
