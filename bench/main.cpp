// The benchmark program. Usage:
//   quorvane_bench [--size MB] [--runs N] [--samples N] [--desktop | --memory MINUTES] [page.html]
// Without a page it generates one of the given size (default 1.9 MB). It prints one table: by
// default of the offscreen figures (start-up and opening in fresh processes of this program, the
// rest medians measured in this process); with --desktop, of the rows measured on the desktop it
// runs on; with --memory, of the memory of a session of random actions that long.
#include "benchoptions.h"
#include "benchpage.h"
#include "desktopchild.h"
#include "figures.h"
#include "sessionchild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace
{

QString CpuModel()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown CPU");
}

// The system's name as /etc/os-release gives it, with the Debian point release when there is one.
QString SystemName()
{
    QString name = QStringLiteral("unknown system");
    QFile release(QStringLiteral("/etc/os-release"));
    if (release.open(QIODevice::ReadOnly))
        for (const QByteArray &line : release.readAll().split('\n'))
            if (line.startsWith("PRETTY_NAME="))
                name = QString::fromUtf8(line.mid(12)).remove(u'"');
    QFile debian(QStringLiteral("/etc/debian_version"));
    if (debian.open(QIODevice::ReadOnly))
        name += QStringLiteral(" (%1)").arg(QString::fromUtf8(debian.readAll().trimmed()));
    return name;
}

// The load averages over 1, 5 and 15 minutes: other work on the machine shows in every figure.
QString LoadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromUtf8(load.readAll()).section(u' ', 0, 2);
}

void PrintTable(const QList<Figure> &figures)
{
    qsizetype nameWidth = 6, valueWidth = 6, targetWidth = 6;
    for (const Figure &f : figures) {
        nameWidth = std::max(nameWidth, f.name.size());
        valueWidth = std::max(valueWidth, f.value.size());
        targetWidth = std::max(targetWidth, f.target.size());
    }
    auto row = [&](const QString &a, const QString &b, const QString &c, const QString &d) {
        std::printf("| %s | %s | %s | %s |\n", qPrintable(a.leftJustified(nameWidth)),
                    qPrintable(b.leftJustified(valueWidth)), qPrintable(c.leftJustified(targetWidth)),
                    qPrintable(d.leftJustified(4)));
    };
    row(QStringLiteral("figure"), QStringLiteral("measured"), QStringLiteral("target"), QStringLiteral("met"));
    row(QString(nameWidth, u'-'), QString(valueWidth, u'-'), QString(targetWidth, u'-'), QStringLiteral("----"));
    for (const Figure &f : figures)
        row(f.name, f.value, f.target.isEmpty() ? QStringLiteral("-") : f.target,
            f.met ? (*f.met ? QStringLiteral("yes") : QStringLiteral("NO")) : QStringLiteral("-"));
}

} // namespace

Targets TargetsFor(double pageMb)
{
    Targets t;
    if (pageMb < 5) {
        t.openCpuMs = 300;
        t.openMb = 120;
        t.insertMs = 5;
        t.typeMs = 4;
        t.levelsMb = 60;
        t.switchMs = 60;
        t.hideShowMs = 150;
        t.replaceAllMs = 150;
        t.complianceMs = 100;
        t.peakBeforePreviewMb = 130;
    } else {
        t.openCpuMs = 1000;
        t.openMb = 200;
        t.recolourMs = 250;
        t.insertMs = 15;
        t.typeMs = 10;
        t.typeP99Ms = 5;
        t.typeGrowth = 1.5;
    }
    return t;
}

// The table is the output: the offscreen platform's notices about window hints are not.
static void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(QuietMessages);
    const QByteArray role = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    if (role == "--desktop-editor")
        return RunEditorChild(argc, argv);
    if (role == "--desktop-bare")
        return RunBareChild(argc, argv);
    if (role == "--desktop-session")
        return RunSessionChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (role == "--child")
        return RunChild(argc, argv, argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());

    QApplication app(argc, argv);
    double sizeMb = 1.9;
    int runs = 5;
    int samples = 101;
    bool desktop = false;
    int sessionMinutes = 0;
    QString pagePath;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--size" && i + 1 < args.size())
            sizeMb = args[++i].toDouble();
        else if (args[i] == u"--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--samples" && i + 1 < args.size())
            samples = std::max(1, args[++i].toInt());
        else if (args[i] == u"--desktop")
            desktop = true;
        else if (args[i] == u"--memory" && i + 1 < args.size())
            sessionMinutes = std::max(1, args[++i].toInt());
        else if (!args[i].startsWith(u"--"))
            pagePath = QFileInfo(args[i]).absoluteFilePath(); // the runs work in folders of their own
        else {
            std::fprintf(stderr, "usage: quorvane_bench [--size MB] [--runs N] [--samples N] "
                                 "[--desktop | --memory MINUTES] [page.html]\n");
            return 2;
        }
    }

    QTemporaryDir work;
    QString page;
    if (pagePath.isEmpty()) {
        page = GeneratePage(qsizetype(sizeMb * 1024 * 1024));
        pagePath = work.filePath(QStringLiteral("bench-page.htm"));
        QFile out(pagePath);
        if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pagePath));
            return 1;
        }
    } else {
        QFile in(pagePath);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(pagePath));
            return 1;
        }
        page = QString::fromUtf8(in.readAll());
    }
    const double pageMb = double(Utf8Size(page)) / (1024.0 * 1024.0);
    std::printf("page: %s, %.2f MB, %lld characters, %lld tags, %lld lines\n", qPrintable(pagePath), pageMb,
                qint64(page.size()), qint64(TagCount(page)), qint64(page.count(u'\n')));
    std::printf("machine: %d CPUs, %s, %s; Qt %s, platform %s; load average %s\n", QThread::idealThreadCount(),
                qPrintable(CpuModel()), qPrintable(SystemName()), qVersion(),
                qPrintable(QGuiApplication::platformName()), qPrintable(LoadAverage()));
    std::printf("options: %s\n", qPrintable(BenchOptionsSummary()));
    if (desktop || sessionMinutes > 0)
        std::printf("desktop: %s\n\n", qPrintable(DesktopSummary()));
    else
        std::printf("process figures: median of %d runs; editing figures: %d samples\n\n", runs, samples);
    std::fflush(stdout);
    page.clear();
    page.squeeze();

    // The windows of this process read their options in the current folder, as the program does.
    if (!WriteBenchOptions(work.path())) {
        std::fprintf(stderr, "cannot write the options file into %s\n", qPrintable(work.path()));
        return 1;
    }
    QDir::setCurrent(work.path());
    const Targets targets = TargetsFor(pageMb);
    QList<Figure> figures;
    if (desktop)
        figures = MeasureDesktop(pagePath, targets);
    else if (sessionMinutes > 0)
        figures = MeasureSession(pagePath, sessionMinutes, targets);
    else
        figures = MeasureProcesses(pagePath, runs, targets) + MeasureEditing(pagePath, samples, targets) +
                  MeasureCompliance(pagePath, runs, targets);
    PrintTable(figures);
    std::printf("\nload average at the end: %s\n", qPrintable(LoadAverage()));
    return 0;
}
