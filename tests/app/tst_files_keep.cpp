// Save, Save As and autosave keep what the user's file is. For each kind of file under the saved
// name, the bytes, mode, owner, group, link and inode of every path involved:
// - a file its owner made read-only is refused with the reason, nothing written (root writes it);
// - a link, or a chain of links, to a file: that file is written in its own folder, the links stay;
// - a link to nothing (asked about first by Save As) is itself replaced;
// - another owner's group-writable file keeps its owner and group: replaced where the saver may
//   give them (root), rewritten in place where not;
// - a file with two hard links, and a writable file in a folder that refuses new files, are
//   rewritten in place; a new name there is refused, saying why.
//
// Rows that need an ordinary user run as one: directly when the test is not root, and as root in a
// child run of this test program that setpriv starts under another user id (the same row, with
// only the save in the child). Rows that need a file of another owner need root to make it and
// skip otherwise; rows of what root does skip for an ordinary user.
#include "app/autosavetimer.h"
#include "app/saveas_dialog.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/ordinaryuser.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Ids for the other users of the rows run as root: a co-worker who owns a shared file, the user who
// saves it, and the group they share. None needs to exist.
constexpr uid_t kCoworker = 64100;
constexpr uid_t kSaver = kOrdinaryUid;
constexpr gid_t kShared = 64102;

// The folder the child run works in (set by the parent); the child only saves.
const char kChildFolder[] = "QV_KEEP_FOLDER";

const QByteArray kOld("old text\n");
const QByteArray kNew("new text\n");

enum class Saver {
    Self,        // whoever runs the test
    Ordinary,    // an ordinary user (as root: a child run under kSaver)
    Root,        // root only
    GroupMember, // an ordinary user of the file's group (as root: kSaver in kShared)
};

} // namespace

Q_DECLARE_METATYPE(Saver)

namespace
{

struct Entry {
    bool exists = false;
    bool link = false;
    QString linkTarget;
    QByteArray bytes;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    ino_t inode = 0;
    nlink_t links = 0;
};

Entry Look(const QString &path)
{
    Entry e;
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return e;
    e.exists = true;
    e.link = S_ISLNK(st.st_mode);
    if (e.link) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
        e.linkTarget = QFile::decodeName(QByteArray(target, int(std::max<ssize_t>(n, 0))));
    } else {
        e.bytes = ReadBytes(path);
    }
    e.mode = st.st_mode & 07777;
    e.uid = st.st_uid;
    e.gid = st.st_gid;
    e.inode = st.st_ino;
    e.links = st.st_nlink;
    return e;
}

// A group of the user's other than their own, or -1.
gid_t SupplementaryGroup()
{
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    return gid_t(-1);
}

void Own(const QString &path, uid_t uid, gid_t gid)
{
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), uid, gid), 0);
}

void Mode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void Link(const QString &target, const QString &path)
{
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

} // namespace

class TstFilesKeep : public WindowTestBase
{
    Q_OBJECT

    // The command saves the editor's text to path; an "Error" box is expected when refusal is set.
    void SaveThrough(const QString &command, const QString &path, const QString &refusal)
    {
        f->Editor().SetText(QString::fromLatin1(kNew));
        const QFileInfo info(path);
        if (command == u"saveas") {
            f->On<saveas_dialog>([&](saveas_dialog &d) {
                QVERIFY(d.Chooser().SetFolder(info.absolutePath()));
                d.Text1->setText(info.fileName());
                d.Command1->click();
                if (d.isVisible())
                    d.Command2->click();
            });
            if (Look(path).exists)
                f->messages.Answer(MsgAnswer::Yes); // "Overwrite" comes first
        } else {
            Current(*f).doc_save_path = path;
        }
        if (!refusal.isEmpty())
            f->messages.Answer(MsgAnswer::Ok);
        if (command == u"autosave")
            emit f->window->Timer2().Elapsed();
        else
            Menu(*f, command.toLatin1().constData());
        const QList<RecordedBox> boxes = f->messages.boxes;
        const bool asked = command == u"saveas" && Look(path).exists;
        if (asked)
            QCOMPARE(boxes.value(0).title, QStringLiteral("Overwrite"));
        const RecordedBox last = boxes.value(boxes.size() - 1);
        if (refusal.isEmpty()) {
            QCOMPARE(boxes.size(), asked ? 1 : 0);
            return;
        }
        QCOMPARE(last.title, QStringLiteral("Error"));
        const QString text = QStringLiteral("The file %1 could not be saved: %2").arg(path, refusal);
        QVERIFY2(last.text.startsWith(text), qPrintable(last.text));
    }

