#pragma once
// "Local File": the URL constructor's file picker. OK (or a double click on a file) leaves the chosen
// file's URL-style path in picked_local_path, Cancel empties it; both hide the window, which keeps
// its drive, folder and filter. The close box unloads it, changing nothing.
#include "elements/elementdialog.h"

class FileChooser;
class QComboBox;
class QLabel;
class QPushButton;

// A file's path as it follows "file:///" in a URL: the absolute path without its leading "/".
// Nothing else is replaced.
QString UrlStylePath(const QString &path);

class local_file final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr char kName[] = "local_file";
    local_file(AppContext &ctx, QWidget *owner);

    FileChooser *Chooser() const { return chooser_; }

    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnActivate(bool showing) override;
    bool OnOk() override;
    void OnCancel() override;

private:
    FileChooser *chooser_ = nullptr;
};
