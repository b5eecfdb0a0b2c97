// The HTML compliance test on the page, through its window: Start Test from the click to the
// painted list and the editor's selection. And the scan alone over a text of less-than signs with
// no blank or ">" after them, which a scan that looked for each tag's end afresh would take
// quadratic time over.
#include "benchwindow.h"
#include "figures.h"
#include "measure.h"

#include "editor/richtextbox.h"
#include "platform/windowregistry.h"
#include "wizards/HTML_validation.h"
#include "wizards/compliancescan.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

QList<Figure> MeasureCompliance(const QString &pagePath, int runs, const Targets &targets)
{
    BenchWindow bench;
    Main_Window &window = *bench.window;
    QList<Figure> figures;
    if (!::OpenAndColor(window, pagePath))
        return figures;
    window.MenuItem(QStringLiteral("htmlvalidation"))->trigger();
    auto *test = window.Windows().Loaded<HTML_validation>();
    const struct {
        QRadioButton *option;
        double limitMs;
    } standards[] = {{test->Option3, targets.complianceMs}, {test->Option1, 0}};
    for (const auto &standard : standards) {
        standard.option->click();
        BenchWindow::Settle();
        const QList<double> samples = Repeat(runs, {}, [&] { test->Command1->click(); });
        figures.append(Duration(QStringLiteral("compliance test under %1, %2 results, painted")
                                    .arg(standard.option->text())
                                    .arg(test->List1->count() - 1),
                                samples, standard.limitMs));
    }

    const QString unclosed(window.RichTextBox1->Length(), u'<');
    QList<double> scans;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype found = TestCompliance(unclosed, u'5').findings.size();
        scans.append(double(timer.nsecsElapsed()) / 1e6);
        Q_UNUSED(found);
    }
    figures.append(Duration(QStringLiteral("compliance scan alone, as many \"<\" and no \">\""), scans, 0));
    return figures;
}
