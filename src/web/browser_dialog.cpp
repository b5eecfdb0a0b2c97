#include "web/browser_dialog.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace
{
constexpr FileWindow::LabelPlace kLabels[] = {
    {1, "Browser Path", 120, 150},
    {2, "File", 120, 540},
    {3, "Directory", 2880, 540},
    {4, "Drive", 120, 3450},
};

constexpr FileWindow::ControlPlace kPlaces[] = {
    {"Text1", 1320, 120, 4215, 285},  {"File1", 120, 780, 2640, 2520},     {"Dir1", 2880, 780, 2655, 2520},
    {"Drive1", 720, 3420, 2040, 315}, {"Command1", 2880, 3900, 1275, 375}, {"Command2", 4260, 3900, 1275, 375},
};
} // namespace

browser_dialog::browser_dialog(AppContext &ctx, QWidget *owner)
    // No type list: programs are told apart by being executable, not by a name.
    : FileWindow(ctx, FormShape{QStringLiteral("Locate Your Browser"), 5655, 4395}, owner, QStringLiteral("*.*"), {},
                 QString())
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    AddLabels(kLabels);
    PlaceControls(kPlaces);

    // These run after the chooser's own handlers, which re-read the file list.
    connect(&Chooser(), &FileChooser::FolderChanged, this, &browser_dialog::KeepProgramsOnly);
    connect(Dir1, &QTreeWidget::itemActivated, this, &browser_dialog::KeepProgramsOnly);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &browser_dialog::KeepProgramsOnly);
    KeepProgramsOnly();
}

void browser_dialog::Activate()
{
    Text1->clear();
    Text1->setFocus();
    FileWindow::Activate();
    KeepProgramsOnly();
}

void browser_dialog::KeepProgramsOnly()
{
    for (int row = File1->count() - 1; row >= 0; --row) {
        if (!QFileInfo(PathInFolder(File1->item(row)->text())).isExecutable())
            delete File1->takeItem(row);
    }
}

void browser_dialog::FileClicked(const QString &name)
{
    Text1->setText(PathInFolder(name));
}

void browser_dialog::Ok()
{
    const QString name = Chooser().SelectedFile();
    if (name.isEmpty()) {
        ctx_.messages.Show(QStringLiteral("Please locate the browser file."), MsgButtons::Ok, MsgIcon::Exclamation,
                           QStringLiteral("Locate Browser File"));
        return;
    }
    BrowserTable &table = ctx_.state.BrowserTable;
    if (table.browser_count() >= kBrowserCapacity) {
        // The table never holds more than its capacity: nothing is registered and the default
        // stays; the window stays open so that the user can cancel.
        ctx_.messages.Show(QStringLiteral("Your list already holds %1 browsers, the most it can hold. Please delete "
                                          "a browser from the list before you add another.")
                               .arg(kBrowserCapacity),
                           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Browser List Full"));
        return;
    }
    const QString path = Text1->text();
    table.browser_names.append(name);
    table.browser_paths.append(path);
    table.default_browser_name = name;
    table.default_browser_path = path;
    {
        const BusyPointer busy(this);
        WriteDefaultBrowser(table);
    }
    ctx_.messages.Show(QStringLiteral("You have just selected \"%1\" as your new default browser.").arg(name),
                       MsgButtons::Ok, MsgIcon::Information, QStringLiteral("New Default Browser Selected"));
    table.browser_dialog_cancelled = 0;
    Hide();
}

void browser_dialog::Cancel()
{
    ctx_.state.BrowserTable.browser_dialog_cancelled = 1;
    Hide();
}

void browser_dialog::OnCloseBox()
{
    ctx_.state.BrowserTable.browser_dialog_cancelled = 1;
}
