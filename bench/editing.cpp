// Editing figures on two open, recoloured copies of the page, each repeated and summarised.
#include "benchwindow.h"
#include "figures.h"
#include "measure.h"

#include "app/commands.h"
#include "app/documents.h"
#include "markup/insertion.h"
#include "platform/richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <functional>
#include <malloc.h>

namespace
{

// Milliseconds of one call, the repaint it causes included.
double TimeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    BenchWindow::Settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

QList<double> Repeat(int times, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> samples;
    for (int i = 0; i < times; ++i) {
        if (prepare) {
            prepare();
            BenchWindow::Settle();
        }
        samples.append(TimeMs(work));
    }
    return samples;
}

QString Ms(double ms)
{
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}

// A figure judged against its limit (put into `target` for %1); no target when the limit is 0.
Figure Judged(const QString &name, const QString &value, double measured, double limit, const QString &target)
{
    Figure f{name, value, QString(), std::nullopt};
    if (limit > 0) {
        f.target = target.arg(limit);
        f.met = measured <= limit;
    }
    return f;
}

Figure Latency(const QString &name, const QList<double> &samples, double limitMs)
{
    return Judged(name, QStringLiteral("median %1, p99 %2").arg(Ms(Median(samples)), Ms(Percentile(samples, 0.99))),
                  Median(samples), limitMs, QStringLiteral("median <= %1 ms"));
}

Figure Duration(const QString &name, const QList<double> &samples, double limitMs)
{
    return Judged(name, Ms(Median(samples)), Median(samples), limitMs, QStringLiteral("<= %1 ms"));
}

void SendKey(QWidget &to, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &release);
}

std::size_t TrimmedHeap()
{
    malloc_trim(0);
    return HeapInUse();
}

} // namespace

QList<Figure> MeasureEditing(const QString &pagePath, int samples, const Targets &targets)
{
    BenchWindow bench;
    Main_Window &window = *bench.window;
    AppContext &ctx = window.Context();
    RichTextBox &editor = *window.RichTextBox1;
    Commands &commands = window.Cmds();
    auto run = [&](const char *command) { commands.Run(QString::fromUtf8(command)); };
    auto middle = [&] { editor.SetSelStart(editor.Length() / 2); };
    QList<Figure> figures;

    bench.OpenAndColor(pagePath); // document 2
    figures.append(
        Latency(QStringLiteral("one tag insertion with its undo snapshot, painted"),
                Repeat(samples, middle, [&] { InsertTagPair(ctx, QStringLiteral("<B>"), QStringLiteral("</B>")); }),
                targets.insertMs));
    middle();
    BenchWindow::Settle();
    figures.append(Latency(QStringLiteral("one typed character with its snapshot, painted"),
                           Repeat(samples, {}, [&] { SendKey(editor, Qt::Key_A, QStringLiteral("a")); }),
                           targets.typeMs));

    // 20 undo and 20 redo levels of a fresh copy, as a user reaches them: insertions, toolbar
    // undos (each keeps a redo level), more insertions (typing keeps the redo stack).
    bench.OpenAndColor(pagePath); // document 3
    const std::size_t before = TrimmedHeap();
    const int length = editor.Length();
    auto insertAt = [&](int i) {
        editor.SetSelStart(int(qint64(length) * (i % 20 + 1) / 21));
        InsertTagPair(ctx, QStringLiteral("<I>"), QStringLiteral("</I>"));
    };
    for (int i = 0; i < 20; ++i)
        insertAt(i);
    for (int i = 0; i < 19; ++i)
        run("toolbarundo");
    for (int i = 0; i < 20; ++i)
        insertAt(i);
    run("toolbarundo");
    insertAt(7);
    BenchWindow::Settle();
    const Document &doc = window.State().DocumentTable.current();
    const double addedMb = double(qint64(TrimmedHeap()) - qint64(before)) / (1024.0 * 1024.0);
    figures.append(
        Judged(QStringLiteral("memory added by %1 undo and %2 redo levels").arg(doc.undo.Depth()).arg(doc.redo.Depth()),
               QStringLiteral("%1 MB").arg(addedMb, 0, 'f', 1), addedMb, targets.levelsMb, QStringLiteral("<= %1 MB")));

    QList<double> switches;
    for (int i = 0; i < 10; ++i) {
        switches.append(TimeMs([&] { run("previouspage"); }));
        switches.append(TimeMs([&] { run("nextpage"); }));
    }
    figures.append(
        Duration(QStringLiteral("switching between the two copies (previous / next)"), switches, targets.switchMs));

    const int runs = 5;
    figures.append(Duration(QStringLiteral("hiding and showing all tags"),
                            Repeat(runs, {},
                                   [&] {
                                       run("hidetags");
                                       BenchWindow::Settle();
                                       run("hidetags");
                                   }),
                            targets.hideShowMs));
    // Decoding and encoding in turn, so that each pass finds the page's entities or characters.
    QList<double> decoding, encoding;
    for (int i = 0; i < runs; ++i) {
        decoding.append(TimeMs([&] { run("html2extended"); }));
        encoding.append(TimeMs([&] { run("extended2html"); }));
    }
    figures.append(Duration(QStringLiteral("decoding all entities"), decoding, 0));
    figures.append(Duration(QStringLiteral("encoding all entities"), encoding, 0));
    figures.append(Figure{QStringLiteral("Replace All, a word found 10,000 times"), QStringLiteral("not built yet"),
                          targets.replaceAllMs > 0 ? QStringLiteral("<= %1 ms").arg(targets.replaceAllMs) : QString(),
                          std::nullopt});
    return figures;
}
