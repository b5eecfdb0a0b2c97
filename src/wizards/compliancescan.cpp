/*
 * Scans a text once for tag texts and checks each one against the compliance table through
 * ComplianceMask; the two line builders format the result list.
 */
#include "wizards/compliancescan.h"

#include "wizards/compliancetable.h"

namespace
{

bool EndsTagText(QChar c)
{
    return c == u' ' || c == u'>';
}

} // namespace

ComplianceReport TestCompliance(QStringView text, QChar standard)
{
    ComplianceReport report;
    const qsizetype size = text.size();
    // The first blank or ">" at or after the current "<"; it only moves forward.
    qsizetype end = 0;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open + 1)) {
        // Only an end at or before this "<" is searched again: in "<a<b c" the blank at 4 ends
        // both "<a<b" and "<b".
        if (end <= open) {
            end = open + 1;
            while (end < size && !EndsTagText(text[end]))
                ++end;
        }
        const QStringView tag = text.sliced(open, end - open);
        report.lastTagStart = int(open);
        report.lastTagLength = int(tag.size());
        const std::optional<std::string_view> mask = ComplianceMask(tag);
        // For "<BLINK", mask "100000": standard '3' is missing from the mask, so it is a finding;
        // standard '1' is present, so it is not.
        if (mask && mask->find(char(standard.unicode())) == std::string_view::npos)
            report.findings.append({tag.toString(), int(open), int(tag.size()) + 1});
    }
    return report;
}

QString FindingLine(const ComplianceFinding &finding)
{
    return finding.tag + QStringLiteral("> does not comply.");
}

QString SummaryLine(qsizetype findings)
{
    return QStringLiteral("Validation complete. %1 incompatibilities found.").arg(findings);
}
