#pragma once
// Driving the open and Save As windows from tests: each helper queues a scripted showing that
// picks a folder and a file or name and presses OK, then opens the window from the File menu.
#include "app/open_dialog.h"
#include "app/saveas_dialog.h"
#include "core/documents.h"
#include "platform/datafiles.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace files_test
{

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A folder below the current directory, made when missing.
inline QString Folder(const QString &name)
{
    QDir().mkpath(name);
    return QDir::current().absoluteFilePath(name);
}

inline Document &Current(MainFixture &f)
{
    return f.window->Docs().Table().current();
}

inline void Menu(MainFixture &f, const char *item)
{
    f.window->MenuItem(QString::fromLatin1(item))->trigger();
}

// The open window shows folder, the file is clicked and then steps run (by default OK).
inline void QueueOpen(
    MainFixture &f, const QString &folder, const QString &name,
    std::function<void(open_dialog &)> steps = [](open_dialog &d) { d.Command1->click(); })
{
    f.runner.On(QStringLiteral("open_dialog"), [folder, name, steps](FormWindow &w) {
        auto &d = static_cast<open_dialog &>(w);
        if (!d.Chooser().SetFolder(folder) || !d.Chooser().SelectFile(name))
            QTest::qFail(qPrintable(QStringLiteral("%1 is not listed in %2").arg(name, folder)), __FILE__, __LINE__);
        steps(d);
        return 0;
    });
}

inline void Open(MainFixture &f, const QString &folder, const QString &name)
{
    QueueOpen(f, folder, name);
    Menu(f, "open");
}

// The Save As window shows folder, name is typed (an empty name keeps the one offered) and OK is
// pressed.
inline void QueueSaveAs(MainFixture &f, const QString &folder, const QString &name = QString())
{
    f.runner.On(QStringLiteral("saveas_dialog"), [folder, name](FormWindow &w) {
        auto &d = static_cast<saveas_dialog &>(w);
        if (!d.Chooser().SetFolder(folder))
            QTest::qFail(qPrintable(QStringLiteral("no folder %1").arg(folder)), __FILE__, __LINE__);
        if (!name.isEmpty())
            d.Text1->setText(name);
        d.Command1->click();
        return 0;
    });
}

} // namespace files_test
