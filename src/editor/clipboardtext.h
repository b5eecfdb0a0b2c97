#pragma once
// Text on the clipboard. What the program copies goes there as plain text for other programs and,
// beside it, exactly as the editor holds it, so a paste inside the program gives back every
// character: a CR that is no line break stays a CR. Text that comes from other programs may end its
// lines in CR LF or CR; inside the program a line break is "\n".
#include <QString>

class QMimeData;

// The clipboard data for text the editor copies.
QMimeData *EditorMimeData(const QString &text);
// The text to paste: the editor's own as it was copied, other text with its line breaks as "\n".
QString TextFromMimeData(const QMimeData *data);
