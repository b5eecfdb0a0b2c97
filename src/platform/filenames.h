#pragma once
// Names the user types for files the program keeps in one folder (scripts, templates, documents
// saved from a file window): such a name is a file name, never a path.
#include <QString>

// True when the name can only mean one file in the folder it is joined to: not empty, not "." or
// "..", and holding neither "/" nor NUL.
bool IsPlainFileName(const QString &name);
