#pragma once
// A started main window, in a temporary current directory of its own, whose modal element dialogs
// are driven by handlers typed by their class.
#include "core/documents.h"
#include "platform/richtextbox.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

struct DialogFixture : TempCwd, MainFixture {
    DialogFixture() { Start(); }

    // Queues a handler for the next modal showing of the window; the handler gets the window as W.
    template <class W, class Handler> void On(const QString &name, Handler handler)
    {
        runner.On(name, [handler](FormWindow &window) {
            W *typed = qobject_cast<W *>(&window);
            if (!typed) {
                QTest::qFail("the window is not of the expected class", __FILE__, __LINE__);
                return 0;
            }
            handler(*typed);
            return 0;
        });
    }
    // Shows the window modally with that handler, as a menu item would.
    template <class W, class Handler> void Show(const QString &name, Handler handler)
    {
        On<W>(name, handler);
        Ctx().windows.ShowModal(name);
    }
    template <class W> W *Loaded(const QString &name) { return window->Windows().Loaded<W>(name); }

    // The editor's text with the selection [start, start + length).
    void SetDocument(const QString &text, int start = 0, int length = 0)
    {
        Editor().SetText(text);
        Editor().SetSelStart(start);
        Editor().SetSelLength(length);
    }
    int UndoDepth() { return window->State().DocumentTable.current().undo.Depth(); }
};

// Writes a file, making its folder when needed.
inline void WriteFile(const QString &path, const QByteArray &bytes = "GIF89a")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file's bytes, or "(missing)".
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