    // Runs the save of this row as kSaver in a child run of this program; the reason to skip when it
    // cannot run there, else "" (a failure there fails the test).
    QString SaveInChild(const QString &folder, bool inSharedGroup)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFolder), folder);
        env.insert(QStringLiteral("HOME"), folder);
        child.setProcessEnvironment(env);
        const QString function =
            QStringLiteral("TstFilesKeep::%1:%2")
                .arg(QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=%1").arg(kSaver), QStringLiteral("--regid=%1").arg(kSaver),
                     inSharedGroup ? QStringLiteral("--groups=%1").arg(kShared) : QStringLiteral("--clear-groups"),
                     QStringLiteral("--"), QCoreApplication::applicationFilePath(), function});
        if (!child.waitForStarted())
            return QStringLiteral("setpriv cannot be started: rows of an ordinary user need it when run as root");
        child.waitForFinished(60000);
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
        // 126 and 127: the program could not be run under that user id (a folder it cannot reach).
        if (child.exitCode() == 126 || child.exitCode() == 127)
            return QStringLiteral("the test program cannot run as uid %1: %2").arg(kSaver).arg(output);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            QTest::qFail(qPrintable(QStringLiteral("the save run as uid %1 failed:\n%2").arg(kSaver).arg(output)),
                         __FILE__, __LINE__);
        return QString();
    }

