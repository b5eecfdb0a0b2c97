#pragma once
// The base of tests that drive windows: a started main window in a temporary current directory of
// its own, scripted boxes and modal windows, and handlers typed by the window's class. After each
// test function the base checks that every queued answer and every queued modal handler was used.
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"

#include <QObject>
#include <QTest>
#include <memory>

struct WindowFixture : TempCwd, MainFixture {
    WindowFixture() { Start(); }

    // Queues a handler for the next modal showing of window W; the handler gets the window as W.
    template <class W, class Handler> void On(Handler handler)
    {
        runner.On<W>([handler](FormWindow &window) {
            W *typed = qobject_cast<W *>(&window);
            if (!typed) {
                QTest::qFail("the window is not of the expected class", __FILE__, __LINE__);
                return 0;
            }
            handler(*typed);
            return 0;
        });
    }
    // Shows window W modally with that handler, as a menu item would.
    template <class W, class Handler> void Show(Handler handler)
    {
        On<W>(handler);
        Ctx().windows.ShowModal<W>();
    }
    // The loaded instance of W, or nullptr.
    template <class W> W *Loaded() { return window->Windows().Loaded<W>(); }
    // The instance of W, loaded when needed.
    template <class W> W &Get() { return *window->Windows().Get<W>(); }

    // The editor's text with the selection [start, start + length).
    void SetDocument(const QString &text, int start = 0, int length = 0)
    {
        Editor().SetText(text);
        Editor().SetSelStart(start);
        Editor().SetSelLength(length);
    }
    int UndoDepth() { return window->State().DocumentTable.current().undo.Depth(); }
};

class WindowTestBase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<WindowFixture> f;

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup();
};
