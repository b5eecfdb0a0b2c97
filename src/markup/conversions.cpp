/*
 * Runs the document-wide and selection-only text conversions on the editor's formatted text.
 * Whole-document conversions hand a match finder to ReplaceInDocument; given a position, the
 * finder returns the next span to replace and its replacement, and an empty match ends the search.
 * The case conversions rebuild the text in three slices around the selection.
 */
#include "markup/conversions.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/entities.h"
#include "markup/richtextedit.h"
#include "markup/tagscan.h"
#include "platform/messageservice.h"

namespace
{

// The snapshot is of the current document and is taken before anything changes, so undo brings
// back the old text.
void PushUndo(AppContext &ctx)
{
    ctx.docs.PushUndoSnapshot(ctx.state.DocumentTable.current_doc);
}

// Replaces every match in the document; the selection moves with the text around it.
void ReplaceInDocument(AppContext &ctx, const MatchFinder &next)
{
    RichTextBox &editor = ctx.RichTextBox1;
    PushUndo(ctx);
    // The selection is held as start and end, so ReplaceMatches can move each end past text
    // replaced before it; it is turned back into a length below.
    int selection[] = {editor.SelStart(), editor.SelStart() + editor.SelLength()};
    const RichText result = ReplaceMatches(editor.TextRTF(), next, selection);
    PutWholeText(editor, result, selection[0], selection[1] - selection[0]);
}

void ConvertSelection(AppContext &ctx, QString (*convert)(QStringView))
{
    RichTextBox &editor = ctx.RichTextBox1;
    const int start = editor.SelStart();
    const int end = start + editor.SelLength();
    // An empty selection pushes no snapshot, so the undo stack stays untouched.
    if (end == start)
        return;
    PushUndo(ctx);
    const RichText source = editor.TextRTF();
    RichTextBuilder out(source.fontName, source.text.size());
    RunReader reader(source);
    reader.Copy(out, 0, start);
    reader.Copy(out, start, end, convert);
    // The caret is measured after the converted slice because conversion may change its length:
    // upper-casing "ß" gives "SS".
    const int caret = int(out.Length());
    reader.Copy(out, end, source.text.size());
    PutWholeText(editor, out.Take(), caret);
}

} // namespace

void ConvertEntitiesToCharacters(AppContext &ctx)
{
    ReplaceInDocument(ctx, NextEntityToDecode);
}

void ConvertCharactersToEntities(AppContext &ctx)
{
    ReplaceInDocument(ctx, NextCharacterToEncode);
}

void ConvertLineBreaksToBr(AppContext &ctx)
{
    const QString crlf = ctx.state.crlf;
    const QString replacement = crlf + QStringLiteral("<BR>") + crlf;
    // Each line break is replaced by itself, "<BR>" and another line break, so "a", break, "b"
    // becomes "a", break, "<BR>", break, "b".
    ReplaceInDocument(ctx, [&](const QString &text, qsizetype from) {
        const qsizetype at = text.indexOf(crlf, from);
        return at < 0 ? TextMatch{} : TextMatch{at, crlf.size(), replacement};
    });
}

void StripHtmlTags(AppContext &ctx)
{
    if (ctx.messages.Show(QStringLiteral("Are you sure you want to strip all HTML tags in the current document?"),
                          MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Strip HTML Tags")) != MsgAnswer::Yes)
        return;
    ReplaceInDocument(ctx, [](const QString &text, qsizetype from) {
        const auto tag = NextTag(text, from);
        return tag ? TextMatch{tag->start, tag->length, QString()} : TextMatch{};
    });
    ctx.docs.SaveCurrentDocumentState();
}

void ConvertSelectionToUppercase(AppContext &ctx)
{
    ConvertSelection(ctx, [](QStringView text) { return text.toString().toUpper(); });
}

void ConvertSelectionToLowercase(AppContext &ctx)
{
    ConvertSelection(ctx, [](QStringView text) { return text.toString().toLower(); });
}
