#include "editor/richtextbox.h"

#include "editor/clipboardtext.h"
#include "editor/editorchecks.h"
#include "editor/editorlayout.h"
#include "editor/keycodes.h"
#include "editor/standins.h"
#include "platform/keyboardwindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace
{

constexpr double kPointSize = 9.75;

TextValue EmptyValue(const QString &fontName)
{
    RichText empty;
    empty.plain = false;
    empty.fontName = fontName;
    return TextValue(empty);
}

} // namespace

template <typename Change> void RichTextBox::Edit(Change &&change)
{
    QTextCursor c = shown_.Editing(textCursor());
    change(c);
}

RichTextBox::RichTextBox(QWidget *parent)
    : QPlainTextEdit(parent), shown_(NewDocument(), EmptyValue(QStringLiteral("MS Sans Serif")), this)
{
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    ApplyFont();
    // Qt's first document, its control's own, gives way to one with the editor's own layout.
    Attach();
}

RichTextBox::~RichTextBox()
{
    // The document goes with shown_, before Qt's part of the editor: Qt lets go of it first, for a
    // new empty document of its own (nobody listening hears of the exchange), and its layout stops
    // bringing lines up to date from the value that goes with it.
    disconnect(document(), &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    if (auto *layout = qobject_cast<EditorLayout *>(document()->documentLayout()))
        layout->SetBeforeLayingOut({});
    const QSignalBlocker quiet(this);
    setDocument(nullptr);
}

QString RichTextBox::Text() const
{
    return shown_.Value().Text();
}

void RichTextBox::SetText(const QString &text)
{
    SetValue(RichText::FromPlain(text));
}

RichText RichTextBox::TextRTF() const
{
    return shown_.Value().Flat();
}

void RichTextBox::SetTextRTF(const RichText &value)
{
    if (value.plain) {
        SetValue(value);
        return;
    }
    // Text that no run covers takes the typing format.
    const DecodedFormat typing = shown_.Decode(TypingFormat());
    SetValue(CoveredRichText(value, typing.color, typing.bold));
}

void RichTextBox::SetValue(const TextValue &value)
{
    if (!value.Plain() && value.FontName() != shown_.Value().FontName())
        SetSelFontName(value.FontName());
    Load(value, TypingFormat());
}

RichText RichTextBox::ReadTextRTF() const
{
    return shown_.Read(0, Length());
}

std::shared_ptr<ParkedDocument> RichTextBox::SwapDocument(std::shared_ptr<ParkedDocument> next)
{
    const QTextCharFormat typing = TypingFormat();
    const QString fontName = shown_.Value().FontName();
    auto parked = std::make_shared<ParkedDocument>();
    if (next && next->shown_)
        parked->shown_ = ShowDocument(*std::exchange(next->shown_, std::nullopt));
    else
        parked->shown_ = ShowDocument(EditorDocument(NewDocument(), EmptyValue(fontName), this));
    shown_.SetFontName(fontName);
    ++revision_;
    QTextCursor caret(document());
    caret.setCharFormat(typing);
    setTextCursor(caret);
    return parked;
}

std::unique_ptr<QTextDocument> RichTextBox::NewDocument() const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentLayout(new EditorLayout(doc.get()));
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(document()->documentMargin());
    return doc;
}

