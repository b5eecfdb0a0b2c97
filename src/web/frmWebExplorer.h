#pragma once
// "Link View": a tree of the open documents and, for one of them, the open documents that link to
// it (List1) and the addresses it links to (List2). Everything is brought up to date with the
// documents' stored texts each time the window becomes active, also when the user comes back to it
// from the editor (the texts are read again when one of them or a title has changed), and then
// shows the current document; choosing a document in the tree (by mouse or
// keyboard) shows that one, choosing the root empties both lists. The window only reads the
// document table. It is a window of its own, not owned by the main window.
#include "editor/textvalue.h"
#include "platform/formwindow.h"
#include "web/linkmap.h"

struct AppContext;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmWebExplorer final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmWebExplorer";
    explicit frmWebExplorer(AppContext &ctx);

    void Load() override { CenterOnScreen(); }
    void Activate() override;

    QTreeWidget *TreeView1 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *List2 = nullptr;

protected:
    bool event(QEvent *event) override;

private:
    // Shows document i (from 1): its title and both lists.
    void ShowDocument(int i);
    void NodeChosen(QTreeWidgetItem *node);

    // True when the documents' titles and stored texts are those the map was built from.
    bool MapIsCurrent() const;

    AppContext &ctx_;
    QStringList titles_;     // as at the last rebuild
    QList<TextValue> built_; // the stored texts at the last rebuild, sharing their storage
    LinkMap map_;
};
