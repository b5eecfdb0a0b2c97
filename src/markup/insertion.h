#pragma once
// The insertion service every command ends in. Callers hand a request to InsertRequest, which sets
// tag_open_text and tag_close_text in the shared state and runs one of the two routines; both work
// on the main window's editor, take one undo snapshot first and colour what they insert by the
// opening text's category. While tags are hidden, a selection end inside a tag first moves to the
// tag's nearer edge (RangeOutsideTags), so an insertion never splits a tag the user cannot see.
#include <QString>

struct AppContext;

// What a request holds, as the lower-case option reads it: markup from a command, where a request
// without tags may be a lone attribute ("ALIGN=left", "CHECKED") whose name is lowered; text the
// user pasted, where only names inside tags are lowered and a word without tags keeps its case; or
// a script, which the option never touches: in code a "<" is as likely a comparison as a tag, and
// names are case-sensitive.
enum class RequestText { Markup, Pasted, Script };

// Wraps the editor's selection: the opening text, the former selection in the text colour, the
// closing text. Applies the lower-case and line-break options to the request strings (which keep
// the rewritten texts) and, with the centre-caret option, puts the caret before the closing text.
// Where the selection starts in a script or style element of the page, the lower-case option
// leaves the request's code alone up to that element's end tag.
void InsertTagPair(AppContext &ctx, RequestText kind = RequestText::Markup);

// What a window hands to the insertion service: the two request texts and the routine that takes
// them (InsertTagPair, or InsertTagText where the request replaces the selection as it stands).
enum class Insertion { Pair, Text };
struct TagRequest {
    QString open;
    QString close = QString();
    Insertion insertion = Insertion::Pair;
    RequestText text = RequestText::Markup; // Pasted, Script: the user's own text
};

// The one call windows make: sets tag_open_text and tag_close_text and runs the request's routine.
void InsertRequest(AppContext &ctx, const TagRequest &request);

// Replaces the selection with the opening and closing texts as one run and puts the caret before
// the closing text. No case or line-break option applies.
void InsertTagText(AppContext &ctx);

// Lower-cases the tag names and attribute names of an insertion request and nothing else:
// attribute values (quoted or not), entity references, comments, script and style contents and
// text between tags keep their case. A markup request without "<" that is a single attribute
// ("ALIGN=left", "CHECKED") has its name lower-cased; any other text without tags is left as it is.
// A script is left as it is whole.
QString LowercaseTagNames(const QString &text, RequestText kind = RequestText::Markup);

// The same for a text that goes where the page holds the content of the code element codeElement
// ("script" or "style", or "" for markup, as CodeElementAt gives it): up to that element's end tag
// the text is code and keeps its case. Also gives the code element the text leaves open, where a
// closing text that follows it starts.
struct Lowercased {
    QString text;
    QString codeElement;
};
Lowercased LowercaseTagNamesFrom(const QString &text, RequestText kind, const QString &codeElement);
