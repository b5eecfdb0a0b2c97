#pragma once
// Base of the program's file windows: the drive, folder and file lists and a type list tied
// together by a FileChooser, an "OK" and a "Cancel" button. A double click on a file, and Enter on
// the file framed in the file list, do what OK does; Enter in the folder list opens the folder and
// never presses OK; Enter elsewhere presses OK; Esc does what Cancel does. The lists start at the
// current directory when the window loads and keep their folder, pattern and entries while the
// window only hides; each showing re-reads them.
#include "platform/filechooser.h"
#include "platform/formwindow.h"

#include <span>

struct AppContext;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

class FileWindow : public FormWindow
{
    Q_OBJECT
public:
    // Designed places in twips: a caption sized to its text, and a control found by its name.
    struct LabelPlace {
        int number; // 1 for Label1
        const char *caption;
        int left, top;
    };
    struct ControlPlace {
        const char *name;
        int left, top, width, height;
    };

    // types empty: the window has no type list.
    FileWindow(AppContext &ctx, const FormShape &shape, QWidget *owner, const QString &pattern,
               const QList<FileType> &types, const QString &otherPattern);

    void Load() override { CenterOnScreen(); }
    void Activate() override;

    FileChooser &Chooser() { return *chooser_; }

    QComboBox *Drive1 = nullptr;
    QTreeWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    // The captions of the window; those it does not have stay null.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;

protected:
    virtual void Ok() = 0;
    virtual void Cancel() = 0;
    virtual void FileClicked(const QString &) {}

    void AddLabels(std::span<const LabelPlace> labels);
    void PlaceControls(std::span<const ControlPlace> controls);
    // The full path of a name in the folder list's folder.
    QString PathInFolder(const QString &name) const;
    // The message of OK pressed with nothing chosen; the window stays open.
    void AskForFile(const QString &text);
    // A name typed for a file in the folder list's folder must not lead elsewhere: one holding "/"
    // or NUL, or "." or "..", is refused with a message (true), and the window stays open.
    bool RefusedFileName(const QString &name);

    AppContext &ctx_;

private:
    FileChooser *chooser_ = nullptr;
};

// The busy pointer over a window while a file is read or written.
class BusyPointer
{
public:
    explicit BusyPointer(QWidget *window);
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    QWidget *window_;
};
