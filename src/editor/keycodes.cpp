/*
 * Turns Qt key events into the platform's key reports: a virtual-key code for each key, a bit set
 * for Shift, Ctrl and Alt, and the character code a press yields. KeyCodeOf tries the ranges that
 * match directly, then F1-F24, then a linear search of the table of differing keys. CharCodeOf
 * decides in order: Ctrl without Alt, then the fixed control keys, then Alt alone, and finally the
 * event's printable text.
 */
#include "editor/keycodes.h"

#include <QKeyEvent>

namespace
{

// One entry of the table: a Qt key value and the virtual-key code reported for it.
struct KeyCode {
    int qtKey;
    int vk;
};

// Keys whose platform code differs from the Qt key value (letters, digits and Space are equal).
// Shifted punctuation keeps the code of its key on a US keyboard.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},        {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},      {Qt::Key_Escape, 27},
    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},           {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},        {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145}, {Qt::Key_Exclam, 49},        {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},       {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},    {Qt::Key_ParenLeft, 57},     {Qt::Key_ParenRight, 48},
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

} // namespace

int KeyCodeOf(int qtKey)
{
    // These Qt values already equal their codes, so they pass through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey;
    // Qt's F-keys are consecutive, so the code is an offset: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // A linear search in which the first matching entry wins; several Qt keys share one code, such
    // as Tab and Backtab (9).
    for (const KeyCode &k : kKeyCodes) {
        if (k.qtKey == qtKey)
            return k.vk;
    }
    // A key found nowhere, such as a media key, reports 0.
    return 0;
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Other modifiers (Meta, keypad) are ignored. Shift+Alt gives 1 | 4 = 5.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int CharCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // This is checked before the switch, so Ctrl+Enter yields 0. A letter yields 1-26 with or
    // without Shift: Ctrl+C gives Key_C - Key_A + 1 = 3.
    if (ctrl && !alt)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    // These keys yield their codes even with Alt held, because the Alt check comes after them.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Alt with a key is a menu key, not a character; Ctrl+Alt is AltGr on some keyboards.
    if (alt && !ctrl)
        return 0;
    // Only the first code point is used; toUcs4 joins surrogate pairs into one value. Text that is
    // empty or does not start with a printable character yields 0.
    const QList<uint> chars = event->text().toUcs4();
    if (chars.isEmpty() || !QChar::isPrint(chars.first()))
        return 0;
    return int(chars.first());
}
