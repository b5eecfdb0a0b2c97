#pragma once
// The editor's formatted text as a value: the plain text, runs of colour and bold covering it,
// and the font name. A value marked plain holds text that was never formatted (a file just read);
// the editor shows it literally in its current typing format.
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
