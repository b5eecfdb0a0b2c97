#pragma once
// Whole-document work on the editor's formatted text as a value. A change is computed in one pass
// over the text into a new text and its runs, then put into the editor in one edit block; the work
// never goes back to the editor per match.
//
// The source of a rebuild is the editor's formatted text, whose runs cover it; text that no run
// covers is read as black and not bold.
#include "editor/richtext.h"

#include <QStringView>
#include <functional>
#include <span>

class RichTextBox;

// Builds a formatted text from left to right; adjacent pieces of one format share a run.
class RichTextBuilder
{
public:
    explicit RichTextBuilder(const QString &fontName, qsizetype reserve = 0);

    void Append(QStringView text, VbColor color, bool bold);
    qsizetype Length() const { return out_.text.size(); }
    RichText Take() { return std::move(out_); }

private:
    RichText out_;
};

// Reads the format of a source text at positions that never go backwards.
class RunReader
{
public:
    explicit RunReader(const RichText &source) : source_(source) {}
    TextRun At(qsizetype position);
    // Appends source[from, to) to `out` with its formats; `convert` may change each piece's text.
    void Copy(RichTextBuilder &out, qsizetype from, qsizetype to,
              const std::function<QString(QStringView)> &convert = {});

private:
    const RichText &source_;
    qsizetype index_ = 0;
};

// One piece of text to replace: [start, start + length) becomes `replacement`.
struct TextMatch {
    qsizetype start = -1; // -1: no further match
    qsizetype length = 0; // at least 1 for a match
    QString replacement;
};
// Finds the first match at or after `from`.
using MatchFinder = std::function<TextMatch(const QString &text, qsizetype from)>;

// The source with every match, found from left to right, replaced; text a replacement puts in is
// never searched again. A replacement takes the format of the first character it replaces.
// Positions in `marks` move with the text; one inside a match moves to the end of its replacement.
RichText ReplaceMatches(const RichText &source, const MatchFinder &next, std::span<int> marks = {});

// Puts a rebuilt text into the editor in one edit block, then selects [selStart, selStart + selLength)
// and keeps the view scrolled where it was.
void PutWholeText(RichTextBox &editor, const RichText &value, int selStart, int selLength = 0);
