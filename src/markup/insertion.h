#pragma once
// The insertion service every command ends in. Callers hand a request to InsertRequest, which sets
// tag_open_text and tag_close_text in the shared state and runs one of the two routines; both work
// on the main window's editor, take one undo snapshot first and colour what they insert by the
// opening text's category. While tags are hidden, a selection end inside a tag first moves to the
// tag's nearer edge (RangeOutsideTags), so an insertion never splits a tag the user cannot see.
#include <QString>

struct AppContext;

// What a request holds, as the lower-case option reads it.
// - Markup: what a command, dialog or list builds from its tables and the user's fields. Every tag
//   it builds is lowered, wherever it goes in the page. A request without tags may be a lone
//   attribute ("ALIGN=left", "CHECKED"), whose name is lowered. A script, style or comment it
//   holds whole (its end in the same text, as a field may hold one) keeps its content; one a field
//   only opens is no reason to leave the tags after it alone.
// - Custom: the user's own tag pair, read as markup, but its two texts are one piece: a script,
//   style or comment the starting text opens runs on into the ending text and keeps its case.
// - Pasted: text the user pasted. Only whole tags are lowered: a "<" followed by a name, with a ">"
//   before the next "<"; a word without tags keeps its case; what goes into a script, style or
//   comment, of the page or opened by the text itself, keeps its case up to the element's end.
// - Script: never touched: in code a "<" is as likely a comparison as a tag, and names are
//   case-sensitive.
enum class RequestText { Markup, Custom, Pasted, Script };

// Wraps the editor's selection: the opening text, the former selection in the text colour, the
// closing text. Applies the lower-case and line-break options to the request strings (which keep
// the rewritten texts) and, with the centre-caret option, puts the caret before the closing text.
// Where the selection starts in a script, style or comment of the page, the lower-case option
// leaves pasted text alone up to that element's end.
void InsertTagPair(AppContext &ctx, RequestText kind = RequestText::Markup);

// What a window hands to the insertion service: the two request texts and the routine that takes
// them (InsertTagPair, or InsertTagText where the request replaces the selection as it stands).
enum class Insertion { Pair, Text };
struct TagRequest {
    QString open;
    QString close = QString();
    Insertion insertion = Insertion::Pair;
    RequestText text = RequestText::Markup; // Custom, Pasted, Script: the user's own text
};

// The one call windows make: sets tag_open_text and tag_close_text and runs the request's routine.
void InsertRequest(AppContext &ctx, const TagRequest &request);

// Replaces the selection with the opening and closing texts as one run and puts the caret before
// the closing text. No case or line-break option applies.
void InsertTagText(AppContext &ctx);

// Lower-cases the tag names and attribute names of an insertion request and nothing else:
// attribute values (quoted or not), entity references, comments, script and style contents and
// text between tags keep their case, as RequestText says for each kind of request.
QString LowercaseTagNames(const QString &text, RequestText kind = RequestText::Markup);

// The same for a text that goes where the page, or the opening text before it, holds the content
// of the element `verbatim` ("script", "style", "!--", or "" for markup, as VerbatimAt gives it):
// up to that element's end the text keeps its case. Also gives the element the text leaves open,
// where a closing text that follows it starts (never for markup the program builds).
struct Lowercased {
    QString text;
    QString verbatim;
};
Lowercased LowercaseTagNamesFrom(const QString &text, RequestText kind, const QString &verbatim);
