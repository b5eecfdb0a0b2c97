#pragma once
// The open documents: each one's stored text and caret, names, paths and undo and redo stacks.
//
// Invariants: 1 <= doc_count <= kCapacity; 1 <= current_doc <= doc_count; all fields of a document
// move together (a document changes slot only when an earlier one closes). The editor holds the
// live text of current_doc; its slot is brought up to date by SaveCurrentDocumentState.
//
// Each stack holds at most 20 levels; pushing onto a full stack drops the oldest level. A new
// document's undo stack starts at depth 1 with an empty level that is never restored; its redo
// stack at depth 0. Snapshot carets are 16-bit (0..32767; larger carets are stored as 32767).
#include "platform/richtext.h"
#include "platform/textfile.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <deque>

struct UndoLevel {
    RichText text;
    std::int16_t caret = 0;
};

class SnapshotStack {
public:
    static constexpr int kLevels = 20;

    int Depth() const { return int(levels_.size()); }
    void Push(UndoLevel level);
    const UndoLevel &Top() const { return levels_.back(); }
    UndoLevel Pop();
    // A new document's undo stack: depth 1 with nothing to restore.
    void ResetToBase();
    void Clear() { levels_.clear(); }

private:
    std::deque<UndoLevel> levels_;
};

std::int16_t SnapshotCaret(int caret);

struct Document {
    RichText doc_text;
    int doc_caret = 0;
    QString doc_title;
    QString doc_path;
    QString doc_temp_path;
    QString doc_save_path;
    SnapshotStack undo;
    SnapshotStack redo;
    TextFileFormat format; // how Save writes the document's bytes
};

class DocumentTable {
public:
    static constexpr int kCapacity = 50;

    int doc_count() const { return int(docs_.size()); }
    int current_doc = 1;
    int untitled_counter = 1;

    Document &doc(int i) { return docs_[i - 1]; }
    const Document &doc(int i) const { return docs_[i - 1]; }
    Document &current() { return doc(current_doc); }
    bool IsFull() const { return doc_count() >= kCapacity; }

    // Appends a document after the last one; false when the table is full.
    bool Append(Document document);
    // Removes document i; later documents move down by one slot.
    void Remove(int i);

private:
    QVector<Document> docs_;
};
