/*
 * Runs the find window's three commands over the editor's text through WordSearch and
 * ReplaceAllFrom, keeping the 1-based search_start between them. Find Next selects each match;
 * Replace This Word overwrites whatever is selected; Replace All replaces from search_start to the
 * end. Both replacing commands push an undo snapshot of the current document first.
 */
#include "wizards/find_dialog.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/richtextedit.h"
#include "platform/messageservice.h"
#include "wizards/findreplace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

const QString kDone = QStringLiteral("Done");

} // namespace

find_dialog::find_dialog(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Find"), 5415, 2685, BorderKind::FixedToolWindow}, owner), ctx_(ctx)
{
    Label1 = AddLabel("Label1", QStringLiteral("What To Find?"), 120, 120, 3375, 255);
    Text1 = AddField("Text1", 120, 375, 3375, 315);
    Label2 = AddLabel("Label2", QStringLiteral("Replace With"), 120, 810, 3375, 255);
    Text2 = AddField("Text2", 120, 1065, 3375, 315);

    Frame1 = AddFrame("Frame1", QStringLiteral("Search Pattern"), 120, 1500, 3375, 1065);
    Option3 = AddOption("Option3", QStringLiteral("Do Not Match Case"), 240, 330, 3015, 300, Frame1);
    Option4 = AddOption("Option4", QStringLiteral("Match Case"), 240, 660, 3015, 300, Frame1);
    Option3->setChecked(true);

    Command1 = AddButton("Command1", QStringLiteral("Find Next"), 3660, 120, 1635, 405);
    Command2 = AddButton("Command2", QStringLiteral("Replace This Word"), 3660, 660, 1635, 405);
    Command3 = AddButton("Command3", QStringLiteral("Replace All"), 3660, 1200, 1635, 405);
    Command4 = AddButton("Command4", QStringLiteral("Cancel"), 3660, 2160, 1635, 405);
    // Enter searches on, as in every find window; Esc closes it.
    SetDefaultButton(Command1);
    SetCancelButton(Command4);

    connect(Command1, &QPushButton::clicked, this, &find_dialog::FindNext);
    connect(Command2, &QPushButton::clicked, this, &find_dialog::ReplaceThisWord);
    connect(Command3, &QPushButton::clicked, this, &find_dialog::ReplaceAll);
    connect(Command4, &QPushButton::clicked, this, &FormWindow::Unload);
}

void find_dialog::Load()
{
    CenterOnScreen();
    // Each opening starts the search at the text's start and the count of replacements at zero.
    search_start = 1;
    replacement_count = 0;
}

bool find_dialog::MatchCase() const
{
    return Option4->isChecked();
}

void find_dialog::FindNext()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    const WordSearch search(Text1->text(), MatchCase());
    // search_start is 1-based and In takes a 0-based offset, hence the minus one; Prepare
    // lower-cases the text when case is not matched, which keeps every position where it was.
    const qsizetype found = search.In(search.Prepare(editor.Text()), search_start - 1);
    if (found < 0) {
        ctx_.messages.Show(QStringLiteral("Finished searching the current page."), MsgButtons::Ok, MsgIcon::Exclamation,
                           kDone);
        // The next search starts over, and the caret returns to the position stored for the
        // current document.
        search_start = 1;
        editor.SetSelStart(ctx_.state.DocumentTable.current().doc_caret);
        Unload();
        return;
    }
    editor.SetSelStart(int(found));
    editor.SetSelLength(int(search.Length()));
    // found is 0-based: a match at 10 gives search_start 12, so the next search begins at offset
    // 11, one past the match's start.
    search_start = int(found) + 2;
}

void find_dialog::ReplaceThisWord()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    // Nothing selected means nothing to replace; a selection is replaced whether or not it holds
    // the word.
    if (editor.SelText().isEmpty())
        return;
    ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc);
    editor.SetSelText(Text2->text());
    Text1->setFocus();
}

void find_dialog::ReplaceAll()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc);
    const QString replacement = Text2->text();
    // One pass over the text, put back in one edit block: the same result as replacing one
    // occurrence after the other, each search going on right after the previous replacement.
    ReplaceAllResult result =
        ReplaceAllFrom(editor.TextRTF(), WordSearch(Text1->text(), MatchCase()), replacement, search_start - 1);
    // The editor is rewritten only when something was replaced, and its caret then lands just
    // after the last replacement.
    if (result.count > 0)
        PutWholeText(editor, result.text, result.caret);
    replacement_count += result.count;
    ctx_.messages.Show(QStringLiteral("A total of %1 replacements were made.").arg(replacement_count), MsgButtons::Ok,
                       MatchCase() ? MsgIcon::Exclamation : MsgIcon::Information, kDone);
    // Replace All ends the session like a search that finds nothing: the next opening searches
    // from the start.
    search_start = 1;
    Unload();
}
