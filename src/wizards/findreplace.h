#pragma once
// Finding and replacing a word in the editor's text, apart from the find window's widgets.
//
// Positions are 0-based. Without matching case both the text and the word are lower-cased one
// character for one (simple case mapping), so a position in the lower-cased text is the same
// position in the text itself.
#include "editor/richtext.h"

#include <QString>

// The text as a search without matching case compares it; the same length as the text.
QString LowerCaseForSearch(const QString &text);

class WordSearch
{
public:
    WordSearch(const QString &word, bool matchCase);

    // First occurrence of the word at or after `from` in a text prepared by Prepare, or -1. The
    // empty word occurs at every position up to the text's length.
    qsizetype In(const QString &prepared, qsizetype from) const;
    // The text as this search compares it (lower-cased when not matching case).
    QString Prepare(const QString &text) const;
    qsizetype Length() const { return word_.size(); }

private:
    QString word_; // as compared
    bool matchCase_;
};

struct ReplaceAllResult {
    RichText text;
    int count = 0;
    int caret = 0; // just after the last replacement
};

// Replaces every occurrence of the word from `from` to the end in one pass; each search goes on
// right after the previous replacement, so a replacement is never searched again. A replacement
// takes the colour and bold of the first character it replaces; the rest of the text keeps its
// own. An empty word replaces nothing.
ReplaceAllResult ReplaceAllFrom(const RichText &source, const WordSearch &search, const QString &replacement,
                                qsizetype from);
