#include "benchwindow.h"

#include "app/documentio.h"
#include "markup/colorall.h"
#include "platform/datafiles.h"
#include "platform/richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>

BenchWindow::BenchWindow()
{
    PlatformServices services;
    services.messages = &messages;
    services.endProgram = [] {};
    window = std::make_unique<Main_Window>(services);
    window->Load();
    window->resize(1000, 700);
    window->show();
    window->activateWindow();
    window->RichTextBox1->SetFocus();
    Settle();
}

bool OpenAndColor(Main_Window &window, const QString &path)
{
    if (OpenFileAsNewDocument(window.Context(), path, FileTitleOf(path)) != OpenResult::Opened)
        return false;
    ColorAllTags(window.Context());
    BenchWindow::Settle();
    return true;
}

void BenchWindow::Settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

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