EditorDocument RichTextBox::ShowDocument(EditorDocument incoming)
{
    QTextDocument *shown = document();
    disconnect(shown, &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    EditorDocument previous = std::exchange(shown_, std::move(incoming));
    // A document set aside is brought up to date when it is shown again.
    if (auto *layout = qobject_cast<EditorLayout *>(shown->documentLayout()))
        layout->SetBeforeLayingOut({});
    Attach();
    return previous;
}

void RichTextBox::Attach()
{
    QTextDocument *doc = shown_.Document();
    // A line is brought up to date before it is first laid out, so it is laid out once.
    if (auto *layout = qobject_cast<EditorLayout *>(doc->documentLayout()))
        layout->SetBeforeLayingOut([this](const QTextBlock &block) { shown_.Painting(block); });
    if (doc->defaultFont() != font())
        doc->setDefaultFont(font());
    // The value takes a change before anyone else hears of it (Qt's control included), so a line
    // laid out by whoever does finds the value it is brought up to date from already changed.
    connect(doc, &QTextDocument::contentsChange, this, &RichTextBox::OnContentsChange);
    // Qt deletes the document it replaces only when it made that document itself: never one of the
    // editor's, which has no parent.
    setDocument(doc);
    GiveLayoutViewWidth();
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
    if (shown_.Changed(position, removed, added))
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
    return shown_.Value().Slice(c.selectionStart(), c.selectionEnd()).text;
}

void RichTextBox::SetSelText(const QString &text)
{
    InsertAtSelection(text);
}

int RichTextBox::SelAnchor() const
{
    return textCursor().anchor();
}

int RichTextBox::SelCaret() const
{
    return textCursor().position();
}

void RichTextBox::Select(int anchor, int caret)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(anchor, 0, Length()));
    c.setPosition(std::clamp(caret, 0, Length()), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

VbColor RichTextBox::SelColor() const
{
    return shown_.Decode(TypingFormat()).color;
}

void RichTextBox::SetSelColor(VbColor color)
{
    QTextCharFormat change;
    change.setForeground(ToQColor(color));
    ChangeTypingFormat(change);
}

bool RichTextBox::SelBold() const
{
    return shown_.Decode(TypingFormat()).bold;
}

void RichTextBox::SetSelBold(bool bold)
{
    QTextCharFormat change;
    change.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    ChangeTypingFormat(change);
}

QString RichTextBox::SelFontName() const
{
    return shown_.Value().FontName();
}

void RichTextBox::SetSelFontName(const QString &name)
{
    shown_.SetFontName(name);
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
    // what the user types next goes to the tool window; the tool windows it owns stay above it.
    QWidget *own = window();
    if (QApplication::activeWindow() != own)
        GiveKeyboardTo(*own);
    setFocus(Qt::OtherFocusReason);
}

int RichTextBox::Length() const
{
    return shown_.Length();
}

QChar RichTextBox::CharAt(int position) const
{
    return shown_.Value().At(position);
}

VbColor RichTextBox::ColorAt(int position) const
{
    return shown_.Decode(shown_.FormatAt(position)).color;
}

bool RichTextBox::BoldAt(int position) const
{
    return shown_.Decode(shown_.FormatAt(position)).bold;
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
    // The key may type, delete or join lines where the caret and the selection are.
    Edit([&](QTextCursor &c) {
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
            // Shift+Enter would put a line separator into the text; it is an ordinary line break.
            QKeyEvent plain(event->type(), key, modifiers & ~Qt::ShiftModifier, event->text(), event->isAutoRepeat());
            QPlainTextEdit::keyPressEvent(&plain);
            event->setAccepted(plain.isAccepted());
        } else {
            QPlainTextEdit::keyPressEvent(event);
        }
    });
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
    // Qt's own edit at the editor's cursor, which it reports as a change of the whole line.
    Edit([&](QTextCursor &) {
        ClearLiteralFromTyping();
        const QString commit = event->commitString();
        if (commit.contains(QChar::LineSeparator)) {
            // As Shift+Enter: Qt would keep a line separator inside the line, where the text has a
            // line break, and the two would part.
            QInputMethodEvent plain(event->preeditString(), event->attributes());
            plain.setCommitString(QString(commit).replace(QChar::LineSeparator, u'\n'), event->replacementStart(),
                                  event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&plain);
            event->setAccepted(plain.isAccepted());
            return;
        }
        QPlainTextEdit::inputMethodEvent(event);
    });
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

QTextCharFormat RichTextBox::TypingFormat() const
{
    const QTextCursor c = textCursor();
    // Formatting a selection formats its first character too, so text replacing it takes that format.
    return WithoutStandIn(c.hasSelection() ? shown_.FormatAt(c.selectionStart()) : shown_.CharFormatAt(c));
}

void RichTextBox::ChangeTypingFormat(const QTextCharFormat &change)
{
    if (textCursor().hasSelection()) {
        // What the merge leaves of each character's format is read back into the value.
        Edit([&](QTextCursor &c) { c.mergeCharFormat(change); });
        return;
    }
    QTextCharFormat typing = TypingFormat();
    typing.merge(change);
    setCurrentCharFormat(typing);
}

void RichTextBox::ClearLiteralFromTyping()
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection() && StandsFor(shown_.CharFormatAt(c)) != 0)
        setCurrentCharFormat(TypingFormat());
}

