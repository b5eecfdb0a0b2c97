/*
 * Builds a one-level QTreeWidget tree: a folder-icon root labelled rootText and one file-icon
 * child per name the FileChooser gives, in index order. Each child keeps its name under a user
 * role, which FileNameOf reads back.
 */
#include "platform/filetree.h"

#include "platform/filechooser.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace
{
constexpr int kFileNameRole = Qt::UserRole;
}

QTreeWidgetItem *AddFileTree(QTreeWidget &tree, const QString &rootText, const FileChooser &files)
{
    QStyle *style = QApplication::style();
    auto *root = new QTreeWidgetItem(&tree, {rootText});
    root->setIcon(0, style->standardIcon(QStyle::SP_DirIcon));
    for (int i = 0; i < files.FileCount(); ++i) {
        const QString name = files.FileAt(i);
        auto *node = new QTreeWidgetItem(root, {name});
        // The name is stored apart from the shown text, so FileNameOf still returns it if the text
        // changes.
        node->setData(0, kFileNameRole, name);
        node->setIcon(0, style->standardIcon(QStyle::SP_FileIcon));
    }
    if (root->childCount() > 0)
        tree.scrollToItem(root->child(0)); // opens the root
    return root;
}

QString FileNameOf(const QTreeWidgetItem *node)
{
    // A null node gives an empty string, and so does the root, which has no name stored.
    return node ? node->data(0, kFileNameRole).toString() : QString();
}
