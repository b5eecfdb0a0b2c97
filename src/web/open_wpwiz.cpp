/*
 * Builds the publishing-program chooser on FileWindow, with the file list limited to executable
 * files. Ok checks the file's volume, starts the program, and only after a successful start writes
 * its path to kPublishingPathFile, which UploadWebPage reads. An unreachable volume or a failed
 * start keeps the window open. A missing file or a failed write goes through NotFound, which
 * reports an error and unloads the window.
 */
#include "web/open_wpwiz.h"

#include "core/appcontext.h"
#include "platform/launcher.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"
#include "web/pathfile.h"
#include "web/upload.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 1260, 2640, 2520},  {"Dir1", 2880, 1260, 2655, 2520},    {"Drive1", 720, 3900, 2040, 315},
    {"Combo1", 3480, 3900, 2055, 315}, {"Command1", 2880, 4560, 1275, 375}, {"Command2", 4260, 4560, 1275, 375},
};
} // namespace

// The "*.*" pattern lists every name; the executable filter set up at the end then removes the
// files that are not programs.
open_wpwiz::open_wpwiz(AppContext &ctx, QWidget *owner)
    : FileWindow(ctx, FormShape{QStringLiteral("Locate Web Publishing Wizard"), 5655, 5205}, owner,
                 QStringLiteral("*.*"), {{QStringLiteral("HTML Files (*.htm, *.html)"), QString()}}, QString())
{
    Label1 = AddLabel("Label1",
                      QStringLiteral("Please give the location of the Web Publishing Wizard. The program file "
                                     "\"Wpwiz.exe\" is usually found in the Program Files directory under \"Web "
                                     "Publish\"."),
                      120, 120, 5415, 780);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = AddLabel("Label2", QStringLiteral("File"), 120, 1020, 1200);
    Label3 = AddLabel("Label3", QStringLiteral("Directory"), 2880, 1020, 1200);
    Label4 = AddLabel("Label4", QStringLiteral("Drive"), 120, 3930, 600);
    Label5 = AddLabel("Label5", QStringLiteral("Filter"), 2880, 3930, 600);
    PlaceControls(kPlaces);
    // The list shows a text that is none of its entries; choosing an entry changes nothing.
    Combo1->setEditable(true);
    Combo1->lineEdit()->setReadOnly(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("EXE Files (*.exe)"));

    // From here on, the file list shows programs only, whatever the pattern is.
    Chooser().ListProgramsOnly();
}

void open_wpwiz::Ok()
{
    const QString name = Chooser().SelectedFile();
    if (name.isEmpty()) {
        AskForFile(QStringLiteral("Please select a file to open."));
        return;
    }
    const QString path = PathInFolder(name);
    // A program on a drive that does not answer is said so; the window stays for another choice.
    const std::optional<NameIdentity> program = AskFileVolume(path, ctx_.messages);
    if (!program)
        return;
    if (!program->file) {
        NotFound();
        return;
    }
    // A program that cannot be started is not remembered; the window stays for another choice.
    if (!ctx_.launcher.Start(path, {}))
        return;
    WriteResult written;
    {
        const BusyPointer busy(this);
        // The busy pointer covers only the write, and is gone before NotFound's message box.
        written = WritePathFile(kPublishingPathFile, path);
    }
    // A failed write ends the same way as a missing file: the error box, then Unload.
    if (!written.ok) {
        NotFound();
        return;
    }
    Hide();
}

void open_wpwiz::NotFound()
{
    ctx_.messages.Error(QStringLiteral("There was an error loading the file. The file may be too big (above 32K) or it "
                                       "may be corrupted."));
    Unload();
}
