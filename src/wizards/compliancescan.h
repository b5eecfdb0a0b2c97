#pragma once
// The HTML compliance test over a text: every "<" starts a tag text that runs up to, not
// including, the first blank or ">" after it (to the end of the text when there is none; line
// breaks do not end it). A tag text whose upper case is a row of the compliance table, and whose
// mask lacks the chosen standard's digit, is a finding. Closing tags, unknown tags and a comment
// without a blank after "<!--" match no row and are never findings.
//
// One pass over the text: the end of a tag text is searched for once, not again from every "<"
// inside a run without a blank or ">".
#include <QList>
#include <QString>
#include <QStringView>

struct ComplianceFinding {
    QString tag;    // as written: "<font", "<BLINK"
    int start = 0;  // offset of the "<"
    int length = 0; // the tag text and the blank or ">" after it
};

struct ComplianceReport {
    QList<ComplianceFinding> findings;
    // The tag text of the last "<" of the text, which the test leaves selected; start -1 when the
    // text holds no "<".
    int lastTagStart = -1;
    int lastTagLength = 0;
};

// standard: the digit of the chosen standard, '1' to '6'.
ComplianceReport TestCompliance(QStringView text, QChar standard);

// The lines of the result list.
QString FindingLine(const ComplianceFinding &finding);
QString SummaryLine(qsizetype findings);
