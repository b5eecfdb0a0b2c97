// Editing figures on two open, recoloured copies of the page, each repeated and summarised.
#include "benchpage.h"
#include "benchwindow.h"
#include "figures.h"
#include "measure.h"

#include "app/documentio.h"
#include "core/commands.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "markup/colorall.h"
#include "markup/insertion.h"
#include "platform/datafiles.h"
#include "platform/windowregistry.h"
#include "web/frmWebExplorer.h"
#include "wizards/find_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <malloc.h>

namespace
{

// One character typed in the middle of the middle line of the page, just opened and recoloured in
// a window of its own, repeatedly: each through the editor's key handlers with its undo level and
// the store at key release, repaint included. The line is an ordinary line of the page, so when
// it is the page's widest, what the layout does about the widest line shows here.
QList<double> TypeInMiddleLine(const QString &pagePath, int samples)
{
    BenchWindow bench;
    bench.OpenAndColor(pagePath);
    RichTextBox &editor = *bench.window->RichTextBox1;
    editor.SetSelStart(MiddleOfMiddleLine(editor));
    BenchWindow::Settle();
    return Repeat(samples, {}, [&] { SendKey(editor, Qt::Key_A, QStringLiteral("a")); });
}

// Recolouring alone, in a window of its own: on the page just opened (every tag changes colour),
// and again at once (no colour changes).
struct Recolouring {
    QList<double> first;
    QList<double> again;
};
Recolouring Recolour(const QString &pagePath, int runs)
{
    Recolouring r;
    for (int i = 0; i < runs; ++i) {
        BenchWindow bench;
        AppContext &ctx = bench.window->Context();
        if (OpenFileAsNewDocument(ctx, pagePath, FileTitleOf(pagePath)) != OpenResult::Opened)
            break;
        BenchWindow::Settle();
        r.first.append(TimeMs([&] { ColorAllTags(ctx); }));
        r.again.append(TimeMs([&] { ColorAllTags(ctx); }));
    }
    return r;
}

// A generated page of the given size in the folder; empty when it cannot be written.
QString WriteGeneratedPage(double pageMb, const QString &folder)
{
    const QString path = folder + QStringLiteral("/generated.htm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(GeneratePage(qsizetype(pageMb * 1024 * 1024)).toUtf8()) < 0)
        return QString();
    return path;
}

std::size_t TrimmedHeap()
{
    malloc_trim(0);
    return HeapInUse();
}

// A copy of the page with `word` and a blank put at the start of `times` lines spread over it (a
// line taking two when the page has fewer lines); the page itself never holds the word.
QString PlantWord(const QString &pagePath, const QString &word, int times, const QString &folder)
{
    QFile in(pagePath);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QString page = QString::fromUtf8(in.readAll());
    QString out;
    out.reserve(page.size() + times * (word.size() + 1));
    qsizetype copied = 0;
    for (int i = 0; i < times; ++i) {
        const qsizetype lineBreak = page.indexOf(u'\n', page.size() * i / times);
        const qsizetype at = lineBreak < 0 ? page.size() : std::max(copied, lineBreak + 1);
        out += QStringView(page).sliced(copied, at - copied);
        out += word + u' ';
        copied = at;
    }
    out += QStringView(page).sliced(copied);
    const QString path = folder + QStringLiteral("/replace-all.html");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0)
        return QString();
    return path;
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
    figures.append(Latency(QStringLiteral("one tag insertion with its undo snapshot, painted"),
                           Repeat(samples, middle,
                                  [&] {
                                      InsertRequest(ctx, {QStringLiteral("<B>"), QStringLiteral("</B>")});
                                  }),
                           targets.insertMs));
    const QList<double> typed = TypeInMiddleLine(pagePath, samples);
    figures.append(Latency(QStringLiteral("one typed character in the middle of the middle line, painted"), typed,
                           targets.typeMs, targets.typeP99Ms));
    // As saving or a preview does: the page read whole, then a character typed.
    editor.SetSelStart(MiddleOfMiddleLine(editor));
    figures.append(
        Latency(QStringLiteral("one typed character just after the page was read whole, painted"),
                Repeat(
                    samples, [&] { editor.Text().size(); }, [&] { SendKey(editor, Qt::Key_A, QStringLiteral("a")); }),
                targets.typeMs));
    const Recolouring recoloured = Recolour(pagePath, 5);
    figures.append(
        Duration(QStringLiteral("recolour alone, on the page just opened"), recoloured.first, targets.recolourMs));
    figures.append(Duration(QStringLiteral("recolour again, no colour to change"), recoloured.again, 0));

    // 20 undo and 20 redo levels of a fresh copy, as a user reaches them: insertions, toolbar
    // undos (each keeps a redo level), more insertions (typing keeps the redo stack).
    bench.OpenAndColor(pagePath); // document 3
    const std::size_t before = TrimmedHeap();
    const int length = editor.Length();
    auto insertAt = [&](int i) {
        editor.SetSelStart(int(qint64(length) * (i % 20 + 1) / 21));
        InsertRequest(ctx, {QStringLiteral("<I>"), QStringLiteral("</I>")});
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
    // The link view reads every open document's stored text when it is shown.
    figures.append(Duration(
        QStringLiteral("showing the link view over %1 open documents").arg(window.State().DocumentTable.doc_count()),
        Repeat(runs, {},
               [&] {
                   window.MenuItem(QStringLiteral("webexplorer"))->trigger();
                   BenchWindow::Settle();
                   if (auto *view = window.Windows().Loaded<frmWebExplorer>())
                       view->close();
               }),
        0));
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

    // Replace All through the find window, from a fresh window (search at 1); each run after the
    // first starts from the page as it was, restored by Undo.
    const QString word = QStringLiteral("zephyr");
    QTemporaryDir folder;
    const QString planted = PlantWord(pagePath, word, 10000, folder.path());
    const QString name = QStringLiteral("Replace All, a word found 10,000 times");
    if (planted.isEmpty() || !::OpenAndColor(window, planted)) { // document 4
        figures.append(Figure{name, QStringLiteral("page not written"), QString(), std::nullopt});
    } else {
        QList<double> replacing;
        for (int i = 0; i < runs; ++i) {
            if (i > 0)
                run("undo");
            window.MenuItem(QStringLiteral("find"))->trigger();
            auto *find = window.Windows().Loaded<find_dialog>();
            find->Text1->setText(word);
            find->Text2->setText(QStringLiteral("mistral"));
            BenchWindow::Settle();
            replacing.append(TimeMs([&] { find->Command3->click(); }));
        }
        Figure replaced = Duration(name, replacing, targets.replaceAllMs);
        if (const qsizetype found = editor.Text().count(QStringLiteral("mistral")); found != 10000)
            replaced.value += QStringLiteral(" (%1 replaced)").arg(found);
        figures.append(replaced);
    }

    // A keystroke costs the same on a large page as on a small one: typing in the middle of the
    // middle line of this page and of a generated 1.9 MB page, each just opened in a window of its own.
    if (targets.typeGrowth > 0) {
        const QString small = WriteGeneratedPage(1.9, folder.path());
        const QString figure = QStringLiteral("one typed character in the middle line, against a 1.9 MB page");
        if (small.isEmpty()) {
            figures.append(Figure{figure, QStringLiteral("page not written"), QString(), std::nullopt});
        } else {
            const double large = Median(typed);
            const double base = Median(TypeInMiddleLine(small, samples));
            const double ratio = large / base;
            figures.append(
                Judged(figure,
                       QStringLiteral("%1 times (median %2 against %3)").arg(ratio, 0, 'f', 2).arg(Ms(large), Ms(base)),
                       ratio, targets.typeGrowth, QStringLiteral("<= %1 times")));
        }
    }
    return figures;
}
