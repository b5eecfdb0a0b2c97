#pragma once
// Where a test clicks to put an editor's caret at a position.
#include "editor/richtextbox.h"

#include <QPoint>

// The middle of the caret at a position, in the editor's viewport's pixels; the editor's caret and
// selection are as they were.
inline QPoint CaretPoint(RichTextBox &editor, int position)
{
    const int anchor = editor.SelAnchor();
    const int caret = editor.SelCaret();
    editor.SetSelStart(position);
    const QPoint point = editor.cursorRect().center();
    editor.Select(anchor, caret);
    return point;
}
