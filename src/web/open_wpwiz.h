#pragma once
// "Locate Web Publishing Wizard": chooses the program the upload command starts. The file list
// shows the folder's executable files (any program may be chosen). OK, or a double click on a
// file, starts the program with no arguments and remembers its path; a program file that is not
// found is reported and the window unloads, remembering nothing. The window hides on OK and
// Cancel, keeping its drive and folder for the rest of the run; the type list changes nothing.
#include "core/filewindow.h"

class open_wpwiz final : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "open_wpwiz";
    open_wpwiz(AppContext &ctx, QWidget *owner);

protected:
    void Ok() override;
    void Cancel() override { Hide(); }

private:
    void NotFound();
};
