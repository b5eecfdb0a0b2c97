#pragma once
// The rest of a double click whose first click closed a window: the second press would land on
// whatever lay beneath (a button of the main window) and act there on a click the user meant for
// the window that is gone. Within the double-click interval after such a click, the presses that
// would make it a double click (as near to it as the desktop counts one), their double-click events
// and the releases that end them are swallowed, wherever they land.
#include <QPoint>

// globalPos: where the first click was released, in screen coordinates.
void SwallowRestOfDoubleClick(QPoint globalPos);
