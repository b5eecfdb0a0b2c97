#pragma once
// The editor's formatted text as a flat value: the plain text, runs of colour and bold covering it,
// and the font name, with the pieces of algebra that editing and undo levels are built from. A
// value marked plain holds text that was never formatted (a file just read); the editor shows it
// literally in its current typing format.
#include "platform/colors.h"

#include <QString>
#include <QVector>

struct TextRun {
    int start = 0;
    int length = 0;
    VbColor color = 0;
    bool bold = false;
    friend bool operator==(const TextRun &, const TextRun &) = default;
};

struct RichText {
    QString text;
    QVector<TextRun> runs; // ordered, adjacent, covering text; adjacent runs differ in format
    QString fontName;
    bool plain = true;

    static RichText FromPlain(const QString &text)
    {
        RichText r;
        r.text = text;
        return r;
    }
    friend bool operator==(const RichText &, const RichText &) = default;
};

inline bool SameFormat(const TextRun &run, VbColor color, bool bold)
{
    return run.color == color && run.bold == bold;
}

// Appends [start, start + length) in a format to runs that end at start, merging equal formats.
void AppendRun(QVector<TextRun> &runs, int start, int length, VbColor color, bool bold);
// Index of the run holding position, or of the first run after it.
qsizetype RunAt(const QVector<TextRun> &runs, int position);

// Appends the parts of runs over [from, to) to out, where position `from` becomes `at`.
void AppendRuns(QVector<TextRun> &out, int at, const QVector<TextRun> &runs, int from, int to);
// The runs of `after` over the characters whose colour or bold differs from `before`; both cover
// the same length from 0. Neighbouring changes of one format are one run.
QVector<TextRun> ChangedRuns(const QVector<TextRun> &before, const QVector<TextRun> &after);
// Appends the characters [from, to) of a text and the parts of its runs over them to out.
void AppendSlice(RichText &out, const QString &text, const QVector<TextRun> &runs, int from, int to);
// The characters [from, to) with their runs, counted from 0; the font name and plain mark stay.
RichText SliceRichText(const RichText &value, int from, int to);
// Replaces [from, to) of the value with the piece (whose runs cover it).
void SpliceRichText(RichText &value, int from, int to, const RichText &piece);
// The value with runs clamped to the text and to the runs before it, and text no run covers in the
// fallback format; the value itself when its runs cover its text as they should.
RichText CoveredRichText(const RichText &value, VbColor fallbackColor, bool fallbackBold);
