#pragma once
// "Hyperlink": builds an anchor. New links wrap the selection: the opening tag and the description
// before it, "</A>" after it. Opened by "Edit This Tag" on an anchor (edit_tag_kind "a"), the
// dialog is in edit mode for that showing: it takes the anchor's values once (a field the anchor
// has no value for is emptied) and, on OK, rewrites the selected opening tag in place, without a
// second "</A>", keeping the attributes it has no field for; the description is not used, as an
// edit never changes the anchor's text. Hides on OK and Cancel, keeping its fields; every close
// ends edit mode.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class FileChooser;
class QLabel;
class QLineEdit;
class QPushButton;

// The anchor of the fields: "<A", HREF (Text2), NAME (Text3), TARGET (Text6), TITLE (Text4) and MD
// (Text5), each quoted and left out when empty, ">" and the description (Text1), closed by "</A>"
// around the selection. With the anchor being edited: that opening tag rewritten with the five
// values (RewriteOpeningTag) alone, replacing the selected tag.
TagRequest BuildAnchor(const FieldValues &values, QStringView edited = {});

class hyperlink_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::hyperlink_tag;
    hyperlink_tag(AppContext &ctx, QWidget *owner);

    FileChooser *Chooser() const { return chooser_; }
    bool EditMode() const { return !edited_.isEmpty(); }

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
    QString edited_; // the opening tag being edited; empty outside edit mode
};
