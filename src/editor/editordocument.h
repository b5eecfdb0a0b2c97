#pragma once
// The document the editor shows, kept in step with the editor's formatted value, and the only way
// the editor reaches the document's characters and formats.
//
// Invariants: the document's text is the value's text. A line break is one position ("\n", a block
// break); every other character of the value is one character of the document, shown as its
// stand-in when the document cannot hold it as itself (standins.h). The document's colours and
// bold are the value's too, except in the stale spans (stalespans.h), kept here beside it: a put
// that changes formats marks the characters whose formats change instead of formatting them, so a
// recolour costs what the lines in view cost.
//
// Every way in brings what it reaches up to date from the value first: a read of formats (Read,
// FormatAt, CharFormatAt), an edit (Editing: the lines of the selection and of a character either
// side, which is what typing, deleting, joining lines and formatting a selection read or keep, and
// what Qt may report changed), and painting (Painting, which the layout also asks for before it
// first lays a line out, so that the line is laid out once). So nothing stale is read, shown or
// edited, whichever path comes. Bringing a span up to date changes nothing of the value and tells
// nobody listening to the document; only its layout lays the lines out again.
//
// While the checks run (editorchecks.h), what is read and what is drawn is compared with the value,
// and each edit that Qt reports must have found its lines up to date: a miss is a warning.
//
// Costs: an edit of the document updates the value for the characters it touched only (Changed),
// and the value shares its pieces with every copy taken of it, so storing the document or an undo
// level costs what the change costs. A put compares the new value with the held one piece by piece
// and replaces only the span between the common beginning and end of their texts, in one insertion
// in the format most of its runs have (Qt pays per insertion and per line, not per character); the
// other formats there, and around it, are marked. So recolouring never deletes and inserts the text
// again.
#include "editor/stalespans.h"
#include "editor/textvalue.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <utility>

class QWidget;

struct DecodedFormat {
    VbColor color;
    bool bold;
    char16_t literal; // the real character of a stand-in, else 0
};

class EditorDocument
{
public:
    // Owns the document, which has no parent object. `view` is the editor that shows the document:
    // text without a colour of its own shows in the view's text colour.
    EditorDocument(std::unique_ptr<QTextDocument> document, TextValue value, const QWidget *view);
    // One document, one record of what it has not taken yet: moved with it, never copied.
    EditorDocument(EditorDocument &&) = default;
    EditorDocument &operator=(EditorDocument &&) = default;
    EditorDocument(const EditorDocument &) = delete;
    EditorDocument &operator=(const EditorDocument &) = delete;

    QTextDocument *Document() const { return document_.get(); }
    const TextValue &Value() const { return value_; }
    void SetFontName(const QString &name) { value_.SetFontName(name); }
    int Length() const { return document_->characterCount() - 1; }

    // The characters and formats of [from, to) as a value.
    RichText Read(int from, int to);
    // The format of the character at a position; an empty format outside the text.
    QTextCharFormat FormatAt(int position);
    // The format Qt types in at a cursor (its char format): the character's before it, or at the
    // start of a line the first one's.
    QTextCharFormat CharFormatAt(const QTextCursor &cursor);
    // Before an edit at the cursor's selection, by the editor or by Qt's key and input handling:
    // brings the lines of the selection and of a character either side up to date and hands the
    // cursor back.
    QTextCursor Editing(const QTextCursor &cursor);
    // Before a block is laid out and painted (nothing while a put changes the document).
    void Painting(const QTextBlock &block);
    // After a block was drawn, while the checks run (editorchecks.h): warns unless it showed the
    // value.
    void CheckDrawn(const QTextBlock &block) const;

    DecodedFormat Decode(const QTextCharFormat &format) const;

    // Shows the value `target` (a formatted one, of at least one character) in the document;
    // false when it held that value already, whose storage it shares from then on.
    bool Put(TextValue target);
    // Takes a change of the document into the value (Qt's contentsChange); false when the value
    // stays as it was, as for a put's own changes.
    bool Changed(int position, int removed, int added);

private:
    // The characters and formats of [from, to) as the document holds them, up to date or not.
    RichText ReadAsIs(int from, int to) const;
    // While the checks run: warns unless [from, to) of the document is up to date, so that what is
    // `done` there (drawn, read) shows or gives the value.
    void CheckUpToDate(int from, int to, const char *done) const;
    void Freshen(int from, int to);
    // Gives the changed runs (counted from `at`) their formats in the document, in place.
    void ApplyFormats(QTextCursor &cursor, int at, const QVector<TextRun> &changed);
    // Marks the characters from `at` whose colour or bold differ between the runs `before` (the
    // document's) and `after` (the value's), both counted from `at`.
    void MarkChanged(int at, const QVector<TextRun> &before, const QVector<TextRun> &after);
    QTextCharFormat FormatOf(VbColor color, bool bold);

    static constexpr int kMadeFormats = 32;

    std::unique_ptr<QTextDocument> document_;
    TextValue value_;
    StaleSpans stale_;
    const QWidget *view_;
    QVector<std::pair<quint64, QTextCharFormat>> formats_; // made by FormatOf, newest last
    bool putting_ = false;                                 // a put updates the value itself
};
