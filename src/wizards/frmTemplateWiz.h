#pragma once
// "Quorvane Template Importer": lists the templates of the current directory in a tree and opens
// the one double-clicked as a new untitled document. Unloads after opening, so each showing
// rebuilds the tree.
#include "platform/formwindow.h"

struct AppContext;
class FileChooser;
class QFrame;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmTemplateWiz : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmTemplateWiz";
    frmTemplateWiz(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QListWidget *File1 = nullptr; // hidden: supplies the template names

private:
    void NodeDoubleClicked(QTreeWidgetItem *item);
    void OpenTemplate(const QString &name);

    AppContext &ctx_;
    FileChooser *chooser_ = nullptr;
};
