#include "platform/filechooser.h"

#include "platform/askvolume.h"
#include "platform/datafiles.h"
#include "platform/drivelist.h"
#include "platform/filepattern.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace
{

const QString kRoot = QStringLiteral("/");
const QString kDriveNoAnswer =
    QStringLiteral("The drive %1 does not answer. It may be a network or removable drive that is not available.");
const QString kFolderNoAnswer =
    QStringLiteral("The folder %1 does not answer. It may be on a network or removable drive that is not available.");

// What one reading of a folder finds: whether it can be listed, its subfolders and its files (before
// the pattern), each sorted without regard to case.
struct FolderListing {
    bool readable = false;
    QStringList subfolders;
    QStringList files;
};

// Asks the folder's volume, so it runs off the main thread.
FolderListing ListFolder(const QString &folder, QDir::Filters fileFilters)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return {};
    FolderListing listing{true, {}, {}};
    const QDir dir(folder);
    // The folder filter also passes links to devices and pipes, which are no folders to open.
    for (const QFileInfo &subfolder :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (subfolder.isDir())
            listing.subfolders.append(subfolder.fileName());
    }
    listing.files = dir.entryList(fileFilters, QDir::Name | QDir::IgnoreCase);
    return listing;
}

// A relative path is taken from the current directory; no trailing "/" but the root's.
QString FullPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The folder as a listing shows it, or nothing when its volume does not answer in time.
std::optional<FolderListing> ReadFolder(const QString &folder, bool programsOnly, bool hiddenFiles)
{
    QDir::Filters filters = programsOnly ? QDir::Files | QDir::Executable : QDir::Files;
    if (hiddenFiles)
        filters |= QDir::Hidden;
    // The folder's own path is the key: a folder that did not answer is not asked again while the
    // first question is out, and other folders are asked all the same.
    return AskVolume<FolderListing>(folder, [folder, filters] { return ListFolder(folder, filters); });
}

} // namespace

FileChooser::FileChooser(QWidget *parent, MessageService &messages, const QString &pattern, Lists lists)
    : QObject(parent), messages_(messages), folder_(QDir::cleanPath(QDir::currentPath())), pattern_(pattern)
{
    files_ = new QListWidget(parent);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(files_, &QListWidget::itemSelectionChanged, this, &FileChooser::OnFileSelectionChanged);
    OnEntryOpened(files_, [this](const QModelIndex &file) { emit FileDoubleClicked(file.data().toString()); });

    if (lists == Lists::All) {
        folders_ = new QTreeWidget(parent);
        folders_->setObjectName(QStringLiteral("Dir1"));
        folders_->setHeaderHidden(true);
        folders_->setRootIsDecorated(false);
        // The path stays open from the root down; a double click opens a folder, never folds it.
        folders_->setItemsExpandable(false);
        folders_->setExpandsOnDoubleClick(false);
        folders_->setIndentation(12);
        OnEntryOpened(folders_, [this](const QModelIndex &folder) { OnFolderOpened(folders_->itemFromIndex(folder)); });

        drives_ = new QComboBox(parent);
        drives_->setProperty("dynamicEntries", true); // mount points of any length
        drives_->setObjectName(QStringLiteral("Drive1"));
        connect(drives_, &QComboBox::currentIndexChanged, this, &FileChooser::OnDriveChosen);
    }
    Refresh();
}

QComboBox *FileChooser::AddTypeList(const QList<FileType> &types, const QString &otherPattern,
                                    const QString &objectName)
{
    auto *combo = new QComboBox(files_->parentWidget());
    combo->setObjectName(objectName);
    {
        const QSignalBlocker blocker(combo);
        for (const FileType &type : types)
            combo->addItem(type.text);
    }
    connect(combo, &QComboBox::currentTextChanged, this,
            [this, types, otherPattern](const QString &text) { ApplyType(types, otherPattern, text); });
    return combo;
}

bool FileChooser::SetFolder(const QString &path)
{
    const Outcome outcome = Enter(path);
    if (outcome == Outcome::NoAnswer)
        SayNoAnswer(kFolderNoAnswer, FullPath(path));
    return outcome == Outcome::Entered;
}

void FileChooser::SetPattern(const QString &pattern)
{
    pattern_ = pattern;
    Reread(false, true);
}

void FileChooser::ListProgramsOnly()
{
    programsOnly_ = true;
    Reread(false, true);
}

void FileChooser::ListHiddenFiles()
{
    hiddenFiles_ = true;
    Reread(false, true);
}

void FileChooser::Refresh()
{
    if (drives_)
        ReadDrives();
    Reread(folders_ != nullptr, true);
}

