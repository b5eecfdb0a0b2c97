#include "platform/filechooser.h"

#include "platform/datafiles.h"
#include "platform/filepattern.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace
{

const QString kRoot = QStringLiteral("/");

// True when path is the folder itself or lies below it.
bool IsWithin(const QString &path, const QString &folder)
{
    return folder == kRoot || path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Kernel and runtime file systems that hold no user files.
bool IsPseudoVolume(const QStorageInfo &volume)
{
    static const QList<QByteArray> pseudoTypes = {"proc",        "sysfs",      "devtmpfs", "devpts",  "cgroup",
                                                  "cgroup2",     "securityfs", "pstore",   "debugfs", "tracefs",
                                                  "mqueue",      "hugetlbfs",  "configfs", "fusectl", "bpf",
                                                  "binfmt_misc", "autofs",     "efivarfs", "nsfs",    "rpc_pipefs"};
    const QString root = volume.rootPath();
    static const QStringList systemFolders = {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                              QStringLiteral("/run")};
    const auto under = [&root](const QString &folder) { return IsWithin(root, folder); };
    return std::any_of(systemFolders.cbegin(), systemFolders.cend(), under) ||
           pseudoTypes.contains(volume.fileSystemType());
}

// The roots of the mounted volumes, "/" first and the others in order.
QStringList DriveRoots()
{
    QStringList roots{kRoot};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Single files mounted into a container (such as /etc/hosts) are no drives.
        if (!volume.isValid() || !volume.isReady() || IsPseudoVolume(volume) || roots.contains(root) ||
            !QFileInfo(root).isDir())
            continue;
        roots.append(root);
    }
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

bool CanList(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

FileChooser::FileChooser(QWidget *parent, const QString &pattern, Lists lists)
    : QObject(parent), folder_(QDir::cleanPath(QDir::currentPath())), pattern_(pattern)
{
    files_ = new QListWidget(parent);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(files_, &QListWidget::itemSelectionChanged, this, &FileChooser::OnFileSelectionChanged);
    connect(files_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit FileDoubleClicked(item->text()); });

    if (lists == Lists::All) {
        folders_ = new QTreeWidget(parent);
        folders_->setObjectName(QStringLiteral("Dir1"));
        folders_->setHeaderHidden(true);
        folders_->setRootIsDecorated(false);
        // The path stays open from the root down; a double click opens a folder, never folds it.
        folders_->setItemsExpandable(false);
        folders_->setExpandsOnDoubleClick(false);
        folders_->setIndentation(12);
        connect(folders_, &QTreeWidget::itemActivated, this, &FileChooser::OnFolderOpened);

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
    if (path.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!CanList(folder))
        return false;
    const bool changed = folder != folder_;
    folder_ = folder;
    if (folders_)
        ReadFolders();
    ReadFiles();
    if (drives_)
        ShowDriveOfFolder();
    if (changed)
        emit FolderChanged(folder_);
    return true;
}

void FileChooser::SetPattern(const QString &pattern)
{
    pattern_ = pattern;
    ReadFiles();
}

void FileChooser::ListProgramsOnly()
{
    programsOnly_ = true;
    ReadFiles();
}

void FileChooser::ListHiddenFiles()
{
    hiddenFiles_ = true;
    ReadFiles();
}

void FileChooser::Refresh()
{
    if (drives_)
        ReadDrives();
    if (folders_)
        ReadFolders();
    ReadFiles();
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
        if (IsWithin(folder_, root) && root.size() > bestLength) {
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
    if (!SetFolder(root)) {
        ShowDriveOfFolder();
        emit DriveChangeFailed(root);
    }
}

void FileChooser::ReadFolders()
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
    // The folder filter also passes links to devices and pipes, which are no folders to open.
    const QFileInfoList subfolders =
        QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subfolder : subfolders) {
        if (!subfolder.isDir())
            continue;
        const QString name = subfolder.fileName();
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
    // A folder that vanished since it was listed is not entered; listing again drops it.
    if (item && !SetFolder(item->data(0, Qt::UserRole).toString()))
        ReadFolders();
}

void FileChooser::ReadFiles()
{
    const QScopedValueRollback guard(updating_, true);
    files_->clear();
    QDir::Filters filters = programsOnly_ ? QDir::Files | QDir::Executable : QDir::Files;
    if (hiddenFiles_)
        filters |= QDir::Hidden;
    const QStringList names = QDir(folder_).entryList(filters, QDir::Name | QDir::IgnoreCase);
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
