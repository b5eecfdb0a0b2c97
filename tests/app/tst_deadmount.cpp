// A volume on the machine that does not answer (a stopped FUSE mount, or a stand-in that blocks):
// the file windows come up at once, list that volume among its drives, and choosing it says that it
// does not answer and leaves the lists where they were; the homepage wizard's text import too, also
// where it was left the last time; a document that lives there holds up no preview of another; a
// program that lies there is not waited for; and work on a document stored there keeps the window
// answering, says which drive does not answer, writes nothing and keeps the text, until the volume
// answers again.
#include "app/autosavetimer.h"
#include "app/documentio.h"
#include "app/editingarea.h"
#include "app/open_dialog.h"
#include "app/project_open_dialog.h"
#include "app/saveas_dialog.h"
#include "core/projectfile.h"
#include "elements/image_tag.h"
#include "platform/askvolume.h"
#include "platform/browserview.h"
#include "platform/commondialogs.h"
#include "platform/filechooser.h"
#include "platform/launcher.h"
#include "platform/openfilewindow.h"
#include "platform/volumecheck.h"
#include "shellsteps.h"
#include "support/deadvolume.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "web/bookmark_dialog.h"
#include "web/bookmark_predialog.h"
#include "wizards/frmMediaWiz.h"
#include "wizards/homepage_wizard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <functional>

// Makes the volume of the row's kind, or skips the test where it cannot be made.
#define DEAD_VOLUME(volume)                                                                                            \
    QFETCH(bool, fuse);                                                                                                \
    DeadVolume volume(fuse ? DeadVolume::Kind::StoppedFuse : DeadVolume::Kind::StandIn);                               \
    if (!volume.Unavailable().isEmpty())                                                                               \
        QSKIP(qPrintable(volume.Unavailable()));

namespace
{
RecordedBox NoAnswerBox(const QString &text)
{
    return {text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")};
}

// Chooses the dead drive in the chooser's drive list, as a user would.
void ChooseDeadDrive(WindowFixture &f, FileChooser &chooser, const QString &dead)
{
    const QString folder = chooser.Folder();
    QComboBox *drives = chooser.Drives();
    const int before = drives->currentIndex();
    const int index = drives->findData(dead);
    QVERIFY2(index >= 0, qPrintable(dead));
    f.messages.Answer(MsgAnswer::Ok);
    drives->setCurrentIndex(index);
    QCOMPARE(f.messages.boxes.last(), NoAnswerBox(DriveDoesNotAnswer(dead)));
    QCOMPARE(chooser.Folder(), folder);
    QCOMPARE(drives->currentIndex(), before);
}

// The same in window W, opened by the menu item.
template <class W> void ChooseDeadDrive(WindowFixture &f, const char *menuItem, const QString &dead)
{
    f.On<W>([&f, dead](W &window) {
        FileChooser *chooser = window.template findChild<FileChooser *>();
        QVERIFY(chooser);
        ChooseDeadDrive(f, *chooser, dead);
    });
    Menu(f, menuItem);
}
} // namespace

class TstDeadMount : public WindowTestBase
{
    Q_OBJECT
private slots:
    void fileWindowsSayTheDriveDoesNotAnswer_data() { DeadVolume::AddRows(); }
    void fileWindowsSayTheDriveDoesNotAnswer()
    {
        DEAD_VOLUME(volume);
        volume.Stop();

        // Ctrl+O, Save As of the untitled page, the Image dialog, the multimedia wizard.
        ChooseDeadDrive<open_dialog>(*f, "open", volume.MountPoint());
        ChooseDeadDrive<saveas_dialog>(*f, "save", volume.MountPoint());
        ChooseDeadDrive<image_tag>(*f, "insert_image", volume.MountPoint());
        ChooseDeadDrive<frmMediaWiz>(*f, "multimediawizard", volume.MountPoint());
        QVERIFY2(volume.StillStopped(), "a window waited on the stopped volume until the watchdog resumed it");
    }

