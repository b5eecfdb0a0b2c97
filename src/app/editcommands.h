#pragma once
// The Edit, View and Help commands: the clipboard (plain text only), Select All, and the help
// topics, which the help key F1 opens too.
struct AppContext;
class Main_Window;

// The clipboard takes the selection; the selection is removed, with an undo level when there was one.
void CutSelection(AppContext &ctx);
// The clipboard takes the selection (nothing selected empties it).
void CopySelection(AppContext &ctx);
// The selection is appended to the clipboard's text.
void AppendSelectionToClipboard(AppContext &ctx);
// Inserts the clipboard's text through InsertTagPair: the case and line-break options apply.
void PasteFromClipboard(AppContext &ctx);
// Inserts the clipboard's text as it stands, in one run (InsertTagText).
void PasteClipboardText(AppContext &ctx);
void SelectAllText(AppContext &ctx);
