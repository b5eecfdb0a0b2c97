// The compliance scan over texts and standards, and the compliance window on the editor.
#include "support/keyboard.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/HTML_validation.h"
#include "wizards/compliancescan.h"
#include "wizards/compliancetable.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

QString Summary(int count)
{
    return QStringLiteral("Validation complete. %1 incompatibilities found.").arg(count);
}

QStringList Lines(const ComplianceReport &report)
{
    QStringList lines;
    for (const ComplianceFinding &finding : report.findings)
        lines << FindingLine(finding);
    return lines << SummaryLine(report.findings.size());
}

constexpr char16_t kHtml20 = u'3';
constexpr char16_t kHtml32 = u'5';

} // namespace

class TstComplianceScan : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void standardsThatAllowATag_data();
    void standardsThatAllowATag();
    void locations();
};

void TstComplianceScan::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("standard");
    QTest::addColumn<QStringList>("expected");
    const QString table = QStringLiteral("<TABLE> does not comply.");
    // clang-format off
    QTest::newRow("empty document") << "" << QChar(kHtml32) << QStringList{Summary(0)};
    QTest::newRow("no less-than sign") << "plain text > and more" << QChar(kHtml32) << QStringList{Summary(0)};
    // Only opening tags are reported, in text order; the closing tags </TD>, </TR> and </TABLE>
    // add nothing, so the count is 3.
    QTest::newRow("TABLE under HTML 2.0")
        << "<TABLE BORDER=1><TR><TD>x</TD></TR></TABLE>" << QChar(kHtml20)
        << QStringList{table, "<TR> does not comply.", "<TD> does not comply.", Summary(3)};
    QTest::newRow("TABLE under HTML 3.2") << "<TABLE BORDER=1></TABLE>" << QChar(kHtml32) << QStringList{Summary(0)};
    // The tag name runs to the first blank or ">", so "<!-- note -->" is read as "<!--" and
    // reported, while "<!--note-->" is read whole and is not.
    QTest::newRow("comment with a blank")
        << "<!-- note -->" << QChar(kHtml32) << QStringList{"<!--> does not comply.", Summary(1)};
    QTest::newRow("comment without a blank") << "<!--note-->" << QChar(kHtml32) << QStringList{Summary(0)};
    // The finding line repeats the name as typed, so case folding only decides the match and never
    // rewrites the name.
    QTest::newRow("mixed-case BLINK keeps its case, its closing tag is not tested")
        << "<BlInK>on</BlInK>" << QChar(kHtml32) << QStringList{"<BlInK> does not comply.", Summary(1)};
    // The name is compared whole: "AB" does not match the row of "A".
    QTest::newRow("AB is not the row of A") << "<AB x>y</AB>" << QChar(kHtml32) << QStringList{Summary(0)};
    // A "<" with no closing ">" before the end still yields a finding, named up to the end of the
    // text.
    QTest::newRow("tag cut short at the end")
        << "text <BLINK" << QChar(kHtml32) << QStringList{"<BLINK> does not comply.", Summary(1)};
    // The first name runs on through the second "<" and matches nothing, yet the scan still
    // reports the BLINK that begins at that "<".
    QTest::newRow("a run without blank or > holds the next <")
        << "<A<BLINK>" << QChar(kHtml32) << QStringList{"<BLINK> does not comply.", Summary(1)};
    // The name of the first tag takes in the line break and matches nothing, so only EMBED is
    // reported.
    QTest::newRow("a line break does not end the tag text")
        << "<BLINK\n>x <EMBED>" << QChar(kHtml32) << QStringList{"<EMBED> does not comply.", Summary(1)};
    // U+017F upper-cases to "S" under full Unicode rules; the scan does not fold it that way, so
    // only the plain "<SCRIPT>" is reported.
    QTest::newRow("letters beyond ASCII never fold onto a row")
        << QStringLiteral("<\u017Fcript> <SCRIPT>") << QChar(kHtml20)
        << QStringList{"<SCRIPT> does not comply.", Summary(1)};
    // clang-format on
}

void TstComplianceScan::lines()
{
    QFETCH(QString, text);
    QFETCH(QChar, standard);
    QFETCH(QStringList, expected);
    // Lines turns the report into the strings the window would show, so one comparison covers the
    // findings, their order and the summary.
    QCOMPARE(Lines(TestCompliance(text, standard)), expected);
}