    // The internal preview of a new page, again and again, and the Image dialog's picture, while a
    // document opened from the volume is open: neither asks that document's file.
    void previewsWhileADocumentLivesThere_data() { DeadVolume::AddRows(); }
    void previewsWhileADocumentLivesThere()
    {
        DEAD_VOLUME(volume);
        const QString onVolume = JoinPath(volume.MountPoint(), QStringLiteral("page.htm"));
        QCOMPARE(OpenFileAsNewDocument(f->Ctx(), onVolume, QStringLiteral("page.htm")), OpenResult::Opened);
        QVERIFY(f->window->Docs().AppendNewDocument(true));
        f->SetDocument(QStringLiteral("<B>local</B>"));
        WriteBytes(f->File(QStringLiteral("pictures/pic.gif")), "GIF89a");
        volume.Stop();
        // Asked past the kernel's cache, the volume takes the whole limit not to answer: what the
        // cache held of the document's file from its opening has gone stale by then, as it has
        // for a user who comes back to a share that stopped a while ago.
        QVERIFY(!AskFileVolume(onVolume));

        QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
        const QString page = f->File(QStringLiteral("qv~htmtemp.htm"));
        for (int i = 0; i < 3; ++i) {
            preview->trigger();
            QCOMPARE(f->window->Area().WebBrowser1->Url(), QUrl::fromLocalFile(page));
            QCOMPARE(ReadBytes(page), QByteArray("<B>local</B>"));
            preview->trigger();
        }
        f->Show<image_tag>([this](image_tag &d) {
            QVERIFY(d.Chooser()->SetFolder(f->File(QStringLiteral("pictures"))));
            QVERIFY(d.Chooser()->SelectFile(QStringLiteral("pic.gif")));
            QCOMPARE(d.WebBrowser1->Url(), QUrl::fromLocalFile(f->File(QStringLiteral("pictures/qv_media_temp.htm"))));
            d.Command2->click();
        });
        QVERIFY(f->messages.boxes.isEmpty());
        QVERIFY2(volume.StillStopped(), "a preview waited on the stopped volume until the watchdog resumed it");
    }

