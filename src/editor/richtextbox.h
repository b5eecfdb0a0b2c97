#pragma once
// The editor control. Wraps QPlainTextEdit and offers the members the rest of the program uses.
//
// Model and view: the editor's value (a TextValue) is its content as the program sees it; the
// QTextDocument shows it. Positions are 0-based offsets into Text(); a line break is one position.
// The two are kept in step by EditorDocument (editordocument.h), which is the only way the control
// reaches the document's characters and formats: every read, edit and painting there brings what
// it reaches up to date first, so whatever is seen or read is the value, however lazily a put gave
// the document its new colours. Characters the document cannot hold as themselves (a CR, U+2028,
// U+2029, Qt's frame marks) are shown as visible stand-ins (standins.h).
//
// Costs: an edit updates the value for the characters it touched only, and the value shares its
// pieces with every copy taken of it (Value()), so storing the document or an undo level, and
// typing after it, cost what the change costs whatever the page's length. A put changes only what
// differs, and a change of colours costs what the lines in view cost, so recolouring never deletes
// and inserts the text again. Text() and TextRTF() build the flat value once after a change. A
// keystroke lays out its own line only, whatever the page's length (EditorLayout).
//
// Every character carries an explicit colour and bold state; the whole text has one font
// (SetSelFontName), resolved by the font system's matching as the desktop resolves names, at
// 9.75 pt. A put of Text, TextRTF or Value leaves the caret at 0.
//
// Typing format: the colour and bold that the next typed or inserted text takes (SelColor,
// SelBold). With an empty selection it is Qt's current char format: set by SetSelColor/SetSelBold,
// and once the caret moves, the format of the character before the caret (at the start of a line,
// the first character of the line). With a selection it is the format of the selection's first
// character, so SetSelColor/SetSelBold on a selection format it and also what replaces it.
// SetSelText and typed text use the typing format and leave it set, so typing goes on in the
// format of what was inserted. A stand-in's real character never passes into the typing format.
//
// Every insertion passes its format explicitly, so inserted text never picks up its neighbour's
// colour by accident. Qt's own undo, rich paste, drag and drop and middle-button paste are off:
// every change goes through the program's own paths, which take undo snapshots. Pasted and copied
// data is plain text only (clipboardtext.h): what the editor copied pastes back as it was, a stray
// CR included, while other programs' line breaks (CR LF, CR) become "\n".
//
// Key and mouse events are reported with the platform's key codes (keycodes.h) and shift states
// before the control applies the key: KeyDown, then KeyPress when the key yields a character, then
// the key's own effect, then KeyApplied; KeyUp on release (not for auto-repeat). A handler may
// consume a key in KeyDown (ConsumeKey): it then has no effect of its own. Insert toggles
// overwrite mode; Shift+Enter is a plain line break; Alt with a character key types nothing
// (KeyPress is reported for every key that types). MouseDown reports the button (1 left, 2 right,
// 4 middle) and the position in the editor widget's own pixels; Qt's context menu is never shown.
//
// One door: the control is a QPlainTextEdit to the window it sits in (geometry, focus, scrolling,
// Qt's signals), but what would reach its document or edit it around EditorDocument (document(),
// textCursor(), setTextCursor(), setPlainText(), mergeCurrentCharFormat(), Qt's undo, ...) is
// private here and out of reach from outside the control, and the class is final, so no subclass
// reaches Qt's protected view of its lines either. Callers use the members below.
#include "editor/editordocument.h"

#include <QPlainTextEdit>
#include <memory>
#include <optional>

// A document the editor has set aside, with its layout, value and stale spans, while it shows
// another.
class ParkedDocument
{
private:
    friend class RichTextBox;
    std::optional<EditorDocument> shown_;
};

