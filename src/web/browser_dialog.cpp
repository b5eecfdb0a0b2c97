#include "web/browser_dialog.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"
#include "web/browserpreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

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

    Chooser().ListProgramsOnly();
}

void browser_dialog::Activate()
{
    Text1->clear();
    Text1->setFocus();
    FileWindow::Activate();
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
    // A path cut to its field would name another program, which then never starts; a name cut to
    // its field would not be the name of the file chosen.
    QString tooLong;
    if (!FitsBrowserField(path, kBrowserPathWidth))
        tooLong = QStringLiteral("The browser's path is longer than the %1 characters the browser list can keep. "
                                 "Please choose a browser in a folder with a shorter path.")
                      .arg(kBrowserPathWidth);
    else if (!FitsBrowserField(name, kDefaultBrowserNameWidth))
        tooLong = QStringLiteral("The browser's file name is longer than the %1 characters the browser list can "
                                 "keep. Please choose a browser with a shorter file name.")
                      .arg(kDefaultBrowserNameWidth);
    if (!tooLong.isEmpty()) {
        ctx_.messages.Show(tooLong, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Browser Path Too Long"));
        return;
    }
    table.browser_names.append(name);
    table.browser_paths.append(path);
    const QString oldName = std::exchange(table.default_browser_name, name);
    const QString oldPath = std::exchange(table.default_browser_path, path);
    bool stored = false;
    {
        const BusyPointer busy(this);
        stored = StoreDefaultBrowser(ctx_);
    }
    if (!stored) {
        // The browser stays in the list (written at exit); the default stays the one on disk.
        table.default_browser_name = oldName;
        table.default_browser_path = oldPath;
        table.browser_dialog_cancelled = 0;
        Hide();
        return;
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
