// The file windows with a volume on the machine that does not answer: each comes up at once, lists
// that volume among its drives, and choosing it says that it does not answer and leaves the lists
// where they were.
#include "app/open_dialog.h"
#include "app/saveas_dialog.h"
#include "elements/image_tag.h"
#include "platform/filechooser.h"
#include "shellsteps.h"
#include "support/deadvolume.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/frmMediaWiz.h"

#include <QComboBox>

namespace
{
// Chooses the dead drive in the window's drive list, as a user would.
template <class W> void ChooseDeadDrive(WindowFixture &f, const char *menuItem, const QString &dead)
{
    f.On<W>([&f, dead](W &window) {
        FileChooser *chooser = window.template findChild<FileChooser *>();
        QVERIFY(chooser);
        const QString folder = chooser->Folder();
        QComboBox *drives = chooser->Drives();
        const int before = drives->currentIndex();
        const int index = drives->findData(dead);
        QVERIFY2(index >= 0, qPrintable(dead));
        f.messages.Answer(MsgAnswer::Ok);
        drives->setCurrentIndex(index);
        QCOMPARE(f.messages.boxes.last(),
                 (RecordedBox{QStringLiteral("The drive %1 does not answer. It may be a network or removable drive "
                                             "that is not available.")
                                  .arg(dead),
                              MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")}));
        QCOMPARE(chooser->Folder(), folder);
        QCOMPARE(drives->currentIndex(), before);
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
};

QV_REGISTER_TEST(TstDeadMount)
#include "tst_deadmount.moc"
