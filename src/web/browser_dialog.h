#pragma once
// "Locate Your Browser": picks a browser program from the drive, folder and file lists. The file
// list shows the folder's executable files (programs here carry no ".exe"). OK (or a double click
// on a file) appends the program to the browser list and makes it the default browser at once;
// Cancel, Esc and the close box leave everything as it was and set browser_dialog_cancelled. The
// window hides on OK and Cancel, keeping its drive and folder for the rest of the run.
#include "core/filewindow.h"

class QLineEdit;

class browser_dialog final : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "browser_dialog";
    browser_dialog(AppContext &ctx, QWidget *owner);

    void Activate() override;

    QLineEdit *Text1 = nullptr;

protected:
    void Ok() override;
    void Cancel() override;
    void OnCloseBox() override;
    void FileClicked(const QString &name) override;
};
