/*
 * Tests FileChooser's drive, folder and file lists, together with the MatchesPattern and JoinPath
 * helpers, against real temporary folders. init builds a fresh tree for every test: six visible
 * files, a dot file, sub1 holding inner.htm, Sub2, and a hidden .git folder. It also creates a
 * parent window and a ScriptedMessageService that queues message-box answers, and cleanup fails
 * the test if any queued answer was left unused. Tests set folders and patterns or drive the Qt
 * widgets with synthetic mouse and key events, then read results back through FilesOf and
 * FoldersOf. Mount tables, unresponsive volumes and slow volumes come from FakeMountTable,
 * DeadVolume and SetVolumePace. A 100,000-file folder is built once and kept until
 * cleanupTestCase.
 */
#include "platform/askvolume.h"
#include "platform/datafiles.h"
#include "platform/filechooser.h"
#include "platform/filepattern.h"
#include "support/deadvolume.h"
#include "support/scripted.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace
{

// Copies the file list in display order, so comparisons check order as well as content.
QStringList FilesOf(const FileChooser &chooser)
{
    QStringList names;
    for (int i = 0; i < chooser.FileCount(); ++i)
        names.append(chooser.FileAt(i));
    return names;
}

// Folder entries are full paths, copied in list order.
QStringList FoldersOf(const FileChooser &chooser)
{
    QStringList paths;
    for (int i = 0; i < chooser.FolderCount(); ++i)
        paths.append(chooser.FolderAt(i));
    return paths;
}

// "/", "/a", "/a/b" for "/a/b".
QStringList PathDownTo(const QString &folder)
{
    // Empty parts are skipped, so "/" gives just "/", and "//x" gives "/" and "/x".
    QStringList paths{QStringLiteral("/")};
    QString path;
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        paths.append(path);
    }
    return paths;
}

