#include "core/previewpage.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/browserview.h"
#include "platform/filewrite.h"

#include <QFile>

DialogPreviewPage::~DialogPreviewPage()
{
    // The shared context may already be gone at the end of the run; the page is this dialog's own.
    if (!path_.isEmpty())
        QFile::remove(path_);
}

void DialogPreviewPage::Show(const QString &path, const QByteArray &content, BrowserView &browser)
{
    if (!path_.isEmpty() && path_ != path)
        Delete();
    ctx_.state.media_preview_path = path;
    if (!ReplaceFile(path, content).ok)
        return;
    path_ = path;
    browser.ShowFile(path);
}

void DialogPreviewPage::Delete()
{
    if (path_.isEmpty())
        return;
    ctx_.docs.DeletePreviewPage(path_);
    path_.clear();
}
