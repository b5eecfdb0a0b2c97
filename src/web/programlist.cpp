/*
 * Limits a FileWindow's file list to executable files by removing other entries from File1 after
 * each reload. ListProgramsOnly connects the filter behind the reload signals and also applies it
 * once to the current list.
 */
#include "web/programlist.h"

#include "core/filewindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>

void ListProgramsOnly(FileWindow &window)
{
    // These run after the chooser's own handlers, which re-read the file list.
    const auto keep = [&window] { KeepProgramsOnly(window); };
    QObject::connect(&window.Chooser(), &FileChooser::FolderChanged, &window, keep);
    QObject::connect(window.Dir1, &QTreeWidget::itemActivated, &window, keep);
    QObject::connect(window.Drive1, &QComboBox::currentIndexChanged, &window, keep);
    // Filters the list that is already shown.
    KeepProgramsOnly(window);
}

void KeepProgramsOnly(FileWindow &window)
{
    QListWidget *files = window.File1;
    // Rows are removed from the end, so each removal leaves the rows still to be checked in place.
    for (int row = files->count() - 1; row >= 0; --row) {
        if (!QFileInfo(JoinPath(window.Chooser().Folder(), files->item(row)->text())).isExecutable())
            delete files->takeItem(row);
    }
}
