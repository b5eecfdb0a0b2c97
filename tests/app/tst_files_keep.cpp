// Save, Save As and autosave keep what the user's file is. Each row makes the files, links and
// folders it needs from data, saves to "site/page.htm", and compares the bytes, mode, owner, group,
// links and inode of every file the save aims at before and after it, and the entries below the
// test's folder (nothing is added or left behind, no link is changed but a link to nothing that is
// saved over):
// - a file its owner made read-only is refused with the reason, nothing written (root writes it);
// - a link, or a chain of links, to a file: that file is written in its own folder, the links stay;
// - a link to nothing (asked about first by Save As) is itself replaced;
// - another owner's group-writable file keeps its owner and group: replaced where the saver may
//   give them (root), rewritten in place where not;
// - a file with two hard links, and a writable file in a folder that refuses new files, are
//   rewritten in place; a new name there is refused, saying why;
// - a file's extended attributes stay, its ACL among them (whose mask the mode's group bits show,
//   so the group gains no right); one the saver may read but not give is kept by a rewrite in place.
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
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace
{

// Ids for the other users of the rows run as root: a co-worker who owns a shared file, the user who
// saves it, and the group they share. None needs to exist.
constexpr uid_t kCoworker = 64100;
constexpr uid_t kSaver = kOrdinaryUid;
constexpr gid_t kShared = 64102;

// The folder the child run works in (set by the parent); the child only saves.
const char kChildFolder[] = "QV_KEEP_FOLDER";

// Where every row saves, below the test's folder.
const char kSaved[] = "site/page.htm";

const QByteArray kOld("old text\n");
const QByteArray kNew("new text\n");

enum class Saver {
    Self,        // whoever runs the test
    Ordinary,    // an ordinary user (as root: a child run under kSaver)
    Root,        // root only
    GroupMember, // an ordinary user of the file's group (as root: kSaver in kShared)
};

// Who owns what a row makes: the saver, or a co-worker (only root can make that).
enum class Owner { Saver, Coworker };
// Its group: the saver's own, or another group the saver belongs to (as root: kShared).
enum class Group { Savers, Other };

// One thing a row makes below the test's folder, in the row's order. The folders "site" and "real"
// are there already, the saver's; a Folder entry changes one of them, an Attribute entry gives a
// file made before an extended attribute.
struct Made {
    enum Kind { Folder, File, Link, HardLink, Attribute } kind;
    const char *path;
    const char *target = nullptr; // what a link holds; the first name of a hard link's file; an attribute's name
    mode_t mode = 0;              // 0: as made
    Owner owner = Owner::Saver;
    Group group = Group::Savers;
    QByteArray value = {}; // an attribute's
};

Made Folder(const char *path, mode_t mode, Owner owner = Owner::Saver, Group group = Group::Savers)
{
    return {Made::Folder, path, nullptr, mode, owner, group};
}
// A file holding kOld.
Made File(const char *path, mode_t mode = 0, Owner owner = Owner::Saver, Group group = Group::Savers)
{
    return {Made::File, path, nullptr, mode, owner, group};
}
Made Link(const char *path, const char *target)
{
    return {Made::Link, path, target};
}
Made HardLink(const char *path, const char *first)
{
    return {Made::HardLink, path, first};
}
Made Attribute(const char *path, const char *name, const QByteArray &value)
{
    return {Made::Attribute, path, name, 0, Owner::Saver, Group::Savers, value};
}

// An access control list as the system stores it: the owner may read and write, and so may the
// user 64103; the file's group may only read; the mask lets named users and groups read and write.
QByteArray AccessList()
{
    const auto entry = [](int tag, int rights, quint32 id = quint32(-1)) {
        return Bytes({tag, 0, rights, 0, int(id & 0xFF), int(id >> 8 & 0xFF), int(id >> 16 & 0xFF), int(id >> 24)});
    };
    return Bytes({2, 0, 0, 0}) + entry(0x01, 6) + entry(0x02, 6, 64103) + entry(0x04, 4) + entry(0x10, 6) +
           entry(0x20, 4);
}

struct Row {
    const char *name;
    Saver saver;
    std::vector<Made> made;
    // What the "Error" box says after "could not be saved: "; "" when the save goes through.
    const char *refusal;
    // The files the save writes (the saved name, or where its links lead, and the file's other
    // names): they hold kNew afterwards, or kOld when the save is refused.
    std::vector<const char *> written;
    // Whether those files keep their inode (rewritten in place, or refused), else are replaced.
    bool inPlace;
};

} // namespace

Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Row)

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
    QMap<QByteArray, QByteArray> attributes;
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
    char names[4096];
    const ssize_t size = ::llistxattr(QFile::encodeName(path).constData(), names, sizeof names);
    for (const QByteArray &name : QByteArray(names, int(std::max<ssize_t>(size, 0))).split('\0')) {
        char value[4096];
        const ssize_t got =
            name.isEmpty() ? -1
                           : ::lgetxattr(QFile::encodeName(path).constData(), name.constData(), value, sizeof value);
        if (got >= 0)
            e.attributes.insert(name, QByteArray(value, int(got)));
    }
    return e;
}

