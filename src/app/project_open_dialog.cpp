#include "app/project_open_dialog.h"

#include "app/project_documents.h"
#include "core/appcontext.h"
#include "core/projectfile.h"
#include "platform/fileread.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"

namespace
{
const QList<FileType> kTypes = {{QStringLiteral("Quorvane Pro Project Files (*.qvj)"), QString()}};

constexpr FileWindow::LabelPlace kLabels[] = {
    {1, "Please locate the project file you want to open.", 120, 120},
    {2, "File", 180, 480},
    {3, "Directory", 3900, 480},
    {5, "Filter", 240, 3120},
    {4, "Drive", 4080, 3120},
};

constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 720, 3615, 2205},   {"Dir1", 3840, 720, 3615, 2055},     {"Combo1", 840, 3120, 2895, 315},
    {"Drive1", 4680, 3120, 2775, 315}, {"Command1", 2160, 3720, 1575, 375}, {"Command2", 3840, 3720, 1575, 375},
};
} // namespace

project_open_dialog::project_open_dialog(AppContext &ctx, QWidget *owner)
    : FileWindow(ctx, FormShape{QStringLiteral("Open Project"), 7545, 4305}, owner, QStringLiteral("*.qvj"), kTypes,
                 QString())
{
    AddLabels(kLabels);
    PlaceControls(kPlaces);
}

void project_open_dialog::Ok()
{
    const QString path = Chooser().SelectedPath();
    if (path.isEmpty()) {
        AskForFile(QStringLiteral("Please select a project file to open."));
        return;
    }
    // The project and every document it lists are read only from volumes that answer; the first
    // that does not is said, and nothing changes.
    if (!AskFileVolume(path, ctx_.messages))
        return;
    ctx_.statusText(QStringLiteral("Opening project file..."));
    QList<ProjectRecord> records;
    std::optional<std::vector<Document>> documents;
    {
        const BusyPointer busy(this);
        // A file that cannot be read gives no bytes, so no records: refused below as an empty one.
        records = DecodeProject(ReadRegularFile(path, kProjectFileSizeCap).bytes);
    }
    // Nothing is read past what the table can hold.
    if (records.size() <= DocumentTable::kCapacity) {
        for (const ProjectRecord &record : std::as_const(records)) {
            if (!record.save_path.isEmpty() && !AskFileVolume(record.save_path, ctx_.messages)) {
                ctx_.statusText(QString());
                return;
            }
        }
        const BusyPointer busy(this);
        documents = ReadProjectDocuments(records);
    }
    if (records.size() > DocumentTable::kCapacity) {
        ctx_.messages.Show(QStringLiteral("This project lists %1 pages. You cannot open more than %2 pages at once.")
                               .arg(records.size())
                               .arg(DocumentTable::kCapacity),
                           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Too Many Pages"));
        return;
    }
    // An unreadable or empty project file, or a listed document that cannot be read, changes nothing.
    if (!documents || documents->empty()) {
        ctx_.messages.Error(QStringLiteral("There was an error loading the file. The file may not be an Quorvane "
                                           "project file, it may have been corrupted,  or directory names may have "
                                           "changed."));
        Unload();
        return;
    }
    ReplaceOpenDocuments(ctx_, std::move(*documents));
    ctx_.statusText(QStringLiteral("Finished opening project file"));
    Hide();
}
