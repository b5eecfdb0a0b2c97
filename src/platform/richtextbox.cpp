#include "platform/richtextbox.h"

#include "platform/clipboardtext.h"
#include "platform/editorlayout.h"
#include "platform/keycodes.h"
#include "platform/standins.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace
{

constexpr double kPointSize = 9.75;

// The user state of a line whose colours and bold in the document may differ from the kept value's.
constexpr int kStaleFormats = 0x51;

// A run in the format that the most runs have (the first of them, on a tie).
TextRun MostCommonFormat(const QVector<TextRun> &runs)
{
    QVector<std::pair<TextRun, int>> counts; // a page has few formats
    for (const TextRun &run : runs) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto &count) { return SameFormat(count.first, run.color, run.bold); });
        if (it == counts.end())
            counts.append({run, 1});
        else
            ++it->second;
    }
    auto most = std::max_element(counts.cbegin(), counts.cend(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.cend() ? TextRun{} : most->first;
}

TextValue EmptyValue(const QString &fontName)
{
    RichText empty;
    empty.plain = false;
    empty.fontName = fontName;
    return TextValue(empty);
}

// Whether the runs follow each other from the text's start to its end without a gap or overlap,
// each in a format other than the one before.
bool RunsCover(const RichText &value)
{
    qsizetype done = 0;
    for (qsizetype i = 0; i < value.runs.size(); ++i) {
        const TextRun &run = value.runs[i];
        if (run.start != done || run.length <= 0 || (i > 0 && SameFormat(value.runs[i - 1], run.color, run.bold)))
            return false;
        done += run.length;
    }
    return done == value.text.size();
}

// The value with runs clamped to the text and to the runs before it, and text no run covers in
// the fallback format; the value itself when it needs nothing of that.
RichText Covering(const RichText &value, VbColor fallbackColor, bool fallbackBold)
{
    if (RunsCover(value))
        return value;
    RichText covered = value;
    covered.runs.clear();
    const qsizetype length = value.text.size();
    qsizetype done = 0;
    for (const TextRun &run : value.runs) {
        const qsizetype start = std::clamp<qsizetype>(run.start, done, length);
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, length);
        AppendRun(covered.runs, int(done), int(start - done), fallbackColor, fallbackBold);
        AppendRun(covered.runs, int(start), int(end - start), run.color, run.bold);
        done = end;
    }
    AppendRun(covered.runs, int(done), int(length - done), fallbackColor, fallbackBold);
    if (covered.runs == value.runs)
        covered.runs = value.runs; // share the value's storage
    return covered;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QPlainTextEdit(parent), kept_(EmptyValue(QStringLiteral("MS Sans Serif")))
{
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    ApplyFont();
    // Qt's first document gives way to one with the editor's own layout.
    delete ShowDocument(NewDocument());
}

QString RichTextBox::Text() const
{
    return kept_.Text();
}

void RichTextBox::SetText(const QString &text)
{
    SetValue(RichText::FromPlain(text));
}

RichText RichTextBox::TextRTF() const
{
    return kept_.Flat();
}

void RichTextBox::SetTextRTF(const RichText &value)
{
    if (value.plain) {
        SetValue(value);
        return;
    }
    // Text that no run covers takes the typing format.
    const Decoded typing = Decode(TypingFormat());
    SetValue(Covering(value, typing.color, typing.bold));
}

void RichTextBox::SetValue(const TextValue &value)
{
    if (!value.Plain() && value.FontName() != kept_.FontName())
        SetSelFontName(value.FontName());
    Load(value, TypingFormat());
}

RichText RichTextBox::ReadTextRTF() const
{
    Freshen(0, Length());
    return Read(0, Length());
}

RichText RichTextBox::Read(int from, int to) const
{
    RichText value;
    value.fontName = kept_.FontName();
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
    auto decode = [&](int formatIndex, auto formatOf) -> const Decoded & {
        auto found = decoded.constFind(formatIndex);
        if (found == decoded.constEnd())
            found = decoded.insert(formatIndex, Decode(formatOf()));
        return *found;
    };
    int length = 0;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            const Decoded &d = decode(fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
            if (d.literal != 0 && longSpan)
                std::fill_n(value.text.data() + length, end - start, QChar(d.literal));
            else if (d.literal != 0)
                value.text += QString(end - start, QChar(d.literal));
            else if (!longSpan)
                value.text += WithNewlines(fragment.text().sliced(start - fragment.position(), end - start));
            AppendRun(value.runs, length, end - start, d.color, d.bold);
            length += end - start;
        }
        // A block's line break carries the char format that Qt reports as the next block's.
        const QTextBlock next = block.next();
        const int lineBreak = block.position() + block.length() - 1;
        if (next.isValid() && lineBreak >= from && lineBreak < to) {
            if (!longSpan)
                value.text += u'\n';
            const Decoded &d = decode(next.charFormatIndex(), [&] { return next.charFormat(); });
            AppendRun(value.runs, length, 1, d.color, d.bold);
            ++length;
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
    const QString fontName = kept_.FontName();
    auto parked = std::make_shared<ParkedDocument>();
    parked->value_ = std::move(kept_);
    if (next && next->document_) {
        kept_ = std::move(next->value_);
        parked->document_ = ShowDocument(std::exchange(next->document_, nullptr));
    } else {
        kept_ = EmptyValue(fontName);
        parked->document_ = ShowDocument(NewDocument());
    }
    kept_.SetFontName(fontName);
    ++revision_;
    QTextCursor caret(document());
    caret.setCharFormat(typing);
    setTextCursor(caret);
    return parked;
}

QTextDocument *RichTextBox::NewDocument() const
{
    auto *doc = new QTextDocument;
    doc->setDocumentLayout(new EditorLayout(doc));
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
    GiveLayoutViewWidth();
    connect(incoming, &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    return shown;
}

void RichTextBox::resizeEvent(QResizeEvent *event)
{
    // Qt lays the page out again at the viewport's new width here (also when only the viewport
    // changes, as when a scroll bar comes or goes).
    QPlainTextEdit::resizeEvent(event);
    GiveLayoutViewWidth();
}

void RichTextBox::GiveLayoutViewWidth()
{
    if (auto *layout = qobject_cast<EditorLayout *>(document()->documentLayout()))
        layout->SetViewWidth(viewport()->width());
}

void RichTextBox::OnContentsChange(int position, int removed, int added)
{
    if (putting_)
        return;
    const int oldLength = kept_.Length();
    const int length = Length();
    // Qt may count the document's last paragraph separator, which the text does not hold.
    removed = std::min(removed, oldLength - position);
    added = length - oldLength + removed;
    if (position < 0 || removed < 0 || added < 0 || position + added > length) {
        Keep(TextValue(Read(0, Length())));
        return;
    }
    if (removed == 0 && added == 0)
        return;
    kept_.Replace(position, position + removed, Read(position, position + added));
    ++revision_;
}

void RichTextBox::Keep(TextValue value)
{
    kept_ = std::move(value);
    ++revision_;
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
    const QTextCursor c = textCursor();
    return kept_.Slice(c.selectionStart(), c.selectionEnd()).text;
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
    return kept_.FontName();
}

void RichTextBox::SetSelFontName(const QString &name)
{
    kept_.SetFontName(name);
    ++revision_;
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
    // Called from a tool window too: the editor's window comes forward and takes the keyboard, or
    // what the user types next goes to the tool window.
    QWidget *own = window();
    if (QApplication::activeWindow() != own) {
        own->raise();
        own->activateWindow();
    }
    setFocus(Qt::OtherFocusReason);
}

int RichTextBox::Length() const
{
    return document()->characterCount() - 1;
}

QChar RichTextBox::CharAt(int position) const
{
    return kept_.At(position);
}

VbColor RichTextBox::ColorAt(int position) const
{
    return Decode(FormatAt(position)).color;
}

bool RichTextBox::BoldAt(int position) const
{
    return Decode(FormatAt(position)).bold;
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    const int keyCode = KeyCodeOf(event->key());
    const int shift = ShiftStateOf(event->modifiers());
    keyConsumed_ = false;
    emit KeyDown(keyCode, shift);
    if (std::exchange(keyConsumed_, false)) {
        event->accept();
        return;
    }
    const int charCode = CharCodeOf(event);
    if (charCode != 0)
        emit KeyPress(charCode);
    ApplyKey(event, charCode);
    emit KeyApplied(keyCode, shift);
}

void RichTextBox::ApplyKey(QKeyEvent *event, int charCode)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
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
    // The key may type, delete or join lines where the caret and the selection are.
    FreshenNear(c.selectionStart(), c.selectionEnd());
    if (inserts && !isReadOnly() && c.hasSelection()) {
        // Qt would type over a selection in the format of the character before the caret.
        const QTextCharFormat format = TypingFormat();
        c.removeSelectedText();
        c.setCharFormat(format);
        setTextCursor(c);
        setOverwriteMode(false); // the selection was what the key replaces
    }
    ClearLiteralFromTyping();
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

void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    FreshenNear(SelStart(), SelStart() + SelLength());
    ClearLiteralFromTyping();
    const QString commit = event->commitString();
    if (commit.contains(QChar::LineSeparator)) {
        // As Shift+Enter: Qt would keep a line separator inside the line, where the text has a line
        // break, and the two would part.
        QInputMethodEvent plain(event->preeditString(), event->attributes());
        plain.setCommitString(QString(commit).replace(QChar::LineSeparator, u'\n'), event->replacementStart(),
                              event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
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
    InsertAtSelection(TextFromMimeData(source));
    ensureCursorVisible();
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    return EditorMimeData(SelText());
}

void RichTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The program pops up its own menu from MouseDown with the right button.
    event->accept();
}

QTextCharFormat RichTextBox::FormatOf(VbColor color, bool bold) const
{
    // A page has few formats and many runs: each format is made once.
    const quint64 key = quint64(color) << 1 | (bold ? 1 : 0);
    for (const auto &[made, format] : formats_)
        if (made == key)
            return format;
    QTextCharFormat format;
    format.setForeground(ToQColor(color));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (formats_.size() >= kMadeFormats)
        formats_.removeFirst();
    formats_.append({key, format});
    return format;
}

QTextCharFormat RichTextBox::TypingFormat() const
{
    const QTextCursor c = textCursor();
    FreshenNear(c.selectionStart(), c.selectionStart());
    // Formatting a selection formats its first character too, so text replacing it takes that format.
    return WithoutStandIn(c.hasSelection() ? FormatAt(c.selectionStart()) : c.charFormat());
}

QTextCharFormat RichTextBox::FormatAt(int position) const
{
    if (position < 0 || position >= Length())
        return {};
    Freshen(position, position);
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
    return {FromQColor(color), format.fontWeight() > QFont::Normal, StandsFor(format)};
}

void RichTextBox::ChangeTypingFormat(const QTextCharFormat &change)
{
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        // What the merge leaves of each character's format is read back into the kept value.
        Freshen(c.selectionStart(), c.selectionEnd());
        c.mergeCharFormat(change);
        return;
    }
    QTextCharFormat typing = TypingFormat();
    typing.merge(change);
    setCurrentCharFormat(typing);
}

void RichTextBox::ClearLiteralFromTyping()
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection() && StandsFor(c.charFormat()) != 0)
        setCurrentCharFormat(TypingFormat());
}