void RichTextBox::InsertAtSelection(const QString &text)
{
    Edit([&](QTextCursor &c) {
        const QTextCharFormat format = TypingFormat();
        c.beginEditBlock();
        c.removeSelectedText();
        InsertLiteral(c, text, format);
        c.endEditBlock();
        // Typing goes on in the inserted format, also when the text ended with a line break.
        c.setCharFormat(format);
        setTextCursor(c);
    });
}

void RichTextBox::Load(const TextValue &value, const QTextCharFormat &fallback)
{
    // The value the editor holds already (a document shown again) leaves all but the caret.
    if (!value.SameStorage(shown_.Value())) {
        TextValue target = value;
        if (value.Plain()) {
            // Text that was never formatted takes the fallback format throughout.
            RichText formatted = value.Flat();
            const DecodedFormat format = shown_.Decode(fallback);
            formatted.plain = false;
            formatted.runs.clear();
            AppendRun(formatted.runs, 0, int(formatted.text.size()), format.color, format.bold);
            target = TextValue(formatted);
        }
        target.SetFontName(shown_.Value().FontName());
        if (target.Length() > 0) {
            if (shown_.Put(std::move(target)))
                ++revision_;
        } else if (Length() > 0) {
            // Emptying: a new document costs less than removing every block of the old one.
            ShowDocument(EditorDocument(NewDocument(), std::move(target), this));
            ++revision_;
        }
    }
    CaretToStart(fallback);
}

void RichTextBox::paintEvent(QPaintEvent *event)
{
    // The lines in view are brought up to date before they are painted: a line not laid out yet
    // as the layout lays it out (so it is laid out once), one laid out before its formats went
    // stale here (laid out again).
    const int height = viewport()->height();
    QPointF offset = contentOffset();
    const QTextBlock first = firstVisibleBlock();
    int end = first.position();
    for (QTextBlock block = first; block.isValid() && offset.y() <= height; block = block.next()) {
        if (block.layout()->lineCount() == 0)
            blockBoundingRect(block);
        shown_.Painting(block);
        offset.ry() += blockBoundingRect(block).height();
        end = block.position() + block.length();
    }
    QPlainTextEdit::paintEvent(event);
    // Only the lines in view and the caret's keep their glyphs for the next paint.
    if (auto *layout = qobject_cast<EditorLayout *>(document()->documentLayout()))
        layout->KeepGlyphsOnly(first.position(), end, textCursor().position());
    if (EditorChecksOn())
        CheckLinesInView();
}

void RichTextBox::CheckLinesInView() const
{
    // The lines Qt has just drawn, each laid out as it was drawn.
    const int height = viewport()->height();
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= height; block = block.next()) {
        if (block.layout()->lineCount() == 0)
            break;
        shown_.CheckDrawn(block);
        offset.ry() += blockBoundingRect(block).height();
    }
    if (auto *layout = qobject_cast<EditorLayout *>(document()->documentLayout()))
        layout->CheckKeptGlyphs();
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
    const QString family = shown_.Value().FontName().trimmed();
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
