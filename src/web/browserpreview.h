#pragma once
// The two browser commands of the main window: "Web Browsers" (ShowBrowserList) and "View current
// document with external browser" (LaunchDefaultBrowser). One instance lives as a child of the main
// window for the whole run; programs start through the context's launcher.
#include <QObject>
#include <functional>

struct AppContext;

// A field read from a browser file without its padding blanks on the right.
QString WithoutPadding(const QString &field);

// Writes the default browser's record into its file; a failure is reported with its reason.
bool StoreDefaultBrowser(AppContext &ctx);

class BrowserPreview final : public QObject
{
    Q_OBJECT
public:
    BrowserPreview(AppContext &ctx, QObject *mainWindow);

    // Opens the browser list, asking for a browser first when the list is empty. A cancelled
    // "Locate Your Browser" (now or after an earlier "Add") only clears the flag.
    void ShowBrowserList();
    // Writes the editor's text to the current document's preview page and starts the default
    // browser (as recorded in the default-browser file) with that page; asks for a browser first
    // when none is recorded. A page that cannot be written is reported in an "Error" box and no
    // browser starts; other failures end the command silently. beforeStart runs after the page is
    // written, just before the program starts.
    void LaunchDefaultBrowser(const std::function<void()> &beforeStart = {});

private:
    QString RecordedDefaultPath() const;

    AppContext &ctx_;
};
