#pragma once
// "Open Project": reads a project file and puts the documents it lists in place of every open
// document (unsaved changes are not asked about). A project that cannot be read, or one of whose
// documents cannot be, changes nothing and unloads the window.
#include "core/filewindow.h"

class project_open_dialog : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "project_open_dialog";
    project_open_dialog(AppContext &ctx, QWidget *owner);

protected:
    void Ok() override;
    void Cancel() override { Hide(); }
};
