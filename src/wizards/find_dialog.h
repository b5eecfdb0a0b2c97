#pragma once
// "Find": the modeless window that finds a word in the current document, replaces the selection,
// or replaces every occurrence from the current search position to the end.
//
// search_start (1-based) is where the next search begins: one character after the start of the
// last match found, so overlapping matches are all found. It keeps its value across edits of the
// document and across "Replace This Word". A search that finds nothing, the end of "Replace All"
// and Cancel unload the window, so the next opening starts with empty fields, "Do Not Match Case"
// and the search at 1. Each command reads the editor's text afresh.
#include "platform/formwindow.h"

struct AppContext;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class find_dialog : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "find_dialog";
    find_dialog(AppContext &ctx, QWidget *owner);
    void Load() override;

    int search_start = 1;
    int replacement_count = 0;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;

private:
    void FindNext();
    void ReplaceThisWord();
    void ReplaceAll();
    bool MatchCase() const;

    AppContext &ctx_;
};
