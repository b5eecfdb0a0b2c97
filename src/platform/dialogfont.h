#pragma once
// The one face of the program's dialogs: a sans serif metric-compatible with the face the windows
// were laid out for, so every caption fits its designed place. The first installed of the
// metric-compatible faces is used; without any, the desktop's sans serif (captions may then clip).
#include <QFont>
#include <QString>

QString DialogFontFamily();
QFont DialogFont(double points = 8.25);

// "Times New Roman", or the desktop's substitute for it: the serif face of headings. The family and
// the serif hint are both set, so a heading inside a window keeps it rather than inheriting the
// window's sans serif.
QFont TimesFont(double points, bool bold = false, bool italic = false);
