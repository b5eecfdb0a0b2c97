#pragma once
// The one face of the program's dialogs: a sans serif metric-compatible with the face the windows
// were laid out for, so every caption fits its designed place. The first installed of the
// metric-compatible faces is used; without any, the desktop's sans serif (captions may then clip).
#include <QFont>
#include <QString>

QString DialogFontFamily();
QFont DialogFont(double points = 8.25);
