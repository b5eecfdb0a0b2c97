#include "app/editorkeys.h"

#include "app/appcontext.h"
#include "app/documents.h"
#include "app/sharedstate.h"
#include "platform/richtextbox.h"

#include <QLabel>

namespace {
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkC = 67;
constexpr int kVkX = 88;
constexpr int kShiftCtrl = 2;
} // namespace

EditorKeys::EditorKeys(AppContext &ctx, QLabel &overwritePanel, QObject *parent)
    : QObject(parent), ctx_(ctx), overwritePanel_(overwritePanel)
{
    RichTextBox &editor = ctx_.RichTextBox1;
    connect(&editor, &RichTextBox::KeyDown, this, &EditorKeys::OnKeyDown);
    connect(&editor, &RichTextBox::KeyPress, this, &EditorKeys::OnKeyPress);
    connect(&editor, &RichTextBox::KeyUp, this, &EditorKeys::OnKeyUp);
}

void EditorKeys::OnKeyPress(int) { ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc); }

void EditorKeys::OnKeyDown(int keyCode, int shift)
{
    RichTextBox &editor = ctx_.RichTextBox1;
    if (keyCode == kVkDelete)
        ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc);
    if (keyCode == kVkInsert)
        overwritePanel_.setEnabled(!overwritePanel_.isEnabled());
    const bool copyOrCut = shift == kShiftCtrl && (keyCode == kVkC || keyCode == kVkX);
    if (copyOrCut)
        return;
    const int caret = editor.SelStart();
    if (caret == 0 || editor.CharAt(caret - 1) == QLatin1Char('>')) {
        editor.SetSelColor(ctx_.state.options_record.text_color);
        editor.SetSelBold(ctx_.state.text_bold);
    }
}

void EditorKeys::OnKeyUp(int, int) { ctx_.docs.SaveCurrentDocumentState(); }