private slots:
    void keepsWhatTheFileIs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<Saver>("saver");
        struct Row {
            const char *name;
            const char *situation;
            Saver saver;
        };
        // clang-format off
        const Row rows[] = {
            {"a read-only file is refused", "read-only", Saver::Ordinary},
            {"a read-only file saved by root keeps its mode", "read-only", Saver::Root},
            {"a read-only file in a read-only folder is refused", "read-only in read-only folder",
             Saver::Ordinary},
            {"a new name in a read-only folder is refused", "new name in read-only folder", Saver::Ordinary},
            {"a link to a file writes that file", "link", Saver::Self},
            {"a chain of two links writes the last file", "chain", Saver::Self},
            {"a link to nothing is replaced", "dangling", Saver::Self},
            {"a co-worker's shared file saved by root keeps owner and group", "co-worker", Saver::Root},
            {"a co-worker's shared file saved by a group member is rewritten in place", "co-worker",
             Saver::GroupMember},
            {"a file of the saver's other group keeps that group", "own group", Saver::GroupMember},
            {"a file with two hard links keeps both", "hard link", Saver::Self},
            {"a writable file in a read-only folder is rewritten in place", "read-only folder", Saver::Ordinary},
        };
        // clang-format on
        for (const char *command : {"save", "saveas", "autosave"})
            for (const Row &row : rows)
                QTest::addRow("%s: %s", command, row.name) << command << row.situation << row.saver;
    }

    void keepsWhatTheFileIs()
    {
        QFETCH(QString, command);
        QFETCH(QString, situation);
        QFETCH(Saver, saver);
        const bool inChild = qEnvironmentVariableIsSet(kChildFolder);
        if (!inChild) {
            if (saver == Saver::Root && !IsRoot())
                QSKIP("what root does: needs root");
            if (situation == u"co-worker" && !IsRoot())
                QSKIP("a file another user owns can only be made by root");
            if (situation == u"own group" && !IsRoot() && SupplementaryGroup() == gid_t(-1))
                QSKIP("the user belongs to no group but their own");
        }
        const bool child = !inChild && IsRoot() && (saver == Saver::Ordinary || saver == Saver::GroupMember);
        // Who saves, and so who owns the files that are the saver's own.
        const uid_t uid = child ? kSaver : ::geteuid();
        const gid_t gid = child ? kSaver : ::getegid();

        // A folder every user may reach; in the child, the parent's.
        QTemporaryDir made;
        const QString base = inChild ? qEnvironmentVariable(kChildFolder) : made.path();
        const QString site = base + QStringLiteral("/site");
        const QString real = base + QStringLiteral("/real");
        const QString page = site + QStringLiteral("/page.htm");
        const QString realPage = real + QStringLiteral("/page.htm");
        // What the "Error" box says after "could not be saved: ".
        QString refusal;
        if (situation == u"read-only" && saver != Saver::Root)
            refusal = QStringLiteral("The file is read-only.");
        else if (situation == u"read-only in read-only folder")
            refusal = QStringLiteral("The file is read-only, and its folder does not allow new files.");
        else if (situation == u"new name in read-only folder")
            refusal = QStringLiteral("Its folder does not allow new files.");

        if (inChild) {
            SaveThrough(command, page, refusal);
            return;
        }

        Mode(base, 0755);
        QVERIFY(QDir().mkpath(site));
        QVERIFY(QDir().mkpath(real));
        Own(site, uid, gid);
        // The other group: a supplementary group of the user, or the shared group of the child run.
        const gid_t other = child || IsRoot() ? kShared : SupplementaryGroup();
        if (situation.startsWith(u"read-only")) {
            WriteBytes(page, kOld);
            Own(page, uid, gid);
            if (situation != u"read-only folder")
                Mode(page, 0444);
            if (situation != u"read-only")
                Mode(site, 0555);
        } else if (situation == u"new name in read-only folder") {
            Mode(site, 0555);
        } else if (situation == u"link" || situation == u"chain" || situation == u"dangling") {
            WriteBytes(realPage, kOld);
            Mode(realPage, 0640);
            if (situation == u"chain") {
                Link(QStringLiteral("page.htm"), real + QStringLiteral("/step.htm"));
                Link(QStringLiteral("../real/step.htm"), page);
            } else {
                Link(situation == u"link" ? QStringLiteral("../real/page.htm") : QStringLiteral("../real/gone.htm"),
                     page);
            }
        } else if (situation == u"co-worker") {
            Own(site, kCoworker, kShared);
            Mode(site, 0775);
            WriteBytes(page, kOld);
            Own(page, kCoworker, kShared);
            Mode(page, 0664);
        } else if (situation == u"own group") {
            WriteBytes(page, kOld);
            Own(page, uid, other);
            Mode(page, 0660);
        } else if (situation == u"hard link") {
            WriteBytes(page, kOld);
            QCOMPARE(::link(QFile::encodeName(page).constData(),
                            QFile::encodeName(site + QStringLiteral("/other.htm")).constData()),
                     0);
        }
        const Entry before = Look(situation == u"link" || situation == u"chain" ? realPage : page);

        if (child) {
            if (const QString why = SaveInChild(base, saver == Saver::GroupMember); !why.isEmpty())
                QSKIP(qPrintable(why));
        } else {
            SaveThrough(command, page, refusal);
        }
        if (QTest::currentTestFailed())
            return;
        Mode(site, 0755); // so that the folder goes when the test ends

        const Entry after = Look(situation == u"link" || situation == u"chain" ? realPage : page);
        if (situation == u"new name in read-only folder") {
            QCOMPARE(FilesBelow(site), QStringList());
            return;
        }
        QVERIFY(after.exists);
        QVERIFY(!after.link || situation == u"link" || situation == u"chain");
        if (situation == u"link" || situation == u"chain") {
            // The links stay as they were; the file they lead to holds the text, with its mode.
            QCOMPARE(Look(page).linkTarget,
                     situation == u"link" ? QStringLiteral("../real/page.htm") : QStringLiteral("../real/step.htm"));
            if (situation == u"chain")
                QCOMPARE(Look(real + QStringLiteral("/step.htm")).linkTarget, QStringLiteral("page.htm"));
            QCOMPARE(Look(realPage).bytes, kNew);
            QCOMPARE(Look(realPage).mode, mode_t(0640));
            QCOMPARE(FilesBelow(site), QStringList{QStringLiteral("page.htm")});
            QCOMPARE(FilesBelow(real), situation == u"link"
                                           ? QStringList{QStringLiteral("page.htm")}
                                           : (QStringList{QStringLiteral("page.htm"), QStringLiteral("step.htm")}));
            return;
        }
        if (situation == u"dangling") {
            // The link itself is replaced; nothing is made where it pointed.
            QVERIFY(!after.link);
            QCOMPARE(after.bytes, kNew);
            QVERIFY(!Look(real + QStringLiteral("/gone.htm")).exists);
            QCOMPARE(Look(realPage).bytes, kOld);
            return;
        }
        QCOMPARE(after.bytes, refusal.isEmpty() ? kNew : kOld);
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.uid, before.uid);
        QCOMPARE(after.gid, before.gid);
        if (situation == u"own group")
            QCOMPARE(after.gid, other);
        // A refused file, a file rewritten in place, or one replaced by a new file.
        const bool inPlace = !refusal.isEmpty() || situation == u"hard link" || situation == u"read-only folder" ||
                             (situation == u"co-worker" && saver != Saver::Root);
        QCOMPARE(after.inode == before.inode, inPlace);
        if (situation == u"hard link") {
            QCOMPARE(after.links, nlink_t(2));
            QCOMPARE(Look(site + QStringLiteral("/other.htm")).bytes, kNew);
            QCOMPARE(FilesBelow(site), (QStringList{QStringLiteral("other.htm"), QStringLiteral("page.htm")}));
        } else {
            QCOMPARE(FilesBelow(site), QStringList{QStringLiteral("page.htm")});
        }
    }
};

QV_REGISTER_TEST(TstFilesKeep)
#include "tst_files_keep.moc"
