#include "platform/filechooser.h"
#include "platform/filepattern.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace
{

QStringList FilesOf(const FileChooser &chooser)
{
    QStringList names;
    for (int i = 0; i < chooser.FileCount(); ++i)
        names.append(chooser.FileAt(i));
    return names;
}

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
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class FileChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tree_ = std::make_unique<QTemporaryDir>();
        root_ = QDir::cleanPath(tree_->path());
        for (const char *name : {"a.htm", "B.HTML", "c.htm3", "notes.txt", "setup.ini", "README", ".hidden.htm"})
            Touch(root_ + QLatin1Char('/') + QLatin1String(name));
        QDir dir(root_);
        QVERIFY(dir.mkpath(QStringLiteral("sub1")) && dir.mkpath(QStringLiteral("Sub2")) &&
                dir.mkpath(QStringLiteral(".git")));
        Touch(root_ + QStringLiteral("/sub1/inner.htm"));

        window_ = std::make_unique<QWidget>();
        window_->resize(600, 400);
    }
    void cleanup()
    {
        window_.reset();
        tree_.reset();
    }

    void patternMatching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("upper-case pattern matches lower-case name") << "a.htm"
                                                                    << "*.HTM" << true;
        QTest::newRow("htm pattern lists html") << "B.HTML"
                                                << "*.htm" << true;
        QTest::newRow("htm pattern lists htm3") << "c.htm3"
                                                << "*.htm" << true;
        QTest::newRow("html pattern does not list htm") << "a.htm"
                                                        << "*.html" << false;
        QTest::newRow("txt pattern does not list txt.bak") << "notes.txt.bak"
                                                           << "*.txt" << false;
        QTest::newRow("two-letter extension is not widened") << "app.json"
                                                             << "*.js" << false;
        QTest::newRow("second pattern of a list") << "notes.txt"
                                                  << "*.htm;*.txt" << true;
        QTest::newRow("blanks around patterns") << "notes.txt"
                                                << " *.htm ; *.txt " << true;
        QTest::newRow("star dot star lists names without a dot") << "README"
                                                                 << "*.*" << true;
        QTest::newRow("question mark is one character") << "a1.gif"
                                                        << "a?.gif" << true;
        QTest::newRow("question mark is not two characters") << "ab1.gif"
                                                             << "a?.gif" << false;
        QTest::newRow("star inside a name") << "index.htm"
                                            << "in*x.htm" << true;
        QTest::newRow("whole name must match") << "a.htm.gif"
                                               << "*.htm" << false;
        QTest::newRow("empty list matches nothing") << "a.htm"
                                                    << "" << false;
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
        QTest::newRow("folder") << "/home/web"
                                << "/home/web/x.htm";
        QTest::newRow("root has no doubled slash") << "/"
                                                   << "/x.htm";
    }
    void joinPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(JoinPath(folder, QStringLiteral("x.htm")), path);
    }

    void fileListFollowsPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("html patterns") << "*.htm;*.html;*.htm3" << QStringList{"a.htm", "B.HTML", "c.htm3"};
        QTest::newRow("upper-case pattern") << "*.HTM" << QStringList{"a.htm", "B.HTML", "c.htm3"};
        QTest::newRow("star dot star lists all but dot files, sorted without case")
            << "*.*" << QStringList{"a.htm", "B.HTML", "c.htm3", "notes.txt", "README", "setup.ini"};
        QTest::newRow("two patterns") << "*.txt;*.ini" << QStringList{"notes.txt", "setup.ini"};
        QTest::newRow("no match") << "*.gif" << QStringList{};
    }
    void fileListFollowsPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        FileChooser chooser(window_.get(), QStringLiteral("*.exe"));
        QVERIFY(chooser.SetFolder(root_));
        chooser.SetPattern(pattern);
        QCOMPARE(chooser.Pattern(), pattern);
        QCOMPARE(FilesOf(chooser), files);
    }

    void startsAtCurrentDirectory()
    {
        Touch(QStringLiteral("here.htm"));
        FileChooser chooser(window_.get(), QStringLiteral("*.htm"));
        QCOMPARE(chooser.Folder(), QDir::currentPath());
        QCOMPARE(FilesOf(chooser), QStringList{"here.htm"});
        QCOMPARE(chooser.Files()->objectName(), QStringLiteral("File1"));
        QCOMPARE(chooser.Folders()->objectName(), QStringLiteral("Dir1"));
        QCOMPARE(chooser.Drives()->objectName(), QStringLiteral("Drive1"));
    }

    void folderListShowsPathThenSubfolders()
    {
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(root_));
        QCOMPARE(FoldersOf(chooser), PathDownTo(root_) + QStringList({root_ + "/sub1", root_ + "/Sub2"}));
        QCOMPARE(chooser.Folders()->currentItem()->data(0, Qt::UserRole).toString(), root_);
    }

    // A link is listed as a folder only when it leads to one: never a link to a device or to nothing.
    void linksAreFoldersOnlyWhenTheyLeadToOne()
    {
        QVERIFY(QFile::link(root_ + QStringLiteral("/sub1"), root_ + QStringLiteral("/linked")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), root_ + QStringLiteral("/device")));
        QVERIFY(QFile::link(root_ + QStringLiteral("/gone"), root_ + QStringLiteral("/dangling")));
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(root_));
        QCOMPARE(FoldersOf(chooser),
                 PathDownTo(root_) + QStringList({root_ + "/linked", root_ + "/sub1", root_ + "/Sub2"}));
    }

    void setFolderNormalisesPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("trailing slash dropped") << "ROOT/sub1/"
                                                << "ROOT/sub1";
        QTest::newRow("dot segments resolved") << "ROOT/sub1/../Sub2"
                                               << "ROOT/Sub2";
        QTest::newRow("root keeps its slash") << "//"
                                              << "/";
    }
    void setFolderNormalisesPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(path.replace(QLatin1String("ROOT"), root_)));
        QCOMPARE(chooser.Folder(), folder.replace(QLatin1String("ROOT"), root_));
    }

    void openingFolderShowsItsFiles()
    {
        FileChooser chooser(window_.get(), QStringLiteral("*.htm"));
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

    void unreachableFolderKeepsPrevious_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("openedInList");
        QTest::newRow("folder removed after it was listed") << "/Sub2" << true;
        QTest::newRow("missing folder") << "/nothere" << false;
        QTest::newRow("a file, not a folder") << "/a.htm" << false;
    }
    void unreachableFolderKeepsPrevious()
    {
        QFETCH(QString, target);
        QFETCH(bool, openedInList);
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(root_));
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);
        if (openedInList) {
            QVERIFY(QDir(root_ + target).removeRecursively());
            ShowAndDoubleClickFolder(chooser, root_ + target);
            QVERIFY(!FoldersOf(chooser).contains(root_ + target));
        } else {
            QVERIFY(!chooser.SetFolder(root_ + target));
        }
        QCOMPARE(chooser.Folder(), root_);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(chooser.FileCount(), 6);
    }

    void driveListStartsWithRoot()
    {
        FileChooser chooser(window_.get());
        const QComboBox *drives = chooser.Drives();
        QVERIFY(drives->count() >= 1);
        QCOMPARE(drives->itemData(0).toString(), QStringLiteral("/"));
        QStringList roots;
        for (int i = 0; i < drives->count(); ++i)
            roots.append(drives->itemData(i).toString());
        QCOMPARE(roots.removeDuplicates(), 0);
        for (const QString &root : roots) {
            for (const char *system : {"/proc", "/sys", "/dev", "/run"})
                QVERIFY2(root != QLatin1String(system) && !root.startsWith(QLatin1String(system) + QLatin1Char('/')),
                         qPrintable(root));
        }
    }

    void choosingDrive_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("readable");
        QTest::newRow("readable drive opens its root") << "/sub1" << true;
        QTest::newRow("drive that cannot be read is ignored") << "/no-medium" << false;
    }
    void choosingDrive()
    {
        QFETCH(QString, drive);
        QFETCH(bool, readable);
        const QString root = root_ + drive;
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(root_));
        QComboBox *drives = chooser.Drives();
        const int before = drives->currentIndex();
        // A volume mounted at the given folder, as the drive list would show it.
        drives->addItem(root, root);
        QSignalSpy failed(&chooser, &FileChooser::DriveChangeFailed);
        QSignalSpy changed(&chooser, &FileChooser::FolderChanged);

        drives->setCurrentIndex(drives->count() - 1);

        QCOMPARE(chooser.Folder(), readable ? root : root_);
        QCOMPARE(changed.count(), readable ? 1 : 0);
        QCOMPARE(drives->currentIndex(), readable ? drives->count() - 1 : before);
        QCOMPARE(failed.count(), readable ? 0 : 1);
        if (!readable)
            QCOMPARE(failed.at(0).at(0).toString(), root);
    }

    void typeListSetsPattern_data()
    {
        QTest::addColumn<QString>("otherPattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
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
    }
    void typeListSetsPattern()
    {
        QFETCH(QString, otherPattern);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        FileChooser chooser(window_.get(), QStringLiteral("*.ini"));
        QVERIFY(chooser.SetFolder(root_));
        QComboBox *types =
            chooser.AddTypeList({{QStringLiteral("HTML Files (*.htm, *.html)"), QStringLiteral("*.htm;*.html")},
                                 {QStringLiteral("Text Files (*.txt)"), QStringLiteral("*.txt")},
                                 {QStringLiteral("Project Files (*.qvj)"), QString()}},
                                otherPattern);
        QCOMPARE(types->objectName(), QStringLiteral("Combo1"));
        QCOMPARE(types->currentText(), QStringLiteral("HTML Files (*.htm, *.html)"));
        QCOMPARE(chooser.Pattern(), QStringLiteral("*.ini")); // filling the list chose nothing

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
        FileChooser chooser(window_.get(), QStringLiteral("*.htm"));
        QVERIFY(chooser.SetFolder(root_));
        QStringList events;
        connect(&chooser, &FileChooser::FileClicked, this, [&events](const QString &n) { events << "click " + n; });
        connect(&chooser, &FileChooser::FileDoubleClicked, this,
                [&events](const QString &n) { events << "double " + n; });
        QListWidget *files = chooser.Files();
        files->setGeometry(0, 0, 250, 200);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        const QRect rect = files->visualItemRect(files->item(1));
        DoubleClick(files->viewport(), rect.center());

        QCOMPARE(events, (QStringList{"click B.HTML", "double B.HTML"}));
        QCOMPARE(chooser.SelectedFile(), QStringLiteral("B.HTML"));
        QCOMPARE(chooser.SelectedPath(), root_ + "/B.HTML");
    }

    void rereadingClearsSelection_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("refresh") << 0;
        QTest::newRow("new pattern") << 1;
        QTest::newRow("new folder") << 2;
    }
    void rereadingClearsSelection()
    {
        QFETCH(int, step);
        FileChooser chooser(window_.get());
        QVERIFY(chooser.SetFolder(root_));
        QSignalSpy clicked(&chooser, &FileChooser::FileClicked);
        QVERIFY(chooser.SelectFile(QStringLiteral("a.htm")));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(chooser.SelectedPath(), root_ + "/a.htm");
        Touch(root_ + "/zz.htm");

        if (step == 0)
            chooser.Refresh();
        else if (step == 1)
            chooser.SetPattern(QStringLiteral("*.htm"));
        else
            QVERIFY(chooser.SetFolder(root_ + "/sub1"));

        QCOMPARE(chooser.SelectedFile(), QString());
        QCOMPARE(chooser.SelectedPath(), QString());
        QCOMPARE(clicked.count(), 1);
        if (step < 2)
            QCOMPARE(FilesOf(chooser).last(), QStringLiteral("zz.htm"));
    }

    void filesOnlyListsOneFolder()
    {
        Touch(QStringLiteral("menu.js"));
        Touch(QStringLiteral("notes.txt"));
        FileChooser chooser(window_.get(), QStringLiteral("*.js"), FileChooser::Lists::FilesOnly);
        QVERIFY(chooser.Drives() == nullptr);
        QVERIFY(chooser.Folders() == nullptr);
        QCOMPARE(chooser.FolderCount(), 0);
        QCOMPARE(FilesOf(chooser), QStringList{"menu.js"});
    }

private:
    void ShowAndDoubleClickFolder(FileChooser &chooser, const QString &path)
    {
        QTreeWidget *folders = chooser.Folders();
        folders->setGeometry(0, 0, 400, 400);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const int index = FoldersOf(chooser).indexOf(path);
        QVERIFY2(index >= 0, qPrintable(path));
        QTreeWidgetItem *item = folders->topLevelItem(0);
        for (int i = 0; i < index; ++i)
            item = folders->itemBelow(item);
        folders->scrollToItem(item);
        DoubleClick(folders->viewport(), folders->visualItemRect(item).center());
    }

    std::unique_ptr<QTemporaryDir> tree_;
    QString root_;
    std::unique_ptr<QWidget> window_;
};

QV_REGISTER_TEST(FileChooserTest)
#include "tst_filechooser.moc"
