#pragma once
// The texts a list shows, top to bottom, and a double click on an entry as the user makes it.
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

inline QStringList Entries(const QListWidget &list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

// A double click on the entry, as the window system delivers it: a click, then the double click
// and its release. The view must be shown.
inline void DoubleClickEntry(QAbstractItemView *view, const QModelIndex &entry)
{
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}
inline void DoubleClickEntry(QListWidget *list, QListWidgetItem *item)
{
    DoubleClickEntry(list, list->indexFromItem(item));
}
inline void DoubleClickEntry(QTreeWidget *tree, QTreeWidgetItem *item)
{
    DoubleClickEntry(tree, tree->indexFromItem(item));
}
