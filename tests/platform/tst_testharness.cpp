// The test programs' own main, run as a user runs it: result files land where the command was
// started (each class runs in a temporary folder of its own), and the function list covers every
// class. And a test that leaves a FUSE mount behind fails.
#include "platform/datafiles.h"
#include "support/colorcompare.h"
#include "support/fusemount.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{
// This program run in the folder with the arguments; its standard output, or "(failed)" when it did
// not end with status 0.
QString RunSelf(const QString &folder, const QStringList &arguments)
{
    QProcess run;
    run.setWorkingDirectory(folder);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QStringLiteral("(failed)");
    return QString::fromUtf8(run.readAllStandardOutput());
}
} // namespace

class TstTestHarness : public QObject
{
    Q_OBJECT
private slots:
    void resultFileLandsWhereTheCommandStarted_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("written"); // under the folder the command started in
        // clang-format off
        QTest::newRow("relative name: the class goes before the extension") << "results.txt,txt"
                                                                            << "results-TstTwips.txt";
        QTest::newRow("relative name in a subfolder, the class in place of %c") << "out/%c.xml,xml"
                                                                                << "out/TstTwips.xml";
        QTest::newRow("absolute name") << "{start}/abs.txt,txt" << "abs-TstTwips.txt";
        // clang-format on
    }
    void resultFileLandsWhereTheCommandStarted()
    {
        QFETCH(QString, option);
        QFETCH(QString, written);
        QTemporaryDir start;
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("out")));
        option.replace(QLatin1String("{start}"), start.path());
        QVERIFY(RunSelf(start.path(), {QStringLiteral("TstTwips"), QStringLiteral("-o"), option}) !=
                QLatin1String("(failed)"));
        QFile result(start.filePath(written));
        QVERIFY2(result.open(QIODevice::ReadOnly), qPrintable(result.fileName()));
        QVERIFY(result.readAll().contains("TstTwips"));
    }

    void colourFailuresShowTheColourCode_data()
    {
        QTest::addColumn<VbColor>("color");
        QTest::addColumn<QByteArray>("shown");
        // clang-format off
        QTest::newRow("red first, as HTML writes it") << RGB(0x12, 0x34, 0x56) << QByteArray("#123456");
        QTest::newRow("bits beyond the colour shown too") << (RGB(0x12, 0x34, 0x56) | 0x80000000u) << QByteArray("#123456 (0x80563412)");
        // clang-format on
    }
    void colourFailuresShowTheColourCode()
    {
        QFETCH(VbColor, color);
        QFETCH(QByteArray, shown);
        const std::unique_ptr<char[]> text(toString(ShownColor{color}));
        QCOMPARE(QByteArray(text.get()), shown);
    }
    void functionsListEveryClass()
    {
        QTemporaryDir start;
        const QStringList classes =
            RunSelf(start.path(), {QStringLiteral("-classes")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(classes.size() > 1);
        const QStringList functions =
            RunSelf(start.path(), {QStringLiteral("-functions")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QSet<QString> listed;
        for (const QString &function : functions)
            listed.insert(function.section(QLatin1String("::"), 0, 0));
        QCOMPARE(listed, QSet<QString>(classes.begin(), classes.end()));
        QVERIFY(functions.contains(QLatin1String("TstTestHarness::functionsListEveryClass()")));
        // Data functions and the set-up slots are not tests.
        QVERIFY(!functions.contains(QLatin1String("TstTestHarness::resultFileLandsWhereTheCommandStarted_data()")));
        QCOMPARE(RunSelf(start.path(), {QStringLiteral("TstTwips"), QStringLiteral("-functions")}),
                 QStringLiteral("TstTwips::centringKeepsTheWindowOnTheScreen()\n"));
    }

    // A test whose FUSE mount is still there at its end (its unmount skipped here, as if it had
    // failed) fails and names the mount, which is really there; the test is this program run
    // again, for that one function.
    void aMountLeftBehindFailsItsTest()
    {
        {
            const FuseMount probe;
            if (!probe.Unavailable().isEmpty())
                QSKIP(qPrintable(probe.Unavailable()));
        }
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QV_LEAVE_A_MOUNT"), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TstTestHarness::leavesAMount")});
        QVERIFY(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        const QRegularExpressionMatch left =
            QRegularExpression(QStringLiteral("FAIL!  : TstTestHarness::leavesAMount\\(\\) a FUSE mount is left "
                                              "behind at (\\S+)"))
                .match(output);
        QVERIFY2(left.hasMatch(), qPrintable(output));
        const QString mountPoint = left.captured(1);
        const auto clean = qScopeGuard([mountPoint] {
            UnmountFuse(mountPoint);
            QDir(FolderOf(mountPoint)).removeRecursively();
        });
        QVERIFY(run.exitCode() != 0);
        QVERIFY(IsFuseMounted(mountPoint));
        QVERIFY(UnmountFuse(mountPoint));
    }
    void leavesAMount()
    {
        if (qEnvironmentVariableIsEmpty("QV_LEAVE_A_MOUNT"))
            QSKIP("run by aMountLeftBehindFailsItsTest");
        FuseMount fuse;
        QVERIFY(fuse.Unavailable().isEmpty());
        fuse.SkipUnmount();
    }
};

QV_REGISTER_TEST(TstTestHarness)
#include "tst_testharness.moc"
