#include "platform/richtextbox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace
{

constexpr double kPointSize = 9.75;

bool IsBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// QTextCursor::insertText makes "\r\n", a lone "\r", "\n" and U+2029 one block break each; a line
// separator (U+2028) would stay a character inside the block, so it becomes "\n" first.
QString WithBlockBreaks(QString text)
{
    return text.replace(QChar::LineSeparator, u'\n');
}

QString WithNewlines(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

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

RichTextBox::RichTextBox(QWidget *parent) : QPlainTextEdit(parent), fontName_(QStringLiteral("MS Sans Serif"))
{
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    ApplyFont();
}

QString RichTextBox::Text() const
{
    return WithNewlines(document()->toRawText());
}

void RichTextBox::SetText(const QString &text)
{
    Load(RichText::FromPlain(text), TypingFormat());
}

RichText RichTextBox::TextRTF() const
{
    RichText value;
    value.text = Text();
    value.fontName = fontName_;
    value.plain = false;
    // Decoding is cached per format index; runs are merged on the decoded colour and bold only.
    QHash<int, Decoded> decoded;
    auto add = [&](int length, int formatIndex, auto formatOf) {
        if (length <= 0)
            return;
        auto found = decoded.constFind(formatIndex);
        if (found == decoded.constEnd())
            found = decoded.insert(formatIndex, Decode(formatOf()));
        const Decoded d = *found;
        if (!value.runs.isEmpty() && value.runs.last().color == d.color && value.runs.last().bold == d.bold) {
            value.runs.last().length += length;
            return;
        }
        const int start = value.runs.isEmpty() ? 0 : value.runs.last().start + value.runs.last().length;
        value.runs.append(TextRun{start, length, d.color, d.bold});
    };
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            add(fragment.length(), fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
        }
        // A block's line break carries the char format that Qt reports as the next block's.
        const QTextBlock next = block.next();
        if (next.isValid())
            add(1, next.charFormatIndex(), [&] { return next.charFormat(); });
    }
    return value;
}

void RichTextBox::SetTextRTF(const RichText &value)
{
    const QTextCharFormat typing = TypingFormat();
    if (value.plain) {
        Load(RichText::FromPlain(value.text), typing);
        return;
    }
    if (value.fontName != fontName_) {
        fontName_ = value.fontName;
        ApplyFont();
    }
    Load(value, typing);
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::SetSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, Length()));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::SetSelLength(int length)
{
    const int start = SelStart();
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(start + std::clamp(length, 0, Length() - start), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    return WithNewlines(textCursor().selectedText());
}

void RichTextBox::SetSelText(const QString &text)
{
    InsertAtSelection(text);
}

VbColor RichTextBox::SelColor() const
{
    return Decode(TypingFormat()).color;
}

void RichTextBox::SetSelColor(VbColor color)
{
    QTextCharFormat change;
    change.setForeground(ToQColor(color));
    ChangeTypingFormat(change);
}

bool RichTextBox::SelBold() const
{
    return Decode(TypingFormat()).bold;
}

void RichTextBox::SetSelBold(bool bold)
{
    QTextCharFormat change;
    change.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    ChangeTypingFormat(change);
}

QString RichTextBox::SelFontName() const
{
    return fontName_;
}

void RichTextBox::SetSelFontName(const QString &name)
{
    fontName_ = name;
    ApplyFont();
}

VbColor RichTextBox::BackColor() const
{
    return FromQColor(palette().color(QPalette::Base));
}

void RichTextBox::SetBackColor(VbColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(color));
    setPalette(p);
}

void RichTextBox::SetLocked(bool locked)
{
    setReadOnly(locked);
}

int RichTextBox::Find(const QString &text, int start) const
{
    // QTextDocument::find compares non-breaking spaces as blanks and cannot match across lines.
    return int(Text().indexOf(text, std::max(start, 0), Qt::CaseSensitive));
}

