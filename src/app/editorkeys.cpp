#include "app/editorkeys.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"

#include <QLabel>

namespace
{
constexpr int kVkInsert = 45;
constexpr int kVkShift = 16;
constexpr int kVkAlt = 18;
constexpr int kVkC = 67;
constexpr int kVkX = 88;
constexpr int kVkY = 89;
constexpr int kVkZ = 90;
constexpr int kShiftShift = 1;
constexpr int kShiftCtrl = 2;
constexpr int kCharTab = 9;
constexpr int kCharEnter = 13;
constexpr int kCharCtrlV = 22;

// Keys that put text in place of a selection: characters, Enter, Tab and Ctrl+V.
bool TypesOverSelection(int charCode, int shift)
{
    if (charCode >= 32)
        return true;
    if (shift & kShiftCtrl)
        return charCode == kCharCtrlV;
    return charCode == kCharEnter || charCode == kCharTab;
}
} // namespace

EditorKeys::EditorKeys(AppContext &ctx, QLabel &overwritePanel, QObject *parent)
    : QObject(parent), ctx_(ctx), overwritePanel_(overwritePanel)
{
    RichTextBox &editor = ctx_.RichTextBox1;
    connect(&editor, &RichTextBox::KeyDown, this, &EditorKeys::OnKeyDown);
    connect(&editor, &RichTextBox::KeyPress, this, &EditorKeys::OnKeyPress);
    connect(&editor, &RichTextBox::KeyApplied, &ctx_.docs, &Documents::CommitKeySnapshot);
    connect(&editor, &RichTextBox::KeyUp, this, &EditorKeys::OnKeyUp);
}

void EditorKeys::PrepareSnapshot()
{
    ctx_.docs.PrepareKeySnapshot(ctx_.state.DocumentTable.current_doc);
}

bool EditorKeys::AfterTag() const
{
    const RichTextBox &editor = ctx_.RichTextBox1;
    const int caret = editor.SelStart();
    return caret == 0 || editor.CharAt(caret - 1) == QLatin1Char('>');
}

void EditorKeys::UseTextFormat()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    editor.SetSelColor(ctx_.state.options_record.text_color);
    editor.SetSelBold(ctx_.state.text_bold);
}

void EditorKeys::OnKeyPress(int charCode)
{
    if (textFormatOnType_ && TypesOverSelection(charCode, shift_))
        UseTextFormat();
    textFormatOnType_ = false;
}

void EditorKeys::OnKeyDown(int keyCode, int shift)
{
    shift_ = shift;
    textFormatOnType_ = false;
    // The program's own Undo and Redo, never the editor's.
    const bool undoKey = keyCode == kVkZ && shift == kShiftCtrl;
    const bool redoKey =
        (keyCode == kVkY && shift == kShiftCtrl) || (keyCode == kVkZ && shift == (kShiftCtrl | kShiftShift));
    if (undoKey || redoKey) {
        ctx_.RichTextBox1.ConsumeKey();
        undoKey ? ctx_.docs.UndoFromToolbar() : ctx_.docs.Redo();
        return;
    }
    // Every key that changes the text takes one undo level, taken before it and kept only when
    // it did change the text.
    PrepareSnapshot();
    // Shift+Insert pastes without a key press: it changes the text like a typed Ctrl+V.
    const bool pastes = keyCode == kVkInsert && shift == kShiftShift;
    // The editor switches between inserting and overwriting on a plain Insert only.
    if (keyCode == kVkInsert && shift == 0)
        overwritePanel_.setEnabled(!ctx_.RichTextBox1.overwriteMode());
    const bool copyOrCut = shift == kShiftCtrl && (keyCode == kVkC || keyCode == kVkX);
    // A modifier key alone goes down before the key it modifies (Ctrl before the C of Ctrl+C);
    // the key it modifies decides.
    const bool modifierAlone = keyCode >= kVkShift && keyCode <= kVkAlt;
    if (copyOrCut || modifierAlone || !AfterTag())
        return;
    if (ctx_.RichTextBox1.SelLength() == 0 || pastes)
        UseTextFormat();
    else
        textFormatOnType_ = true;
}

void EditorKeys::OnKeyUp(int, int)
{
    ctx_.docs.SaveCurrentDocumentState();
}
