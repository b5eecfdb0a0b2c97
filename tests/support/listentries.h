#pragma once
// The texts a list shows, top to bottom.
#include <QListWidget>
#include <QStringList>

inline QStringList Entries(const QListWidget &list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}
