#pragma once
// "Save Project As": writes the list of open documents (title and save path of each) to a project
// file in a chosen folder. The name is typed in front of the ".qvj" the name box starts with; a
// name typed without it is written as typed.
#include "core/filewindow.h"

#include <optional>

class ProjectNameBox;

// The project file of the open documents; nothing, after an error box naming the page, when a
// page's title or save path is too long for its field.
std::optional<QByteArray> OpenDocumentsProject(AppContext &ctx);

class project_saveas_dialog : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "project_saveas_dialog";
    project_saveas_dialog(AppContext &ctx, QWidget *owner);

    void Activate() override;

    ProjectNameBox *Text1 = nullptr;

protected:
    void Ok() override;
    void Cancel() override { Hide(); }
    void FileClicked(const QString &name) override;
};
