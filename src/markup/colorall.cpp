/*
 * Recolours a whole document. The editor's text is scanned for tags; each gap between tags gets
 * the text colour, and each tag gets the colour named by its first matching table row. The new
 * runs replace the old ones in one write. Rows hold a member pointer into OptionsRecord, so the
 * table is built once but the colours come from the options current at each call. RecolorTagColor
 * is the single lookup used for every tag.
 */
#include "markup/colorall.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/prefixtable.h"
#include "markup/richtextedit.h"
#include "markup/tagscan.h"

#include <array>

namespace
{

// A run matches when it begins with `prefix` (ignoring case) and not with `unless`.
struct RecolorRow {
    const char16_t *prefix;
    // Which OptionsRecord colour the tag gets; it is read through the options object passed at
    // lookup time.
    VbColor OptionsRecord::*color;
    // A longer prefix that vetoes this row so a later row can take the tag: "<PRE>" fails the "<P"
    // row and falls through to the "<PRE" font-style row, and "<LINK ...>" fails "<LI", matches
    // nothing else and gets tag_color.
    const char16_t *unless = nullptr;
};

// Short names for the member pointers, so each table row stays on one line.
constexpr VbColor OptionsRecord::*kLink = &OptionsRecord::link_color;
constexpr VbColor OptionsRecord::*kTable = &OptionsRecord::table_color;
constexpr VbColor OptionsRecord::*kMedia = &OptionsRecord::media_color;
constexpr VbColor OptionsRecord::*kFontStyle = &OptionsRecord::font_style_color;
constexpr VbColor OptionsRecord::*kStructure = &OptionsRecord::structure_color;
constexpr VbColor OptionsRecord::*kList = &OptionsRecord::list_color;
constexpr VbColor OptionsRecord::*kComment = &OptionsRecord::comment_color;

// Tried from the top; the first match wins. "</DT>" sits with the font styles while "<DT" is a
// list tag, and entries with a bracket match only tags without attributes.
constexpr auto kRows = std::to_array<RecolorRow>({
    {u"<A ", kLink},
    {u"</A>", kLink},

    {u"<TABLE", kTable},
    {u"</TABLE>", kTable},
    {u"<TD", kTable},
    {u"<TR", kTable},
    {u"</TD>", kTable},
    {u"</TR>", kTable},

    {u"<IMG", kMedia},

    {u"<FONT", kFontStyle},
    {u"</FONT>", kFontStyle},

    {u"<H", kStructure},
    {u"</H", kStructure},
    {u"<P", kStructure, u"<PRE"},
    {u"</P>", kStructure},
    {u"<BR>", kStructure},
    {u"<DIV", kStructure},
    {u"</DIV>", kStructure},
    {u"<CENTER>", kStructure},
    {u"</CENTER>", kStructure},
    {u"<BLOCKQUOTE>", kStructure},
    {u"</BLOCKQUOTE>", kStructure},
    {u"<TITLE>", kStructure},
    {u"</TITLE>", kStructure},
    {u"<META", kStructure},
    {u"<BODY", kStructure},
    {u"</BODY>", kStructure},

    {u"<UL", kList},
    {u"</UL>", kList},
    {u"<OL", kList},
    {u"</OL>", kList},
    {u"<MENU", kList},
    {u"</MENU>", kList},
    {u"<DIR", kList},
    {u"</DIR>", kList},
    {u"<DL", kList},
    {u"</DL>", kList},
    {u"<LI", kList, u"<LINK"},
    {u"</LI>", kList},
    {u"<DD", kList},
    {u"</DD>", kList},
    {u"<DT", kList},

    {u"</DT>", kFontStyle},
    {u"<PRE", kFontStyle},
    {u"</PRE>", kFontStyle},
    {u"<SUB>", kFontStyle},
    {u"</SUB>", kFontStyle},
    {u"<SUP>", kFontStyle},
    {u"</SUP>", kFontStyle},
    {u"<STRIKE>", kFontStyle},
    {u"</STRIKE>", kFontStyle},
    {u"<TT>", kFontStyle},
    {u"</TT>", kFontStyle},
    {u"<B>", kFontStyle},
    {u"</B>", kFontStyle},
    {u"<U>", kFontStyle},
    {u"</U>", kFontStyle},
    {u"<I>", kFontStyle},
    {u"</I>", kFontStyle},
    {u"<BASEFONT", kFontStyle},

    {u"<EMBED", kMedia},
    {u"</EMBED>", kMedia},

    {u"<FORM", kStructure},
    {u"</FORM>", kStructure},
    {u"<INPUT", kStructure},
    {u"<SELECT", kStructure},
    {u"</SELECT>", kStructure},
    {u"<TEXTAREA", kStructure},
    {u"</TEXTAREA>", kStructure},

    {u"<!--", kComment},
});

// Built on first use and then kept. The row numbers it returns index kRows directly, so the two
// must stay in the same order.
const PrefixTable &RecolorTable()
{
    static const PrefixTable table = PrefixTableOf(kRows);
    return table;
}

} // namespace

// Example: "<HR>" and "<HTML>" both match the "<H" row and get the structure colour; "<SPAN>"
// matches no row and falls back to tag_color.
VbColor RecolorTagColor(QStringView tag, const OptionsRecord &options)
{
    // A negative row means that no prefix matched.
    const int row = RecolorTable().Match(tag);
    return row < 0 ? options.tag_color : options.*kRows[row].color;
}

void ColorAllTags(AppContext &ctx)
{
    RichTextBox &editor = ctx.RichTextBox1;
    const SharedState &s = ctx.state;
    const OptionsRecord &options = s.options_record;
    // The caret is stored in the current document's record before the text is replaced, and it is
    // passed to PutWholeText below so it lands where it was.
    const int caret = editor.SelStart();
    ctx.state.DocumentTable.current().doc_caret = caret;

    // The text stays as it is (shared, not copied); only its runs are new.
    RichText colored;
    colored.text = editor.Text();
    // The rebuilt text carries one font name: the one at the selection.
    colored.fontName = editor.SelFontName();
    colored.plain = false;
    const QStringView view(colored.text);
    colored.runs.reserve(view.size() / 32); // a tag and the text after it every 64 characters
    // done is the end of the last coloured tag; everything between it and the next tag's start is
    // ordinary text.
    int done = 0;
    ForEachTag(view, [&](const TagSpan &tag) {
        // Example: in "a<B>b" the tag starts at 1, so [0,1) gets the text colour, [1,4) gets the
        // tag's colour, and done becomes 4.
        AppendRun(colored.runs, done, int(tag.start) - done, options.text_color, s.text_bold);
        AppendRun(colored.runs, int(tag.start), int(tag.length),
                  RecolorTagColor(view.sliced(tag.start, tag.length), options), s.tag_bold);
        done = int(tag.End());
    });
    // The tail after the last tag; with no tags at all, this single run covers the whole text.
    AppendRun(colored.runs, done, int(view.size()) - done, options.text_color, s.text_bold);

    PutWholeText(editor, colored, caret);
    // Typing goes on in the text colour: black would vanish on a dark background.
    editor.SetSelColor(options.text_color);
    editor.SetSelBold(s.text_bold);
}
