#pragma once
// "Multimedia Wizard": picks an image, movie or sound file with the program's own file chooser,
// previews it in the embedded browser (as it is, or at the typed width and height), offers to copy
// it into the current document's folder and inserts its tag at the caret. Insert and "Done" hide
// the window, keeping its folder, tab and size texts; the close box unloads it. Every showing
// applies the tab in front again (kind, button, filter, pattern, size boxes), so what the window
// shows is what it inserts. The preview page goes when the window closes.
#include "core/previewpage.h"
#include "platform/formwindow.h"

struct AppContext;
class BrowserView;
class FileChooser;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmMediaWiz final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmMediaWiz";
    frmMediaWiz(AppContext &ctx, QWidget *owner);
    void Load() override;
    void Activate() override;

    FileChooser *Chooser() const { return chooser_; }
    QString PreviewPage() const { return preview_.Path(); }

    // 1 image, 2 movie, 3 sound: the tab in front, since every showing applies that tab again.
    int media_kind() const;
    QString media_tag;

    QTabWidget *TabStrip1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QFrame *Picture2 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QLabel *Label5 = nullptr; // "Width"
    QLabel *Label6 = nullptr; // "Height"
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void OnCloseBox() override { preview_.Delete(); }

private:
    void ApplyTab(int index);
    // The preview shows only while the file it shows is selected.
    void ClearPreview();
    void ShowPreview(const QString &page);
    void PreviewFile(const QString &name);
    void PreviewSize();
    void Insert();
    void Close();

    AppContext &ctx_;
    FileChooser *chooser_ = nullptr;
    DialogPreviewPage preview_{ctx_};
};
