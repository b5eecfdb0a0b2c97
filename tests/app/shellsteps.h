#pragma once
// Steps the shell's window tests share: folders below the test's current directory, the current
// document, menu items by name, the files below a folder (to show that nothing was written), the
// next Save As, and starting again with an options file.
#include "app/saveas_dialog.h"
#include "core/optionsrecord.h"
#include "platform/datafiles.h"
#include "support/bytes.h"
#include "support/windowtest.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>

// A folder below the current directory, made when missing; its full path.
inline QString Folder(const QString &name)
{
    QDir().mkpath(name);
    return QDir::current().absoluteFilePath(name);
}

inline Document &Current(WindowFixture &f)
{
    return f.window->Docs().Table().current();
}

inline void Menu(WindowFixture &f, const char *item)
{
    f.window->MenuItem(QString::fromLatin1(item))->trigger();
}

// Every file below the folder, hidden ones included, as sorted paths relative to it.
inline QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The next Save As shows folder, takes name (an empty one keeps the name offered) and presses OK.
inline void OnSaveAs(WindowFixture &f, const QString &folder, const QString &name = QString())
{
    f.On<saveas_dialog>([folder, name](saveas_dialog &d) {
        QVERIFY(d.Chooser().SetFolder(folder));
        if (!name.isEmpty())
            d.Text1->setText(name);
        d.Command1->click();
    });
}

// Starts the program again with this options file.
inline void StartWith(WindowFixture &f, const OptionsRecord &record)
{
    WriteBytes(DataFilePath(kOptionsFileName), EncodeOptions(record));
    f.Start();
}