class RichTextBox final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    QString Text() const;
    void SetText(const QString &text);

    RichText TextRTF() const;
    void SetTextRTF(const RichText &value);
    // The editor's value itself: a copy that shares its storage, so taking it costs nothing.
    TextValue Value() const { return shown_.Value(); }
    // A put of a stored value (plain values are shown in the typing format, as by SetTextRTF).
    void SetValue(const TextValue &value);
    // Counts the changes of the value: equal counts mean an unchanged text and format.
    quint64 Revision() const { return revision_; }
    // The formatted value read from the whole document rather than the value held (for checks).
    RichText ReadTextRTF() const;
    // Sets the shown document aside, with its layout, and shows the document parked in `next` (a
    // new empty one when there is none) with the caret at 0; the font and typing format stay. A put
    // that follows changes only what differs from next's text, so going back to a parked document
    // costs no reloading.
    std::shared_ptr<ParkedDocument> SwapDocument(std::shared_ptr<ParkedDocument> next);

    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString &text);
    // The selection with its direction: the anchor stays where a Shift+arrow or a drag began, the
    // caret is where the keys move it. SelStart is the lesser of the two.
    int SelAnchor() const;
    int SelCaret() const;
    // Selects from anchor to caret, each clamped to the text. As with SetSelStart, a caret put back
    // where it stands keeps the typing format set there.
    void Select(int anchor, int caret);

    VbColor SelColor() const;
    void SetSelColor(VbColor color);
    bool SelBold() const;
    void SetSelBold(bool bold);
    QString SelFontName() const;
    void SetSelFontName(const QString &name);

    VbColor BackColor() const;
    void SetBackColor(VbColor color);
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked);

    // First match of text at or after start, case-sensitive, or -1; the selection is unchanged.
    int Find(const QString &text, int start) const;
    // Extends the selection from the caret forward up to, not including, the first of chars.
    void Span(const QString &chars);
    // Gives the editor the keyboard focus, bringing its window forward first.
    void SetFocus();

    int Length() const; // length of Text()
    // Character at a position as Text() has it, without copying the text; a null QChar outside it.
    QChar CharAt(int position) const;
    // Format of the character at a position (for tests and colour-aware features).
    VbColor ColorAt(int position) const;
    bool BoldAt(int position) const;

    // Called from a KeyDown handler: the key has no effect of its own (no KeyPress, no KeyApplied).
    void ConsumeKey() { keyConsumed_ = true; }

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int charCode);
    // The key's own effect has been applied.
    void KeyApplied(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Qt's ways to the document and to edits that would pass it by.
    using QPlainTextEdit::appendHtml;
    using QPlainTextEdit::appendPlainText;
    using QPlainTextEdit::clear;
    using QPlainTextEdit::createStandardContextMenu;
    using QPlainTextEdit::currentCharFormat;
    using QPlainTextEdit::cursorForPosition;
    using QPlainTextEdit::cut;
    using QPlainTextEdit::document;
    using QPlainTextEdit::extraSelections;
    using QPlainTextEdit::find;
    using QPlainTextEdit::insertPlainText;
    using QPlainTextEdit::mergeCurrentCharFormat;
    using QPlainTextEdit::moveCursor;
    using QPlainTextEdit::print;
    using QPlainTextEdit::redo;
    using QPlainTextEdit::setCurrentCharFormat;
    using QPlainTextEdit::setDocument;
    using QPlainTextEdit::setExtraSelections;
    using QPlainTextEdit::setMaximumBlockCount;
    using QPlainTextEdit::setPlainText;
    using QPlainTextEdit::setTextCursor;
    using QPlainTextEdit::setUndoRedoEnabled;
    using QPlainTextEdit::textCursor;
    using QPlainTextEdit::toPlainText;
    using QPlainTextEdit::undo;

    // Every edit of the document runs inside this, the control's own (SetSelText, a paste,
    // formatting a selection) and Qt's key and input-method handling alike: the lines of the
    // selection and of a character either side are brought up to date first, so nothing an edit
    // reads or keeps is stale. `change` gets the editor's cursor.
    template <typename Change> void Edit(Change &&change);
    QTextCharFormat TypingFormat() const;
    void ChangeTypingFormat(const QTextCharFormat &change);
    // Qt types in the cursor's char format, which after a stand-in would carry its real character.
    void ClearLiteralFromTyping();
    // The key's own effect.
    void ApplyKey(QKeyEvent *event, int charCode);
    void InsertAtSelection(const QString &text);
    void Load(const TextValue &value, const QTextCharFormat &fallback);
    void CaretToStart(const QTextCharFormat &fallback);
    void OnContentsChange(int position, int removed, int added);
    std::unique_ptr<QTextDocument> NewDocument() const;
    // Shows the document in the editor and hands back the one shown before.
    EditorDocument ShowDocument(EditorDocument incoming);
    // Lets the editor show the document shown_ holds.
    void Attach();
    // While the checks run (editorchecks.h): warns of a line in view that does not show the value.
    void CheckLinesInView() const;
    // Tells the shown document's layout the width the view lays it out at.
    void GiveLayoutViewWidth();
    void ApplyFont();
    void EmitMouseDown(const QMouseEvent *event);

    // Bringing the document up to date on a read changes nothing the editor holds: only how the
    // document shows it.
    mutable EditorDocument shown_; // its value's font name is the editor's
    quint64 revision_ = 0;
    bool keyConsumed_ = false;
};
