/*
 * Binds the document table in SharedState to the single RichTextBox. The editor holds only the
 * current document's live text, and SaveCurrentDocumentState copies it back to its slot before a
 * switch or an append. Present swaps editor documents so each recently shown document keeps a
 * parked page. These pages are tracked by serial, so slots shifting on close do not mix them up.
 * Undo levels are taken from the editor by EditorLevel and put back by Restore; key edits pass
 * through PrepareKeySnapshot and then CommitKeySnapshot.
 */
#include "core/documents.h"

#include "core/previewpage.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"

#include <utility>

QString MainCaption(const QString &path)
{
    return QStringLiteral("Quorvane Pro - (") + path + QLatin1Char(')');
}

Documents::Documents(SharedState &state, RichTextBox &editor, MessageService &messages, QObject *parent)
    : QObject(parent), state_(state), editor_(editor), messages_(messages)
{
}

void Documents::CreateFirstDocument()
{
    DocumentTable &table = Table();
    table.untitled_counter = 1;
    Document first;
    first.doc_title = first.doc_path = QStringLiteral("Untitled") + QString::number(table.untitled_counter);
    first.doc_temp_path = DataFilePath(kPreviewPageName);
    first.undo.ResetToBase();
    table.Append(std::move(first));
    table.current_doc = 1;
    // Marks document 1 as shown, so the first Present of another document parks the page the
    // editor holds for it.
    shown_ = table.doc(1).serial;
    emit CaptionChanged(Caption());
}

QString Documents::Caption() const
{
    return MainCaption(state_.DocumentTable.doc(state_.DocumentTable.current_doc).doc_path);
}

UndoLevel Documents::EditorLevel() const
{
    return UndoLevel{editor_.Value(), editor_.SelStart()};
}

void Documents::Restore(const UndoLevel &level)
{
    Document &doc = Table().current();
    // Both the editor and the stored copy are set, so a later save or switch keeps the restored
    // level.
    editor_.SetValue(level.text);
    editor_.SetSelStart(level.caret);
    doc.doc_text = level.text;
    doc.doc_caret = level.caret;
}

void Documents::SaveCurrentDocumentState()
{
    Document &doc = Table().current();
    doc.doc_text = editor_.Value();
    doc.doc_caret = editor_.SelStart();
}

void Documents::ShowCurrentDocument()
{
    Document &doc = Table().current();
    emit CaptionChanged(Caption());
    Present(doc);
    editor_.SetSelStart(doc.doc_caret);
}

void Documents::Present(Document &doc)
{
    // When the document is already shown, nothing is swapped; only its text is put back.
    if (doc.serial != shown_) {
        parkedOrder_.removeOne(doc.serial);
        // The document gives up its parked page, possibly null, and the page the editor returns is
        // kept for the previously shown document.
        std::shared_ptr<ParkedDocument> page = editor_.SwapDocument(std::exchange(doc.page, nullptr));
        // If the previously shown document has been closed, BySerial finds nothing and the
        // returned page is dropped.
        if (Document *previous = Table().BySerial(shown_)) {
            previous->page = std::move(page);
            parkedOrder_.append(previous->serial);
        }
        shown_ = doc.serial;
        // At most kParkedPages pages are kept: when a fifth serial is appended, the oldest loses
        // its page. Serials of closed documents are taken off without effect.
        while (parkedOrder_.size() > kParkedPages) {
            if (Document *oldest = Table().BySerial(parkedOrder_.takeFirst()))
                oldest->page.reset();
        }
    }
    // The stored text is always loaded, even into a reused page.
    editor_.SetValue(doc.doc_text);
}

void Documents::PushUndoSnapshot(int doc)
{
    if (doc < 1 || doc > Table().doc_count())
        return;
    Table().doc(doc).undo.Push(EditorLevel());
    SetUndoEnabled(true);
}

void Documents::PrepareKeySnapshot(int doc)
{
    // The editor's revision marks this moment, so CommitKeySnapshot can tell whether the key
    // changed anything.
    keySnapshot_ = KeySnapshot{doc, EditorLevel(), editor_.Revision()};
}

void Documents::CommitKeySnapshot()
{
    // The pending snapshot is taken out first, so each one is committed or dropped only once.
    std::optional<KeySnapshot> key = std::exchange(keySnapshot_, std::nullopt);
    // Dropped when the revision is unchanged, or when the document number no longer names an open
    // document after the table shrank.
    if (!key || key->revision == editor_.Revision() || key->doc < 1 || key->doc > Table().doc_count())
        return;
    Table().doc(key->doc).undo.Push(std::move(key->level));
    SetUndoEnabled(true);
}