    // Opening a page chosen on the volume just before it stopped, and a project that lists one:
    // each says which drive does not answer, and the open documents stay as they were.
    void openingFromThere_data() { DeadVolume::AddRows(); }
    void openingFromThere()
    {
        DEAD_VOLUME(volume);
        const QString drive = volume.MountPoint();
        const std::optional<QByteArray> project =
            EncodeProject({{QStringLiteral("page.htm"), JoinPath(drive, QStringLiteral("page.htm"))}});
        QVERIFY(project);
        WriteBytes(f->File(QStringLiteral("site.qvj")), *project);
        f->Show<open_dialog>([&](open_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(drive));
            QVERIFY(d.Chooser().SelectFile(QStringLiteral("page.htm")));
            volume.Stop();
            f->messages.Answer(MsgAnswer::Ok);
            d.Command1->click();
            QVERIFY(d.isVisible());
            d.Command2->click();
        });
        f->Show<project_open_dialog>([&](project_open_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(f->Path()));
            QVERIFY(d.Chooser().SelectFile(QStringLiteral("site.qvj")));
            f->messages.Answer(MsgAnswer::Ok);
            d.Command1->click();
            QVERIFY(d.isVisible());
            d.Command2->click();
        });
        QCOMPARE(f->messages.boxes,
                 QList<RecordedBox>({NoAnswerBox(DriveDoesNotAnswer(drive)), NoAnswerBox(DriveDoesNotAnswer(drive))}));
        QCOMPARE(f->window->Docs().Table().doc_count(), 1);
        QCOMPARE(Current(*f).doc_path, QStringLiteral("Untitled1"));
        QVERIFY2(volume.StillStopped(), "opening waited on the stopped volume until the watchdog resumed it");
    }

    // The publishing program or a browser kept on the volume: while the volume answers it starts
    // (and a missing one does not); once it has stopped, the start is not waited for and counts as
    // failed (nothing is said of it), and a second try does not wait either.
    void programThereIsNotWaitedFor_data() { DeadVolume::AddRows(); }
    void programThereIsNotWaitedFor()
    {
        DEAD_VOLUME(volume);
        const QString program = JoinPath(volume.MountPoint(), QStringLiteral("publish"));
        WriteBytes(program, "#!/bin/sh\nexit 0\n", QFile::ExeOwner);
        ProcessLauncher launcher;
        QVERIFY(launcher.Start(program, {}));
        QVERIFY(!launcher.Start(JoinPath(volume.MountPoint(), QStringLiteral("missing")), {}));
        volume.Stop();

        QVERIFY(!launcher.Start(program, {}));
        QVERIFY(!launcher.Start(program, {QStringLiteral("page.htm")}));
        QVERIFY2(volume.StillStopped(), "a start waited on the stopped volume until the watchdog resumed it");
    }

    // Save, autosave, the document's preview in either browser, a picture copied beside it, closing
    // a document and reading the remembered bookmark file, all on the volume: each says which drive
    // does not answer (autosave in the status bar), nothing is written and the text stays; once
    // the volume answers, Save works.
    void workOnADocumentThere_data() { DeadVolume::AddRows(); }
    void workOnADocumentThere()
    {
        DEAD_VOLUME(volume);
        const QString drive = volume.MountPoint();
        const QString onVolume = JoinPath(drive, QStringLiteral("page.htm"));
        const QString other = JoinPath(drive, QStringLiteral("other.htm"));
        const QString bookmarks = JoinPath(drive, QStringLiteral("bookmarks.htm"));
        WriteBytes(other, "<P>other</P>");
        WriteBytes(bookmarks, "<A HREF=\"a.htm\">A</A>");
        WriteBytes(f->File(QStringLiteral("bookmark.qv")), bookmarks.toUtf8());
        WriteBytes(f->File(QStringLiteral("qv~browser.qv")),
                   QByteArray("browser").leftJustified(20, ' ') + QByteArray("/usr/bin/true").leftJustified(100, ' '));
        WriteBytes(f->File(QStringLiteral("pictures/pic.gif")), "GIF89a");
        QCOMPARE(OpenFileAsNewDocument(f->Ctx(), other, QStringLiteral("other.htm")), OpenResult::Opened);
        QCOMPARE(OpenFileAsNewDocument(f->Ctx(), onVolume, QStringLiteral("page.htm")), OpenResult::Opened);
        f->SetDocument(QStringLiteral("saved before"));
        QVERIFY(SaveCurrentDocumentAs(f->Ctx(), onVolume, QStringLiteral("page.htm")));
        f->SetDocument(QStringLiteral("typed since"));
        volume.Stop();
        // The step's boxes: the questions answered before it, then the one about the drive.
        const auto expectNoAnswer = [&](const std::function<void()> &step, int questions = 0) {
            const qsizetype before = f->messages.boxes.size();
            f->messages.Answer(MsgAnswer::Ok);
            step();
            QCOMPARE(f->messages.boxes.size(), before + questions + 1);
            QCOMPARE(f->messages.boxes.last(), NoAnswerBox(DriveDoesNotAnswer(drive)));
        };

        expectNoAnswer([this] { Menu(*f, "save"); });
        emit f->window->Timer2().Elapsed();
        QCOMPARE(f->window->StatusPanel(1)->text(),
                 QStringLiteral("Autosaving skipped: the drive %1 does not answer").arg(drive));
        QCOMPARE(f->messages.boxes.size(), 1);

        // Neither preview writes the page, and the editor stays.
        QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
        expectNoAnswer([preview] { preview->trigger(); });
        QVERIFY(!preview->isChecked());
        QCOMPARE(f->window->State().preview_pane_shown, 0);
        expectNoAnswer([this] { f->window->findChild<QAction *>(QStringLiteral("Toolbar1_24"))->trigger(); });
        QVERIFY(f->launcher.launches.isEmpty());

        // The remembered bookmark file is not read, and no list comes up.
        expectNoAnswer([this] {
            Menu(*f, "bookmark");
            f->Loaded<bookmark_predialog>()->Command1->click();
        });
        QVERIFY(!f->Loaded<bookmark_dialog>());

        // The other document: a picture is not copied beside it (its tag goes in all the same), and
        // closing it leaves its preview page to the volume.
        f->window->Docs().Previous();
        f->messages.Answer(MsgAnswer::Yes);
        expectNoAnswer(
            [this] {
                f->Show<image_tag>([this](image_tag &d) {
                    QVERIFY(d.Chooser()->SetFolder(f->File(QStringLiteral("pictures"))));
                    QVERIFY(d.Chooser()->SelectFile(QStringLiteral("pic.gif")));
                    d.Command1->click();
                });
            },
            1);
        QCOMPARE(f->Editor().Text(), QStringLiteral("<IMG SRC=\"pic.gif\"><P>other</P>"));
        f->messages.Answer(MsgAnswer::Yes);
        Menu(*f, "deletepage");
        QCOMPARE(f->window->Docs().Table().doc_count(), 2);
        QCOMPARE(f->messages.boxes.size(), 7);
        QVERIFY2(volume.StillStopped(), "the window waited on the stopped volume until the watchdog resumed it");

        QCOMPARE(Current(*f).doc_path, onVolume);
        QCOMPARE(f->Editor().Text(), QStringLiteral("typed since"));
        volume.Resume();
        QTRY_VERIFY(AskFileVolume(onVolume));
        QCOMPARE(ReadBytes(onVolume), QByteArray("saved before"));
        QVERIFY(!QFile::exists(JoinPath(drive, QStringLiteral("pic.gif"))));
        Menu(*f, "save");
        QCOMPARE(ReadBytes(onVolume), QByteArray("typed since"));
        QCOMPARE(f->messages.boxes.size(), 7);
    }

    // The homepage wizard's "Import from text file": the user was last in a folder of the volume,
    // which then stops. A file of the volume chosen just before is not read; the next import says
    // that folder does not answer and opens where the program started; the drive says the same;
    // the import after that opens at once. The box keeps its text throughout.
    void wizardImportNeverWaitsOnTheVolume_data() { DeadVolume::AddRows(); }
    void wizardImportNeverWaitsOnTheVolume()
    {
        QFETCH(bool, fuse);
        DeadVolume volume(fuse ? DeadVolume::Kind::StoppedFuse : DeadVolume::Kind::StandIn);
        if (!volume.Unavailable().isEmpty())
            QSKIP(qPrintable(volume.Unavailable()));
        QtCommonDialogs dialogs(f->messages, f->runner);
        f->dialogs.fileOpen = &dialogs;
        const auto restore = qScopeGuard([this] { f->dialogs.fileOpen = nullptr; });
        const QString dead = volume.MountPoint();
        const QString inside = dead + QStringLiteral("/inside");
        const QString start = QDir::currentPath();

        f->On<homepage_wizard>([&](homepage_wizard &w) {
            for (QPushButton *next : {w.Command25, w.Command23, w.Command21})
                next->click();
            w.Text5->setPlainText(QStringLiteral("kept"));

            f->On<OpenFileWindow>([&](OpenFileWindow &o) {
                QCOMPARE(o.Combo1->currentText(), QStringLiteral("Text Files (*.txt)"));
                QVERIFY(o.Chooser().SetFolder(inside));
                o.Command2->click();
            });
            w.Command1->click();

            // A file chosen on the volume just before it stopped is not read, even while the
            // kernel still remembers what it is.
            const QString page = dead + QStringLiteral("/page.htm");
            QVERIFY(QFileInfo(page).isFile());
            volume.Stop();
            f->dialogs.fileOpen = nullptr;
            f->dialogs.openFiles.push_back(page);
            f->messages.Answer(MsgAnswer::Ok);
            w.Command1->click();
            QCOMPARE(f->messages.boxes.value(0), NoAnswerBox(DriveDoesNotAnswer(dead)));

            f->dialogs.fileOpen = &dialogs;
            f->messages.Answer(MsgAnswer::Ok);
            f->On<OpenFileWindow>([&](OpenFileWindow &o) {
                QCOMPARE(f->messages.boxes.value(1), NoAnswerBox(FolderDoesNotAnswer(inside)));
                QCOMPARE(o.Chooser().Folder(), start);
                ChooseDeadDrive(*f, o.Chooser(), dead);
                o.Command2->click();
            });
            w.Command1->click();

            f->On<OpenFileWindow>([&](OpenFileWindow &o) {
                QCOMPARE(o.Chooser().Folder(), start);
                o.Command2->click();
            });
            w.Command1->click();
            QCOMPARE(f->messages.boxes.size(), 3);
            QCOMPARE(w.Text5->toPlainText(), QStringLiteral("kept"));
        });
        Menu(*f, "homewizard");
        QVERIFY2(volume.StillStopped(), "the import waited on the stopped volume until the watchdog resumed it");
    }
};

QV_REGISTER_TEST(TstDeadMount)
#include "tst_deadmount.moc"
