// A write killed at any moment (SIGKILL) never tears or loses the file, and what it may leave behind
// is gone once the next write into the folder has run: documents (replaced whole), "options.qv" and
// "custom.qv" (rewritten from their first byte without being shortened), on the file system of the
// build folder, on tmpfs and on FUSE (which has no unnamed files, so the new file has a name there).
//
// A child process rewrites the file in a loop, between two contents; the test kills it a random
// time after it began a write (up to a little more than one write's length), and counts only kills
// that landed inside a write. After each kill the file must hold one of the two whole contents; what
// the kill left (a new file named but not yet renamed) must be gone once a file of the folder is
// opened (as the editor does it), and nothing but the file may be in the folder after the test then
// writes once itself.
#include "core/customtagfile.h"
#include "core/optionsrecord.h"
#include "platform/filewrite.h"
#include "platform/newfile.h"
#include "support/bytes.h"
#include "support/fusemount.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int kKills = 100;                      // kills inside a write, per file system and file
constexpr int kMaxAttempts = 4 * kKills;         // kills tried at most to get them
constexpr qint64 kStartTimeout = 10'000'000'000; // ns a child may take to begin writing

// What the writing child shares with the test.
struct Progress {
    std::atomic<int> started;        // writes begun
    std::atomic<int> finished;       // writes done
    std::atomic<qint64> nanoseconds; // time spent in finished writes
};

qint64 Now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void Pause(qint64 nanoseconds)
{
    const timespec t{time_t(nanoseconds / 1'000'000'000), long(nanoseconds % 1'000'000'000)};
    ::nanosleep(&t, nullptr);
}

// A file the child rewrites: write(i) writes the i-th content, alternating between two; the file
// may hold only what one of them leaves.
struct Rewrite {
    std::function<bool(int)> write;
    QList<QByteArray> whole;
};

QByteArray Text(int bytes, char seed)
{
    QByteArray text;
    while (text.size() < bytes)
        text += QByteArray("<p>line ") + seed + QByteArray::number(text.size()) + "</p>\n";
    return text.left(bytes);
}

// Tags whose every record differs from the other table's, so a cut write shows.
CustomTagTable Tags(int count, char seed)
{
    CustomTagTable table;
    for (int i = 0; i < count; ++i)
        table.records.append(MakeCustomTagRecord(QStringLiteral("tag %1%2").arg(seed).arg(i),
                                                 QStringLiteral("<B id=%1%2>").arg(seed).arg(i),
                                                 QStringLiteral("</B>") + QString(400, QLatin1Char(seed))));
    return table;
}

// What a rewrite from the first byte leaves: the new bytes, then the old ones past them.
QByteArray Overlaid(const QByteArray &old, const QByteArray &written)
{
    return written + old.mid(written.size());
}

Rewrite RewriteOf(const QString &kind, const QString &path)
{
    if (kind == u"document") {
        const QByteArray a = Text(400 * 1024, 'a');
        const QByteArray b = Text(250 * 1024, 'b');
        return {[=](int i) { return ReplaceFile(path, i % 2 ? b : a, FileRole::UserFile).ok; }, {a, b}};
    }
    if (kind == u"options") {
        OptionsRecord longer;
        ApplyDefaultColors(longer);
        longer.startup_document = QStringLiteral("/home/user/site/") + QString(300, u'p') + QStringLiteral(".htm");
        longer.editor_font = QStringLiteral("Times New Roman");
        OptionsRecord shorter;
        shorter.startup_document = QStringLiteral("/home/user/index.htm");
        shorter.editor_font = QStringLiteral("Monospace");
        const QByteArray a = EncodeOptions(longer);
        return {[=](int i) { return WriteOptionsFile(path, i % 2 ? shorter : longer).ok; },
                {a, Overlaid(a, EncodeOptions(shorter))}};
    }
    const CustomTagTable full = Tags(400, 'f');
    const CustomTagTable half = Tags(200, 'h');
    const QByteArray a = EncodeCustomTags(full);
    return {[=](int i) { return WriteCustomTagFile(path, i % 2 ? half : full).ok; },
            {a, Overlaid(a, EncodeCustomTags(half))}};
}

// A child process that runs the rewrite in a loop until it is killed; killed and reaped when the
// object goes, whatever happened.
class Writer
{
public:
    Writer(const Rewrite &rewrite, Progress *progress)
    {
        progress->started = 0;
        progress->finished = 0;
        progress->nanoseconds = 0;
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        for (int i = 1;; ++i) {
            progress->started = i;
            const qint64 start = Now();
            if (!rewrite.write(i))
                std::_Exit(1);
            progress->nanoseconds += Now() - start;
            progress->finished = i;
        }
    }
    ~Writer() { Kill(); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool Started() const { return pid_ > 0; }
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString FileSystemName(const QString &folder)
{
    struct statfs fs {
    };
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return QStringLiteral("?");
    switch (long(fs.f_type)) {
    case 0xEF53:
        return QStringLiteral("ext2/3/4");
    case 0x01021994:
        return QStringLiteral("tmpfs");
    case 0x65735546:
        return QStringLiteral("FUSE");
    case 0x9123683E:
        return QStringLiteral("btrfs");
    case 0x58465342:
        return QStringLiteral("xfs");
    case 0x794C7630:
        return QStringLiteral("overlayfs");
    default:
        return QStringLiteral("type 0x%1").arg(ulong(fs.f_type), 0, 16);
    }
}

} // namespace

class TstKilledWrites : public QObject
{
    Q_OBJECT