// Each row gives a tag and the digits of the standards under which it raises no finding; an empty
// string means every standard reports it.
void TstComplianceScan::standardsThatAllowATag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("allowedUnder"); // digits of the standards that allow it
    // clang-format off
    QTest::newRow("FRAME: not HTML 3.2") << "<FRAME SRC=a.htm>" << "12346";
    QTest::newRow("ABBREV: none") << "<ABBREV>" << "";
    QTest::newRow("ACRONYM: none") << "<acronym title=x>" << "";
    QTest::newRow("BANNER: none") << "<BANNER>" << "";
    QTest::newRow("LH: none") << "<LH>" << "";
    QTest::newRow("SOUND: Mosaic only") << "<SOUND SRC=a.wav>" << "6";
    QTest::newRow("BLINK: Netscape only") << "<BLINK>" << "1";
    QTest::newRow("EMBED: Netscape only") << "<EMBED SRC=a.avi>" << "1";
    QTest::newRow("NOEMBED: Netscape only") << "<NOEMBED>" << "1";
    QTest::newRow("DOCTYPE: not 3.2 or Mosaic") << "<!DOCTYPE HTML>" << "1234";
    QTest::newRow("P: every standard") << "<P>" << "123456";
    // clang-format on
}

void TstComplianceScan::standardsThatAllowATag()
{
    QFETCH(QString, tag);
    QFETCH(QString, allowedUnder);
    // The six digits are tried in turn; a finding must appear exactly when the digit is missing
    // from allowedUnder. For FRAME with "12346", only '5' reports it. The failure message names
    // the digit that broke the rule.
    for (const QChar standard : QStringLiteral("123456")) {
        const bool reported = !TestCompliance(tag, standard).findings.isEmpty();
        QVERIFY2(reported != allowedUnder.contains(standard), qPrintable(QStringLiteral("standard ") + standard));
    }
}

void TstComplianceScan::locations()
{
    // Offsets count a line break as one position; the length takes the blank or ">" after the
    // name; the last "<" is the selection the test leaves, a cut-short tag running to the end.
    const ComplianceReport report = TestCompliance(u"ab\n<BLINK>x <EMBED SRC=a> </B> <HR", kHtml32);
    // "ab" and the line break fill offsets 0 to 2, so "<BLINK>" starts at 3 and spans 7 with its
    // ">"; "<EMBED " starts at 12 and spans 7 with its blank; "</B>" raises no finding under this
    // standard.
    QCOMPARE(report.findings.size(), 2);
    QCOMPARE(report.findings[0].start, 3);
    QCOMPARE(report.findings[0].length, 7);
    QCOMPARE(report.findings[1].start, 12);
    QCOMPARE(report.findings[1].length, 7);
    // "<HR" starts at 31 and runs 3 characters to the end of the text.
    QCOMPARE(report.lastTagStart, 31);
    QCOMPARE(report.lastTagLength, 3);
    // A text without any "<" gives -1 as the last tag start.
    QCOMPARE(TestCompliance(u"no tags", kHtml32).lastTagStart, -1);
    // ComplianceMask gives the digits of the allowing standards for a tag text; a lower-case,
    // cut-short "<blockquote" still gets all six, while a lone "<" with no name gets no mask at
    // all.
    QVERIFY(ComplianceMask(u"<blockquote") == std::optional<std::string_view>("123456"));
    QVERIFY(!ComplianceMask(u"<"));
}

class TstComplianceWindow : public WindowTestBase
{
    Q_OBJECT

private slots:
    void opensBesideTheEditorAndComesForward();
    void testsAndLocates();
    void locateOnALineWithoutLocation();
    void opensReadyForEnterAndTabsToTheChosenStandard();
};

namespace
{

// Triggers the "htmlvalidation" menu action and returns the window the fixture reports as loaded,
// so each test starts from the menu path a user takes.
HTML_validation &Open(WindowFixture &f)
{
    f.window->MenuItem(QStringLiteral("htmlvalidation"))->trigger();
    return *f.Loaded<HTML_validation>();
}

} // namespace

void TstComplianceWindow::opensBesideTheEditorAndComesForward()
{
    QAction *item = f->window->MenuItem(QStringLiteral("htmlvalidation"));
    QVERIFY(item->isEnabled());
    HTML_validation &w = Open(*f);
    QVERIFY(w.isVisible());
    QVERIFY(!w.isModal());
    QCOMPARE(w.parentWidget(), f->window.get());
    // The third option is checked on opening, and it stands for the digit '5'.
    QVERIFY(w.Option3->isChecked());
    QCOMPARE(w.compliance_standard(), QChar(u'5'));
    // Option1 switches the standard to '3', and testing "<TABLE>" under it gives one finding plus
    // the summary: the two lines checked after reopening.
    w.Option1->click();
    f->SetDocument(QStringLiteral("<TABLE>"));
    w.Command1->click();
    // Opening again brings the same window forward, list and choice as they were.
    item->trigger();
    QCOMPARE(&Open(*f), &w);
    QCOMPARE(w.List1->count(), 2);
    QCOMPARE(w.compliance_standard(), QChar(u'3'));
    w.Command3->click();
    // QTRY_VERIFY polls, since the window may unload only after the click has returned.
    QTRY_VERIFY(!f->Loaded<HTML_validation>());
}

