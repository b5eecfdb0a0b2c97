// The page-level element dialogs: their tags from the field values, and one insertion each through
// the running program.
#include "elements/baseurl_tag.h"
#include "elements/bgsound_tag.h"
#include "elements/body_tag.h"
#include "elements/link_tag.h"
#include "elements/meta_tag.h"
#include "platform/messageservice.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Each slot works through the fixture `f` from WindowTestBase, and checks the editor's text, the
// caret and the recorded message boxes after a dialog has been driven.
class TstDocElements : public WindowTestBase
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void bodyInsertsAroundTheSelection();
    void baseRequiresBothAttributes();
    void linkInsertsAllThree();
    void metaNameIgnoresHttpEquivFields();
    void bgsoundLoopsInfinitely();
};

void TstDocElements::builders_data()
{
    // Each row pairs what a builder returns as its open tag with the text expected; the builders
    // are called directly, with no window shown.
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    const FieldValues empty;
    // Text1 to Text6 become BACKGROUND, BGCOLOR, TEXT, LINK, VLINK and ALINK in that order, as the
    // row below shows; only BACKGROUND is quoted.
    const FieldValues body{{"Text1", "a.gif"}, {"Text2", "#FF0000"}, {"Text3", "x"},
                           {"Text4", "l"},     {"Text5", "v"},       {"Text6", "c"}};
    // clang-format off
    QTest::newRow("body empty") << BuildBody(empty, "\n").open << u"<BODY>\n\n"_s;
    // The second argument to BuildBody follows the open tag twice, as the empty row shows:
    // "<BODY>" and then two newlines.
    QTest::newRow("body all") << BuildBody(body, "\n").open << u"<BODY BACKGROUND=\"a.gif\" BGCOLOR=#FF0000 TEXT=x LINK=l VLINK=v ALINK=c>\n\n"_s;
    QTest::newRow("base") << BuildBase({{"Text1", "http://h/"}, {"Text2", "main"}}).open << u"<BASE HREF=\"http://h/\" TARGET=\"main\">"_s;
    QTest::newRow("link") << BuildLink({{"Text1", "u"}, {"Combo1", "home"}, {"Combo2", "made"}}).open << u"<LINK HREF=\"u\" REL=\"home\" REV=\"made\">"_s;
    // With no fields set, the meta tag has no attributes at all.
    QTest::newRow("meta empty") << BuildMeta(empty, MetaForm::HttpEquiv).open << u"<META>"_s;
    // In the HttpEquiv form, Text3, Text2 and Text1 become HTTP-EQUIV, CONTENT and URL, and Text4
    // is left out although it is set.
    QTest::newRow("meta http-equiv") << BuildMeta({{"Text3", "refresh"}, {"Text2", "5"}, {"Text1", "n.htm"}, {"Text4", "x"}}, MetaForm::HttpEquiv).open << u"<META HTTP-EQUIV=\"refresh\" CONTENT=\"5\" URL=\"n.htm\">"_s;
    // In the Name form the reverse holds: Text3 is left out, Text4 gives NAME and Text5 gives
    // CONTENT.
    QTest::newRow("meta name") << BuildMeta({{"Text3", "refresh"}, {"Text4", "author"}, {"Text5", "me"}}, MetaForm::Name).open << u"<META NAME=\"author\" CONTENT=\"me\">"_s;
    // With Text2 unset there is no LOOP attribute.
    QTest::newRow("bgsound no loops") << BuildBgsound({{"Text1", "a.wav"}}, false).open << u"<BGSOUND SRC=\"a.wav\">"_s;
    // The count from Text2 stands unquoted.
    QTest::newRow("bgsound loops") << BuildBgsound({{"Text1", "a.wav"}, {"Text2", "3"}}, false).open << u"<BGSOUND SRC=\"a.wav\" LOOP=3>"_s;
    // The third argument set to true writes LOOP=infinite, even though Text2 still holds 3.
    QTest::newRow("bgsound infinite") << BuildBgsound({{"Text1", "a.wav"}, {"Text2", "3"}}, true).open << u"<BGSOUND SRC=\"a.wav\" LOOP=infinite>"_s;
    // clang-format on
}

