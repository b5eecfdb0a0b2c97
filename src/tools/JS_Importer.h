#pragma once
// "JavaScript Importer": a tree of the ".js" files of the current directory, read anew each time
// the window loads. "Preview JavaScript" shows the selected script as a page (its scripts run); a
// double click (or Enter) on a script inserts its whole text in front of the selection and unloads
// the window. The preview page goes with the window.
#include "core/previewpage.h"
#include "platform/formwindow.h"

struct AppContext;
class BrowserView;
class FileChooser;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class JS_Importer final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "JS_Importer";
    JS_Importer(AppContext &ctx, QWidget *owner);
    void Load() override;

    QFrame *Line3 = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Line2 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command1 = nullptr; // "Preview JavaScript"
    QFrame *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QListWidget *File1 = nullptr; // hidden: supplies the script names

    void PreviewJavaScript();
    // Inserts the script of a node; the root inserts nothing.
    void InsertNode(QTreeWidgetItem *node);

protected:
    void OnCloseBox() override;

private:
    // The selected script node, or nullptr when none (or the root) is selected.
    QTreeWidgetItem *SelectedScript() const;
    // The script file's path: the node keeps the file's real name, blanks included.
    static QString ScriptPath(const QTreeWidgetItem *node);

    AppContext &ctx_;
    FileChooser *chooser_ = nullptr;
    DialogPreviewPage preview_{ctx_};
};
