#pragma once
// "Open Web Page": opens a file as a new document. With "Disable Preview" unticked, a click on a
// file shows it in the window's browser through the page "qv_media_temp.htm" in the current
// directory; the page is deleted when the window goes away.
#include "core/filewindow.h"
#include "core/previewpage.h"

class BrowserView;
class QCheckBox;
class QFrame;
class QHideEvent;

class open_dialog : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "open_dialog";
    open_dialog(AppContext &ctx, QWidget *owner);

    void Load() override;

    int preview_off = 1; // 1: a click on a file shows no preview

    QFrame *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QCheckBox *Check1 = nullptr;

protected:
    void Ok() override;
    void Cancel() override;
    void FileClicked(const QString &name) override;
    void hideEvent(QHideEvent *event) override;

private:
    DialogPreviewPage preview_{ctx_};
};