// What the window system delivers for a double click: a click, then the double click and its release.
void DoubleClick(QWidget *viewport, QPoint pos)
{
    // doubleClickFollowsClick expects this sequence to emit FileClicked before FileDoubleClicked.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

// This is the record the scripted service is expected to keep for an unanswering volume: %1 filled
// with the path, an OK button, an exclamation icon and the title "Error".
RecordedBox NoAnswerBox(const QString &text, const QString &path)
{
    return {text.arg(path), MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")};
}

// Creates an empty file, or truncates one that already exists. QVERIFY returns only from this
// helper, so after a failure the calling test goes on running.
void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The files of the big folder, in their sorted order.
constexpr int kBigFolderFiles = 100000;
// Zero padding to six digits makes text order match numeric order. For example, 7 gives
// f000007.txt and 99999 gives f099999.txt, so counting up yields the expected sorted list.
QString BigFolderFile(int i)
{
    return QStringLiteral("f%1.txt").arg(i, 6, 10, QLatin1Char('0'));
}

} // namespace

class TstFileChooser : public QObject
{
    Q_OBJECT

private slots:
    // root_ is cleaned so that it compares equal to the normalised folder paths the chooser
    // reports.
    void init()
    {
        tree_ = std::make_unique<QTemporaryDir>();
        root_ = QDir::cleanPath(tree_->path());
        // The dot file and the .git folder let the pattern and folder rows show that hidden
        // entries stay out of the lists.
        for (const char *name : {"a.htm", "B.HTML", "c.htm3", "notes.txt", "setup.ini", "README", ".hidden.htm"})
            Touch(root_ + QLatin1Char('/') + QLatin1String(name));
        QDir dir(root_);
        QVERIFY(dir.mkpath(QStringLiteral("sub1")) && dir.mkpath(QStringLiteral("Sub2")) &&
                dir.mkpath(QStringLiteral(".git")));
        Touch(root_ + QStringLiteral("/sub1/inner.htm"));

        // A parent window for the chooser's widgets. Click tests show it so that item rectangles
        // are real.
        window_ = std::make_unique<QWidget>();
        window_->resize(600, 400);
        messages_ = std::make_unique<ScriptedMessageService>();
    }
    // The widgets go before the temporary tree is deleted. The unused-answer check comes last, and
    // a failure there fails the current test.
    void cleanup()
    {
        window_.reset();
        tree_.reset();
        QVERIFY2(messages_->AllAnswered(), "a queued message-box answer was not used");
    }

    // The rows pin down the matching rules. Matching ignores case. A three-letter extension
    // pattern such as *.htm also takes longer extensions that start with it (html, htm3), but *.js
    // does not take json. The whole name must match. Semicolon lists are split and trimmed of
    // blanks. *.* takes names with no dot, and an empty list takes nothing.
    void patternMatching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("matches");
        // clang-format off
        QTest::newRow("upper-case pattern matches lower-case name") << "a.htm" << "*.HTM" << true;
        QTest::newRow("htm pattern lists html") << "B.HTML" << "*.htm" << true;
        QTest::newRow("htm pattern lists htm3") << "c.htm3" << "*.htm" << true;
        QTest::newRow("html pattern does not list htm") << "a.htm" << "*.html" << false;
        QTest::newRow("txt pattern does not list txt.bak") << "notes.txt.bak" << "*.txt" << false;
        QTest::newRow("two-letter extension is not widened") << "app.json" << "*.js" << false;
        QTest::newRow("second pattern of a list") << "notes.txt" << "*.htm;*.txt" << true;
        QTest::newRow("blanks around patterns") << "notes.txt" << " *.htm ; *.txt " << true;
        QTest::newRow("star dot star lists names without a dot") << "README" << "*.*" << true;
        QTest::newRow("question mark is one character") << "a1.gif" << "a?.gif" << true;
        QTest::newRow("question mark is not two characters") << "ab1.gif" << "a?.gif" << false;
        QTest::newRow("star inside a name") << "index.htm" << "in*x.htm" << true;
        QTest::newRow("whole name must match") << "a.htm.gif" << "*.htm" << false;
        QTest::newRow("empty list matches nothing") << "a.htm" << "" << false;
        // clang-format on
    }
    void patternMatching()
    {
        QFETCH(QString, name);
        QFETCH(QString, patterns);
        QFETCH(bool, matches);
        QCOMPARE(MatchesPattern(name, patterns), matches);
    }

    void joinPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // clang-format off
        QTest::newRow("folder") << "/home/web" << "/home/web/x.htm";
        // Joining onto "/" must not produce "//x.htm".
        QTest::newRow("root has no doubled slash") << "/" << "/x.htm";
        // clang-format on
    }
    void joinPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(JoinPath(folder, QStringLiteral("x.htm")), path);
    }

    // The expected lists are sorted ignoring case: a, B, c, notes, README, setup.
    void fileListFollowsPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("html patterns") << "*.htm;*.html;*.htm3" << QStringList{"a.htm", "B.HTML", "c.htm3"};
        QTest::newRow("upper-case pattern") << "*.HTM" << QStringList{"a.htm", "B.HTML", "c.htm3"};
        QTest::newRow("star dot star lists all but dot files, sorted without case")
            << "*.*" << QStringList{"a.htm", "B.HTML", "c.htm3", "notes.txt", "README", "setup.ini"};
        QTest::newRow("two patterns") << "*.txt;*.ini" << QStringList{"notes.txt", "setup.ini"};
        QTest::newRow("no match") << "*.gif" << QStringList{};
        // clang-format on
    }
    void fileListFollowsPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        // The constructor's "*.exe" is replaced by SetPattern, and Pattern() must return the new
        // string exactly as given.
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.exe"));
        QVERIFY(chooser.SetFolder(root_));
        chooser.SetPattern(pattern);
        QCOMPARE(chooser.Pattern(), pattern);
        QCOMPARE(FilesOf(chooser), files);
    }

    // With no SetFolder call, the chooser lists the process's current directory under its starting
    // pattern. The three widgets carry fixed object names.
    void startsAtCurrentDirectory()
    {
        Touch(QStringLiteral("here.htm"));
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.htm"));
        QCOMPARE(chooser.Folder(), QDir::currentPath());
        QCOMPARE(FilesOf(chooser), QStringList{"here.htm"});
        QCOMPARE(chooser.Files()->objectName(), QStringLiteral("File1"));
        QCOMPARE(chooser.Folders()->objectName(), QStringLiteral("Dir1"));
        QCOMPARE(chooser.Drives()->objectName(), QStringLiteral("Drive1"));
    }

    // The list runs from "/" down to the folder, followed by its visible subfolders sorted
    // ignoring case (sub1 before Sub2). The current item is the folder itself, whose path is
    // stored as UserRole data in column 0.
    void folderListShowsPathThenSubfolders()
    {
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(root_));
        QCOMPARE(FoldersOf(chooser), PathDownTo(root_) + QStringList({root_ + "/sub1", root_ + "/Sub2"}));
        QCOMPARE(chooser.Folders()->currentItem()->data(0, Qt::UserRole).toString(), root_);
    }

    // A link is listed as a folder only when it leads to one: never a link to a device or to nothing.
    void linksAreFoldersOnlyWhenTheyLeadToOne()
    {
        // Three links are made: one to sub1, which is listed and sorted among the real folders,
        // one to a device, and one to a target that does not exist.
        QVERIFY(QFile::link(root_ + QStringLiteral("/sub1"), root_ + QStringLiteral("/linked")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), root_ + QStringLiteral("/device")));
        QVERIFY(QFile::link(root_ + QStringLiteral("/gone"), root_ + QStringLiteral("/dangling")));
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(root_));
        QCOMPARE(FoldersOf(chooser),
                 PathDownTo(root_) + QStringList({root_ + "/linked", root_ + "/sub1", root_ + "/Sub2"}));
    }

    void setFolderNormalisesPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // clang-format off
        QTest::newRow("trailing slash dropped") << "ROOT/sub1/" << "ROOT/sub1";
        QTest::newRow("dot segments resolved") << "ROOT/sub1/../Sub2" << "ROOT/Sub2";
        // "ROOT" is replaced at run time because the temporary path is not known when the rows are
        // built. Cleaning "//" leaves "/".
        QTest::newRow("root keeps its slash") << "//" << "/";
        // clang-format on
    }
    void setFolderNormalisesPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(path.replace(QLatin1String("ROOT"), root_)));
        QCOMPARE(chooser.Folder(), folder.replace(QLatin1String("ROOT"), root_));
    }

    // Opening sub1 must emit FolderChanged once with the new path. It must re-read the files under
    // *.htm, leaving only inner.htm, and reduce the folder list to the path, since sub1 has no
    // subfolders.
    void openingFolderShowsItsFiles()
    {
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.htm"));
        QVERIFY(chooser.SetFolder(root_));
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);
        ShowAndDoubleClickFolder(chooser, root_ + "/sub1");
        QCOMPARE(chooser.Folder(), root_ + "/sub1");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), root_ + "/sub1");
        QCOMPARE(FilesOf(chooser), QStringList{"inner.htm"});
        QCOMPARE(FoldersOf(chooser), PathDownTo(root_ + "/sub1"));

        // Back up through an ancestor in the same list.
        ShowAndDoubleClickFolder(chooser, root_);
        QCOMPARE(chooser.Folder(), root_);
        QCOMPARE(FilesOf(chooser), (QStringList{"a.htm", "B.HTML", "c.htm3"}));
    }

    // The folder cannot be opened in three ways: it was listed but removed from disk before the
    // double click, it never existed, or it is a file. In every case the chooser stays on root_.
    void unreachableFolderKeepsPrevious_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("openedInList");
        // clang-format off
        QTest::newRow("folder removed after it was listed") << "/Sub2" << true;
        QTest::newRow("missing folder") << "/nothere" << false;
        QTest::newRow("a file, not a folder") << "/a.htm" << false;
        // clang-format on
    }
    void unreachableFolderKeepsPrevious()
    {
        QFETCH(QString, target);
        QFETCH(bool, openedInList);
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(root_));
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);
        if (openedInList) {
            QVERIFY(QDir(root_ + target).removeRecursively());
            ShowAndDoubleClickFolder(chooser, root_ + target);
            // The removed folder must no longer appear in the folder list after the failed open.
            QVERIFY(!FoldersOf(chooser).contains(root_ + target));
        } else {
            QVERIFY(!chooser.SetFolder(root_ + target));
        }
        QCOMPARE(chooser.Folder(), root_);
        QCOMPARE(changed.count(), 0);
        // 6 is every visible file under the default pattern: a.htm, B.HTML, c.htm3, notes.txt,
        // setup.ini and README.
        QCOMPARE(chooser.FileCount(), 6);
    }

    // The drive list comes from the mount table alone (the machine's own mounts play no part here).
    void driveListFromMountTable_data()
    {
        // Fields after the second are joined back with blanks, so "ROOT/my disk" stays one mount
        // point.
        QTest::addColumn<QStringList>("table"); // "source type mount-point" per entry
        QTest::addColumn<QStringList>("drives");
        // clang-format off
        QTest::newRow("disk is a drive") << QStringList{"/dev/sdb1 ext4 ROOT/usb"} << QStringList{"/", "ROOT/usb"};
        QTest::newRow("network share is a drive")
            << QStringList{"host:/export nfs4 ROOT/nas"} << QStringList{"/", "ROOT/nas"};
        QTest::newRow("FUSE share is a drive")
            << QStringList{"user@host:/home fuse.sshfs ROOT/ssh"} << QStringList{"/", "ROOT/ssh"};
        QTest::newRow("RAM disk is a drive") << QStringList{"tmpfs tmpfs ROOT/ram"} << QStringList{"/", "ROOT/ram"};
        QTest::newRow("kernel file system is no drive") << QStringList{"proc proc ROOT/p"} << QStringList{"/"};
        QTest::newRow("runtime file system is no drive") << QStringList{"overlay overlay ROOT/o"} << QStringList{"/"};
        QTest::newRow("volume in a system folder is no drive")
            << QStringList{"/dev/sdb2 ext4 /dev"} << QStringList{"/"};
        QTest::newRow("file mounted over a file is no drive")
            << QStringList{"/dev/vda1 ext4 ROOT/hosts"} << QStringList{"/"};
        QTest::newRow("blank in a mount point")
            << QStringList{"/dev/sdb1 vfat ROOT/my disk"} << QStringList{"/", "ROOT/my disk"};
        QTest::newRow("root first, then sorted, each once")
            << QStringList{"/dev/sdc1 ext4 ROOT/b", "/dev/vda1 ext4 /", "/dev/sdb1 ext4 ROOT/a",
                           "/dev/sdc1 ext4 ROOT/b"}
            << QStringList{"/", "ROOT/a", "ROOT/b"};
        QTest::newRow("empty table still lists the root") << QStringList{} << QStringList{"/"};
        // clang-format on
    }
    void driveListFromMountTable()
    {
        QFETCH(QStringList, table);
        QFETCH(QStringList, drives);
        QList<MountEntry> entries;
        for (QString line : table) {
            line.replace(QLatin1String("ROOT"), root_);
            const QStringList fields = line.split(QLatin1Char(' '));
            const QString mountPoint = fields.mid(2).join(QLatin1Char(' '));
            // The hosts row needs a file mount point. Every other mount point is made as a real
            // folder.
            if (mountPoint.endsWith(QLatin1String("/hosts")))
                Touch(mountPoint);
            else
                QVERIFY(QDir().mkpath(mountPoint));
            // MountEntry takes the mount point, then the type, then the source.
            entries.append({mountPoint, fields[1], fields[0]});
        }
        // The fake table stays in scope while the chooser is built, so the drive list is read from
        // these entries. The roots come from the combo items' data.
        const FakeMountTable fake(entries);
        FileChooser chooser(window_.get(), *messages_);
        QStringList roots;
        for (int i = 0; i < chooser.Drives()->count(); ++i)
            roots.append(chooser.Drives()->itemData(i).toString());
        QCOMPARE(roots, drives.replaceInStrings(QLatin1String("ROOT"), root_));
    }

    // An entry is added to the combo by hand. sub1 exists and no-medium does not.
    void choosingDrive_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("readable");
        // clang-format off
        QTest::newRow("readable drive opens its root") << "/sub1" << true;
        QTest::newRow("drive that cannot be read is ignored") << "/no-medium" << false;
        // clang-format on
    }
    void choosingDrive()
    {
        QFETCH(QString, drive);
        QFETCH(bool, readable);
        const QString root = root_ + drive;
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(root_));
        QComboBox *drives = chooser.Drives();
        const int before = drives->currentIndex();
        // A volume mounted at the given folder, as the drive list would show it.
        drives->addItem(root, root);
        QSignalSpy failed(&chooser, &FileChooser::DriveChangeFailed);
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);

        // A readable drive moves the folder and emits FolderChanged once. An unreadable one emits
        // DriveChangeFailed with its root, puts the combo back on its previous index and leaves
        // the folder alone.
        drives->setCurrentIndex(drives->count() - 1);

        QCOMPARE(chooser.Folder(), readable ? root : root_);
        QCOMPARE(changed.count(), readable ? 1 : 0);
        QCOMPARE(drives->currentIndex(), readable ? drives->count() - 1 : before);
        QCOMPARE(failed.count(), readable ? 0 : 1);
        if (!readable)
            QCOMPARE(failed.at(0).at(0).toString(), root);
    }

    // A volume that does not answer: the chooser comes up at once with it among the drives, and
    // choosing it, as a drive or as a folder, says so and leaves every list where it was. Nothing
    // waits on the volume (the watchdog that resumes a stopped server would show it).
    void volumeThatDoesNotAnswer_data() { DeadVolume::AddRows(); }
    void volumeThatDoesNotAnswer()
    {
        QFETCH(bool, fuse);
        DeadVolume volume(fuse ? DeadVolume::Kind::StoppedFuse : DeadVolume::Kind::StandIn);
        // The test is skipped where DeadVolume cannot make such a volume, and the reason it gives
        // is reported.
        if (!volume.Unavailable().isEmpty())
            QSKIP(qPrintable(volume.Unavailable()));
        const QString dead = volume.MountPoint();
        // The volume is stopped before the chooser exists, so the drive list is built while the
        // volume gives no answer. StillStopped then shows that nothing blocked long enough for the
        // watchdog to resume it.
        volume.Stop();

        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.htm"));
        QVERIFY2(volume.StillStopped(), "the drive list waited on the stopped volume until the watchdog resumed it");
        QVERIFY(chooser.SetFolder(root_));
        QComboBox *drives = chooser.Drives();
        const int deadDrive = drives->findData(dead);
        QVERIFY2(deadDrive >= 0, qPrintable(dead));
        const int before = drives->currentIndex();
        QSignalSpy failed(&chooser, &FileChooser::DriveChangeFailed);
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);
        // The second time the first question is still out, and the answer comes at once.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // One Ok is queued for each attempt. Each attempt must add exactly one box and one
            // DriveChangeFailed, and must return the combo to its previous index.
            messages_->Answer(MsgAnswer::Ok);
            drives->setCurrentIndex(deadDrive);
            QCOMPARE(messages_->boxes.size(), attempt);
            QCOMPARE(messages_->boxes.last(), NoAnswerBox(QStringLiteral("The drive %1 does not answer. It may be a "
                                                                         "network or removable drive that is not "
                                                                         "available."),
                                                          dead));
            QCOMPARE(drives->currentIndex(), before);
            QCOMPARE(failed.count(), attempt);
        }
        QCOMPARE(chooser.Folder(), root_);
        // The file list under *.htm is still the three files of root_.
        QCOMPARE(FilesOf(chooser), (QStringList{"a.htm", "B.HTML", "c.htm3"}));
        QCOMPARE(changed.count(), 0);

        // The folder that holds the volume lists it without asking it; opening it is refused.
        const QString holder = FolderOf(dead);
        QVERIFY(chooser.SetFolder(holder));
        const QStringList folders = FoldersOf(chooser);
        messages_->Answer(MsgAnswer::Ok);
        ShowAndDoubleClickFolder(chooser, dead);
        QCOMPARE(messages_->boxes.last(), NoAnswerBox(QStringLiteral("The folder %1 does not answer. It may be on a "
                                                                     "network or removable drive that is not "
                                                                     "available."),
                                                      dead));
        QCOMPARE(chooser.Folder(), holder);
        QCOMPARE(FoldersOf(chooser), folders);
        QVERIFY2(volume.StillStopped(), "the chooser waited on the stopped volume until the watchdog resumed it");
    }

    // A big folder on a healthy volume is no dead drive: the time limit is for the volume's first
    // answer, and the listing then completes; where that takes long, the lists fill as it comes in
    // while the window goes on, and are sorted at its end, with the file chosen meanwhile still
    // chosen. A new pattern meanwhile starts the listing again and fills both lists all the same.
    void bigFolderIsListedWhole_data()
    {
        QTest::addColumn<int>("paceMs"); // the time each part of the listing takes after the first
        // clang-format off
        QTest::newRow("as fast as the disk") << 0;
        QTest::newRow("on a slow volume") << 30;
        // clang-format on
    }
    void bigFolderIsListedWhole()
    {
        QFETCH(int, paceMs);
        const QString big = BigFolder();
        if (paceMs > 0) {
            // The pace hook sleeps on each call keyed by the big folder. qScopeGuard removes the
            // hook when the test leaves scope, including an early return from a failed check.
            SetVolumePace([big, paceMs](const QString &key) {
                if (key == big)
                    std::this_thread::sleep_for(std::chrono::milliseconds(paceMs));
            });
        }
        const auto unpace = qScopeGuard([] { SetVolumePace({}); });
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.txt"));
        int ticksWhileListing = 0;
        QTimer tick;
        // The timer fires only while the event loop runs. A count above zero with pacing shows the
        // window kept running during the listing.
        connect(&tick, &QTimer::timeout, this, [&] { ticksWhileListing += chooser.Listing() ? 1 : 0; });
        tick.start(10);

        QVERIFY(chooser.SetFolder(big));
        QCOMPARE(chooser.Folder(), big);
        QString chosen;
        if (paceMs > 0) {
            // Just after SetFolder, the slow listing is still under way and short of 100,000
            // files. *.TXT restarts it, and because matching ignores case it yields the same
            // files.
            QVERIFY(chooser.Listing());
            QVERIFY(chooser.FileCount() < kBigFolderFiles);
            chooser.SetPattern(QStringLiteral("*.TXT"));
            QVERIFY(chooser.Listing());
            QTRY_VERIFY(chooser.FileCount() > 0);
            chosen = chooser.FileAt(0);
            // A file is chosen mid-listing. It must still be chosen after the final sort.
            QVERIFY(chooser.SelectFile(chosen));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!chooser.Listing(), 60000);

        // The expected list counts up, while BigFolder creates files counting down, so the
        // comparison shows a sort rather than creation order.
        QStringList files;
        for (int i = 0; i < kBigFolderFiles; ++i)
            files.append(BigFolderFile(i));
        QCOMPARE(FilesOf(chooser), files);
        // The subfolders were made as c, a, B and must be listed as a, B, c.
        QCOMPARE(FoldersOf(chooser), PathDownTo(big) + QStringList({big + "/a", big + "/B", big + "/c"}));
        QCOMPARE(chooser.Folders()->currentItem()->data(0, Qt::UserRole).toString(), big);
        // Without pacing, nothing was chosen, so the selection must be empty.
        QCOMPARE(chooser.SelectedFile(), chosen);
        if (paceMs > 0)
            QVERIFY(ticksWhileListing > 0);
        QVERIFY(messages_->boxes.isEmpty());
    }

    void typeListSetsPattern_data()
    {
        QTest::addColumn<QString>("otherPattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("entry sets its pattern") << "*.*"
                                                << "Text Files (*.txt)" << false << "*.txt" << QStringList{"notes.txt"};
        QTest::newRow("entry without a pattern changes nothing")
            << "*.*"
            << "Project Files (*.qvj)" << false << "*.ini" << QStringList{"setup.ini"};
        QTest::newRow("typed text that is no entry sets the other pattern")
            << "*.htm"
            << "Some text" << true << "*.htm" << QStringList{"a.htm", "B.HTML", "c.htm3"};
        QTest::newRow("typed text without an other pattern changes nothing")
            << ""
            << "Some text" << true << "*.ini" << QStringList{"setup.ini"};
        // clang-format on
    }
    void typeListSetsPattern()
    {
        QFETCH(QString, otherPattern);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.ini"));
        QVERIFY(chooser.SetFolder(root_));
        QComboBox *types =
            chooser.AddTypeList({{QStringLiteral("HTML Files (*.htm, *.html)"), QStringLiteral("*.htm;*.html")},
                                 {QStringLiteral("Text Files (*.txt)"), QStringLiteral("*.txt")},
                                 {QStringLiteral("Project Files (*.qvj)"), QString()}},
                                otherPattern);
        // Filling the list makes the first entry current without applying its pattern, so the
        // constructor's *.ini stays in force.
        QCOMPARE(types->objectName(), QStringLiteral("Combo1"));
        QCOMPARE(types->currentText(), QStringLiteral("HTML Files (*.htm, *.html)"));
        QCOMPARE(chooser.Pattern(), QStringLiteral("*.ini")); // filling the list chose nothing

        // Typed text that matches no entry applies otherPattern. When otherPattern is empty, the
        // current pattern is kept.
        if (typed) {
            types->setEditable(true);
            types->lineEdit()->clear();
            QTest::keyClicks(types->lineEdit(), text);
        } else {
            types->setCurrentIndex(types->findText(text));
        }
        QCOMPARE(chooser.Pattern(), pattern);
        QCOMPARE(FilesOf(chooser), files);
    }

    void doubleClickFollowsClick()
    {
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.htm"));
        QVERIFY(chooser.SetFolder(root_));
        QStringList events;
        connect(&chooser, &FileChooser::FileClicked, this, [&events](const QString &n) { events << "click " + n; });
        connect(&chooser, &FileChooser::FileDoubleClicked, this,
                [&events](const QString &n) { events << "double " + n; });
        QListWidget *files = chooser.Files();
        files->setGeometry(0, 0, 250, 200);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        // Row 1 is B.HTML in the sorted *.htm list (a.htm, B.HTML, c.htm3). The list is sized and
        // the window shown so that its rectangle is on screen.
        const QRect rect = files->visualItemRect(files->item(1));
        DoubleClick(files->viewport(), rect.center());

        QCOMPARE(events, (QStringList{"click B.HTML", "double B.HTML"}));
        QCOMPARE(chooser.SelectedFile(), QStringLiteral("B.HTML"));
        QCOMPARE(chooser.SelectedPath(), root_ + "/B.HTML");
    }

    void rereadingClearsSelection_data()
    {
        QTest::addColumn<int>("step");
        // clang-format off
        QTest::newRow("refresh") << 0;
        QTest::newRow("new pattern") << 1;
        QTest::newRow("new folder") << 2;
        // clang-format on
    }
    void rereadingClearsSelection()
    {
        QFETCH(int, step);
        FileChooser chooser(window_.get(), *messages_);
        QVERIFY(chooser.SetFolder(root_));
        QSignalSpy clicked(&chooser, &FileChooser::FileClicked);
        QVERIFY(chooser.SelectFile(QStringLiteral("a.htm")));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(chooser.SelectedPath(), root_ + "/a.htm");
        // zz.htm is created after the first read. Seeing it last in the list shows the folder was
        // read again. sub1 has no such file, so step 2 skips that check.
        Touch(root_ + "/zz.htm");

        if (step == 0)
            chooser.Refresh();
        else if (step == 1)
            chooser.SetPattern(QStringLiteral("*.htm"));
        else
            QVERIFY(chooser.SetFolder(root_ + "/sub1"));

        QCOMPARE(chooser.SelectedFile(), QString());
        QCOMPARE(chooser.SelectedPath(), QString());
        // Clearing the selection emits no further FileClicked.
        QCOMPARE(clicked.count(), 1);
        if (step < 2)
            QCOMPARE(FilesOf(chooser).last(), QStringLiteral("zz.htm"));
    }

    void filesOnlyListsOneFolder()
    {
        Touch(QStringLiteral("menu.js"));
        Touch(QStringLiteral("notes.txt"));
        // FilesOnly creates no drive or folder widgets and lists the current directory. menu.js
        // matches and notes.txt does not.
        FileChooser chooser(window_.get(), *messages_, QStringLiteral("*.js"), FileChooser::Lists::FilesOnly);
        QVERIFY(chooser.Drives() == nullptr);
        QVERIFY(chooser.Folders() == nullptr);
        QCOMPARE(chooser.FolderCount(), 0);
        QCOMPARE(FilesOf(chooser), QStringList{"menu.js"});
    }

    // The big folder is deleted once, after every test has run.
    void cleanupTestCase() { big_.reset(); }

private:
    // A folder of 100,000 files and three subfolders, made once.
    QString BigFolder()
    {
        // Built on the first call only. The empty string returned on a failed create makes
        // SetFolder fail in the caller.
        if (!big_) {
            big_ = std::make_unique<QTemporaryDir>();
            const QDir dir(big_->path());
            for (const char *name : {"c", "a", "B"})
                dir.mkdir(QLatin1String(name));
            // Created counting down, so creation order differs from the expected sorted order.
            for (int i = kBigFolderFiles - 1; i >= 0; --i) {
                const int fd = ::open(QFile::encodeName(dir.filePath(BigFolderFile(i))).constData(),
                                      O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                if (fd < 0)
                    return QString();
                ::close(fd);
            }
        }
        return QDir::cleanPath(big_->path());
    }

    void ShowAndDoubleClickFolder(FileChooser &chooser, const QString &path)
    {
        QTreeWidget *folders = chooser.Folders();
        folders->setGeometry(0, 0, 400, 400);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The row is found by its position in FoldersOf, then reached by stepping itemBelow from
        // the top item. This requires the tree to show entries in FolderAt order.
        const int index = FoldersOf(chooser).indexOf(path);
        QVERIFY2(index >= 0, qPrintable(path));
        QTreeWidgetItem *item = folders->topLevelItem(0);
        for (int i = 0; i < index; ++i)
            item = folders->itemBelow(item);
        // Deep temporary paths may not fit in 400 pixels, so the row is scrolled into view before
        // its centre is clicked.
        folders->scrollToItem(item);
        DoubleClick(folders->viewport(), folders->visualItemRect(item).center());
    }

    // tree_ is recreated for each test. big_ lasts the whole run. root_ is the cleaned path of
    // tree_.
    std::unique_ptr<QTemporaryDir> tree_;
    std::unique_ptr<QTemporaryDir> big_;
    QString root_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<ScriptedMessageService> messages_;
};

QV_REGISTER_TEST(TstFileChooser)
#include "tst_filechooser.moc"
