#pragma once
// "Java Applet": an APPLET element around the selection; a file chooser lists the class files. The
// class file name is required. Unloads on OK and Cancel.
#include "core/windownames.h"
#include "elements/elementdialog.h"

class FileChooser;
class QLabel;
class QLineEdit;
class QPushButton;

// "<APPLET CODE=" with the class file in double quotes, WIDTH (Text2) and HEIGHT (Text3) bare, ALT
// (Text4) in double quotes, each left out when empty, ">".
QString BuildAppletOpening(const FieldValues &values);

class applet_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::applet_tag;
    applet_tag(AppContext &ctx, QWidget *owner);

    FileChooser *Chooser() const { return chooser_; }

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // class file name
    QLineEdit *Text2 = nullptr; // width
    QLineEdit *Text3 = nullptr; // height
    QLineEdit *Text4 = nullptr; // alternative text
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    std::optional<TagRequest> BuildRequest() override;

private:
    FileChooser *chooser_ = nullptr;
};
