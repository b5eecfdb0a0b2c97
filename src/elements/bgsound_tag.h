#pragma once
// "Background Sound": inserts BGSOUND with the sound file, required, and the number of loops or
// "infinite". Unloads on OK and Cancel; OK leaves the editor focused.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "<BGSOUND SRC=" the file (Text1) quoted, then " LOOP=infinite" when looping forever, else " LOOP="
// and the number of loops (Text2) as typed, or nothing when that is empty; ">".
TagRequest BuildBgsound(const FieldValues &values, bool loopInfinitely);

class bgsound_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::bgsound_tag;
    bgsound_tag(AppContext &ctx, QWidget *owner);

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;   // "Number Of Loops"
    QLineEdit *Text1 = nullptr; // sound file
    QLineEdit *Text2 = nullptr; // number of loops
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    std::optional<TagRequest> BuildRequest() override;
};
