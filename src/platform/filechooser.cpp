#include "platform/filechooser.h"

#include "platform/askvolume.h"
#include "platform/datafiles.h"
#include "platform/drivelist.h"
#include "platform/filepattern.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

// The entries of one folder as they are read, shared by the chooser and the thread that reads
// them: the thread hands over what it reads in parts, the chooser takes them as they come, and the
// whole listing, sorted without regard to case, once it is complete. The chooser abandons a listing
// it no longer shows; the thread then stops at its next part.
struct FolderListing {
    std::mutex mutex;
    std::condition_variable completed;
    bool readable = false;
    bool complete = false;
    QStringList newSubfolders; // read since the chooser last took them
    QStringList newFiles;
    QStringList subfolders; // the whole listing, once complete
    QStringList files;
    std::atomic<bool> abandoned{false};
};

namespace
{

const QString kRoot = QStringLiteral("/");
// Entries read between two hand-overs of a listing that is still coming in, and how often the
// chooser takes them.
constexpr qsizetype kPartSize = 2000;
constexpr std::chrono::milliseconds kTakeInterval{100};

// What the chooser takes of a listing: the new entries, or all of them once it is complete.
struct ListingPart {
    bool complete = false;
    QStringList subfolders;
    QStringList files;
};

ListingPart Take(FolderListing &listing)
{
    const std::lock_guard lock(listing.mutex);
    if (listing.complete)
        return {true, listing.subfolders, listing.files};
    return {false, std::exchange(listing.newSubfolders, {}), std::exchange(listing.newFiles, {})};
}

void SortWithoutCase(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

// Reads one kind of entry, handing it over in parts; false when the chooser no longer wants it.
bool ReadEntries(FolderListing &listing, QDirIterator &entries, QStringList FolderListing::*into, QStringList &all,
                 const VolumeProgress &progress)
{
    const bool subfolders = into == &FolderListing::newSubfolders;
    QStringList part;
    const auto handOver = [&] {
        {
            const std::lock_guard lock(listing.mutex);
            listing.*into += part;
        }
        all += part;
        part.clear();
        progress();
        return !listing.abandoned;
    };
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // The folder filter also passes links to devices and pipes, which are no folders to open.
        if (!subfolders || entry.isDir())
            part.append(entry.fileName());
        if (part.size() >= kPartSize && !handOver())
            return false;
    }
    return handOver();
}

void Complete(FolderListing &listing, QStringList subfolders, QStringList files)
{
    const std::lock_guard lock(listing.mutex);
    listing.subfolders = std::move(subfolders);
    listing.files = std::move(files);
    listing.complete = true;
    listing.completed.notify_all();
}

// Asks the folder's volume, so it runs off the main thread. The volume has answered once the
// folder has been opened and read (a stopped FUSE server answers no opening, whatever the kernel
// still remembers of the folder itself).
void ReadFolder(FolderListing &listing, const QString &folder, QDir::Filters fileFilters,
                const VolumeProgress &progress)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        Complete(listing, {}, {});
        return;
    }
    QDirIterator subfolderEntries(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    subfolderEntries.hasNext();
    {
        const std::lock_guard lock(listing.mutex);
        listing.readable = true;
    }
    progress();
    QStringList subfolders;
    QStringList files;
    if (!ReadEntries(listing, subfolderEntries, &FolderListing::newSubfolders, subfolders, progress))
        return;
    QDirIterator fileEntries(folder, fileFilters);
    if (!ReadEntries(listing, fileEntries, &FolderListing::newFiles, files, progress))
        return;
    SortWithoutCase(subfolders);
    SortWithoutCase(files);
    Complete(listing, std::move(subfolders), std::move(files));
}

// Starts reading the folder: nothing when its volume does not answer in time; else its listing,
// complete when it completed within that time (as any ordinary folder does), or still coming in.
std::shared_ptr<FolderListing> StartListing(const QString &folder, bool programsOnly, bool hiddenFiles)
{
    QDir::Filters filters = programsOnly ? QDir::Files | QDir::Executable : QDir::Files;
    if (hiddenFiles)
        filters |= QDir::Hidden;
    const auto deadline = std::chrono::steady_clock::now() + kVolumeAnswerLimit;
    auto listing = std::make_shared<FolderListing>();
    // The folder's own path is the key: a folder that did not answer is not asked again while the
    // first question is out, and other folders are asked all the same.
    const bool answered = StartVolumeQuestion(folder, [listing, folder, filters](const VolumeProgress &progress) {
        ReadFolder(*listing, folder, filters, progress);
    });
    if (!answered) {
        listing->abandoned = true;
        return nullptr;
    }
    std::unique_lock lock(listing->mutex);
    listing->completed.wait_until(lock, deadline, [&listing] { return listing->complete; });
    return listing;
}

bool Readable(FolderListing &listing)
{
    const std::lock_guard lock(listing.mutex);
    return listing.readable;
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
    takeTimer_ = new QTimer(this);
    takeTimer_->setInterval(kTakeInterval);
    connect(takeTimer_, &QTimer::timeout, this, &FileChooser::TakeListing);
    Refresh();
}