void TstComplianceWindow::testsAndLocates()
{
    HTML_validation &w = Open(*f);
    const QString text = QStringLiteral("<HTML>\n<BLINK>a</BLINK> <EMBED SRC=x.avi>\n<P>end");
    f->SetDocument(text, 0, 0);
    w.Command1->click();
    // BLINK and EMBED are reported while the closing </BLINK> and the allowed HTML and P are not,
    // so two findings plus the summary make 3 lines.
    QCOMPARE(w.List1->count(), 3);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("<BLINK> does not comply."));
    QCOMPARE(w.List1->item(1)->text(), QStringLiteral("<EMBED> does not comply."));
    QCOMPARE(w.List1->item(2)->text(), Summary(2));
    // The last tag of the text stays selected; the text is not touched.
    QCOMPARE(f->Editor().SelText(), QStringLiteral("<P"));
    QCOMPARE(f->Editor().Text(), text);

    // Row 1 is the EMBED finding; the editor loses focus first so the focus check proves that
    // Locate (Command2) hands it back.
    w.List1->setCurrentRow(1);
    f->Editor().clearFocus();
    w.Command2->click();
    QCOMPARE(f->Editor().SelStart(), int(text.indexOf(QStringLiteral("<EMBED"))));
    // The selection keeps the blank after the name, as the finding's length of 7 does.
    QCOMPARE(f->Editor().SelText(), QStringLiteral("<EMBED "));
    QCOMPARE(f->window->focusWidget(), &f->Editor());
}

void TstComplianceWindow::locateOnALineWithoutLocation()
{
    HTML_validation &w = Open(*f);
    f->SetDocument(QStringLiteral("<BLINK> <BLINK> <BLINK>"));
    w.Command1->click();
    // Three findings plus the summary make 4 lines.
    QCOMPARE(w.List1->count(), 4);
    // A shorter second run: its summary sits where a finding of the first run was.
    f->SetDocument(QStringLiteral("x <BLINK>"), 0, 1);
    w.Command1->click();
    QCOMPARE(w.List1->count(), 2);
    f->Editor().SetSelStart(0);
    f->Editor().SetSelLength(1);
    // Row 1 is now the summary of the second run, which holds no location: the selection stays at
    // 0+1, yet the editor still gets the focus.
    w.List1->setCurrentRow(1);
    f->Editor().clearFocus();
    w.Command2->click();
    QCOMPARE(f->Editor().SelStart(), 0);
    QCOMPARE(f->Editor().SelLength(), 1);
    QCOMPARE(f->window->focusWidget(), &f->Editor());
    // No line chosen: nothing at all.
    w.List1->clearSelection();
    w.List1->setFocus();
    w.Command2->click();
    // With no row chosen, Locate leaves the selection as it was.
    QCOMPARE(f->Editor().SelLength(), 1);
}

void TstComplianceWindow::opensReadyForEnterAndTabsToTheChosenStandard()
{
    HTML_validation &w = Open(*f);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Command1 holds the focus on opening, so Return runs the test straight away.
    QCOMPARE(FocusControl(), QStringLiteral("Command1"));
    f->SetDocument(QStringLiteral("<BLINK>"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One finding for BLINK plus the summary.
    QCOMPARE(w.List1->count(), 2);
    // The standards are one stop, on the chosen one, so Space there changes nothing.
    QCOMPARE(TabWalk(5), (QStringList{"Command2", "Command3", "List1", "Option3", "Command1"}));
    // Choosing Option1 moves the group's single tab stop onto it, so one Tab from List1 lands on
    // Option1 rather than Option3.
    w.Option1->click();
    w.List1->setFocus();
    QCOMPARE(TabWalk(1), QStringList{"Option1"});
    QTest::keyClick(w.Option1, Qt::Key_Space);
    QCOMPARE(w.compliance_standard(), QChar(u'3'));
    // The arrow keys choose within the frame.
    QTest::keyClick(w.Option1, Qt::Key_Down);
    QCOMPARE(FocusControl(), QStringLiteral("Option2"));
    QCOMPARE(w.compliance_standard(), QChar(u'4'));
}

QV_REGISTER_TEST(TstComplianceScan)
QV_REGISTER_TEST(TstComplianceWindow)
#include "tst_compliance.moc"
