// Only regular files are read whole, each up to its format's size: a device or a named pipe given
// as a project's document, the start-up document or the options file never stops the program.
#include "app/project_open_dialog.h"
#include "core/documents.h"
#include "core/optionsrecord.h"
#include "core/projectfile.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/fileread.h"
#include "platform/recordcodec.h"
#include "platform/windowregistry.h"
#include "support/bytes.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace
{

// Makes the special file of a kind at path: "zero" a link to /dev/zero, "pipe" a named pipe.
void MakeSpecial(const QString &kind, const QString &path)
{
    // QVERIFY and QCOMPARE return from this helper only, so a failed link or mkfifo marks the test
    // failed while the caller keeps running; mode 0600 gives the owner read and write.
    if (kind == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Writes a readable options.qv in the current folder, so only the file named as start-up document,
// if any, is special; the project rows pass an empty QString.
void WriteOptions(const QString &startupDocument)
{
    OptionsRecord options;
    ApplyDefaultColors(options);
    options.startup_document = startupDocument;
    WriteBytes(QStringLiteral("options.qv"), EncodeOptions(options));
}

} // namespace

// Qt Test runs each private slot as a test, feeding a slot whose name ends in _data row by row to
// the slot of the same name without it.
class TstRegularFiles : public QObject
{
    Q_OBJECT
private slots:
    // Each row names the kind of path to make, the ReadStatus expected and the bytes expected
    // back.
    void readerTakesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("regular file") << "regular" << int(ReadStatus::Ok) << QByteArray("0123456789");
        QTest::newRow("link to a regular file") << "link" << int(ReadStatus::Ok) << QByteArray("0123456789");
        QTest::newRow("missing") << "missing" << int(ReadStatus::Missing) << QByteArray();
        QTest::newRow("link to nothing") << "dangling" << int(ReadStatus::NotRegular) << QByteArray();
        QTest::newRow("folder") << "folder" << int(ReadStatus::NotRegular) << QByteArray();
        QTest::newRow("named pipe") << "pipe" << int(ReadStatus::NotRegular) << QByteArray();
        QTest::newRow("device") << "zero" << int(ReadStatus::NotRegular) << QByteArray();
        // Both of these rows write the 10-byte file against a cap of 5: Refuse gives TooLarge with
        // no bytes, while ReadHead gives the first five, "01234".
        QTest::newRow("larger than its format allows") << "large" << int(ReadStatus::TooLarge) << QByteArray();
        QTest::newRow("a record file's head") << "head" << int(ReadStatus::Ok) << QByteArray("01234");
        // clang-format on
    }
    void readerTakesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        TempCwd cwd;
        const QString path = cwd.File(QStringLiteral("file"));
        // Written in every row so the "link" row has a target; "gone" is never made, so the
        // dangling link points at nothing.
        WriteBytes(cwd.File(QStringLiteral("real")), "0123456789");
        if (kind == u"regular" || kind == u"large" || kind == u"head")
            WriteBytes(path, "0123456789");
        else if (kind == u"link")
            QVERIFY(QFile::link(cwd.File(QStringLiteral("real")), path));
        else if (kind == u"dangling")
            QVERIFY(QFile::link(cwd.File(QStringLiteral("gone")), path));
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind != u"missing")
            MakeSpecial(kind, path);
        // A cap of 5 makes the 10-byte file oversize; 100 lets "0123456789" come back whole.
        const qint64 cap = kind == u"large" || kind == u"head" ? 5 : 100;
        const ReadResult read = ReadRegularFile(path, cap, kind == u"head" ? Oversize::ReadHead : Oversize::Refuse);
        QTEST(int(read.status), "status");
        QTEST(read.bytes, "bytes");
        // Every row must carry an error text exactly when the read is not ok.
        QCOMPARE(read.error.isEmpty(), read.ok());
        // A data file that is missing is created empty; a link to nothing is not followed.
        ReadDataFile(path);
        // QFileInfo::exists follows links, so only the dangling link reads as absent; the
        // "missing" path exists now because ReadDataFile created it.
        QCOMPARE(QFileInfo::exists(path), kind != u"dangling");
        QVERIFY(!QFileInfo::exists(cwd.File(QStringLiteral("gone"))));
    }

    // Six rows: each of the three places paired with each of the two special kinds.
    void devicesAndPipesNeverStopTheProgram_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        for (const char *where : {"project document", "start-up document", "options file"})
            for (const char *kind : {"zero", "pipe"})
                QTest::addRow("%s is %s", where, kind) << where << kind;
    }
    void devicesAndPipesNeverStopTheProgram()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        TempCwd cwd;
        const QString special = cwd.File(QStringLiteral("special.htm"));
        // For the options rows options.qv itself is the special file and nothing else is written;
        // otherwise a normal options file names the special file as start-up document, or none.
        if (where == u"options file") {
            MakeSpecial(kind, cwd.File(QStringLiteral("options.qv")));
        } else {
            MakeSpecial(kind, special);
            WriteOptions(where == u"start-up document" ? special : QString());
        }
        MainFixture f;
        // The start-up document is opened during Start, so the answer to its error box must be
        // queued first.
        if (where == u"start-up document")
            f.messages.Answer(MsgAnswer::Ok);
        f.Start();
        const DocumentTable &table = f.window->State().DocumentTable;

        if (where == u"options file") {
            // Read as a missing file reads: every field 0 or empty; the pipe stays a pipe.
            QVERIFY(f.window->State().options_record == OptionsRecord{});
            // isFile follows the link to the device and is false for a pipe, so this shows
            // start-up did not replace the options file with a regular one.
            QCOMPARE(QFileInfo(cwd.File(QStringLiteral("options.qv"))).isFile(), false);
        } else if (where == u"start-up document") {
            // Reported, and document 1 does not take the name of a file it could not read.
            QCOMPARE(f.messages.boxes.value(0).title, QStringLiteral("Error"));
            QCOMPARE(table.doc(1).doc_title, QStringLiteral("Untitled1"));
            QCOMPARE(f.Editor().Text(), QString());
        } else {
            // Set before the open so the check after the failed open can show the editor was left
            // as it was.
            f.Editor().SetText(QStringLiteral("<p>kept</p>"));
            WriteBytes(cwd.File(QStringLiteral("p.qvj")), *EncodeProject({{QStringLiteral("special.htm"), special}}));
            // When the project open dialog appears, the handler selects p.qvj in the temp folder
            // and clicks Command1, returning 1 if either selection fails.
            f.runner.On<project_open_dialog>([&](FormWindow &w) {
                auto &d = static_cast<project_open_dialog &>(w);
                if (!d.Chooser().SetFolder(cwd.Path()) || !d.Chooser().SelectFile(QStringLiteral("p.qvj")))
                    return 1;
                d.Command1->click();
                return 0;
            });
            // The error box appears while the menu item's action runs, so its answer is queued
            // before the trigger.
            f.messages.Answer(MsgAnswer::Ok);
            f.window->MenuItem(QStringLiteral("openproject"))->trigger();
            QCOMPARE(f.messages.boxes.value(0).title, QStringLiteral("Error"));
            QCOMPARE(f.Editor().Text(), QStringLiteral("<p>kept</p>"));
        }
        // In every row one document is left and the fixture has recorded no end of the program.
        QCOMPARE(table.doc_count(), 1);
        QCOMPARE(f.ended, 0);
    }
};

// Registers the class with the suite; the moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QV_REGISTER_TEST(TstRegularFiles)
#include "tst_regularfiles.moc"
