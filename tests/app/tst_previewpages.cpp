// The program's preview pages never land on the user's files: through every window that writes one,
// a page is never written onto an open document's file (whatever spelling of its path, whatever
// name of the file), never through a symbolic link (the page takes the link's place), and where it
// cannot be written the preview says so instead of showing an older page; removing the pages (a
// dialog's end, exit) never removes an open document, and a dialog's page goes at the end of the
// run only while it is the file the dialog wrote. A page is never more readable than what it shows: it
// is a new file of the editor's user with the document's permission bits (the previewed file's, in
// the Open window), never the mode or owner of a file found under its name.
#include "app/FloatPreviewer.h"
#include "app/documentio.h"
#include "app/editingarea.h"
#include "app/open_dialog.h"
#include "core/commands.h"
#include "platform/browserview.h"
#include "support/bytes.h"
#include "support/ordinaryuser.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/frmMediaWiz.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QByteArray kUsersBytes = "<P>The user's own page, kept whole.</P>";
const QByteArray kPreviewed = "<B>previewed</B>";

// Another user, who owns a file planted under a page's name. It need not exist.
constexpr uid_t kOtherUser = 64100;

struct stat StatOf(const QString &path)
{
    struct stat st {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}
} // namespace

class TstPreviewPages : public WindowTestBase
{
    Q_OBJECT
private slots:
    void pagesNeverLandOnUsersFiles_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("place");
        for (const char *writer : {"dialog preview", "Preview Selected Tag(s)", "internal preview"})
            for (const char *place :
                 {"open document", "open document spelled otherwise", "second name of an open document",
                  "document opened through a link to it", "link to a file", "link to nothing", "unwritable place"})
                QTest::addRow("%s: %s", writer, place) << writer << place;
    }
    void pagesNeverLandOnUsersFiles()
    {
        QFETCH(QString, writer);
        QFETCH(QString, place);
        const QString page = f->File(writer == u"internal preview" ? QStringLiteral("qv~htmtemp.htm")
                                                                   : QStringLiteral("qv_media_temp.htm"));
        // The user's file that the page must leave as it is (a link's target; "(missing)" for a
        // link to nothing, whose target must not be created).
        QString users = page;
        QByteArray usersBytes = kUsersBytes;
        if (place.contains(u"document")) {
            // The document's file is the page's, under the page's name itself, through a linked
            // folder, as another hard link, or behind a link the document is opened by.
            WriteBytes(page, kUsersBytes);
            QString document = page;
            if (place == u"open document spelled otherwise") {
                QVERIFY(QFile::link(f->Path(), f->File(QStringLiteral("linked"))));
                document = f->File(QStringLiteral("linked/") + QFileInfo(page).fileName());
            } else if (place == u"second name of an open document") {
                document = f->File(QStringLiteral("mine.htm"));
                QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(document).constData()), 0);
            } else if (place == u"document opened through a link to it") {
                document = f->File(QStringLiteral("mine.htm"));
                QVERIFY(QFile::link(page, document));
            }
            QCOMPARE(OpenFileAsNewDocument(f->Ctx(), document, QFileInfo(document).fileName()), OpenResult::Opened);
            QVERIFY(f->window->Docs().AppendNewDocument(true)); // its preview page is in this folder
        } else if (place == u"unwritable place") {
            users = page + QStringLiteral("/inside.htm"); // a folder where the page should go
            WriteBytes(users, kUsersBytes);
        } else {
            users = f->File(QStringLiteral("outside/page.htm"));
            QDir().mkpath(f->File(QStringLiteral("outside")));
            if (place == u"link to a file")
                WriteBytes(users, kUsersBytes);
            else
                usersBytes = "(missing)";
            QVERIFY(QFile::link(users, page));
        }
        WriteBytes(f->File(QStringLiteral("sample.htm")), kPreviewed);
        f->SetDocument(QString::fromUtf8(kPreviewed), 0, kPreviewed.size());

        const bool written = place == u"link to a file" || place == u"link to nothing";
        const auto check = [&](const BrowserView &browser) {
            QCOMPARE(ReadBytes(users), usersBytes);
            if (written) {
                QVERIFY(!QFileInfo(page).isSymLink());
                QCOMPARE(ReadBytes(page), kPreviewed);
                QCOMPARE(browser.Url(), QUrl::fromLocalFile(page));
            } else {
                QVERIFY(browser.Url().isEmpty());
                QVERIFY2(
                    browser.Notice().startsWith(QStringLiteral("The preview page %1 could not be written: ").arg(page)),
                    qPrintable(browser.Notice()));
            }
        };
        if (writer == u"dialog preview") {
            f->Show<open_dialog>([&](open_dialog &d) {
                d.Check1->setChecked(false);
                QVERIFY(d.Chooser().SelectFile(QStringLiteral("sample.htm")));
                check(*d.WebBrowser1);
                d.Command2->click();
            });
        } else if (writer == u"Preview Selected Tag(s)") {
            f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
            check(*f->Loaded<FloatPreviewer>()->WebBrowser1);
        } else {
            QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
            preview->trigger();
            check(*f->window->Area().WebBrowser1);
            preview->trigger();
        }

        f->messages.Answer(MsgAnswer::Yes);
        f->window->close();
        QCOMPARE(f->ended, 1);
        QCOMPARE(ReadBytes(users), usersBytes);
    }

    void pagesAreNoMoreReadableThanTheDocument_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("opened");  // the current document is the file, else untitled
        QTest::addColumn<int>("mode");     // the file's
        QTest::addColumn<bool>("planted"); // another user's 0666 file lies under the page's name
        for (const char *writer : {"internal preview", "Preview Selected Tag(s)", "media preview", "Open window"}) {
            // clang-format off
            QTest::addRow("%s: a private document", writer) << writer << true << 0600 << false;
            QTest::addRow("%s: a document its group may read", writer) << writer << true << 0640 << false;
            QTest::addRow("%s: an untitled document", writer) << writer << false << 0600 << false;
            QTest::addRow("%s: another user's file under the page's name", writer) << writer << true << 0600 << true;
            // clang-format on
        }
    }
    void pagesAreNoMoreReadableThanTheDocument()
    {
        QFETCH(QString, writer);
        QFETCH(bool, opened);
        QFETCH(int, mode);
        QFETCH(bool, planted);
        if (planted && !IsRoot())
            QSKIP("a file of another user can only be made by root");
        // The document's file, in a folder of its own; the Open window previews it.
        const QString document = f->File(QStringLiteral("site/mine.htm"));
        WriteBytes(document, kPreviewed);
        QCOMPARE(::chmod(QFile::encodeName(document).constData(), mode_t(mode)), 0);
        if (opened)
            QCOMPARE(OpenFileAsNewDocument(f->Ctx(), document, QStringLiteral("mine.htm")), OpenResult::Opened);
        WriteBytes(f->File(QStringLiteral("media/pic.gif")), "GIF89a");
        f->SetDocument(QString::fromUtf8(kPreviewed), 0, kPreviewed.size());
        const QString page = writer == u"internal preview" ? f->window->Docs().Table().current().doc_temp_path
                                                           : f->File(QStringLiteral("qv_media_temp.htm"));
        if (planted) {
            WriteBytes(page, kUsersBytes);
            QCOMPARE(::chown(QFile::encodeName(page).constData(), kOtherUser, kOtherUser), 0);
            QCOMPARE(::chmod(QFile::encodeName(page).constData(), 0666), 0);
        }
        const ino_t plantedInode = StatOf(page).st_ino;

        struct stat written {
        };
        if (writer == u"internal preview") {
            QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
            preview->trigger();
            written = StatOf(page);
            preview->trigger();
        } else if (writer == u"Preview Selected Tag(s)") {
            f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
            written = StatOf(page);
        } else if (writer == u"media preview") {
            auto &wizard = f->Get<frmMediaWiz>();
            wizard.show();
            QVERIFY(wizard.Chooser()->SetFolder(f->File(QStringLiteral("media"))));
            QVERIFY(wizard.Chooser()->SelectFile(QStringLiteral("pic.gif")));
            QCOMPARE(wizard.PreviewPage(), page);
            written = StatOf(page);
        } else {
            f->Show<open_dialog>([&](open_dialog &d) {
                d.Check1->setChecked(false);
                QVERIFY(d.Chooser().SetFolder(f->File(QStringLiteral("site"))));
                QVERIFY(d.Chooser().SelectFile(QStringLiteral("mine.htm")));
                written = StatOf(page);
                d.Command2->click();
            });
        }
        // The Open window's page shows the file it previews; every other page copies the document.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        const mode_t expected = opened || writer == u"Open window" ? mode_t(mode) : 0666 & ~mask;
        QVERIFY(S_ISREG(written.st_mode));
        QCOMPARE(written.st_mode & 07777, expected);
        QCOMPARE(written.st_uid, ::geteuid());
        QCOMPARE(written.st_gid, ::getegid());
        if (planted)
            QVERIFY(written.st_ino != plantedInode);
    }

    // At the end of the run the documents are gone before the dialogs: what keeps a file the user
    // has since saved under the page's name is that it is no longer the file the dialog wrote.
    void aDialogsPageGoesOnlyWhileItIsTheFileItWrote_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("deleted");
        // clang-format off
        QTest::newRow("left as written: deleted") << "nothing" << true;
        QTest::newRow("rewritten in place: kept") << "rewritten" << false;
        QTest::newRow("replaced by another file: kept") << "replaced" << false;
        QTest::newRow("replaced by a link: kept") << "link" << false;
        // clang-format on
    }
    void aDialogsPageGoesOnlyWhileItIsTheFileItWrote()
    {
        QFETCH(QString, since);
        QFETCH(bool, deleted);
        WriteBytes(f->File(QStringLiteral("media/pic.gif")), "GIF89a");
        const QString page = f->File(QStringLiteral("qv_media_temp.htm"));
        auto &wizard = f->Get<frmMediaWiz>();
        wizard.show();
        QVERIFY(wizard.Chooser()->SetFolder(f->File(QStringLiteral("media"))));
        QVERIFY(wizard.Chooser()->SelectFile(QStringLiteral("pic.gif")));
        QCOMPARE(wizard.PreviewPage(), page);
        QVERIFY(QFileInfo(page).isFile());

        if (since == u"rewritten") {
            // As an editor that writes in place saves it: the same file, a new modification time.
            const QDateTime written = QFileInfo(page).lastModified();
            QFile file(page);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            QCOMPARE(file.write(kUsersBytes), qint64(kUsersBytes.size()));
            QVERIFY(file.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
        } else if (since == u"replaced") {
            WriteBytes(f->File(QStringLiteral("new.htm")), kUsersBytes);
            QVERIFY(QFile::remove(page));
            QVERIFY(QFile::rename(f->File(QStringLiteral("new.htm")), page));
        } else if (since == u"link") {
            WriteBytes(f->File(QStringLiteral("mine.htm")), kUsersBytes);
            QVERIFY(QFile::remove(page));
            QVERIFY(QFile::link(f->File(QStringLiteral("mine.htm")), page));
        }
        f->window.reset();
        QCOMPARE(QFileInfo(page).exists() || QFileInfo(page).isSymLink(), !deleted);
        if (!deleted)
            QCOMPARE(ReadBytes(page), kUsersBytes);
    }
};

QV_REGISTER_TEST(TstPreviewPages)
#include "tst_previewpages.moc"
