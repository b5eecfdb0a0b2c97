#pragma once
// Watches the warnings of the editor's logging category (editor/editorchecks.h) while it lives:
// a change Qt reported that does not fit the text, and, with the editor's checks on as in every
// test program, a line edited, drawn or read that was not up to date. Every message still goes
// where it went before. A warning nobody took fails the running test when the watch ends.
#include <QString>
#include <QStringList>

class EditorWarnings
{
public:
    EditorWarnings();
    ~EditorWarnings();
    EditorWarnings(const EditorWarnings &) = delete;
    EditorWarnings &operator=(const EditorWarnings &) = delete;

    // The warnings so far, which the watch then forgets.
    QStringList Take();

private:
    QStringList seen_;
    EditorWarnings *outer_;
};
