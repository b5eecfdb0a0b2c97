#include "core/documenttable.h"

SnapshotStack::Difference SnapshotStack::DifferenceOf(const UndoLevel &level, const TextValue &above)
{
    const CommonEnds same = CompareTextValues(level.text, above);
    Difference d;
    d.start = same.prefix;
    d.length = above.Length() - same.prefix - same.suffix;
    d.piece = level.text.Slice(same.prefix, level.text.Length() - same.suffix);
    d.caret = level.caret;
    return d;
}

UndoLevel SnapshotStack::Apply(const Difference &difference, const TextValue &above)
{
    return UndoLevel{above.Replaced(difference.start, difference.start + difference.length, difference.piece),
                     difference.caret};
}

void SnapshotStack::Push(UndoLevel level)
{
    if (hasTop_) {
        below_.push_back(DifferenceOf(top_, level.text));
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
        top_ = Apply(below_.back(), popped.text);
        below_.pop_back();
    }
    return popped;
}

void SnapshotStack::ResetToBase()
{
    Clear();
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
        characters += d.piece.text.size();
    return characters;
}

bool DocumentTable::Append(Document document)
{
    if (IsFull())
        return false;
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
