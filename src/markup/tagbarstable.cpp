/*
 * Lays out every tag toolbar as constant data. Each bar has one constexpr array of buttons, in the
 * order the bar draws and numbers them, and kBars pairs each bar's objectName and focus flag with
 * a span over that array. TagBarTables hands out a span over kBars. Every array has static
 * storage, so the spans stay valid for the whole run and nothing is built at startup. Buttons are
 * aggregates filled by position, so an entry's meaning depends on its field order.
 */
#include "markup/tagbarstable.h"

#include "core/windownames.h"

#include <array>

namespace
{
using enum TagBarKind;

// A separator needs only its kind: the strings default to empty and the width to zero, so any
// field read from it has a defined value. This one object serves every separator in every bar.
constexpr TagBarButton kSep{Separator};

// Builds a fixed-width blank slot. Width is the last field, so a gap cannot be written with a
// short braced list the way the other buttons are. GapOf(300) gives {Gap, "", "", "", "", 300},
// which is 300 twips, about a fifth of an inch at 1440 twips per inch.
constexpr TagBarButton GapOf(int twips)
{
    // The four empty strings fill tooltip, label, text and closeText, so a gap has no tooltip and
    // no label to draw.
    return {TagBarKind::Gap, "", "", "", "", twips};
}

// Texts ending in line breaks carry them before the insertion service adds its own.
constexpr auto kStructure = std::to_array<TagBarButton>({
    {Paragraph, "New Paragraph", "P"},
    {MenuItem, "Line Break", "BR", "insert_newlinw"},
    {ShowModal, "Horizontal Rule", "HR", window_name::frmHorizontalRule},
    {MenuItem, "Indent (Blockquote)", "BQ", "insert_bq"},
    kSep,
    {MenuItem, "Align Left", "AL", "insert_alignleft"},
    {MenuItem, "Align Center", "AC", "insert_aligncenter"},
    {MenuItem, "Align Right", "AR", "insert_alignright"},
    kSep,
    {MenuItem, "General Text Division Aligned Left", "DVL", "insert_divleft"},
    {CenterDivision, "General Text Division Aligned Center", "DVC"},
    {MenuItem, "General Text Division Aligned Right", "DVR", "insert_divright"},
    kSep,
    {ShowModal, "Comment", "!--", window_name::frmComment},
    GapOf(300),
    {MenuItem, "Image", "IMG", "insert_image"},
    kSep,
    {MenuItem, "Hypertext link", "A", "insert_hlinks"},
    GapOf(300),
    {MenuItem, "HTML Container", "HTM", "insert_HTML"},
    {MenuItem, "Document Head", "HD", "insert_dochead"},
    {MenuItem, "Base URL", "BAS", "insert_base"},
    {MenuItem, "Document Title", "TTL", "insert_doctitle"},
    {MenuItem, "Is Index", "ISX", "insert_isindex"},
    {MenuItem, "Meta Information", "MTA", "insert_meta"},
    kSep,
    {MenuItem, "Document Body", "BDY", "insert_docbody"},
    kSep,
    {MenuItem, "Address", "ADR", "insert_address"},
    {MenuItem, "Author", "AU", "insert_au"},
});

// Headings 4 to 6 are the bar's own: the menu need not insert them.
constexpr auto kHeadings = std::to_array<TagBarButton>({
    {Insert, "Very large heading (aligned left)", "H1", "<H1>", "</H1>"},
    {Insert, "Large heading (aligned left)", "H2", "<H2>", "</H2>"},
    {Insert, "Medium heading (aligned left)", "H3", "<H3>", "</H3>"},
    {Insert, "Small heading (aligned left)", "H4", "<H4>", "</H4>"},
    {Insert, "Very small heading (aligned left)", "H5", "<H5>", "</H5>"},
    {Insert, "Tiny heading (aligned left)", "H6", "<H6>", "</H6>"},
    GapOf(500),
    {Insert, "Very large heading (aligned center)", "H1C", "<H1 ALIGN=center>", "</H1>"},
    {Insert, "Large heading (aligned center)", "H2C", "<H2 ALIGN=center>", "</H2>"},
    {Insert, "Medium heading (aligned center)", "H3C", "<H3 ALIGN=center>", "</H3>"},
    {Insert, "Small heading (aligned center)", "H4C", "<H4 ALIGN=center>", "</H4>"},
    {Insert, "Very small heading (aligned center)", "H5C", "<H5 ALIGN=center>", "</H5>"},
    {Insert, "Tiny heading (aligned center)", "H6C", "<H6 ALIGN=center>", "</H6>"},
    GapOf(500),
    {Insert, "Very large heading (aligned right)", "H1R", "<H1 ALIGN=right>", "</H1>"},
    {Insert, "Large heading (aligned right)", "H2R", "<H2 ALIGN=right>", "</H2>"},
    {Insert, "Medium heading (aligned right)", "H3R", "<H3 ALIGN=right>", "</H3>"},
    {Insert, "Small heading (aligned right)", "H4R", "<H4 ALIGN=right>", "</H4>"},
    {Insert, "Very small heading (aligned right)", "H5R", "<H5 ALIGN=right>", "</H5>"},
    {Insert, "Tiny heading (aligned right)", "H6R", "<H6 ALIGN=right>", "</H6>"},
});

// Every entry here is a menu item, a separator or a gap, so the font style bar has no behaviour of
// its own. Changing what one of its buttons inserts means changing the named Tags menu item. Two
// gaps of 500 twips split the bar into three groups.
constexpr auto kFontStyles = std::to_array<TagBarButton>({
    {MenuItem, "Boldface", "B", "insert_bold"},
    {MenuItem, "Italics", "I", "insert_italics"},
    {MenuItem, "Underline", "U", "insert_uline"},
    {MenuItem, "Typewriter text", "TT", "insert_tt"},
    kSep,
    {MenuItem, "Blinking text (Netscape)", "BLK", "insert_blink"},
    {MenuItem, "Strikethrough", "S", "insert_s"},
    {MenuItem, "Superscript", "SUP", "insert_sup"},
    {MenuItem, "Subscript", "SUB", "insert_sub"},
    {MenuItem, "Preformatted", "PRE", "insert_pre"},
    GapOf(500),
    {MenuItem, "Acronym", "ACR", "insert_acro"},
    {MenuItem, "Argument", "ARG", "insert_arg"},
    {MenuItem, "Abbreviation", "ABR", "insert_abbrev"},
    {MenuItem, "Citation", "CIT", "insert_cite"},
    {MenuItem, "Sample", "SMP", "insert_samp"},
    {MenuItem, "Code", "COD", "insert_code"},
    {MenuItem, "Emphasis", "EM", "insert_em"},
    {MenuItem, "Strong emphasis", "STR", "insert_strong"},
    {MenuItem, "Keyboard", "KBD", "insert_kbd"},
    {MenuItem, "Variable", "VAR", "insert_var"},
    GapOf(500),
    {MenuItem, "Font Properties", "FNT", "insert_fontsize"},
    kSep,
    {MenuItem, "Color Generator", "RGB", "insert_colorgenerator"},
});

// Mostly menu items. The table container carries its own pair: the opening text ends in two line
// breaks and the closing text in one. The column count button opens a modal window instead of
// inserting. The labels AL, AC and AR also appear on the structure bar but name other menu items
// there, so a label alone does not identify a button.
constexpr auto kTable = std::to_array<TagBarButton>({
    {MenuItem, "Table Constructor", "TB+", "insert_tableconstructor"},
    kSep,
    {Insert, "Table container", "TBL", "<TABLE>\n\n", "</TABLE>\n"},
    {MenuItem, "Table header", "TH", "insert_th"},
    {MenuItem, "Table row", "TR", "insert_tr"},
    {MenuItem, "Table data", "TD", "insert_td"},
    GapOf(500),
    {MenuItem, "Column span", "CSP", "insert_colspan"},
    {MenuItem, "Row span", "RSP", "insert_rowspan"},
    kSep,
    {MenuItem, "Vertical alignment within cell is top", "VT", "insert_valigntop"},
    {MenuItem, "Vertical alignment within cell is middle", "VM", "insert_valignmiddle"},
    {MenuItem, "Vertical alignment within cell is bottom", "VB", "insert_valignbottom"},
    kSep,
    {MenuItem, "Table caption", "CAP", "insert_tablecaption"},
    {ShowModal, "Number of columns in the table", "COL", window_name::tablecols_tag},
    {MenuItem, "Border thickness of the table", "BRD", "insert_bordersize"},
    {MenuItem, "Table width", "WID", "insert_tablewidth"},
    {MenuItem, "Cell padding", "PAD", "insert_cellpadding"},
    {MenuItem, "Cell spacing", "SPC", "insert_cellspacing"},
    {MenuItem, "Horizontal spacing from surrounding text", "HSP", "insert_hspace"},
    {MenuItem, "Vertical spacing from surrounding text", "VSP", "insert_vspace"},
    kSep,
    {MenuItem, "Align left", "AL", "insert_tablealignleft"},
    {MenuItem, "Align center", "AC", "insert_tablealigncenter"},
    {MenuItem, "Align right", "AR", "insert_tablealignright"},
});

// Two buttons, the form container and the text area, open modal windows; all the others are menu
// items. A gap of 500 twips sets the last three buttons apart.
constexpr auto kForm = std::to_array<TagBarButton>({
    {ShowModal, "Form container", "FRM", window_name::form_tag},
    kSep,
    {MenuItem, "Single line text box", "TXT", "insert_textbox"},
    {MenuItem, "Password box", "PWD", "insert_password"},
    {MenuItem, "Checkbox", "CHK", "insert_checkbox"},
    {MenuItem, "Option button", "OPT", "insert_option"},
    {MenuItem, "Submit button", "SBM", "insert_submit"},
    {MenuItem, "Reset button", "RST", "insert_reset"},
    kSep,
    {MenuItem, "Selection Menu", "SEL", "insert_formmenu"},
    {ShowModal, "Text area", "TXA", window_name::form_text_area},
    GapOf(500),
    {MenuItem, "Multiple selection (used with selection menu)", "MUL", "insert_multiple"},
    {MenuItem, "Disabled", "DIS", "insert_disabled"},
    {MenuItem, "Checked/selected (used with checkboxes/option buttons)", "CKD", "insert_checked"},
});

// The directory and definition lists insert their own pairs, each ending in line breaks. The list
// item has its own kind so that the list item end option applies. Labels such as "o", "[]" and "*"
// are what the icon draws, and "A" and "I" are also labels on other bars.
constexpr auto kList = std::to_array<TagBarButton>({
    {MenuItem, "List Constructor", "LS+", "insert_listconstructor"},
    kSep,
    {MenuItem, "Ordered list", "OL", "insert_ol"},
    {MenuItem, "Unordered list", "UL", "insert_ul"},
    {Insert, "Directory list", "DIR", "<DIR>\n\n", "</DIR>\n"},
    {MenuItem, "Menu list", "MNU", "insert_menulist"},
    kSep,
    {MenuItem, "List header", "LH", "insert_listheader"},
    {ListItem, "List item", "LI"},
    kSep,
    {Insert, "Definition list", "DL", "<DL>\n\n", "</DL>\n"},
    {MenuItem, "Definition term", "DT", "insert_dt"},
    {MenuItem, "Definition data", "DD", "insert_dd"},
    kSep,
    {MenuItem, "Bullet type circle", "o", "insert_circle"},
    {MenuItem, "Bullet type square", "[]", "insert_square"},
    {MenuItem, "Bullet type disc", "*", "insert_disc"},
    kSep,
    {MenuItem, "Uppercase alphabetical letters numbering", "A", "insert_list_a"},
    {MenuItem, "Lowercase alphabetical letters numbering", "a", "insert_a"},
    {MenuItem, "Uppercase Roman numerals numbering", "I", "insert_list_i"},
    {MenuItem, "Lowercase Roman numerals numbering", "i", "insert_i"},
    kSep,
    {MenuItem, "Word wrap the list", "WRP", "insert_wordwrap"},
    {MenuItem, "List is in compact form", "CMP", "insert_compact"},
});

// Mixes kinds: five modal windows, one modeless window, and date, time and credit buttons whose
// text is computed at click time, as the Tags menu does. The last button, an Idle icon after a
// 2400-twip gap, has an empty tooltip.
constexpr auto kMiscellaneous = std::to_array<TagBarButton>({
    {MenuItem, "Frame Constructor", "FRS", "insert_frames"},
    kSep,
    {MenuItem, "Character entities", "&", "insert_char"},
    kSep,
    {ShowModal, "Background sound (MSIE)", "SND", window_name::bgsound_tag},
    kSep,
    {ShowModal, "Dynamic image (MSIE)", "DYN", window_name::dynamic_image},
    kSep,
    {ShowModal, "Scripts", "JS", window_name::script_dialog},
    kSep,
    {ShowModal, "Java applet", "APL", window_name::applet_tag},
    kSep,
    {ShowModal, "Scrolling text (MSIE)", "MRQ", window_name::scrolling_text},
    GapOf(200),
    {Date, "Date", "DAT"},
    kSep,
    {Time, "Time", "TIM"},
    GapOf(200),
    {Credit, "Created with Quorvane Pro", "QV"},
    GapOf(800),
    {ShowModeless, "Cascading Style Sheets", "CSS", window_name::frmStyleSheets},
    GapOf(2400),
    {Idle, "", "QV"},
});

// Listed in tab order. Only the miscellaneous bar has focusEditor false, so a click on its buttons
// does not hand the focus to the editor.
constexpr auto kBars = std::to_array<TagBarTable>({
    {"Toolbar3", true, kStructure},
    {"Toolbar4", true, kHeadings},
    {"Toolbar5", true, kFontStyles},
    {"Toolbar6", true, kTable},
    {"Toolbar7", true, kForm},
    {"Toolbar8", true, kList},
    {"Toolbar10", false, kMiscellaneous},
});
} // namespace

// Returns a view of static data, so callers may keep this span and the button spans inside it for
// as long as the program runs.
std::span<const TagBarTable> TagBarTables()
{
    return kBars;
}
