#pragma once
// "Web Browsers": the user's browser list. List1 entry k shows table slot k + 1. "Select As
// Default", "Delete" and a double click change the default browser, whose file is rewritten at
// once; added and deleted browsers reach the list file at exit. A double click also shows the
// current document in that browser. A default whose file cannot be written (a name longer than the
// file keeps, from an older list) is reported and not taken: the default stays the one on disk. The
// window hides on "Done" (and on Esc).
#include "platform/formwindow.h"

struct AppContext;
class BrowserPreview;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class browser_list final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "browser_list";
    browser_list(AppContext &ctx, BrowserPreview &preview, QWidget *owner);

    void Load() override { CenterOnScreen(); }
    void Activate() override;

    QListWidget *List1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label2 = nullptr;

protected:
    void OnEscape() override { Hide(); }

private:
    void SelectAsDefault();
    void Add();
    void Delete();
    void Launch(QListWidgetItem *item);
    int SelectedRow() const; // -1 when no entry is selected
    // Makes slot `slot` (from 1) the default under the given name, writes it and shows the name;
    // false (the default unchanged) when it could not be written.
    bool SetDefault(int slot, const QString &name);

    AppContext &ctx_;
    BrowserPreview &preview_;
};
