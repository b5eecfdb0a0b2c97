#pragma once
// The editor's logging category, "quorvane.editor". Its warnings say that the document and the
// editor's value parted, or nearly did: a change Qt reported that does not fit the text (it is
// taken where the texts part), and, while the checks run, a line edited that was not brought up to
// date first, or a line drawn or read whose characters and formats are not the value's.
//
// The checks read again what they check, so they run only while the category's debug messages
// are on: in every test program, or in the program with QT_LOGGING_RULES="quorvane.editor.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEditor)

inline bool EditorChecksOn()
{
    return lcEditor().isDebugEnabled();
}
