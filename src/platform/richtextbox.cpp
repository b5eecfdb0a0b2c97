#include "platform/richtextbox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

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

// Characters that insertText turns into block breaks other than "\n" one for one (a CR LF pair
// becomes one break): a put of text holding them is read back from the document.
bool HasOtherBreaks(QStringView text)
{
    for (char16_t c : {u'\r', char16_t(QChar::ParagraphSeparator), u'\xFDD0', u'\xFDD1'})
        if (text.contains(QChar(c)))
            return true;
    return false;
}

bool SameFormat(const TextRun &a, VbColor color, bool bold)
{
    return a.color == color && a.bold == bold;
}

// Appends [start, start + length) in a format to runs that end at start, merging equal formats.
void AppendRun(QVector<TextRun> &runs, int start, int length, VbColor color, bool bold)
{
    if (length <= 0)
        return;
    if (!runs.isEmpty() && SameFormat(runs.last(), color, bold)) {
        runs.last().length += length;
        return;
    }
    runs.append(TextRun{start, length, color, bold});
}

// Index of the run holding position, or of the first run after it.
qsizetype RunAt(const QVector<TextRun> &runs, int position)
{
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), position, [](int p, const TextRun &r) { return p < r.start; });
    if (after == runs.begin())
        return 0;
    const qsizetype index = (after - runs.begin()) - 1;
    return runs[index].start + runs[index].length > position ? index : index + 1;
}