FileChooser::~FileChooser()
{
    if (listing_)
        listing_->abandoned = true;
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
        messages_.Error(FolderDoesNotAnswer(FullPath(path)));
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
        messages_.Error(DriveDoesNotAnswer(root));
    emit DriveChangeFailed(root);
}

FileChooser::Outcome FileChooser::Enter(const QString &path)
{
    if (path.isEmpty())
        return Outcome::Unreadable;
    const QString folder = FullPath(path);
    const std::shared_ptr<FolderListing> listing = StartListing(folder, programsOnly_, hiddenFiles_);
    if (!listing)
        return Outcome::NoAnswer;
    if (!Readable(*listing))
        return Outcome::Unreadable;
    const bool changed = folder != folder_;
    folder_ = folder;
    ShowListing(listing, folders_ != nullptr, true);
    if (drives_)
        ShowDriveOfFolder();
    if (changed)
        emit FolderChanged(folder_);
    return Outcome::Entered;
}

void FileChooser::Reread(bool folders, bool files)
{
    const std::shared_ptr<FolderListing> listing = StartListing(folder_, programsOnly_, hiddenFiles_);
    if (!listing) {
        messages_.Error(FolderDoesNotAnswer(folder_));
        return;
    }
    ShowListing(listing, folders, files);
}

void FileChooser::ShowListing(const std::shared_ptr<FolderListing> &listing, bool folders, bool files)
{
    // A listing still coming in is left for this one, which fills its lists too.
    if (listing_) {
        listing_->abandoned = true;
        folders = folders || listingFolders_;
        files = files || listingFiles_;
        listing_.reset();
    }
    const ListingPart part = Take(*listing);
    if (folders)
        ShowFolders(part.subfolders);
    if (files)
        ShowFiles(part.files);
    if (!part.complete) {
        listing_ = listing;
        listingFolders_ = folders;
        listingFiles_ = files;
    }
    ShowListingBusy(!part.complete);
}

void FileChooser::TakeListing()
{
    if (!listing_)
        return;
    const ListingPart part = Take(*listing_);
    if (!part.complete) {
        if (listingFolders_)
            AddSubfolders(FolderItem(), part.subfolders);
        if (listingFiles_)
            AddFiles(part.files);
        return;
    }
    // Sorted now, with what the user framed or chose meanwhile still so.
    const QTreeWidgetItem *current = folders_ ? folders_->currentItem() : nullptr;
    const QString framed = current ? current->data(0, Qt::UserRole).toString() : QString();
    const QString selected = SelectedFile();
    if (listingFolders_) {
        ShowFolders(part.subfolders);
        Reframe(framed);
    }
    if (listingFiles_) {
        ShowFiles(part.files);
        Reselect(selected);
    }
    listing_.reset();
    ShowListingBusy(false);
}

void FileChooser::ShowListingBusy(bool busy)
{
    for (QAbstractItemView *view : std::initializer_list<QAbstractItemView *>{folders_, files_}) {
        if (!view)
            continue;
        if (busy)
            view->viewport()->setCursor(Qt::BusyCursor);
        else
            view->viewport()->unsetCursor();
    }
    if (busy)
        takeTimer_->start();
    else
        takeTimer_->stop();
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
    AddSubfolders(current, subfolders);
    folders_->expandAll();
    folders_->setCurrentItem(current);
    folders_->scrollToItem(current);
}

void FileChooser::AddSubfolders(QTreeWidgetItem *folder, const QStringList &names)
{
    if (!folder)
        return;
    const QIcon closed = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    QList<QTreeWidgetItem *> items;
    items.reserve(names.size());
    for (const QString &name : names) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, name);
        item->setData(0, Qt::UserRole, JoinPath(folder_, name));
        item->setIcon(0, closed);
        items.append(item);
    }
    folder->addChildren(items);
}

QTreeWidgetItem *FileChooser::FolderItem() const
{
    // The path from the root down holds one entry under another, the folder's last.
    QTreeWidgetItem *item = folders_->topLevelItem(0);
    while (item && item->data(0, Qt::UserRole).toString() != folder_)
        item = item->child(0);
    return item;
}

void FileChooser::Reframe(const QString &path)
{
    if (path.isEmpty())
        return;
    const QScopedValueRollback guard(updating_, true);
    for (QTreeWidgetItemIterator it(folders_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == path) {
            folders_->setCurrentItem(*it);
            folders_->scrollToItem(*it);
            return;
        }
    }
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
        messages_.Error(FolderDoesNotAnswer(path));
        break;
    }
}

void FileChooser::ShowFiles(const QStringList &names)
{
    const QScopedValueRollback guard(updating_, true);
    files_->clear();
    AddFiles(names);
}

void FileChooser::AddFiles(const QStringList &names)
{
    const QScopedValueRollback guard(updating_, true);
    QStringList matching;
    for (const QString &name : names) {
        if (MatchesPattern(name, pattern_))
            matching.append(name);
    }
    files_->addItems(matching);
}

void FileChooser::Reselect(const QString &name)
{
    if (name.isEmpty())
        return;
    const QScopedValueRollback guard(updating_, true);
    const QList<QListWidgetItem *> found = files_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) {
        files_->setCurrentItem(found.first());
        files_->scrollToItem(found.first());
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