void RichTextBox::Span(const QString &chars)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int length = Length();
    int stop = c.selectionEnd();
    while (stop < length && !chars.contains(CharAt(stop)))
        ++stop;
    c.setPosition(start);
    c.setPosition(stop, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

int RichTextBox::Length() const
{
    return document()->characterCount() - 1;
}

QChar RichTextBox::CharAt(int position) const
{
    if (position < 0 || position >= Length())
        return {};
    const QChar c = document()->characterAt(position);
    return IsBreak(c) ? QChar(u'\n') : c;
}

VbColor RichTextBox::ColorAt(int position) const
{
    return Decode(FormatAt(position)).color;
}

bool RichTextBox::BoldAt(int position) const
{
    return Decode(FormatAt(position)).bold;
}

int RichTextBox::KeyCodeOf(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    for (const KeyCode &k : kKeyCodes) {
        if (k.qtKey == qtKey)
            return k.vk;
    }
    return 0;
}

int RichTextBox::ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    emit KeyDown(KeyCodeOf(key), ShiftStateOf(modifiers));
    const int charCode = CharCodeOf(event);
    if (charCode != 0)
        emit KeyPress(charCode);

    if (key == Qt::Key_Insert && modifiers == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
        return;
    }
    const bool altOnly = modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
    if (altOnly && !event->text().isEmpty() && event->text().front().isPrint()) {
        // Alt with a character key is left to menus and never typed (Qt would type it).
        event->ignore();
        return;
    }
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Ctrl+I and Ctrl+M report 9 and 13 but type nothing.
    const bool inserts =
        charCode >= 32 || (!modifiers.testFlag(Qt::ControlModifier) && (key == Qt::Key_Tab || isReturn));
    const bool overwriting = overwriteMode();
    QTextCursor c = textCursor();
    if (inserts && !isReadOnly() && c.hasSelection()) {
        // Qt would type over a selection in the format of the character before the caret.
        const QTextCharFormat format = TypingFormat();
        c.removeSelectedText();
        c.setCharFormat(format);
        setTextCursor(c);
        setOverwriteMode(false); // the selection was what the key replaces
    }
    if (isReturn && modifiers.testFlag(Qt::ShiftModifier)) {
        // Shift+Enter would put a line separator into the text; it is an ordinary line break here.
        QKeyEvent plain(event->type(), key, modifiers & ~Qt::ShiftModifier, event->text(), event->isAutoRepeat());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    setOverwriteMode(overwriting);
}

void RichTextBox::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat sends release and press pairs on X11; only the real release counts.
    if (!event->isAutoRepeat())
        emit KeyUp(KeyCodeOf(event->key()), ShiftStateOf(event->modifiers()));
    QPlainTextEdit::keyReleaseEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    EmitMouseDown(event);
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        // A press inside the selection would start a drag; collapsing the selection first gives
        // the caret placement a click there ends with anyway.
        const QTextCursor c = textCursor();
        const int at = cursorForPosition(event->position().toPoint()).position();
        if (c.hasSelection() && at >= c.selectionStart() && at <= c.selectionEnd()) {
            QTextCursor collapsed = c;
            collapsed.setPosition(at);
            setTextCursor(collapsed);
        }
    }
    QPlainTextEdit::mousePressEvent(event);
    event->accept(); // reported as MouseDown; not for the parent
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press as well.
    EmitMouseDown(event);
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt pastes the selection clipboard on a middle-button release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    InsertAtSelection(source->text());
    ensureCursorVisible();
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(SelText());
    return data;
}

void RichTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The program pops up its own menu from MouseDown with the right button.
    event->accept();
}

QTextCharFormat RichTextBox::FormatOf(VbColor color, bool bold) const
{
    QTextCharFormat format;
    format.setForeground(ToQColor(color));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextCharFormat RichTextBox::TypingFormat() const
{
    const QTextCursor c = textCursor();
    // Formatting a selection formats its first character too, so text replacing it takes that format.
    return c.hasSelection() ? FormatAt(c.selectionStart()) : c.charFormat();
}

QTextCharFormat RichTextBox::FormatAt(int position) const
{
    if (position < 0 || position >= Length())
        return {};
    const QTextBlock block = document()->findBlock(position);
    if (position == block.position() + block.length() - 1)
        return block.next().charFormat(); // the block's line break
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position < fragment.position() + fragment.length())
            return fragment.charFormat();
    }
    return {};
}

RichTextBox::Decoded RichTextBox::Decode(const QTextCharFormat &format) const
{
    const QColor color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                          : palette().color(QPalette::Text);
    return {FromQColor(color), format.fontWeight() > QFont::Normal};
}

void RichTextBox::ChangeTypingFormat(const QTextCharFormat &change)
{
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        c.mergeCharFormat(change);
        return;
    }
    QTextCharFormat typing = TypingFormat();
    typing.merge(change);
    setCurrentCharFormat(typing);
}

void RichTextBox::InsertAtSelection(const QString &text)
{
    const QTextCharFormat format = TypingFormat();
    QTextCursor c = textCursor();
    c.insertText(WithBlockBreaks(text), format);
    // Typing goes on in the inserted format, also when the text ended with a line break.
    c.setCharFormat(format);
    setTextCursor(c);
}

void RichTextBox::Load(const RichText &value, const QTextCharFormat &fallback)
{
    const QString text = WithBlockBreaks(value.text);
    const qsizetype length = text.size();
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    auto put = [&](qsizetype from, qsizetype to, const QTextCharFormat &format) {
        if (to > from)
            c.insertText(text.sliced(from, to - from), format);
    };
    // Runs are clamped to the text; text no run covers takes the fallback format.
    qsizetype done = 0;
    for (const TextRun &run : value.runs) {
        const qsizetype start = std::clamp<qsizetype>(run.start, done, length);
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, length);
        put(done, start, fallback);
        put(start, end, FormatOf(run.color, run.bold));
        done = end;
    }
    put(done, length, fallback);
    c.endEditBlock();

    QTextCursor caret(document());
    if (Length() == 0)
        caret.setCharFormat(fallback);
    setTextCursor(caret);
}

void RichTextBox::ApplyFont()
{
    // An unknown or empty name falls back to the application's font family.
    QFont f = QApplication::font();
    const QString family = fontName_.trimmed();
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        f.setFamily(family);
    f.setPointSizeF(kPointSize);
    setFont(f);
}

void RichTextBox::EmitMouseDown(const QMouseEvent *event)
{
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        return;
    }
    // Mouse events arrive in viewport coordinates; report them in the editor's own.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    emit MouseDown(button, ShiftStateOf(event->modifiers()), at.x(), at.y());
}

int RichTextBox::CharCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (ctrl && !alt)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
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
    const QList<uint> chars = event->text().toUcs4();
    if (chars.isEmpty() || !QChar::isPrint(chars.first()))
        return 0;
    return int(chars.first());
}
