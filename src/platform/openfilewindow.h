#pragma once
// "Open": the program's own file-open window, shown where the system's file-open dialog is asked
// for (the homepage wizard's text import). It is made of the program's file chooser (drive, folder
// and file lists, one type list), so that it never waits on a volume that does not answer, and
// "OK" and "Cancel". OK, a double click on a file and Enter on the framed file choose the selected
// file; OK with none asks for one and the window stays open. Cancel, Esc and the close box choose
// nothing.
#include "platform/formwindow.h"

class FileChooser;
class MessageService;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The patterns of a filter in Qt's form as a pattern list: "Text Files (*.txt)" gives "*.txt",
// "Pages (*.htm *.html)" gives "*.htm;*.html"; a filter without parentheses is its own pattern.
QString PatternOfFilter(const QString &filter);

class OpenFileWindow final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "OpenFileWindow";
    // filter in Qt's form: the type list's one entry.
    OpenFileWindow(MessageService &messages, const QString &filter, QWidget *owner);

    FileChooser &Chooser() { return *chooser_; }
    // The chosen file's full path; "" unless OK chose one.
    QString Chosen() const { return chosen_; }

    QListWidget *File1 = nullptr;
    QTreeWidget *Dir1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Drive1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void Ok();
    void Cancel();

    MessageService &messages_;
    FileChooser *chooser_ = nullptr;
    QString chosen_;
};
