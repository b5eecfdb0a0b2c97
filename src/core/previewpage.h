#pragma once
// The preview page a dialog writes, shows in its own browser and deletes when it closes. The
// page is scratch: deleting it never touches an open document's file, and a page still there when
// the dialog is destroyed goes with it.
#include <QByteArray>
#include <QString>

struct AppContext;
class BrowserView;

// The name of the dialogs' preview page (media_preview_path), in the current directory unless the
// dialog says otherwise.
inline const QString kMediaPreviewName = QStringLiteral("qv_media_temp.htm");

class DialogPreviewPage
{
public:
    explicit DialogPreviewPage(AppContext &ctx) : ctx_(ctx) {}
    ~DialogPreviewPage();
    DialogPreviewPage(const DialogPreviewPage &) = delete;
    DialogPreviewPage &operator=(const DialogPreviewPage &) = delete;

    // Writes the page at path, makes it media_preview_path and shows it; a page left at another
    // path is deleted first. An unwritable folder leaves the preview as it was.
    void Show(const QString &path, const QByteArray &content, BrowserView &browser);
    void Delete();
    QString Path() const { return path_; } // "" while no page is written

private:
    AppContext &ctx_;
    QString path_;
};
