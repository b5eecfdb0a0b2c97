/*
 * Lets the user pick a local file for the URL constructor. FileChooser supplies the file, folder,
 * drive and filter controls, and this dialog places them using twips. Each activation refreshes
 * the chooser. OK, or a double click on a file, joins the folder and file and stores the result
 * through UrlStylePath in the shared picker result. Cancel clears that result.
 */
#include "elements/local_file.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/filechooser.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <tuple>

QString UrlStylePath(const QString &path)
{
    // For example, "/docs/a.gif" gives "docs/a.gif". A path without a leading "/" comes back
    // unchanged.
    return path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
}

local_file::local_file(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Local File"), 5670, 4935}, Closing::Hide, FocusAfter::Opener)
{
    Label1 = AddLabel("Label1", QStringLiteral("Please locate the file you want. "), 120, 120, 5430);
    chooser_ = new FileChooser(this, ctx_.messages);
    AddLabel("Label2", QStringLiteral("File"), 120, 420, 2640);
    chooser_->Files()->setGeometry(TwipsRect(120, 660, 2640, 2640));
    AddLabel("Label3", QStringLiteral("Directory"), 2880, 420, 2670);
    chooser_->Folders()->setGeometry(TwipsRect(2880, 660, 2670, 2640));
    AddLabel("Label5", QStringLiteral("Filter"), 120, 3420, 2640);
    Combo1 = chooser_->AddTypeList({{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
                                    {QStringLiteral("JPEG Files (*.jpg,*.jpeg)"), QStringLiteral("*.jpg;*.jpeg")},
                                    {QStringLiteral("GIF Files (*.gif)"), QStringLiteral("*.gif")}});
    Combo1->setEditable(true);
    // Lets the user type a filter without the typed text being added to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(TwipsRect(120, 3660, 2640, 315));
    AddLabel("Label4", QStringLiteral("Drive"), 2880, 3420, 2670);
    chooser_->Drives()->setGeometry(TwipsRect(2880, 3660, 2670, 315));
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 2760, 4440, 1335, 120);
    // A double click goes through the same Ok path as the OK button, so OnOk stores the path and
    // the dialog hides as it would for OK.
    connect(chooser_, &FileChooser::FileDoubleClicked, this, &local_file::Ok);
}

void local_file::OnActivate(bool)
{
    // Refreshes on every activation, so files or folders changed while the dialog was hidden
    // appear.
    chooser_->Refresh();
}

bool local_file::OnOk()
{
    // With no file chosen this is the folder with a trailing "/".
    ctx_.state.picker_result.picked_local_path = UrlStylePath(JoinPath(chooser_->Folder(), chooser_->SelectedFile()));
    return true;
}

void local_file::OnCancel()
{
    // Cancel leaves an empty path, which the reader of picker_result gets in place of a file.
    ctx_.state.picker_result.picked_local_path.clear();
}
