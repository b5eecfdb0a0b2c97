#pragma once
// "Custom Tags": the modeless tool window that lists the user's custom tags, inserts one around the
// selection on a double click, and adds, edits and deletes them. While it is open, row k of List1
// shows slot k + 1 of CustomTagTable and the list has one row per tag. Every change is written to
// the custom-tag file at once.
#include "platform/formwindow.h"

struct AppContext;
struct CustomTagRecord;
class QLineEdit;
class QListWidget;
class QPushButton;

// Removes blanks (and only blanks) at both ends: line breaks inside and at the ends of a tag's
// texts belong to the tag.
QString TrimBlanks(const QString &text);

// Writes the custom-tag table to its file; a failed write shows an "Error" box. Returns success.
bool SaveCustomTags(AppContext &ctx);
// Shows a message and returns true when the table holds as many tags as it can.
bool RefuseWhenCustomTagsFull(AppContext &ctx);

class customised_tags : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "customised_tags";
    customised_tags(AppContext &ctx, QWidget *owner);
    void Load() override;

    // Refills List1 from the table and empties Text1.
    void RefillList();
    // Appends the name of the table's last slot to List1.
    void AppendLastTag();
    void ClearSelection();
    // The selected row, or -1.
    int SelectedRow() const;

    QLineEdit *Text1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

    // How much lower than the window (outer height, twips) the list is; the buttons stand this far
    // below the list's top.
    static constexpr int kListMargin = 1150;
    static constexpr int kButtonsBelowList = 405;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowTagTexts(int row);
    void InsertTag(int row);
    void Add();
    void Delete();
    void Edit();
    void ShowAddDialog();
    const CustomTagRecord *Slot(int row) const;

    AppContext &ctx_;
};