void Documents::PushRedoSnapshot(int doc)
{
    if (doc < 1 || doc > Table().doc_count())
        return;
    Table().doc(doc).redo.Push(EditorLevel());
}

bool Documents::AppendNewDocument(bool numbered)
{
    DocumentTable &table = Table();
    if (table.IsFull()) {
        messages_.Show(QStringLiteral("You cannot open more than %1 pages at once. Close a page first.")
                           .arg(DocumentTable::kCapacity),
                       MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Too Many Pages"));
        return false;
    }
    SaveCurrentDocumentState();
    // Only numbered documents advance untitled_counter; an unnumbered one is titled plain
    // "Untitled".
    if (numbered)
        ++table.untitled_counter;
    Document doc;
    doc.doc_title = QStringLiteral("Untitled");
    if (numbered)
        doc.doc_title += QString::number(table.untitled_counter);
    doc.doc_path = doc.doc_title;
    doc.undo.ResetToBase();
    doc.doc_temp_path = DataFilePath(kPreviewPageName);
    table.Append(std::move(doc));
    table.current_doc = table.doc_count();
    Present(table.current());
    emit CaptionChanged(Caption());
    return true;
}

bool Documents::UndoAvailable() const
{
    const DocumentTable &table = state_.DocumentTable;
    return table.doc(table.current_doc).undo.Depth() > 1;
}

void Documents::SetUndoEnabled(bool enabled)
{
    emit UndoEnabledChanged(enabled);
}

void Documents::UndoFromMenu()
{
    Document &doc = Table().current();
    if (doc.undo.Depth() > 1) {
        SetUndoEnabled(true);
        // Depth 1 is the base level, which is never popped, so undo stops there.
        Restore(doc.undo.Pop());
    }
    // Checked again after the pop, so the item turns off once this undo reaches the base.
    if (doc.undo.Depth() <= 1)
        SetUndoEnabled(false);
}

void Documents::UndoFromToolbar()
{
    Document &doc = Table().current();
    if (doc.undo.Depth() > 1) {
        SetUndoEnabled(true);
        // Unlike UndoFromMenu, this saves the editor's state on the redo stack first, so Redo can
        // come back to it.
        PushRedoSnapshot(Table().current_doc);
        Restore(doc.undo.Pop());
    }
    if (doc.undo.Depth() <= 1)
        SetUndoEnabled(false);
}

void Documents::Redo()
{
    Document &doc = Table().current();
    if (doc.redo.Depth() <= 0)
        return;
    // The current state goes onto the undo stack, which also enables Undo.
    PushUndoSnapshot(Table().current_doc);
    Restore(doc.redo.Pop());
}

void Documents::SwitchTo(int i)
{
    DocumentTable &table = Table();
    if (i < 1 || i > table.doc_count())
        return;
    SaveCurrentDocumentState();
    table.current_doc = i;
    ShowCurrentDocument();
}

void Documents::Previous()
{
    // At document 1 nothing switches, but focus still returns to the editor.
    if (Table().current_doc != 1) {
        SwitchTo(Table().current_doc - 1);
        RefreshUndoEnabled();
    }
    editor_.SetFocus();
}

void Documents::Next()
{
    if (Table().current_doc < Table().doc_count()) {
        SwitchTo(Table().current_doc + 1);
        RefreshUndoEnabled();
    }
    editor_.SetFocus();
}

void Documents::CloseCurrentDocument()
{
    DocumentTable &table = Table();
    if (table.doc_count() == 1) {
        messages_.Show(QStringLiteral("You must have at least one page to work with!"), MsgButtons::Ok,
                       MsgIcon::Exclamation, QStringLiteral("Cannot Delete Current Page"));
        return;
    }
    if (!messages_.AskYesNo(QStringLiteral("Are you sure you want to close this page?"),
                            QStringLiteral("Delete Current Page")))
        return;
    const int closing = table.current_doc;
    // The preview page is deleted before Remove, while the closing slot still holds its path.
    DeletePreviewPage(&table, table.doc(closing).doc_temp_path);
    table.Remove(closing);
    // Closing the last slot moves current_doc back one; otherwise the same number now names the
    // next document. Closing 3 of 3 makes 2 current, and closing 2 of 3 keeps 2, which is the
    // former 3.
    if (closing > table.doc_count())
        table.current_doc = closing - 1;
    ShowCurrentDocument();
    RefreshUndoEnabled();
}

WriteResult Documents::WriteCurrentPreviewPage()
{
    const Document &doc = state_.DocumentTable.current();
    return WritePreviewPage(state_.DocumentTable, doc.doc_temp_path, EncodeTextFile(editor_.Text(), doc.format),
                            PermissionsOfDocument(doc));
}
