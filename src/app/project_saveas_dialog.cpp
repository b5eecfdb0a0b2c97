#include "app/project_saveas_dialog.h"

#include "app/project_namebox.h"
#include "core/appcontext.h"
#include "core/documents.h"
#include "core/projectfile.h"
#include "core/sharedstate.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "platform/volumecheck.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
const QList<FileType> kTypes = {{QStringLiteral("Quorvane Pro Project Files (*.qvj)"), QString()}};

constexpr FileWindow::LabelPlace kLabels[] = {
    {2, "File", 120, 120},    {3, "Directory", 3840, 120}, {1, "Filter", 120, 3240},
    {4, "Drive", 4080, 3240}, {5, "File Name", 120, 3720},
};

constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 360, 3615, 2595},   {"Dir1", 3780, 360, 3615, 2730},     {"Combo1", 720, 3240, 3015, 315},
    {"Drive1", 4680, 3240, 2775, 315}, {"Command1", 2160, 4320, 1575, 375}, {"Command2", 3840, 4320, 1575, 375},
};

} // namespace

std::optional<QByteArray> OpenDocumentsProject(AppContext &ctx)
{
    const DocumentTable &table = ctx.docs.Table();
    QList<ProjectRecord> records;
    for (int i = 1; i <= table.doc_count(); ++i)
        records.append({table.doc(i).doc_title, table.doc(i).doc_save_path});
    const std::optional<ProjectOverflow> overflow = FindProjectOverflow(records);
    if (!overflow)
        return EncodeProject(records);
    const ProjectRecord &record = records[overflow->record];
    ctx.messages.Error(
        overflow->title
            ? QStringLiteral("The page \"%1\" cannot be listed in a project file: its name is longer than %2 bytes. "
                             "Please save it under a shorter name.")
                  .arg(record.title)
                  .arg(kProjectTitleWidth)
            : QStringLiteral("The page \"%1\" cannot be listed in a project file: its path is longer than %2 bytes. "
                             "Please save it in a folder with a shorter path.")
                  .arg(record.save_path)
                  .arg(kProjectPathWidth));
    return std::nullopt;
}

project_saveas_dialog::project_saveas_dialog(AppContext &ctx, QWidget *owner)
    : FileWindow(ctx, FormShape{QStringLiteral("Save Project As"), 7575, 4965}, owner, QStringLiteral("*.qvj"), kTypes,
                 QString())
{
    Text1 = Place(new ProjectNameBox(this), "Text1", 1200, 3720, 6255, 285);
    Text1->SetName(QStringLiteral(".qvj"));
    AddLabels(kLabels);
    PlaceControls(kPlaces);
    // The name is what the user types first: Tab reaches it before the buttons.
    SetTabChain({File1, Dir1, Combo1, Drive1, Text1, Command1, Command2});
}

void project_saveas_dialog::Activate()
{
    Text1->setFocus();
    FileWindow::Activate();
}

void project_saveas_dialog::FileClicked(const QString &name)
{
    Text1->SetName(name);
}

void project_saveas_dialog::Ok()
{
    const QString name = Text1->text();
    if (name.isEmpty()) {
        AskForFile(QStringLiteral("Please select a project file to save in or enter a new filename."));
        return;
    }
    // The bare suffix is a hidden file the list never shows, so it is refused before any question.
    if (name == QLatin1String(".qvj")) {
        ctx_.messages.Show(QStringLiteral("Please enter a filename for your project."), MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return;
    }
    if (RefusedFileName(name))
        return;
    const std::optional<QByteArray> project = OpenDocumentsProject(ctx_);
    if (!project)
        return;
    const QString path = PathInFolder(name);
    // Nothing is asked or written while the folder's volume does not answer (the box says so).
    const std::optional<NameIdentity> taken = AskFileVolume(path, ctx_.messages);
    if (!taken)
        return;
    // Any file of that name is asked about, whether the "*.qvj" list shows it or not, and so is a
    // link, even one to nothing: Yes writes the file a link leads to, or replaces one to nothing.
    if (taken->entry &&
        !ctx_.messages.AskYesNo(QStringLiteral("This file already exists. Overwrite?"), QStringLiteral("Overwrite")))
        return;
    const BusyPointer busy(this);
    ctx_.statusText(QStringLiteral("Saving project file..."));
    const WriteResult result = ReplaceFile(path, *project, FileRole::UserFile);
    if (!result.ok) {
        // The window stays open for another name or Cancel; the old file is untouched.
        ctx_.messages.Error(QStringLiteral("The project file %1 could not be saved: %2").arg(path, result.error));
        return;
    }
    ctx_.statusText(QStringLiteral("Finished saving project file"));
    Hide();
}
