/*
 * Implements the bounded undo and redo stacks, the 16-bit caret clamp, and the table's 1-based
 * append and remove, where document i lives at docs_[i - 1].
 */
#include "app/documenttable.h"

#include <limits>

void SnapshotStack::Push(UndoLevel level)
{
    // On a full stack the oldest level is dropped before the push, so depth never exceeds kLevels.
    if (Depth() >= kLevels)
        levels_.pop_front();
    levels_.push_back(std::move(level));
}

UndoLevel SnapshotStack::Pop()
{
    // Pop, like Top, needs a non-empty stack.
    UndoLevel top = std::move(levels_.back());
    levels_.pop_back();
    return top;
}

void SnapshotStack::ResetToBase()
{
    levels_.clear();
    levels_.push_back(UndoLevel{});
}

std::int16_t SnapshotCaret(int caret)
{
    if (caret < 0)
        return 0;
    // For example, 40000 is stored as 32767 and -5 as 0.
    if (caret > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return std::int16_t(caret);
}

bool DocumentTable::Append(Document document)
{
    if (IsFull())
        return false;
    docs_.append(std::move(document));
    return true;
}

void DocumentTable::Remove(int i) { docs_.removeAt(i - 1); }
