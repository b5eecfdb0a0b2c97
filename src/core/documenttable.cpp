/*
 * Implements the snapshot stacks and the document list. A stack keeps its top level whole and each
 * lower level as its difference from the level above, and Pop rebuilds a level from those
 * differences.
 */
#include "core/documenttable.h"

void SnapshotStack::Push(UndoLevel level)
{
    if (hasTop_) {
        // The old top becomes a difference against the new level and keeps its own caret.
        below_.push_back(Difference{TextDifference::Between(top_.text, level.text), top_.caret});
        // Depth counts the differences plus the top not yet replaced. At 21 the oldest difference
        // is dropped, leaving 20 levels.
        if (Depth() >= kLevels + 1)
            below_.pop_front();
    }
    top_ = std::move(level);
    hasTop_ = true;
}

UndoLevel SnapshotStack::Pop()
{
    UndoLevel popped = std::move(top_);
    if (below_.empty()) {
        top_ = UndoLevel{};
        hasTop_ = false;
    } else {
        // Applying the newest difference to the popped text rebuilds the level below it.
        top_ = UndoLevel{below_.back().text.AppliedTo(popped.text), below_.back().caret};
        below_.pop_back();
    }
    return popped;
}

void SnapshotStack::ResetToBase()
{
    Clear();
    // Depth 1 with an empty top: the base that a new document's undo never restores.
    hasTop_ = true;
}

void SnapshotStack::Clear()
{
    below_.clear();
    top_ = UndoLevel{};
    hasTop_ = false;
}

qsizetype SnapshotStack::CharactersBelowTop() const
{
    qsizetype characters = 0;
    for (const Difference &d : below_)
        characters += d.text.Characters();
    return characters;
}

qsizetype SnapshotStack::RunsBelowTop() const
{
    qsizetype runs = 0;
    for (const Difference &d : below_)
        runs += d.text.RunCount();
    return runs;
}

bool DocumentTable::Append(Document document)
{
    if (IsFull())
        return false;
    // Serials only grow, so a closed document's serial is never handed out again.
    document.serial = ++serials_;
    docs_.append(std::move(document));
    return true;
}

Document *DocumentTable::BySerial(int serial)
{
    for (Document &d : docs_)
        if (d.serial == serial)
            return &d;
    return nullptr;
}

void DocumentTable::Remove(int i)
{
    docs_.removeAt(i - 1);
}
