/*
 * Shows the program's message boxes with QMessageBox. Show maps the service's icon and button
 * choices to Qt's, and uses the program's title when the caller gives none. It makes long unbroken
 * runs in the text breakable, then runs the box modally over the parent window. The clicked button
 * maps back to the service's answer.
 */
#include "platform/messageservice.h"

#include <QMessageBox>

namespace
{

// A box wraps its text at blanks only, and cuts off on the right a word wider than the box (a long
// path). Such runs get invisible places to break: after each "/" and every kLongRun characters.
QString Wrappable(const QString &text)
{
    // A run counts non-blank characters since the last break. For example, 40 letters with no
    // blank or "/" get a zero width space after the 40th letter.
    constexpr int kLongRun = 40;
    const QChar breakHere(0x200B); // zero width space
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        out += c;
        if (c.isSpace()) {
            run = 0;
        } else if (!c.isHighSurrogate() && (c == QLatin1Char('/') || ++run >= kLongRun)) {
            out += breakHere;
            run = 0;
        }
    }
    return out;
}

} // namespace

MsgAnswer QtMessageService::Show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case MsgIcon::None:
        qicon = QMessageBox::NoIcon;
        break;
    case MsgIcon::Exclamation:
        qicon = QMessageBox::Warning;
        break;
    case MsgIcon::Information:
        qicon = QMessageBox::Information;
        break;
    case MsgIcon::Question:
        qicon = QMessageBox::Question;
        break;
    case MsgIcon::Critical:
        qicon = QMessageBox::Critical;
        break;
    }
    QMessageBox::StandardButtons qbuttons = QMessageBox::Ok;
    // The button Esc answers with: Cancel where there is one, else No, so Esc on a Yes/No box
    // gives No.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::Ok:
        qbuttons = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case MsgButtons::OkCancel:
        qbuttons = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        qbuttons = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case MsgButtons::YesNoCancel:
        qbuttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    QMessageBox box(qicon, title.isEmpty() ? kAppTitle : title, Wrappable(text), qbuttons, parent_);
    box.setEscapeButton(escape);
    // Any button other than Yes, No or Cancel, Ok included, is read as Ok.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}
