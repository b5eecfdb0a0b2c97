#pragma once
// "Base URL": inserts BASE with the base URL and the target name, both required. Hides on OK and
// Cancel, keeping its fields.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "<BASE HREF=" the base URL (Text1) quoted, " TARGET=" the target name (Text2) quoted, ">"; no
// closing text.
TagRequest BuildBase(const FieldValues &values);

class baseurl_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::baseurl_tag;
    baseurl_tag(AppContext &ctx, QWidget *owner);

    QLabel *Label3 = nullptr;
    QLineEdit *Text1 = nullptr; // base URL
    QLineEdit *Text2 = nullptr; // target name
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "<<"

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
};
