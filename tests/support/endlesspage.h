#pragma once
// A page whose script never returns, for the tests that leave a preview: once loaded it sets its
// title to "looping" and loops for ever, keeping its renderer busy until the page is dropped.
#include <QWebEnginePage>
#include <QWebEngineView>
#include <csignal>

inline const char kEndlessPage[] = "<html><head><title>loaded</title></head><body>endless<script>"
                                   "window.onload = () => setTimeout(() => { document.title = 'looping'; "
                                   "for (;;) {} }, 0);</script></body></html>";

// The process of the renderer showing the view's page.
inline qint64 RendererOf(QWebEngineView &view)
{
    return view.page()->renderProcessPid();
}

inline bool ProcessRuns(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}
