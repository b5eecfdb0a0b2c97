// "Upload Web Page": the remembered publishing program in "wpwiz.qv", and "Locate Web Publishing
// Wizard" that chooses it.
#include "platform/launcher.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "web/open_wpwiz.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace
{
// Text of the error box expected when the chosen program has gone by the time OK is pressed.
const QString kNotFound =
    QStringLiteral("There was an error loading the file. The file may be too big (above 32K) or it may be corrupted.");
} // namespace

// Drives the upload menu command through the fixture's recording launcher and message boxes, with
// the chooser dialog scripted by handlers queued before it is shown.
class TstUpload : public WindowTestBase
{
    Q_OBJECT

private slots:
    void firstUseAsksStartsAndRemembers();
    void shorterPathReplacesFirst();
    void rememberedPathIsUsedAsRead_data();
    void rememberedPathIsUsedAsRead();
    void chosenProgramNotFound();
    void okWithoutFileAsksAndCancelRemembersNothing();
    void aLinkInTheFilesPlaceIsReplaced_data();
    void aLinkInTheFilesPlaceIsReplaced();

private:
    // With no name this gives the folder path ending in a slash, which is why the folder check
    // below chops one character.
    QString Bin(const QString &name = QString()) const { return f->File(QStringLiteral("bin/") + name); }
    void WritePrograms();
    void Upload() { f->window->MenuItem(QStringLiteral("upload"))->trigger(); }
    // Queues the chooser: goes to "bin", selects the program and presses OK.
    void Choose(const QString &name);
    // Raw bytes, so checks see exact line ends and encoding rather than a decoded string.
    QByteArray Remembered() const { return ReadBytes(f->File(QStringLiteral("wpwiz.qv"))); }
    QList<RecordingLauncher::Launch> &Launches() { return f->launcher.launches; }
};

// Two owner-executable scripts and one plain text file; the chooser lists only the executables, so
// its list holds two entries.
void TstUpload::WritePrograms()
{
    WriteBytes(Bin(QStringLiteral("publish-site")), "#!/bin/sh\n", QFile::ExeOwner);
    WriteBytes(Bin(QStringLiteral("up")), "#!/bin/sh\n", QFile::ExeOwner);
    WriteBytes(Bin(QStringLiteral("readme.txt")), "text");
}

void TstUpload::Choose(const QString &name)
{
    // The handler runs once the dialog is shown; a failing QVERIFY returns only from the lambda,
    // while QTest still records the failure.
    f->On<open_wpwiz>([this, name](open_wpwiz &w) {
        QVERIFY(w.Chooser().SetFolder(Bin()));
        QVERIFY(w.Chooser().SelectFile(name));
        w.Command1->click();
        QVERIFY(!w.isVisible());
    });
}

void TstUpload::firstUseAsksStartsAndRemembers()
{
    WritePrograms();
    f->On<open_wpwiz>([this](open_wpwiz &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Locate Web Publishing Wizard"));
        // Reading the remembered path before the chooser opens leaves an empty file behind,
        // already there while the dialog is up.
        QCOMPARE(Remembered(), QByteArray()); // created empty when read
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("EXE Files (*.exe)"));
        QVERIFY(w.Chooser().SetFolder(Bin()));
        QCOMPARE(w.File1->count(), 2); // programs only
        QCOMPARE(w.File1->item(0)->text(), QStringLiteral("publish-site"));
        // The type list changes nothing.
        w.Combo1->setCurrentIndex(0);
        QCOMPARE(w.File1->count(), 2);
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("publish-site")));
        w.Command1->click();
        QVERIFY(!w.isVisible());
    });
    Upload();
    const QString program = Bin(QStringLiteral("publish-site"));
    QCOMPARE(Launches().size(), 1);
    QCOMPARE(Launches().at(0).program, program);
    // The program starts with no arguments, and its full path is stored as UTF-8 with no line end.
    QCOMPARE(Launches().at(0).arguments, QStringList());
    QCOMPARE(Remembered(), program.toUtf8());

    // From now on the command starts it directly.
    Upload();
    QCOMPARE(Launches().size(), 2);
    QCOMPARE(Launches().at(1).program, program);
    QVERIFY(f->messages.boxes.isEmpty());
}

void TstUpload::shorterPathReplacesFirst()
{
    WritePrograms();
    Choose(QStringLiteral("publish-site"));
    Upload();
    Choose(QStringLiteral("up"));
    // The handler queued by Choose runs when this modal showing opens the chooser directly,
    // outside the upload command.
    f->Ctx().windows.ShowModal<open_wpwiz>();
    // An exact match shows the longer earlier path was replaced whole, with none of its tail left
    // behind.
    QCOMPARE(Remembered(), Bin(QStringLiteral("up")).toUtf8());
    Upload();
    QCOMPARE(Launches().last().program, Bin(QStringLiteral("up")));
}

