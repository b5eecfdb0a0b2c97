#pragma once
// The program's own file chooser: a drive list, a folder list and a file list, plus any number of
// file-type lists, tied together. The controls are children of the owner's window, which places
// each of them itself; the chooser only wires them:
// - choosing a drive opens its root in the folder list; a drive that cannot be read is ignored
//   (the drive list goes back to the drive of the current folder) and reported by
//   DriveChangeFailed; the drive list comes from the mount table and asks no drive (drivelist.h);
// - the folder list shows the current folder's ancestors from "/" down, then its subfolders;
//   opening one (double click or Enter) makes it the current folder, and the file list shows that
//   folder's files that match the pattern (see filepattern.h);
// - choosing an entry of a type list sets the pattern the entry stands for.
// A folder that has vanished or cannot be read is never entered: the chooser keeps its folder.
// Folders are read off the main thread and waited for at most a moment (askvolume.h): a drive or
// folder that does not answer in that time (a network or FUSE volume that stopped) leaves every list
// as it was, and the chooser says so in a message box. A folder that answers is shown at once when
// its listing is complete within that moment, as any ordinary folder's is; a longer listing (a
// folder of 100,000 files, a slow share) is shown as it comes in, in the order read and under a
// busy pointer, while the window goes on answering, and sorted once it is complete (what the user
// framed or chose meanwhile stays so).
// The folder has no trailing "/" except the root "/". Dot files and dot folders count as hidden
// and are not listed (unless an owner asks for dot files). Only real folders, and links to them,
// are listed as folders. Names are sorted without regard to case. Every re-reading of the file list
// (new folder, new pattern, Refresh) leaves no file selected.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class MessageService;
class QComboBox;
class QTimer;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct FolderListing;

// An entry of a type list and the pattern it stands for; an empty pattern changes nothing.
struct FileType {
    QString text;
    QString pattern;
};

class FileChooser : public QObject
{
    Q_OBJECT
public:
    // FilesOnly makes a bare file list (no drive or folder list), for windows that list the
    // files of one folder without letting the user move.
    enum class Lists { All, FilesOnly };

    // The lists start at the current directory. Controls are named "Drive1", "Dir1" and "File1";
    // the owner may rename them. The messages say when a drive or folder does not answer.
    FileChooser(QWidget *parent, MessageService &messages, const QString &pattern = QStringLiteral("*.*"),
                Lists lists = Lists::All);
    ~FileChooser() override;

    QComboBox *Drives() const { return drives_; }     // nullptr with FilesOnly
    QTreeWidget *Folders() const { return folders_; } // nullptr with FilesOnly
    QListWidget *Files() const { return files_; }

    // Adds a type list with the given entries, showing the first. Choosing or typing a text that is
    // no entry sets otherPattern, or changes nothing when otherPattern is empty.
    QComboBox *AddTypeList(const QList<FileType> &types, const QString &otherPattern = QString(),
                           const QString &objectName = QStringLiteral("Combo1"));

    QString Folder() const { return folder_; }
    // Makes the folder current (a relative path is taken from the current directory). False, with
    // nothing changed, when it does not exist, cannot be read or does not answer (which is said).
    bool SetFolder(const QString &path);
    QString Pattern() const { return pattern_; }
    void SetPattern(const QString &pattern);
    // Lists executable files only (programs here carry no ".exe" to match a pattern on), from now
    // on at every re-reading.
    void ListProgramsOnly();
    // Lists files whose names start with "." too, from now on at every re-reading.
    void ListHiddenFiles();
    // Reads the drives, folders and files again.
    void Refresh();
    // True while the folder's listing is still coming in.
    bool Listing() const { return listing_ != nullptr; }

    // The selected file's name, or "" when none is selected.
    QString SelectedFile() const;
    // The selected file's full path, or "" when none is selected.
    QString SelectedPath() const;
    // Selects the listed file of that name as a click would; false when it is not listed.
    bool SelectFile(const QString &name);

    int FileCount() const;
    QString FileAt(int index) const;
    // The folder list's entries as full paths, top to bottom.
    int FolderCount() const;
    QString FolderAt(int index) const;

signals:
    void FolderChanged(const QString &folder);
    // A file became selected, by mouse or keyboard.
    void FileClicked(const QString &name);
    // A double click on a file, or Enter on it: owners do what their OK button does.
    void FileDoubleClicked(const QString &name);
    void DriveChangeFailed(const QString &drive);

private:
    enum class Outcome { Entered, Unreadable, NoAnswer };

    void ReadDrives();
    void ShowDriveOfFolder();
    void OnDriveChosen(int index);
    // Makes the folder current when it answers and can be read; nothing is said.
    Outcome Enter(const QString &path);
    // Reads the current folder again into the folder list, the file list or both.
    void Reread(bool folders, bool files);
    // Shows the listing in those lists, and what is still to come of it as it comes.
    void ShowListing(const std::shared_ptr<FolderListing> &listing, bool folders, bool files);
    void TakeListing();
    void ShowListingBusy(bool busy);
    void ShowFolders(const QStringList &subfolders);
    void AddSubfolders(QTreeWidgetItem *folder, const QStringList &names);
    // The current folder's entry in the folder list.
    QTreeWidgetItem *FolderItem() const;
    void Reframe(const QString &path);
    void OnFolderOpened(QTreeWidgetItem *item);
    void ShowFiles(const QStringList &names);
    void AddFiles(const QStringList &names);
    void Reselect(const QString &name);
    void OnFileSelectionChanged();
    void ApplyType(const QList<FileType> &types, const QString &otherPattern, const QString &text);

    MessageService &messages_;
    QComboBox *drives_ = nullptr;
    QTreeWidget *folders_ = nullptr;
    QListWidget *files_ = nullptr;
    QString folder_;
    QString pattern_;
    bool programsOnly_ = false;
    bool hiddenFiles_ = false;
    // Set while the chooser itself changes the lists, so their change signals are not the user's.
    bool updating_ = false;
    // The current folder's listing while it is still coming in, the lists it fills, and the timer
    // that takes what has come.
    std::shared_ptr<FolderListing> listing_;
    bool listingFolders_ = false;
    bool listingFiles_ = false;
    QTimer *takeTimer_ = nullptr;
};
