/*
 * Rewrites the editor's formatted text as a value. ReplaceMatches copies the source from left to
 * right through a forward-only run reader into a builder that merges neighbouring pieces of one
 * format, moving caret marks along with the text. PutWholeText then puts the result back into the
 * editor and keeps the scroll position.
 */
#include "markup/richtextedit.h"

#include "editor/richtextbox.h"

#include <QScrollBar>
#include <algorithm>

RichTextBuilder::RichTextBuilder(const QString &fontName, qsizetype reserve)
{
    out_.fontName = fontName;
    out_.plain = false;
    out_.text.reserve(reserve);
}

void RichTextBuilder::Append(QStringView text, VbColor color, bool bold)
{
    if (text.isEmpty())
        return;
    const int start = int(out_.text.size());
    out_.text += text;
    // A piece of the same colour and weight as the last run lengthens that run instead of adding a
    // new one, so consecutive pieces of one format end up in one run.
    if (!out_.runs.isEmpty() && out_.runs.last().color == color && out_.runs.last().bold == bold) {
        out_.runs.last().length += int(text.size());
        return;
    }
    out_.runs.append(TextRun{start, int(text.size()), color, bold});
}

TextRun RunReader::At(qsizetype position)
{
    const QVector<TextRun> &runs = source_.runs;
    // index_ only moves forward, so positions must never go backwards; a position in a gap between
    // runs or past the last run gets a one-character run of the uncovered format.
    while (index_ + 1 < runs.size() && runs[index_].start + runs[index_].length <= position)
        ++index_;
    if (index_ >= runs.size() || position < runs[index_].start || position >= runs[index_].start + runs[index_].length)
        return TextRun{int(position), 1, 0, false};
    return runs[index_];
}

void RunReader::Copy(RichTextBuilder &out, qsizetype from, qsizetype to,
                     const std::function<QString(QStringView)> &convert)
{
    const QStringView text(source_.text);
    to = std::min(to, text.size());
    while (from < to) {
        const TextRun run = At(from);
        const qsizetype end = std::min<qsizetype>(to, qsizetype(run.start) + run.length);
        const QStringView piece = text.sliced(from, end - from);
        if (convert)
            out.Append(convert(piece), run.color, run.bold);
        else
            out.Append(piece, run.color, run.bold);
        from = end;
    }
}

RichText ReplaceMatches(const RichText &source, const MatchFinder &next, std::span<int> marks)
{
    RichTextBuilder out(source.fontName, source.text.size());
    RunReader reader(source);
    std::vector<bool> moved(marks.size(), false);
    qsizetype done = 0; // source position copied up to
    // A match of length 0 ends the loop, since the next search would start at the same place.
    for (TextMatch m = next(source.text, 0); m.start >= 0 && m.length > 0; m = next(source.text, m.start + m.length)) {
        reader.Copy(out, done, m.start);
        const qsizetype newStart = out.Length();
        const TextRun format = reader.At(m.start);
        out.Append(m.replacement, format.color, format.bold);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (moved[i] || marks[i] >= m.start + m.length)
                continue;
            // Example: source "x<y" with "<" at 1 replaced by "&lt;". Mark 0 stays 0, mark 1 stays
            // 1, and a mark inside a longer match goes to the end of its replacement. Mark 2 is
            // left to the final shift of 3 and becomes 5, the place of "y".
            marks[i] = int(marks[i] <= m.start ? marks[i] - m.start + newStart : out.Length());
            moved[i] = true;
        }
        done = m.start + m.length;
    }
    reader.Copy(out, done, source.text.size());
    const qsizetype shift = out.Length() - source.text.size();
    for (size_t i = 0; i < marks.size(); ++i)
        if (!moved[i])
            marks[i] = int(marks[i] + shift);
    return out.Take();
}

void PutWholeText(RichTextBox &editor, const RichText &value, int selStart, int selLength)
{
    const int scroll = editor.verticalScrollBar()->value();
    editor.SetTextRTF(value);
    editor.SetSelStart(selStart);
    editor.SetSelLength(selLength);
    editor.verticalScrollBar()->setValue(scroll);
}
