#pragma once
// "Document Body": builds BODY around the selection, with the background image and the page's
// colours. The colour buttons open the colour picker; a picked colour fills the field, paints the
// swatch beside it and shows in the sample panel. Hides on OK and Cancel, keeping fields, swatches
// and samples for the next showing.
#include "core/windownames.h"
#include "elements/elementdialog.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "<BODY", BACKGROUND (Text1, quoted), BGCOLOR, TEXT, LINK, VLINK and ALINK (Text2 to Text6, as typed,
// no quotes), each left out when empty, ">" and two line breaks; closed by "</BODY>".
TagRequest BuildBody(const FieldValues &values, const QString &crlf);

class body_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::body_tag;
    body_tag(AppContext &ctx, QWidget *owner);

    QLabel *Label7 = nullptr;
    QLineEdit *Text1 = nullptr; // background image
    QLineEdit *Text2 = nullptr; // background colour
    QLineEdit *Text3 = nullptr; // text colour
    QLineEdit *Text4 = nullptr; // unvisited link colour
    QLineEdit *Text5 = nullptr; // visited link colour
    QLineEdit *Text6 = nullptr; // clicked link colour
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "<<" URL constructor
    // The colour buttons of Text2 to Text6, their swatches and their samples in Picture6.
    std::array<QPushButton *, 5> colorButtons{};
    std::array<QFrame *, 5> swatches{};
    QFrame *Picture6 = nullptr;
    std::array<QLabel *, 4> samples{}; // Label8 to Label11

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
    bool OnOk() override;

private:
    void PickColor(int row);
    std::array<QLineEdit *, 5> colorFields_{};
};