qsizetype CommonPrefix(const QChar *a, const QChar *b, qsizetype n)
{
    constexpr qsizetype kBlock = 512;
    qsizetype i = 0;
    while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype CommonSuffix(const QChar *aEnd, const QChar *bEnd, qsizetype n)
{
    constexpr qsizetype kBlock = 512;
    qsizetype i = 0;
    while (i + kBlock <= n && std::memcmp(aEnd - i - kBlock, bEnd - i - kBlock, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    while (i < n && aEnd[-i - 1] == bEnd[-i - 1])
        ++i;
    return i;
}

// Characters from the beginning over which the runs give both values the same format.
int FormatPrefix(const QVector<TextRun> &a, const QVector<TextRun> &b)
{
    if (a.size() == b.size() && a.constData() == b.constData())
        return std::numeric_limits<int>::max();
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    const int done = i == 0 ? 0 : a[i - 1].start + a[i - 1].length;
    if (i < n && SameFormat(a[i], b[i].color, b[i].bold))
        return done + std::min(a[i].length, b[i].length);
    return done;
}

// The same from the end; a run's place is its distance from the end of its text.
int FormatSuffix(const QVector<TextRun> &a, int aLength, const QVector<TextRun> &b, int bLength)
{
    if (a.size() == b.size() && a.constData() == b.constData() && aLength == bLength)
        return std::numeric_limits<int>::max();
    const qsizetype n = std::min(a.size(), b.size());
    auto tail = [](const TextRun &r, int length) { return length - r.start - r.length; };
    qsizetype i = 0;
    for (; i < n; ++i) {
        const TextRun &ra = a[a.size() - 1 - i];
        const TextRun &rb = b[b.size() - 1 - i];
        if (tail(ra, aLength) != tail(rb, bLength) || ra.length != rb.length || !SameFormat(ra, rb.color, rb.bold))
            break;
    }
    const int done = i == 0 ? 0 : tail(a[a.size() - i], aLength) + a[a.size() - i].length;
    if (i < n) {
        const TextRun &ra = a[a.size() - 1 - i];
        const TextRun &rb = b[b.size() - 1 - i];
        if (tail(ra, aLength) == done && tail(rb, bLength) == done && SameFormat(ra, rb.color, rb.bold))
            return done + std::min(ra.length, rb.length);
    }
    return done;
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
    kept_.plain = false;
    kept_.fontName = fontName_;
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    ApplyFont();
    connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
}

QString RichTextBox::Text() const
{
    return kept_.text;
}

void RichTextBox::SetText(const QString &text)
{
    Load(RichText::FromPlain(text), TypingFormat());
}

RichText RichTextBox::TextRTF() const
{
    return kept_;
}

RichText RichTextBox::ReadTextRTF() const
{
    return Read(0, Length());
}

RichText RichTextBox::Read(int from, int to) const
{
    RichText value;
    value.fontName = fontName_;
    value.plain = false;
    if (to <= from)
        return value;
    // A long span takes the text in one piece; a short one fragment by fragment.
    const bool longSpan = to - from > Length() / 2;
    if (longSpan) {
        value.text = WithNewlines(document()->toRawText());
        if (from > 0 || to < value.text.size())
            value.text = value.text.sliced(from, to - from);
    } else {
        value.text.reserve(to - from);
    }
    // Decoding is cached per format index; runs are merged on the decoded colour and bold only.
    QHash<int, Decoded> decoded;
    int length = 0;
    auto add = [&](int count, int formatIndex, auto formatOf) {
        auto found = decoded.constFind(formatIndex);
        if (found == decoded.constEnd())
            found = decoded.insert(formatIndex, Decode(formatOf()));
        AppendRun(value.runs, length, count, found->color, found->bold);
        length += count;
    };
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            if (!longSpan)
                value.text += WithNewlines(fragment.text().sliced(start - fragment.position(), end - start));
            add(end - start, fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
        }
        // A block's line break carries the char format that Qt reports as the next block's.
        const QTextBlock next = block.next();
        const int lineBreak = block.position() + block.length() - 1;
        if (next.isValid() && lineBreak >= from && lineBreak < to) {
            if (!longSpan)
                value.text += u'\n';
            add(1, next.charFormatIndex(), [&] { return next.charFormat(); });
        }
    }
    return value;
}

ParkedDocument::~ParkedDocument()
{
    delete document_;
}

std::shared_ptr<ParkedDocument> RichTextBox::SwapDocument(std::shared_ptr<ParkedDocument> next)
{
    const QTextCharFormat typing = TypingFormat();
    auto parked = std::make_shared<ParkedDocument>();
    parked->value_ = std::move(kept_);
    if (next && next->document_) {
        kept_ = std::move(next->value_);
        parked->document_ = ShowDocument(std::exchange(next->document_, nullptr));
    } else {
        kept_ = RichText{};
        kept_.plain = false;
        parked->document_ = ShowDocument(NewDocument());
    }
    kept_.fontName = fontName_;
    QTextCursor caret(document());
    caret.setCharFormat(typing);
    setTextCursor(caret);
    return parked;
}

QTextDocument *RichTextBox::NewDocument() const
{
    auto *doc = new QTextDocument;
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(document()->documentMargin());
    return doc;
}

QTextDocument *RichTextBox::ShowDocument(QTextDocument *incoming)
{
    QTextDocument *shown = document();
    disconnect(shown, &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    // setDocument deletes a document its control owns; the caller owns the one it hands back.
    shown->setParent(nullptr);
    incoming->setParent(this);
    if (incoming->defaultFont() != font())
        incoming->setDefaultFont(font());
    setDocument(incoming);
    connect(incoming, &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    return shown;
}

void RichTextBox::OnContentsChange(int position, int removed, int added)
{
    if (putting_)
        return;
    const int oldLength = int(kept_.text.size());
    const int length = Length();
    // Qt may count the document's last paragraph separator, which the text does not hold.
    removed = std::min(removed, oldLength - position);
    added = length - oldLength + removed;
    if (position < 0 || removed < 0 || added < 0 || position + added > length) {
        kept_ = ReadTextRTF();
        return;
    }
    SpliceRichText(kept_, position, position + removed, Read(position, position + added));
}

void RichTextBox::SetTextRTF(const RichText &value)
{
    const QTextCharFormat typing = TypingFormat();
    if (value.plain) {
        Load(RichText::FromPlain(value.text), typing);
        return;
    }
    if (value.fontName != fontName_)
        SetSelFontName(value.fontName);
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
    kept_.fontName = name;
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
    return int(kept_.text.indexOf(text, std::max(start, 0), Qt::CaseSensitive));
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
    const bool held = value.text.size() == kept_.text.size() && value.text.constData() == kept_.text.constData() &&
                      value.runs.size() == kept_.runs.size() && value.runs.constData() == kept_.runs.constData();
    if (held) {
        // The value the editor holds already (a document shown again): only the caret moves.
        CaretToStart(fallback);
        return;
    }
    if (value.text.isEmpty() && Length() > 0) {
        // Emptying: a new document costs less than removing every block of the old one.
        delete ShowDocument(NewDocument());
        kept_ = RichText{};
        kept_.plain = false;
        kept_.fontName = fontName_;
        CaretToStart(fallback);
        return;
    }
    QString text = value.text;
    if (text.contains(QChar::LineSeparator))
        text = WithBlockBreaks(text);
    if (HasOtherBreaks(text)) {
        LoadWhole(value, fallback);
        return;
    }
    const qsizetype length = text.size();
    // What the document will hold: each run clamped to the text and to the runs before it, text no
    // run covers in the fallback format; `pieces` are the inserts, `target` the decoded value.
    struct Piece {
        qsizetype start, end;
        const TextRun *run; // nullptr: the fallback format
    };
    QVector<Piece> pieces;
    RichText target;
    target.text = text;
    target.fontName = fontName_;
    target.plain = false;
    const Decoded fallbackDecoded = Decode(fallback);
    auto put = [&](qsizetype start, qsizetype end, const TextRun *run) {
        if (end <= start)
            return;
        pieces.append(Piece{start, end, run});
        AppendRun(target.runs, int(start), int(end - start), run ? run->color : fallbackDecoded.color,
                  run ? run->bold : fallbackDecoded.bold);
    };
    qsizetype done = 0;
    for (const TextRun &run : value.runs) {
        const qsizetype start = std::clamp<qsizetype>(run.start, done, length);
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, length);
        put(done, start, nullptr);
        put(start, end, &run);
        done = end;
    }
    put(done, length, nullptr);
    if (target.runs == value.runs)
        target.runs = value.runs; // share the value's storage

    // Only the span between the common beginning and end changes.
    const CommonEnds same = CompareRichText(kept_, target);
    const int oldEnd = int(kept_.text.size()) - same.suffix;
    const int newEnd = int(length) - same.suffix;
    if (same.prefix < oldEnd || same.prefix < newEnd) {
        putting_ = true;
        QTextCursor c(document());
        c.beginEditBlock();
        c.setPosition(same.prefix);
        c.setPosition(oldEnd, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        auto first = std::lower_bound(pieces.cbegin(), pieces.cend(), same.prefix,
                                      [](const Piece &p, qsizetype at) { return p.end <= at; });
        for (auto p = first; p != pieces.cend() && p->start < newEnd; ++p) {
            const qsizetype from = std::max<qsizetype>(p->start, same.prefix);
            const qsizetype to = std::min<qsizetype>(p->end, newEnd);
            c.insertText(text.sliced(from, to - from), p->run ? FormatOf(p->run->color, p->run->bold) : fallback);
        }
        c.endEditBlock();
        putting_ = false;
    }
    kept_ = std::move(target);

    CaretToStart(fallback);
}

void RichTextBox::LoadWhole(const RichText &value, const QTextCharFormat &fallback)
{
    const QString text = WithBlockBreaks(value.text);
    const qsizetype length = text.size();
    putting_ = true;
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
    putting_ = false;
    // Breaks were made of other characters here, so the document is read back.
    kept_ = ReadTextRTF();

    CaretToStart(fallback);
}

void RichTextBox::CaretToStart(const QTextCharFormat &fallback)
{
    // As after a put: the caret at 0, and an empty text typed into in the fallback format.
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

RichText SliceRichText(const RichText &value, int from, int to)
{
    RichText piece;
    piece.fontName = value.fontName;
    piece.plain = value.plain;
    from = std::clamp(from, 0, int(value.text.size()));
    to = std::clamp(to, from, int(value.text.size()));
    piece.text = value.text.sliced(from, to - from);
    for (qsizetype i = RunAt(value.runs, from); i < value.runs.size() && value.runs[i].start < to; ++i) {
        const TextRun &run = value.runs[i];
        const int start = std::max(run.start, from);
        const int end = std::min(run.start + run.length, to);
        AppendRun(piece.runs, start - from, end - start, run.color, run.bold);
    }
    return piece;
}

void SpliceRichText(RichText &value, int from, int to, const RichText &piece)
{
    const int delta = int(piece.text.size()) - (to - from);
    // Room to grow, so that a run of small changes does not move the text to new memory each time.
    auto roomFor = [](qsizetype size) { return size + std::max<qsizetype>(4096, size / 32); };

    QString &text = value.text;
    if (!text.isDetached()) {
        // Shared with a snapshot: one copy with the change in it rather than a copy and a move.
        QString changed;
        changed.reserve(roomFor(text.size() + delta));
        changed.append(QStringView(text).first(from)).append(piece.text).append(QStringView(text).sliced(to));
        text = std::move(changed);
    } else {
        if (text.capacity() < text.size() + delta)
            text.reserve(roomFor(text.size() + delta));
        text.replace(from, to - from, piece.text);
    }

    // The runs from the one before the change to the one after it are rebuilt; later runs move.
    QVector<TextRun> &runs = value.runs;
    const qsizetype head = RunAt(runs, from); // holds from, or is the first run after it
    const qsizetype tail = RunAt(runs, to);   // holds to, or is the first run after it
    const qsizetype lo = std::max<qsizetype>(head - 1, 0);
    const qsizetype hi = std::min<qsizetype>(tail + 1, runs.size());
    QVector<TextRun> middle;
    for (qsizetype i = lo; i < head; ++i)
        middle.append(runs[i]);
    if (head < runs.size() && runs[head].start < from)
        AppendRun(middle, runs[head].start, from - runs[head].start, runs[head].color, runs[head].bold);
    for (const TextRun &run : piece.runs)
        AppendRun(middle, run.start + from, run.length, run.color, run.bold);
    if (tail < runs.size()) {
        const TextRun &run = runs[tail];
        const int start = std::max(run.start, to);
        AppendRun(middle, start + delta, run.start + run.length - start, run.color, run.bold);
    }

    const qsizetype oldCount = hi - lo;
    const qsizetype newCount = middle.size();
    if (!runs.isDetached() || runs.capacity() < runs.size() + newCount - oldCount) {
        QVector<TextRun> out;
        out.reserve(roomFor(runs.size() + newCount - oldCount));
        out.append(runs.cbegin(), runs.cbegin() + lo);
        out.append(middle);
        const qsizetype shifted = out.size();
        out.append(runs.cbegin() + hi, runs.cend());
        for (qsizetype i = shifted; i < out.size(); ++i)
            out[i].start += delta;
        runs = std::move(out);
        return;
    }
    if (newCount > oldCount)
        runs.insert(lo, newCount - oldCount, TextRun{});
    else if (newCount < oldCount)
        runs.remove(lo, oldCount - newCount);
    std::copy(middle.cbegin(), middle.cend(), runs.begin() + lo);
    if (delta != 0)
        for (auto it = runs.begin() + lo + newCount; it != runs.end(); ++it)
            it->start += delta;
}

CommonEnds CompareRichText(const RichText &a, const RichText &b)
{
    const qsizetype shorter = std::min(a.text.size(), b.text.size());
    const bool sameText = a.text.size() == b.text.size() && a.text.constData() == b.text.constData();
    qsizetype prefix = sameText ? shorter : CommonPrefix(a.text.constData(), b.text.constData(), shorter);
    prefix = std::min<qsizetype>(prefix, FormatPrefix(a.runs, b.runs));
    const qsizetype rest = shorter - prefix;
    qsizetype suffix =
        sameText ? rest : CommonSuffix(a.text.constData() + a.text.size(), b.text.constData() + b.text.size(), rest);
    suffix = std::min<qsizetype>(suffix, FormatSuffix(a.runs, int(a.text.size()), b.runs, int(b.text.size())));
    return {int(prefix), int(suffix)};
}
