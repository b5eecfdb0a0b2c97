#pragma once
// A tree of files under one root, as the template and script importers show the files of their
// folder: the root with a folder icon, one node per file with a file icon, the root open on its
// first file. Each node keeps the file's real name (FileNameOf), whatever its shown text.
#include <QString>

class FileChooser;
class QTreeWidget;
class QTreeWidgetItem;

// Adds the root and one node per file the chooser lists, in its order; returns the root.
QTreeWidgetItem *AddFileTree(QTreeWidget &tree, const QString &rootText, const FileChooser &files);
// The real name of the file a node stands for; "" for the root.
QString FileNameOf(const QTreeWidgetItem *node);
