#pragma once
// "Hyperlink": builds an anchor. New links wrap the selection: the opening tag and the description
// before it, "</A>" after it. Opened by "Edit This Tag" on an anchor (edit_tag_kind "a"), the
// dialog takes the anchor's values once at its showing and, on OK, replaces the selected opening
// tag without a second "</A>". Hides on OK and Cancel, keeping its fields; every close ends edit
// mode.
#include "elements/elementdialog.h"

class FileChooser;
class QLabel;
class QLineEdit;
class QPushButton;

// The anchor of the fields: "<A", HREF (Text2), NAME (Text3), TARGET (Text6), TITLE (Text4) and MD
// (Text5), each quoted and left out when empty, ">" and the description (Text1). New: closed by
// "</A>" around the selection; edit mode: the opening text alone, replacing the selected tag.
TagRequest BuildAnchor(const FieldValues &values, bool editMode);

class hyperlink_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "hyperlink_tag";
    hyperlink_tag(AppContext &ctx, QWidget *owner);

    FileChooser *Chooser() const { return chooser_; }
    bool EditMode() const { return editMode_; }

    QLabel *Label7 = nullptr;
    QLineEdit *Text1 = nullptr;      // description
    QLineEdit *Text2 = nullptr;      // URL
    QLineEdit *Text3 = nullptr;      // name
    QLineEdit *Text4 = nullptr;      // title
    QLineEdit *Text5 = nullptr;      // message digest
    QLineEdit *Text6 = nullptr;      // target
    QPushButton *Command1 = nullptr; // "<<"
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
    bool OnOk() override;
    void OnCancel() override;
    void OnCloseBox() override;

private:
    void EndEditMode();
    FileChooser *chooser_ = nullptr;
    bool editMode_ = false;
};
