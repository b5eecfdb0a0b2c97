#pragma once
// The check every window passes: its captions fit (labels, buttons, check boxes, option buttons,
// frames and the entries of fixed lists), every control lies inside its window and none across a
// frame's edge, every label is readable against its background, and labels hold plain text unless
// they are meant to show formatting (property "formatted" set). Returns the faults found, one line
// each.
#include <QStringList>

class QWidget;

QStringList WindowFaults(QWidget &window);