void TstDocElements::builders()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// The selected "x" is wrapped: the open tag and its two newlines go before it, and </BODY> goes
// after it.
void TstDocElements::bodyInsertsAroundTheSelection()
{
    f->window->State().options_record.center_caret = 1;
    f->SetDocument(QStringLiteral("x"), 0, 1);
    f->Show<body_tag>([](body_tag &w) {
        w.Text2->setText(QStringLiteral("#FF0000"));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<BODY BGCOLOR=#FF0000>\n\nx</BODY>"));
    // 24 is the 22 characters of "<BODY BGCOLOR=#FF0000>" plus the two newlines, so the caret
    // stands just before the wrapped x.
    QCOMPARE(f->Editor().SelStart(), 24);
    // Hidden, not unloaded: the field survives.
    QCOMPARE(f->Loaded<body_tag>()->Text2->text(), QStringLiteral("#FF0000"));
}

void TstDocElements::baseRequiresBothAttributes()
{
    // The answer is queued before the showing, so that the message box of the first, refused click
    // gets OK.
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<baseurl_tag>([](baseurl_tag &w) {
        w.Text2->setText(QStringLiteral("main"));
        // The first click, with HREF empty, is refused and the dialog stays open; this second
        // click, with both fields set, inserts the tag.
        w.Command1->click();
        w.Text1->setText(QStringLiteral("http://h/"));
        w.Command1->click();
    });
    // QList::value gives a default box when none was recorded, so a missing box fails this
    // comparison instead of indexing out of range.
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{QStringLiteral("Both attributes are required for this tag."), MsgButtons::Ok,
                          MsgIcon::Exclamation, QStringLiteral("Incomplete Entry")}));
    QCOMPARE(f->Editor().Text(), QStringLiteral("<BASE HREF=\"http://h/\" TARGET=\"main\">"));
}

void TstDocElements::linkInsertsAllThree()
{
    f->Show<link_tag>([](link_tag &w) {
        // The REL combo is filled with 11 entries before anything is typed.
        QCOMPARE(w.Combo1->count(), 11);
        w.Text1->setText(QStringLiteral("u.htm"));
        w.Combo1->setEditText(QStringLiteral("home"));
        w.Combo2->setEditText(QStringLiteral("made"));
        // In this dialog Command2 inserts the tag.
        w.Command2->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<LINK HREF=\"u.htm\" REL=\"home\" REV=\"made\">"));
}

void TstDocElements::metaNameIgnoresHttpEquivFields()
{
    f->Show<meta_tag>([](meta_tag &w) {
        // At first Text3 is enabled and Text4 is disabled; checking Option2 swaps them.
        QVERIFY(w.Text3->isEnabled());
        QVERIFY(!w.Text4->isEnabled());
        // This value is typed while the HTTP-EQUIV form is on, and the final tag shows that it is
        // dropped once Option2 is chosen.
        w.Text3->setText(QStringLiteral("refresh"));
        w.Option2->setChecked(true);
        QVERIFY(!w.Text3->isEnabled());
        w.Text4->setText(QStringLiteral("author"));
        w.Command1->click();
    });
    // There is no CONTENT attribute, because Text5 was left empty.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<META NAME=\"author\">"));
}

void TstDocElements::bgsoundLoopsInfinitely()
{
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<bgsound_tag>([](bgsound_tag &w) {
        w.Command1->click(); // no file: refused
        w.Text1->setText(QStringLiteral("a.wav"));
        w.Text2->setText(QStringLiteral("3"));
        w.Check1->setChecked(true);
        // Checking Check1 disables the count field, and the tag then uses infinite in place of the
        // 3 it holds.
        QVERIFY(!w.Text2->isEnabled());
        w.Command1->click();
    });
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{QStringLiteral("The sound filename is required for this tag."), MsgButtons::Ok,
                          MsgIcon::Exclamation, QStringLiteral("Incomplete Entry")}));
    QCOMPARE(f->Editor().Text(), QStringLiteral("<BGSOUND SRC=\"a.wav\" LOOP=infinite>"));
}

QV_REGISTER_TEST(TstDocElements)
#include "tst_docelements.moc"
