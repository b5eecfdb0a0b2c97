#pragma once
// The document-table operations that bind the table to the editor: storing and showing the current
// document, undo and redo snapshots, new documents, switching and closing.
//
// Costs: storing the document and taking a snapshot share the editor's kept value instead of
// copying it (see TextValue), and a restore puts back only the span that differs. Each document the editor has
// shown keeps its editor document (with its layout) while another is shown, up to kParkedPages of
// them, the least recently shown giving theirs up first; showing it again puts its stored text into
// that document, which changes only what differs.
#include "core/sharedstate.h"
#include "platform/filewrite.h"

#include <QList>
#include <QObject>
#include <optional>

class RichTextBox;
class MessageService;

class Documents : public QObject
{
    Q_OBJECT
public:
    static constexpr int kParkedPages = 4;

    Documents(SharedState &state, RichTextBox &editor, MessageService &messages, QObject *parent = nullptr);

    DocumentTable &Table() { return state_.DocumentTable; }

    // Document 1 at start-up: "Untitled1", preview page in the current directory.
    void CreateFirstDocument();

    void SaveCurrentDocumentState();
    void ShowCurrentDocument();
    void PushUndoSnapshot(int doc);
    void PushRedoSnapshot(int doc);
    // An undo level for a key about to be applied: the editor's state now, pushed onto the undo
    // stack of doc by CommitKeySnapshot when the key has changed the text, else dropped.
    void PrepareKeySnapshot(int doc);
    void CommitKeySnapshot();
    // Appends a document and makes it current; false (after a message) when the table is full.
    bool AppendNewDocument(bool numbered);

    void UndoFromMenu();
    void UndoFromToolbar();
    void Redo();
    void Previous();
    void Next();
    // Makes document i current (the page list's choice).
    void SwitchTo(int i);
    // "Close Current Document": asks first; refuses to close the last document.
    void CloseCurrentDocument();

    // Writes what the editor holds now, saved or not, to the current document's preview page, in
    // the document's own encoding (see previewpage.h).
    WriteResult WriteCurrentPreviewPage();

    bool UndoAvailable() const;
    // Enables the Undo item exactly when the current document has a level to restore.
    void RefreshUndoEnabled() { SetUndoEnabled(UndoAvailable()); }
    QString Caption() const;

signals:
    void CaptionChanged(const QString &caption);
    void UndoEnabledChanged(bool enabled);

private:
    UndoLevel EditorLevel() const;
    void Restore(const UndoLevel &level);
    void SetUndoEnabled(bool enabled);
    // Puts the document's stored text into the editor, in the document's own page when it has one.
    void Present(Document &doc);

    SharedState &state_;
    RichTextBox &editor_;
    MessageService &messages_;
    struct KeySnapshot {
        int doc = 0;
        UndoLevel level;
        quint64 revision = 0; // the editor's revision when the level was taken
    };
    std::optional<KeySnapshot> keySnapshot_;
    int shown_ = 0;          // serial of the document whose text the editor holds
    QList<int> parkedOrder_; // serials of the documents with a page, least recently shown first
};

QString MainCaption(const QString &path);
