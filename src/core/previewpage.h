#pragma once
// The preview page a dialog writes, shows in its own browser and deletes when it closes. The page
// is scratch (see scratchpage.h): it is never written onto or deleted from an open document's file,
// never written through a link, and a page still there when the dialog is destroyed goes with it
// only while it is the file the dialog wrote.
#include "core/scratchpage.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

struct AppContext;
class BrowserView;
class Documents;

// The name of the dialogs' preview page (media_preview_path), in the current directory unless the
// dialog says otherwise.
inline const QString kMediaPreviewName = QStringLiteral("qv_media_temp.htm");

class DialogPreviewPage
{
public:
    explicit DialogPreviewPage(AppContext &ctx);
    ~DialogPreviewPage();
    DialogPreviewPage(const DialogPreviewPage &) = delete;
    DialogPreviewPage &operator=(const DialogPreviewPage &) = delete;

    // Writes the page at path, makes it media_preview_path and shows it; a page left at another
    // path is deleted first. A page that cannot be written is not shown: the browser says why
    // instead of showing an older page.
    void Show(const QString &path, const QByteArray &content, BrowserView &browser);
    void Delete();
    QString Path() const { return page_.Path(); } // "" while no page is written

private:
    AppContext &ctx_;
    QPointer<Documents> docs_; // gone before the dialog at the end of the run
    WrittenPage page_;
};