QString FileChooser::SelectedFile() const
{
    const QList<QListWidgetItem *> selected = files_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString FileChooser::SelectedPath() const
{
    const QString name = SelectedFile();
    return name.isEmpty() ? QString() : JoinPath(folder_, name);
}

bool FileChooser::SelectFile(const QString &name)
{
    const QList<QListWidgetItem *> found = files_->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    files_->setCurrentItem(found.first());
    return true;
}

int FileChooser::FileCount() const
{
    return files_->count();
}

QString FileChooser::FileAt(int index) const
{
    const QListWidgetItem *item = files_->item(index);
    return item ? item->text() : QString();
}

int FileChooser::FolderCount() const
{
    int count = 0;
    if (folders_) {
        for (QTreeWidgetItemIterator it(folders_); *it; ++it)
            ++count;
    }
    return count;
}

QString FileChooser::FolderAt(int index) const
{
    if (folders_ && index >= 0) {
        for (QTreeWidgetItemIterator it(folders_); *it; ++it) {
            if (index-- == 0)
                return (*it)->data(0, Qt::UserRole).toString();
        }
    }
    return QString();
}

void FileChooser::ReadDrives()
{
    const QScopedValueRollback guard(updating_, true);
    drives_->clear();
    for (const QString &root : DriveRoots())
        drives_->addItem(root, root);
    ShowDriveOfFolder();
}

void FileChooser::ShowDriveOfFolder()
{
    const QScopedValueRollback guard(updating_, true);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemData(i).toString();
        if (IsWithinFolder(folder_, root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    drives_->setCurrentIndex(best);
}

void FileChooser::OnDriveChosen(int index)
{
    if (updating_ || index < 0)
        return;
    const QString root = drives_->itemData(index).toString();
    const Outcome outcome = Enter(root);
    if (outcome == Outcome::Entered)
        return;
    ShowDriveOfFolder();
    if (outcome == Outcome::NoAnswer)
        SayNoAnswer(kDriveNoAnswer, root);
    emit DriveChangeFailed(root);
}

FileChooser::Outcome FileChooser::Enter(const QString &path)
{
    if (path.isEmpty())
        return Outcome::Unreadable;
    const QString folder = FullPath(path);
    const std::optional<FolderListing> listing = ReadFolder(folder, programsOnly_, hiddenFiles_);
    if (!listing)
        return Outcome::NoAnswer;
    if (!listing->readable)
        return Outcome::Unreadable;
    const bool changed = folder != folder_;
    folder_ = folder;
    if (folders_)
        ShowFolders(listing->subfolders);
    ShowFiles(listing->files);
    if (drives_)
        ShowDriveOfFolder();
    if (changed)
        emit FolderChanged(folder_);
    return Outcome::Entered;
}

void FileChooser::Reread(bool folders, bool files)
{
    const std::optional<FolderListing> listing = ReadFolder(folder_, programsOnly_, hiddenFiles_);
    if (!listing) {
        SayNoAnswer(kFolderNoAnswer, folder_);
        return;
    }
    if (folders)
        ShowFolders(listing->subfolders);
    if (files)
        ShowFiles(listing->files);
}

void FileChooser::SayNoAnswer(const QString &text, const QString &path)
{
    messages_.Error(text.arg(path));
}

void FileChooser::ShowFolders(const QStringList &subfolders)
{
    const QScopedValueRollback guard(updating_, true);
    folders_->clear();
    QStringList chain{folder_};
    while (chain.first() != kRoot && chain.first().contains(QLatin1Char('/')))
        chain.prepend(FolderOf(chain.first()));

    const QIcon open = folders_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem *current = nullptr;
    for (const QString &path : chain) {
        current = current ? new QTreeWidgetItem(current) : new QTreeWidgetItem(folders_);
        current->setText(0, path == kRoot ? path : FileTitleOf(path));
        current->setData(0, Qt::UserRole, path);
        current->setIcon(0, open);
    }
    const QIcon closed = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString &name : subfolders) {
        auto *item = new QTreeWidgetItem(current);
        item->setText(0, name);
        item->setData(0, Qt::UserRole, JoinPath(folder_, name));
        item->setIcon(0, closed);
    }
    folders_->expandAll();
    folders_->setCurrentItem(current);
    folders_->scrollToItem(current);
}

void FileChooser::OnFolderOpened(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->data(0, Qt::UserRole).toString();
    switch (Enter(path)) {
    case Outcome::Entered:
        break;
    case Outcome::Unreadable:
        // A folder that vanished since it was listed is not entered; listing again drops it.
        Reread(true, false);
        break;
    case Outcome::NoAnswer:
        SayNoAnswer(kFolderNoAnswer, path);
        break;
    }
}

void FileChooser::ShowFiles(const QStringList &names)
{
    const QScopedValueRollback guard(updating_, true);
    files_->clear();
    for (const QString &name : names) {
        if (MatchesPattern(name, pattern_))
            files_->addItem(name);
    }
}

void FileChooser::OnFileSelectionChanged()
{
    if (updating_)
        return;
    const QString name = SelectedFile();
    if (!name.isEmpty())
        emit FileClicked(name);
}

void FileChooser::ApplyType(const QList<FileType> &types, const QString &otherPattern, const QString &text)
{
    const auto entry =
        std::find_if(types.cbegin(), types.cend(), [&text](const FileType &t) { return t.text == text; });
    const QString pattern = entry != types.cend() ? entry->pattern : otherPattern;
    if (!pattern.isEmpty())
        SetPattern(pattern);
}
