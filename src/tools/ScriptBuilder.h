#pragma once
// "JavaScript Builder": the user writes a script, previews it as a page (its scripts run), saves it
// as a ".js" file in the current directory or inserts it in front of the selection. Save and Insert
// hide the window, so the name, the script and the last preview survive to the next showing; only
// the close box unloads it. The preview page goes whenever the window hides or goes.
#include "core/previewpage.h"
#include "platform/formwindow.h"

struct AppContext;
class BrowserView;
class FileChooser;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class ScriptBuilder final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "ScriptBuilder";
    ScriptBuilder(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr; // the script's name
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Text1 = nullptr; // the script
    QFrame *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QPushButton *Command3 = nullptr; // "Preview Script"
    QPushButton *Command2 = nullptr; // "Save Script"
    QPushButton *Command1 = nullptr; // "Insert JavaScript In Editor"
    QListWidget *File1 = nullptr;    // hidden: the ".js" files, for the overwrite question

    void PreviewScript();
    void SaveScript();
    void InsertScript();

protected:
    void OnCloseBox() override;

private:
    // True when a listed script has the name, compared in lower case with blanks at both ends
    // removed, or a file of exactly that name exists.
    bool ScriptExists(const QString &name);
    void HideAfterUse();

    AppContext &ctx_;
    FileChooser *chooser_ = nullptr;
    DialogPreviewPage preview_{ctx_};
};
