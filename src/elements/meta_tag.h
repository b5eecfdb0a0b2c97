#pragma once
// "Meta": inserts META in one of two forms, chosen by the option buttons: HTTP-EQUIV with its
// content and URL, or NAME with its content. Only the chosen group is enabled and read; nothing is
// required. Inserted as one run with the caret after it; unloads on OK and Cancel.
#include "core/windownames.h"
#include "elements/elementdialog.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

enum class MetaForm { HttpEquiv, Name };

// "<META" with, for HTTP-EQUIV, HTTP-EQUIV (Text3), CONTENT (Text2) and URL (Text1), or, for NAME,
// NAME (Text4) and CONTENT (Text5); each quoted and left out when empty; ">".
TagRequest BuildMeta(const FieldValues &values, MetaForm form);

class meta_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::meta_tag;
    meta_tag(AppContext &ctx, QWidget *owner);

    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QRadioButton *Option1 = nullptr; // HTTP-EQUIV
    QRadioButton *Option2 = nullptr; // NAME
    QGroupBox *Frame1 = nullptr;     // NAME group
    QGroupBox *Frame2 = nullptr;     // HTTP-EQUIV group
    QLineEdit *Text1 = nullptr;      // URL
    QLineEdit *Text2 = nullptr;      // content (HTTP-EQUIV)
    QLineEdit *Text3 = nullptr;      // HTTP-EQUIV
    QLineEdit *Text4 = nullptr;      // name
    QLineEdit *Text5 = nullptr;      // content (NAME)
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "<<"

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    void ChooseForm();
    std::vector<QWidget *> httpEquivGroup_;
    std::vector<QWidget *> nameGroup_;
};
