// The file windows with a volume on the machine that does not answer: each comes up at once, lists
// that volume among its drives, and choosing it says that it does not answer and leaves the lists
// where they were. The homepage wizard's text import too, also where it was left the last time.
#include "app/open_dialog.h"
#include "app/saveas_dialog.h"
#include "elements/image_tag.h"
#include "platform/askvolume.h"
#include "platform/commondialogs.h"
#include "platform/filechooser.h"
#include "platform/openfilewindow.h"
#include "shellsteps.h"
#include "support/deadvolume.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/frmMediaWiz.h"
#include "wizards/homepage_wizard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScopeGuard>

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
        QFETCH(bool, fuse);
        DeadVolume volume(fuse ? DeadVolume::Kind::StoppedFuse : DeadVolume::Kind::StandIn);
        if (!volume.Unavailable().isEmpty())
            QSKIP(qPrintable(volume.Unavailable()));
        volume.Stop();

        // Ctrl+O, Save As of the untitled page, the Image dialog, the multimedia wizard.
        ChooseDeadDrive<open_dialog>(*f, "open", volume.MountPoint());
        ChooseDeadDrive<saveas_dialog>(*f, "save", volume.MountPoint());
        ChooseDeadDrive<image_tag>(*f, "insert_image", volume.MountPoint());
        ChooseDeadDrive<frmMediaWiz>(*f, "multimediawizard", volume.MountPoint());
        QVERIFY2(volume.StillStopped(), "a window waited on the stopped volume until the watchdog resumed it");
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
            QCOMPARE(f->messages.boxes.value(0), NoAnswerBox(FolderDoesNotAnswer(dead)));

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
