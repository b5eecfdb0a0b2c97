#pragma once
// The open documents: each one's stored text and caret, names, paths and undo and redo stacks.
//
// Invariants: 1 <= doc_count <= kCapacity; 1 <= current_doc <= doc_count; all fields of a document
// move together (a document changes slot only when an earlier one closes). The editor holds the
// live text of current_doc; its slot is brought up to date by SaveCurrentDocumentState.
//
// Each stack holds at most 20 levels; pushing onto a full stack drops the oldest level. A new
// document's undo stack starts at depth 1 with an empty level that is never restored; its redo
// stack at depth 0. A level keeps the whole caret, on a page of any length.
//
// Storage: only a stack's top level is kept whole, as a TextValue that shares its pieces with the
// editor's value it was taken from, so a snapshot copies nothing. Every level below the top is
// kept as its difference from the level above it (a TextDifference): the characters of the spans
// where the two differ and the runs where their formats differ, so a recolour keeps runs and no
// text, and a change at many places keeps those places, not the page. A push turns the old top
// into such a difference, found by comparing the two values piece by piece (pieces they share are
// skipped); a pop rebuilds the level below from the top. Every level gives back exactly the text,
// runs, font name and caret it was pushed with. The stored text of a document (doc_text) is a
// TextValue too, shared the same way.
#include "core/textdifference.h"
#include "editor/textvalue.h"
#include "platform/fileidentity.h"
#include "platform/textfile.h"

#include <QString>
#include <QVector>
#include <deque>
#include <memory>

struct UndoLevel {
    TextValue text;
    int caret = 0;
};

class SnapshotStack
{
public:
    static constexpr int kLevels = 20;

    int Depth() const { return int(below_.size()) + (hasTop_ ? 1 : 0); }
    void Push(UndoLevel level);
    const UndoLevel &Top() const { return top_; }
    UndoLevel Pop();
    // A new document's undo stack: depth 1 with nothing to restore.
    void ResetToBase();
    void Clear();
    // Characters and runs kept for the levels below the top.
    qsizetype CharactersBelowTop() const;
    qsizetype RunsBelowTop() const;

private:
    struct Difference {
        TextDifference text; // against the level above
        int caret = 0;
    };

    UndoLevel top_;
    bool hasTop_ = false;
    std::deque<Difference> below_; // oldest first
};

class ParkedDocument;

struct Document {
    TextValue doc_text;
    int doc_caret = 0;
    QString doc_title;
    QString doc_path;
    QString doc_temp_path;
    QString doc_save_path;
    SnapshotStack undo;
    SnapshotStack redo;
    TextFileFormat format; // how Save writes the document's bytes
    // What the document's file was when it was last opened or saved, so that telling it apart from
    // another file (a preview page's) never asks its volume again.
    NameIdentity file;
    int serial = 0; // names the document for as long as it is open
    // The editor's document for this one while another is shown: coming back reuses its layout.
    std::shared_ptr<ParkedDocument> page;
};

class DocumentTable
{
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

    // The open document with that serial, or nullptr.
    Document *BySerial(int serial);

private:
    QVector<Document> docs_;
    int serials_ = 0;
};