    Progress *progress_ = nullptr;

private slots:
    void initTestCase()
    {
        void *shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        QVERIFY(shared != MAP_FAILED);
        progress_ = new (shared) Progress;
    }
    void cleanupTestCase() { ::munmap(progress_, sizeof(Progress)); }

    void killedWritesLeaveTheFileWhole_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        for (const char *place : {"build folder", "tmpfs", "FUSE"})
            for (const char *kind : {"document", "options", "custom"})
                QTest::addRow("%s: %s", place, kind) << place << kind;
    }
    void killedWritesLeaveTheFileWhole()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        // The build folder lies on the disk the project is on; /dev/shm is tmpfs on Linux.
        const QString parent = place == u"tmpfs" ? QStringLiteral("/dev/shm") : QCoreApplication::applicationDirPath();
        QTemporaryDir temporary(parent + QStringLiteral("/killed-XXXXXX"));
        if (!temporary.isValid())
            QSKIP(qPrintable(QStringLiteral("no folder can be made in %1").arg(parent)));
        QString folder = temporary.path();
        std::optional<FuseMount> fuse;
        if (place == u"FUSE") {
            fuse.emplace(folder);
            if (!fuse->Unavailable().isEmpty())
                QSKIP(qPrintable(fuse->Unavailable()));
            folder = fuse->MountPoint();
        } else if (place == u"tmpfs" && FileSystemName(folder) != u"tmpfs") {
            QSKIP("/dev/shm is no tmpfs here");
        }
        const QString name = kind == u"document" ? QStringLiteral("page.htm")
                                                 : (kind == u"options" ? kOptionsFileName : kCustomTagFileName);
        const QString path = folder + u'/' + name;
        const Rewrite rewrite = RewriteOf(kind, path);
        QVERIFY(rewrite.write(0));

        // How long one write takes, to kill within one.
        qint64 write = 0;
        {
            Writer writer(rewrite, progress_);
            QVERIFY(writer.Started());
            const qint64 deadline = Now() + kStartTimeout;
            while (progress_->finished < 4 && Now() < deadline)
                Pause(100'000);
            QVERIFY2(progress_->finished >= 4, "the writing child made no progress");
            write = progress_->nanoseconds / progress_->finished;
        }
        QVERIFY(rewrite.write(0));

        std::mt19937_64 random(20261213);
        int inside = 0, torn = 0, missing = 0, leftByKill = 0, leftAfterOpen = 0, leftAfterNextWrite = 0, attempts = 0;
        for (; inside < kKills && attempts < kMaxAttempts; ++attempts) {
            {
                Writer writer(rewrite, progress_);
                QVERIFY(writer.Started());
                const qint64 deadline = Now() + kStartTimeout;
                while (progress_->started < 1 && Now() < deadline)
                    Pause(20'000);
                QVERIFY2(progress_->started >= 1, "the writing child did not begin to write");
                Pause(qint64(random() % quint64(write + write / 4 + 1)));
                writer.Kill();
            }
            if (progress_->started == progress_->finished)
                continue; // between two writes
            ++inside;
            const QByteArray bytes = ReadBytes(path);
            if (!QFileInfo::exists(path))
                ++missing;
            else if (!rewrite.whole.contains(bytes))
                ++torn;
            leftByKill += int(Entries(folder).size()) - 1;
            RemoveLeftoversBeside(path);
            leftAfterOpen += int(Entries(folder).size()) - 1;
            QVERIFY(rewrite.write(0));
            leftAfterNextWrite += int(Entries(folder).size()) - 1;
        }
        qInfo("%s (%s), %s: %d kills inside a write (of %d), mean write %.2f ms; torn %d, missing %d, left by the "
              "kill %d, left after an open %d, left after the next write %d",
              qPrintable(place), qPrintable(FileSystemName(folder)), qPrintable(kind), inside, attempts,
              double(write) / 1e6, torn, missing, leftByKill, leftAfterOpen, leftAfterNextWrite);
        QCOMPARE(inside, kKills);
        QCOMPARE(torn, 0);
        QCOMPARE(missing, 0);
        QCOMPARE(leftAfterOpen, 0);
        QCOMPARE(leftAfterNextWrite, 0);
        QCOMPARE(Entries(folder), QStringList{name});
    }
};

QV_REGISTER_TEST(TstKilledWrites)
#include "tst_killedwrites.moc"
