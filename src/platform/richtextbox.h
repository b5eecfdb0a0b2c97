#pragma once
// The editor control. Wraps QPlainTextEdit and offers the members the rest of the program uses.
//
// Positions are 0-based offsets into Text(); a line break is one position ("\n"). The text is
// read raw (non-breaking spaces kept, paragraph separators mapped to "\n"); carriage returns and
// Qt's separators in put text become "\n". Every character carries an explicit colour and bold
// state; the whole text has one font (SetSelFontName), at 9.75 pt. A put of Text or TextRTF
// leaves the caret at 0.
//
// Typing format: the colour and bold that the next typed or inserted text takes (SelColor,
// SelBold). With an empty selection it is Qt's current char format: set by SetSelColor/SetSelBold,
// and once the caret moves, the format of the character before the caret (at the start of a line,
// the first character of the line). With a selection it is the format of the selection's first
// character, so SetSelColor/SetSelBold on a selection format it and also what replaces it.
// SetSelText and typed text use the typing format and leave it set, so typing goes on in the
// format of what was inserted.
//
// The formatted value (TextRTF) is kept up to date as the document changes, so reading it, or the
// text, costs nothing: a change re-reads only the characters it touched, and a put compares the
// new value with the kept one and replaces only the span between their common beginning and end.
// Invariant: the kept value equals what reading the whole document gives (ReadTextRTF).
//
// Every insertion passes its format explicitly, so inserted text never picks up its neighbour's
// colour by accident. Qt's own undo, rich paste, drag and drop and middle-button paste are off:
// every change goes through the program's own paths, which take undo snapshots. Pasted and copied
// data is plain text only.
//
// Key and mouse events are reported with the platform's key codes (VK: 45 Insert, 46 Delete,
// 67 C, 88 X, ...) and shift states (1 Shift, 2 Ctrl, 4 Alt) before the control applies the key:
// KeyDown, then KeyPress when the key yields a character, then the key's own effect; KeyUp on
// release (not for auto-repeat). Insert toggles overwrite mode; Shift+Enter is a plain line break;
// Alt with a character key types nothing (KeyPress is reported for every key that types). MouseDown reports the button
// (1 left, 2 right, 4 middle) and the position in the editor widget's own pixels; Qt's context
// menu is never shown.
#include "platform/richtext.h"

#include <QPlainTextEdit>
#include <memory>

// A document the editor has set aside, with its layout and kept value, while it shows another.
class ParkedDocument
{
public:
    ~ParkedDocument();
    const RichText &Value() const { return value_; }

private:
    friend class RichTextBox;
    QTextDocument *document_ = nullptr; // owned
    RichText value_;
};

class RichTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);

    RichText TextRTF() const;
    void SetTextRTF(const RichText &value);
    // The formatted value read from the whole document, bypassing the kept one (for checks).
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
    void SetFocus();

    int Length() const; // length of Text()
    // Character at a position as Text() has it, without copying the text; a null QChar outside it.
    QChar CharAt(int position) const;
    // Format of the character at a position (for tests and colour-aware features).
    VbColor ColorAt(int position) const;
    bool BoldAt(int position) const;

    // Maps a Qt key to the platform's virtual-key code (0 when it has none) and shift state.
    static int KeyCodeOf(int qtKey);
    static int ShiftStateOf(Qt::KeyboardModifiers modifiers);

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int charCode);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Decoded {
        VbColor color;
        bool bold;
    };

    QTextCharFormat FormatOf(VbColor color, bool bold) const;
    QTextCharFormat TypingFormat() const;
    QTextCharFormat FormatAt(int position) const;
    Decoded Decode(const QTextCharFormat &format) const;
    void ChangeTypingFormat(const QTextCharFormat &change);
    void InsertAtSelection(const QString &text);
    void Load(const RichText &value, const QTextCharFormat &fallback);
    void LoadWhole(const RichText &value, const QTextCharFormat &fallback);
    void CaretToStart(const QTextCharFormat &fallback);
    // The document's characters and formats in [from, to) as a value.
    RichText Read(int from, int to) const;
    void OnContentsChange(int position, int removed, int added);
    QTextDocument *NewDocument() const;
    // Shows the document in the editor and hands back the one shown before.
    QTextDocument *ShowDocument(QTextDocument *incoming);
    void ApplyFont();
    void EmitMouseDown(const QMouseEvent *event);
    static int CharCodeOf(const QKeyEvent *event);

    QString fontName_;
    RichText kept_;        // the formatted value of the whole document
    bool putting_ = false; // a put updates kept_ itself
};

// Pieces of formatted values, as the editor's kept value and the undo levels change them. The
// runs of a value cover its text, in order, and adjacent runs differ in format.
//
// The characters [from, to) with their runs, counted from 0; the font name and plain mark stay.
RichText SliceRichText(const RichText &value, int from, int to);
// Replaces [from, to) of the value with the piece (whose runs cover it).
void SpliceRichText(RichText &value, int from, int to, const RichText &piece);
// How many characters two values share, text and format, at their beginning and at their end;
// prefix + suffix never exceeds the shorter length.
struct CommonEnds {
    int prefix = 0;
    int suffix = 0;
};
CommonEnds CompareRichText(const RichText &a, const RichText &b);
