#pragma once
// "Custom Tag": the modal dialog that adds a custom tag (custom_tag_edit_index 0) or edits the slot
// custom_tag_edit_index names. It exists only while shown: Save Changes, Cancel and the close box
// all unload it, which ends edit mode and leaves the tag list without a selection. Each box stops
// at what its field in the custom-tag file holds, so nothing typed is cut when it is saved.
#include "platform/formwindow.h"

struct AppContext;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class custom_tags_add : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "custom_tags_add";
    custom_tags_add(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QLabel *Label3 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnCloseBox() override;

private:
    void SaveChanges();
    void Cancel();
    // What unloading does besides destroying the window.
    void EndEditing();

    AppContext &ctx_;
};
