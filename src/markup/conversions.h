#pragma once
// The Tools menu's text conversions of the current document. Each takes one undo snapshot first,
// works on the editor's formatted text in one pass and puts the result back in one edit block;
// converted text keeps the colour of what it replaces. The entity conversions and the line-break
// conversion cover the whole document whatever is selected; the case conversions cover the
// selection.
struct AppContext;

// Every entity of the table, and "&amp;", becomes its character.
void ConvertEntitiesToCharacters(AppContext &ctx);
// Every character of the table becomes its entity; the ampersand stays.
void ConvertCharactersToEntities(AppContext &ctx);
// Every line break gets a line of its own holding "<BR>".
void ConvertLineBreaksToBr(AppContext &ctx);
// After a Yes to its question, removes every tag; an unclosed less-than sign and all after it stay.
void StripHtmlTags(AppContext &ctx);
// The selection in upper or lower case; nothing selected changes nothing. The caret ends after it.
void ConvertSelectionToUppercase(AppContext &ctx);
void ConvertSelectionToLowercase(AppContext &ctx);