void RichTextBox::InsertAtSelection(const QString &text)
{
    FreshenNear(SelStart(), SelStart() + SelLength());
    const QTextCharFormat format = TypingFormat();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    InsertLiteral(c, text, format);
    c.endEditBlock();
    // Typing goes on in the inserted format, also when the text ended with a line break.
    c.setCharFormat(format);
    setTextCursor(c);
}

void RichTextBox::Load(const TextValue &value, const QTextCharFormat &fallback)
{
    if (value.SameStorage(kept_)) {
        // The value the editor holds already (a document shown again): only the caret moves.
        CaretToStart(fallback);
        return;
    }
    TextValue target = value;
    if (value.Plain()) {
        // Text that was never formatted takes the fallback format throughout.
        RichText formatted = value.Flat();
        const Decoded format = Decode(fallback);
        formatted.plain = false;
        formatted.runs.clear();
        AppendRun(formatted.runs, 0, int(formatted.text.size()), format.color, format.bold);
        target = TextValue(formatted);
    }
    target.SetFontName(kept_.FontName());
    if (target.Length() == 0) {
        // Emptying: a new document costs less than removing every block of the old one.
        if (Length() > 0) {
            delete ShowDocument(NewDocument());
            Keep(std::move(target));
        }
        CaretToStart(fallback);
        return;
    }

    const CommonEnds same = CompareTextValues(kept_, target);
    if (same.prefix == kept_.Length() && same.prefix == target.Length()) {
        kept_ = std::move(target); // the same content: share the value's storage from now on
        CaretToStart(fallback);
        return;
    }
    // Only the span between the common beginning and end of the texts is replaced; around it the
    // characters stay, and those whose colour or bold changes take it in their marked lines.
    const CommonEnds text = CompareTexts(kept_, target);
    const int oldEnd = kept_.Length() - text.suffix;
    const int newEnd = target.Length() - text.suffix;
    const int tailEnd = target.Length() - std::min(same.suffix, text.suffix);
    const QVector<TextRun> oldPrefix = kept_.Runs(same.prefix, text.prefix);
    const QVector<TextRun> oldTail = kept_.Runs(oldEnd, kept_.Length() - (target.Length() - tailEnd));
    // The span goes in at once in the format most of its runs have, the others taking theirs after
    // it: Qt pays per insertion and per line, not per character.
    const QVector<TextRun> newRuns = target.Runs(text.prefix, newEnd);
    const TextRun most = MostCommonFormat(newRuns);
    if (text.prefix < oldEnd || text.prefix < newEnd) {
        // The lines the span begins and ends in become one: both are brought up to date first.
        Freshen(text.prefix, text.prefix);
        Freshen(oldEnd, oldEnd);
        putting_ = true;
        QTextCursor c(document());
        c.beginEditBlock();
        c.setPosition(text.prefix);
        c.setPosition(oldEnd, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        InsertLiteral(c, target.Slice(text.prefix, newEnd).text, FormatOf(most.color, most.bold));
        c.endEditBlock();
        putting_ = false;
    }
    Keep(std::move(target));
    MarkChangedLines(same.prefix, oldPrefix, kept_.Runs(same.prefix, text.prefix));
    MarkChangedLines(text.prefix, {TextRun{0, newEnd - text.prefix, most.color, most.bold}}, newRuns);
    MarkChangedLines(newEnd, oldTail, kept_.Runs(newEnd, tailEnd));
    CaretToStart(fallback);
}

void RichTextBox::MarkChangedLines(int at, const QVector<TextRun> &before, const QVector<TextRun> &after)
{
    // The lines that hold a change are marked; each takes its formats when it is first shown, read
    // or edited, so a change of many colours costs what the lines in view cost.
    const QVector<TextRun> changed = ChangedRuns(before, after);
    if (changed.isEmpty())
        return;
    QTextBlock block = document()->findBlock(at + changed.first().start);
    int blockEnd = block.position() + block.length();
    for (const TextRun &run : changed) {
        const int start = at + run.start;
        const int end = start + run.length;
        while (block.isValid() && blockEnd <= start) {
            block = block.next();
            blockEnd += block.length();
        }
        for (; block.isValid(); block = block.next(), blockEnd += block.length()) {
            block.setUserState(kStaleFormats);
            if (blockEnd >= end)
                break;
        }
    }
}

void RichTextBox::Freshen(int from, int to) const
{
    // Bringing lines up to date changes nothing the editor holds: only how the document shows it.
    auto *self = const_cast<RichTextBox *>(this);
    QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(std::clamp(to, 0, Length()));
    for (QTextBlock block = doc->findBlock(std::clamp(from, 0, Length())); block.isValid(); block = block.next()) {
        if (block.userState() == kStaleFormats)
            self->FreshenLine(block);
        if (block == last)
            break;
    }
}

void RichTextBox::FreshenNear(int from, int to) const
{
    // An edit at a position may join the line with the one before or after it; the typing format
    // at the start of a line is the previous line break's.
    Freshen(from - 1, to + 1);
}

void RichTextBox::FreshenLine(QTextBlock block)
{
    block.setUserState(-1);
    const int from = block.position();
    const int to = std::min(from + block.length(), Length());
    const QVector<TextRun> changed = ChangedRuns(Read(from, to).runs, kept_.Runs(from, to));
    if (changed.isEmpty())
        return;
    // Not a change of the text or of what the editor holds: nobody listening to the document hears
    // of it (the layout still lays the line out again).
    const QSignalBlocker quiet(document());
    const bool putting = std::exchange(putting_, true);
    QTextCursor c(document());
    c.beginEditBlock();
    ApplyFormats(c, from, changed);
    c.endEditBlock();
    putting_ = putting;
}

void RichTextBox::ApplyFormats(QTextCursor &cursor, int at, const QVector<TextRun> &changed)
{
    // A stand-in keeps the character it stands for and its shading: it takes its own format.
    const QVector<int> standIns =
        StandInPositions(kept_, at + changed.first().start, at + changed.last().start + changed.last().length);
    auto standIn = standIns.cbegin();
    auto apply = [&](int from, int to, const QTextCharFormat &format) {
        if (from >= to)
            return;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    };
    for (const TextRun &run : changed) {
        const QTextCharFormat format = FormatOf(run.color, run.bold);
        int from = at + run.start;
        const int end = from + run.length;
        while (standIn != standIns.cend() && *standIn < from)
            ++standIn;
        for (; standIn != standIns.cend() && *standIn < end; ++standIn) {
            apply(from, *standIn, format);
            apply(*standIn, *standIn + 1, StandInFormat(format, kept_.At(*standIn)));
            from = *standIn + 1;
        }
        apply(from, end, format);
    }
}

void RichTextBox::paintEvent(QPaintEvent *event)
{
    // The lines in view take their formats before they are laid out and painted.
    const int height = viewport()->height();
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= height; block = block.next()) {
        if (block.userState() == kStaleFormats)
            FreshenLine(block);
        offset.ry() += blockBoundingRect(block).height();
    }
    QPlainTextEdit::paintEvent(event);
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
    // The name goes through the font system's matching, as the desktop resolves names: aliases
    // such as "Monospace" and substitutes such as "Courier New" give the face it stands for, and an
    // unknown name the desktop's default face. An empty name keeps the interface font's family.
    QFont f = QApplication::font();
    const QString family = kept_.FontName().trimmed();
    if (!family.isEmpty())
        f.setFamilies({family});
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