// Every entry below the folder (links to nothing too), as sorted relative paths.
QStringList EntriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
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
        QTest::addColumn<Row>("row");
        const std::vector<Made> coworkers = {Folder("site", 0775, Owner::Coworker, Group::Other),
                                             File("site/page.htm", 0664, Owner::Coworker, Group::Other)};
        // clang-format off
        const Row rows[] = {
            {"a read-only file is refused", Saver::Ordinary, {File("site/page.htm", 0444)},
             "The file is read-only.", {"site/page.htm"}, true},
            {"a read-only file saved by root keeps its mode", Saver::Root, {File("site/page.htm", 0444)},
             "", {"site/page.htm"}, false},
            {"a read-only file in a read-only folder is refused", Saver::Ordinary,
             {File("site/page.htm", 0444), Folder("site", 0555)},
             "The file is read-only, and its folder does not allow new files.", {"site/page.htm"}, true},
            {"a new name in a read-only folder is refused", Saver::Ordinary, {Folder("site", 0555)},
             "Its folder does not allow new files.", {}, false},
            {"a link to a file writes that file", Saver::Self,
             {File("real/page.htm", 0640), Link("site/page.htm", "../real/page.htm")}, "", {"real/page.htm"}, false},
            {"a chain of two links writes the last file", Saver::Self,
             {File("real/page.htm", 0640), Link("real/step.htm", "page.htm"), Link("site/page.htm", "../real/step.htm")},
             "", {"real/page.htm"}, false},
            {"a link to nothing is replaced", Saver::Self,
             {File("real/page.htm", 0640), Link("site/page.htm", "../real/gone.htm")}, "", {"site/page.htm"}, false},
            {"a co-worker's shared file saved by root keeps owner and group", Saver::Root, coworkers,
             "", {"site/page.htm"}, false},
            {"a co-worker's shared file saved by a group member is rewritten in place", Saver::GroupMember, coworkers,
             "", {"site/page.htm"}, true},
            {"a file of the saver's other group keeps that group", Saver::GroupMember,
             {File("site/page.htm", 0660, Owner::Saver, Group::Other)}, "", {"site/page.htm"}, false},
            {"a file with two hard links keeps both", Saver::Self,
             {File("site/page.htm"), HardLink("site/other.htm", "site/page.htm")},
             "", {"site/page.htm", "site/other.htm"}, true},
            {"a writable file in a read-only folder is rewritten in place", Saver::Ordinary,
             {File("site/page.htm"), Folder("site", 0555)}, "", {"site/page.htm"}, true},
            {"a file with an ACL keeps it, and its group no more rights", Saver::Self,
             {File("site/page.htm", 0644), Attribute("site/page.htm", "system.posix_acl_access", AccessList())},
             "", {"site/page.htm"}, false},
            {"a file without an ACL in a folder with a default one gets none", Saver::Self,
             {File("site/page.htm"), Attribute("site", "system.posix_acl_default", AccessList())},
             "", {"site/page.htm"}, false},
            {"a file with an attribute of its user's keeps it", Saver::Self,
             {File("site/page.htm"), Attribute("site/page.htm", "user.origin", "site-x")}, "", {"site/page.htm"}, false},
            {"a file with an attribute the saver cannot give is rewritten in place", Saver::Ordinary,
             {File("site/page.htm"), Attribute("site/page.htm", "security.qv-origin", "site-x")},
             "", {"site/page.htm"}, true},
        };
        // clang-format on
        for (const char *command : {"save", "saveas", "autosave"})
            for (const Row &row : rows)
                QTest::addRow("%s: %s", command, row.name) << command << row;
    }

    void keepsWhatTheFileIs()
    {
        QFETCH(QString, command);
        QFETCH(Row, row);
        const QString refusal = QString::fromUtf8(row.refusal);
        const bool inChild = qEnvironmentVariableIsSet(kChildFolder);
        const auto any = [&row](auto made) { return std::any_of(row.made.begin(), row.made.end(), made); };
        if (!inChild) {
            if (row.saver == Saver::Root && !IsRoot())
                QSKIP("what root does: needs root");
            if (any([](const Made &m) { return m.owner == Owner::Coworker; }) && !IsRoot())
                QSKIP("a file another user owns can only be made by root");
            if (any([](const Made &m) { return m.group == Group::Other; }) && !IsRoot() &&
                SupplementaryGroup() == gid_t(-1))
                QSKIP("the user belongs to no group but their own");
        }
        const bool child = !inChild && IsRoot() && (row.saver == Saver::Ordinary || row.saver == Saver::GroupMember);
        // Who saves, and so who owns the files that are the saver's own.
        const uid_t uid = child ? kSaver : ::geteuid();
        const gid_t gid = child ? kSaver : ::getegid();
        // The other group: a supplementary group of the user, or the shared group of the child run.
        const gid_t other = child || IsRoot() ? kShared : SupplementaryGroup();

        // A folder every user may reach; in the child, the parent's.
        QTemporaryDir made;
        const QString base = inChild ? qEnvironmentVariable(kChildFolder) : made.path();
        const auto at = [&base](const char *path) { return base + u'/' + QString::fromUtf8(path); };
        if (inChild) {
            SaveThrough(command, at(kSaved), refusal);
            return;
        }

        Mode(base, 0755);
        for (const char *folder : {"site", "real"}) {
            QVERIFY(QDir().mkpath(at(folder)));
            Own(at(folder), uid, gid);
        }
        for (const Made &m : row.made) {
            const QString path = at(m.path);
            const QByteArray name = QFile::encodeName(path);
            if (m.kind == Made::File)
                WriteBytes(path, kOld);
            else if (m.kind == Made::Link)
                QCOMPARE(::symlink(m.target, name.constData()), 0);
            else if (m.kind == Made::HardLink)
                QCOMPARE(::link(QFile::encodeName(at(m.target)).constData(), name.constData()), 0);
            if (m.kind == Made::Attribute &&
                ::lsetxattr(name.constData(), m.target, m.value.constData(), size_t(m.value.size()), 0) != 0) {
                if (errno == EPERM)
                    QSKIP(qPrintable(QStringLiteral("only root may give a file the attribute %1").arg(m.target)));
                QSKIP(qPrintable(QStringLiteral("the file system here keeps no attribute %1: %2")
                                     .arg(m.target, QString::fromLocal8Bit(std::strerror(errno)))));
            }
            if (m.kind == Made::HardLink || m.kind == Made::Attribute)
                continue;
            Own(path, m.owner == Owner::Coworker ? kCoworker : uid, m.group == Group::Other ? other : gid);
            if (m.mode != 0)
                Mode(path, m.mode);
        }
        QList<Entry> before;
        for (const char *path : row.written)
            before.append(Look(at(path)));
        const QStringList entries = EntriesBelow(base);

        if (child) {
            if (const QString why = SaveInChild(base, row.saver == Saver::GroupMember); !why.isEmpty())
                QSKIP(qPrintable(why));
        } else {
            SaveThrough(command, at(kSaved), refusal);
        }
        if (QTest::currentTestFailed())
            return;
        // So that the folders go when the test ends.
        for (const Made &m : row.made)
            if (m.kind == Made::Folder)
                Mode(at(m.path), 0755);

        // Nothing is added, nothing left behind, nothing made where a link points.
        QCOMPARE(EntriesBelow(base), entries);
        for (qsizetype i = 0; i < qsizetype(row.written.size()); ++i) {
            const Entry after = Look(at(row.written[i]));
            QVERIFY2(!after.link, row.written[i]);
            QCOMPARE(after.bytes, refusal.isEmpty() ? kNew : kOld);
            // A link to nothing saved over has no file's properties to keep.
            if (before[i].link)
                continue;
            QCOMPARE(after.mode, before[i].mode);
            QCOMPARE(after.uid, before[i].uid);
            QCOMPARE(after.gid, before[i].gid);
            QCOMPARE(after.links, before[i].links);
            QCOMPARE(after.attributes, before[i].attributes);
            QCOMPARE(after.inode == before[i].inode, row.inPlace);
        }
        // Every other file and link is as it was made.
        for (const Made &m : row.made) {
            if (std::find_if(row.written.begin(), row.written.end(),
                             [&m](const char *path) { return qstrcmp(path, m.path) == 0; }) != row.written.end())
                continue;
            if (m.kind == Made::Link)
                QCOMPARE(Look(at(m.path)).linkTarget, QString::fromUtf8(m.target));
            else if (m.kind == Made::File)
                QCOMPARE(Look(at(m.path)).bytes, kOld);
        }
    }
};

QV_REGISTER_TEST(TstFilesKeep)
#include "tst_files_keep.moc"
