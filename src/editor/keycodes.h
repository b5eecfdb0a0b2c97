#pragma once
// Keys as the editor reports them: the platform's virtual-key codes (8 Backspace, 13 Enter,
// 45 Insert, 46 Delete, 65-90 letters, 112-135 F1-F24, ...), shift states (1 Shift, 2 Ctrl, 4 Alt)
// and the character code a key press yields.
#include <Qt>

class QKeyEvent;

// The virtual-key code of a Qt key; 0 when it has none.
int KeyCodeOf(int qtKey);
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The character a key yields (13 Enter, 8 Backspace, 9 Tab, 27 Esc, 1-26 Ctrl with a letter, else
// the printable character); 0 for a key that yields none, such as Alt with a key.
int CharCodeOf(const QKeyEvent *event);
