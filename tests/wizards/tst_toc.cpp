/*
 * Checks BuildTableOfContents on plain strings and through TOC_dialog in a window fixture. The
 * builder returns a list header, one numbered link per heading of the chosen level and the list
 * tail. The original text then follows, with each such heading's content wrapped in a matching
 * numbered anchor. The helpers below assemble these pieces for the expected values.
 */
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/TOC_dialog.h"
#include "wizards/toc.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{
// Levels are given as the combo's labels; a bare tag such as H1 matches nothing.
const QString kH1 = QStringLiteral("Very large heading (H1)");
const QString kHead = QStringLiteral("<LH>Table Of Contents</LH>\n<UL>");
const QString kTail = QStringLiteral("</UL>\n");

QString Link(int n, const QString &text)
{
    return QStringLiteral("<LI><A HREF=\"#%1\">%2</A>\n").arg(n).arg(text);
}
QString Anchor(int n, const QString &text)
{
    return QStringLiteral("<A NAME=\"%1\">%2</A>").arg(n).arg(text);
}
} // namespace

class TstToc : public QObject
{
    Q_OBJECT
private slots:
    void builds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("attributes, lower case, other levels")
            << "<H1 ALIGN=center>One</H1>\n<H2>Sub</H2>\n<h1>Two</h1>" << kH1
            << kHead + Link(1, "One") + Link(2, "Two") + kTail + "<H1 ALIGN=center>" + Anchor(1, "One") +
                   "</H1>\n<H2>Sub</H2>\n<h1>" + Anchor(2, "Two") + "</h1>";
        QTest::newRow("other level chosen")
            << "<H1>One</H1><H3>Three</H3>"
            << "Medium heading (H3)"
            << kHead + Link(1, "Three") + kTail + "<H1>One</H1><H3>" + Anchor(1, "Three") + "</H3>";
        QTest::newRow("no heading") << "<P>text</P>" << kH1 << kHead + kTail + "<P>text</P>";
        QTest::newRow("typed level finds nothing") << "<H1>One</H1>" << "H1" << kHead + kTail + "<H1>One</H1>";
        QTest::newRow("formatting is part of the link")
            << "<H2><B>Bold</B></H2>"
            << "Large heading (H2)"
            << kHead + Link(1, "<B>Bold</B>") + kTail + "<H2>" + Anchor(1, "<B>Bold</B>") + "</H2>";
        // With no closing tag the heading text is empty, so the empty anchor goes straight after
        // <H1> and One follows outside it.
        QTest::newRow("missing closing tag gives an empty heading")
            << "<H1>One" << kH1 << kHead + Link(1, "") + kTail + "<H1>" + Anchor(1, "") + "One";
        // The earlier heading is still linked, and the unfinished tag is copied as it is.
        QTest::newRow("opening tag without > ends the scan")
            << "<H1>One</H1><H1 x" << kH1 << kHead + Link(1, "One") + kTail + "<H1>" + Anchor(1, "One") + "</H1><H1 x";
        QTest::newRow("heading tag at the very end")
            << "<H1>" << kH1 << kHead + Link(1, "") + kTail + "<H1>" + Anchor(1, "");
        // clang-format on
    }
    void builds()
    {
        QFETCH(QString, text);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        QCOMPARE(BuildTableOfContents(text, level, QStringLiteral("\n")), expected);
    }

    // Of 101 headings only the first 100 get links and anchors; the last is copied unchanged.
    void stops_after_100_headings()
    {
        QString text;
        for (int i = 1; i <= 101; ++i)
            text += QStringLiteral("<H1>h%1</H1>").arg(i);
        const QString result = BuildTableOfContents(text, kH1, QStringLiteral("\n"));
        QVERIFY(result.contains(Link(100, "h100")));
        QVERIFY(!result.contains(QStringLiteral("#101")));
        QVERIFY(result.endsWith(QStringLiteral("<H1>") + Anchor(100, "h100") + "</H1><H1>h101</H1>"));
    }

    void second_run_wraps_again()
    {
        const QString once = BuildTableOfContents(QStringLiteral("<H1>One</H1>"), kH1, QStringLiteral("\n"));
        const QString twice = BuildTableOfContents(once, kH1, QStringLiteral("\n"));
        // The first run's list is not a heading, so only the heading counts again. Its anchor
        // becomes the link text and is wrapped in a second anchor, and the old list stays after
        // the new one.
        QCOMPARE(twice, kHead + Link(1, Anchor(1, "One")) + kTail + once.left(once.indexOf("<H1>")) + "<H1>" +
                            Anchor(1, Anchor(1, "One")) + "</H1>");
    }

    void dialog_generates_with_undo()
    {
        WindowFixture f;
        f.Editor().SetText(QStringLiteral("<H2>A</H2>"));
        f.On<TOC_dialog>([](TOC_dialog &dialog) {
            // Fresh window: the level starts at H1.
            QCOMPARE(dialog.Combo1->currentText(), kH1);
            dialog.Combo1->setCurrentText(QStringLiteral("Large heading (H2)"));
            dialog.Command1->click();
        });
        f.window->MenuItem(QStringLiteral("toc"))->trigger();
        QVERIFY(f.runner.AllRun());
        QCOMPARE(f.Editor().Text(), kHead + Link(1, "A") + kTail + "<H2>" + Anchor(1, "A") + "</H2>");
        // The generated text stays plain or in a single run, without added formatting.
        QVERIFY(f.Editor().TextRTF().plain || f.Editor().TextRTF().runs.size() <= 1);
        // One undo restores the text from before generation.
        f.window->Docs().UndoFromMenu();
        QCOMPARE(f.Editor().Text(), QStringLiteral("<H2>A</H2>"));
    }

    void cancel_leaves_document()
    {
        WindowFixture f;
        f.Editor().SetText(QStringLiteral("<H1>A</H1>"));
        f.On<TOC_dialog>([](TOC_dialog &dialog) { dialog.Command2->click(); });
        f.window->MenuItem(QStringLiteral("toc"))->trigger();
        QCOMPARE(f.Editor().Text(), QStringLiteral("<H1>A</H1>"));
        // Cancelling also leaves nothing to undo.
        QVERIFY(!f.window->Docs().UndoAvailable());
    }
};

QV_REGISTER_TEST(TstToc)
#include "tst_toc.moc"
