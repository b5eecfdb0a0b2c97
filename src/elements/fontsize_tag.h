#pragma once
// "Font": a FONT element around the selection, wrapped in the checked style elements, or a BASEFONT
// element in its place. Hides on OK and Cancel: the face and the style boxes survive to the next
// showing, the size is emptied at each showing.
#include "core/windownames.h"
#include "elements/elementdialog.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The style elements in their fixed order: B, I, U, STRIKE, PRE, TT, BLINK.
inline constexpr int kFontStyleCount = 7;
using FontStyles = std::array<bool, kFontStyleCount>;

// The element of the fields. FONT: the checked style openings, "<FONT SIZE=" with the size as typed
// (also when empty), FACE in double quotes when given, ">"; closed by "</FONT>" and the checked
// style closings in the same order as the openings. BASEFONT: the same tag alone, no styles.
TagRequest BuildFontRequest(const QString &size, const QString &face, bool baseFont, const FontStyles &styles);

class fontsize_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::fontsize_tag;
    fontsize_tag(AppContext &ctx, QWidget *owner);

    // The style boxes in the order of the style elements.
    std::array<QCheckBox *, kFontStyleCount> StyleBoxes() const;

    QLineEdit *Text1 = nullptr;  // size
    QLineEdit *Text2 = nullptr;  // face
    QCheckBox *Check1 = nullptr; // "Insert As Base Font"
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check4 = nullptr;
    QCheckBox *Check5 = nullptr;
    QCheckBox *Check6 = nullptr;
    QCheckBox *Check7 = nullptr;
    QCheckBox *Check8 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "<<": the system's font dialog

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    void ChooseFont();
    void EnableStyles(bool baseFont);
};
