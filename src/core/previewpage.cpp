#include "core/previewpage.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"

#include <QFile>

DialogPreviewPage::DialogPreviewPage(AppContext &ctx) : ctx_(ctx), docs_(&ctx.docs) {}

DialogPreviewPage::~DialogPreviewPage()
{
    Delete();
}

void DialogPreviewPage::Show(const QString &path, const QByteArray &content, BrowserView &browser)
{
    if (!page_.Path().isEmpty() && page_.Path() != path)
        Delete();
    ctx_.state.media_preview_path = path;
    const WriteResult written = WriteScratchPage(ctx_.docs.Table(), path, content);
    if (written.ok)
        page_ = WrittenPage(path);
    ShowWrittenPage(browser, path, written);
}

void DialogPreviewPage::Delete()
{
    // Once the documents are gone (the end of the run), the file the dialog wrote is known by itself.
    if (page_.IsStillThere() && (!docs_ || !IsOpenDocumentFile(docs_->Table(), page_.Path())))
        QFile::remove(page_.Path());
    page_ = WrittenPage();
}