// Reading drops one trailing LF or CR LF, keeps blanks at either end and decodes UTF-8.
void TstUpload::rememberedPathIsUsedAsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("program");
    // clang-format off
    QTest::newRow("as written") << QByteArray("/opt/pub/upload") << "/opt/pub/upload";
    QTest::newRow("LF after it") << QByteArray("/opt/pub/upload\n") << "/opt/pub/upload";
    QTest::newRow("CR LF after it") << QByteArray("/opt/pub/upload\r\n") << "/opt/pub/upload";
    QTest::newRow("blanks kept") << QByteArray(" /opt/pub/up load \n") << " /opt/pub/up load ";
    QTest::newRow("non-ASCII") << QByteArray("/opt/pub/h\xc3\xa9") << QStringLiteral("/opt/pub/hé");
    // clang-format on
}

void TstUpload::rememberedPathIsUsedAsRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, program);
    WriteBytes(f->File(QStringLiteral("wpwiz.qv")), content);
    Upload();
    QCOMPARE(Launches().size(), 1);
    QCOMPARE(Launches().at(0).program, program);
    QCOMPARE(Launches().at(0).arguments, QStringList());
    // Using the path does not rewrite the file, so its bytes stay as written, line end included.
    QCOMPARE(Remembered(), content);
}

void TstUpload::chosenProgramNotFound()
{
    WritePrograms();
    f->messages.Answer(MsgAnswer::Ok);
    f->On<open_wpwiz>([this](open_wpwiz &w) {
        QVERIFY(w.Chooser().SetFolder(Bin()));
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("up")));
        // The file is deleted after it was selected, so only OK finds it missing.
        QVERIFY(QFile::remove(Bin(QStringLiteral("up"))));
        w.Command1->click();
    });
    Upload();
    QCOMPARE(f->messages.boxes.value(0), (RecordedBox{kNotFound, MsgButtons::Ok, MsgIcon::Exclamation, "Error"}));
    QVERIFY(Launches().isEmpty());
    QCOMPARE(Remembered(), QByteArray());
    // After the error the dialog is unloaded rather than hidden, unlike after Cancel.
    QVERIFY(!f->Loaded<open_wpwiz>()); // unloaded
}

void TstUpload::okWithoutFileAsksAndCancelRemembersNothing()
{
    WritePrograms();
    f->messages.Answer(MsgAnswer::Ok);
    f->On<open_wpwiz>([this](open_wpwiz &w) {
        // OK with nothing selected shows the box answered by the queued Ok and leaves the dialog
        // open.
        w.Command1->click();
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Please select a file to open."), MsgButtons::Ok, MsgIcon::Exclamation,
                              QStringLiteral("Select File")}));
        QVERIFY(w.isVisible());
        QVERIFY(w.Chooser().SetFolder(Bin()));
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("up")));
        w.Command2->click();
        QVERIFY(!w.isVisible());
    });
    Upload();
    QVERIFY(Launches().isEmpty());
    QCOMPARE(Remembered(), QByteArray());
    // Hidden, it keeps its folder for the next showing.
    QCOMPARE(f->Loaded<open_wpwiz>()->Chooser().Folder(), Bin().chopped(1));
}

void TstUpload::aLinkInTheFilesPlaceIsReplaced_data()
{
    QTest::addColumn<bool>("dangling");
    // clang-format off
    QTest::newRow("a link to nothing") << true;
    QTest::newRow("a link to an empty file") << false;
    // clang-format on
}

// The remembered path goes into a file in the link's place; nothing is written where it points.
void TstUpload::aLinkInTheFilesPlaceIsReplaced()
{
    QFETCH(bool, dangling);
    WritePrograms();
    const QString target = f->File(QStringLiteral("elsewhere/wpwiz.qv"));
    QDir().mkpath(f->File(QStringLiteral("elsewhere")));
    if (!dangling)
        WriteBytes(target, "");
    // QFile::link makes wpwiz.qv a symbolic link to target; in the dangling row target does not
    // exist yet.
    QVERIFY(QFile::link(target, f->File(QStringLiteral("wpwiz.qv"))));
    Choose(QStringLiteral("up"));
    Upload();
    QVERIFY(!QFileInfo(f->File(QStringLiteral("wpwiz.qv"))).isSymLink());
    QCOMPARE(Remembered(), Bin(QStringLiteral("up")).toUtf8());
    // The dangling target is still absent afterwards and the existing one is still empty, so
    // nothing was written through the link.
    QCOMPARE(ReadBytes(target), dangling ? QByteArray("(missing)") : QByteArray());
}

QV_REGISTER_TEST(TstUpload)
#include "tst_upload.moc"
