// The text and object element dialogs: the elements they build, and in the running program their
// insertions, the font and colour pickers, the scrolling text preview and the applet's required
// class file.
#include "core/sharedstate.h"
#include "elements/applet_tag.h"
#include "elements/dynamic_image.h"
#include "elements/fontsize_tag.h"
#include "elements/frmComment.h"
#include "elements/frmHorizontalRule.h"
#include "elements/scrolling_text.h"
#include "platform/browserview.h"
#include "platform/commondialogs.h"
#include "platform/filechooser.h"
#include "platform/messageservice.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/color_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Each test drives real dialogs through f, which the base class supplies. f->Show<T> hands the
// lambda the dialog of type T, the lambda clicks its buttons, and the editor text is checked
// afterwards.
class TstTextElements : public WindowTestBase
{
    Q_OBJECT
private slots:
    // insertion is stored as an int column so that QTEST can compare it without Insertion's
    // metatype.
    void fontElement_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("base");
        QTest::addColumn<FontStyles>("styles");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("insertion");
        // FontStyles is an aggregate of seven flags. Positional initialisers set them from bold
        // onwards, so {true, true} means bold and italic.
        const FontStyles none{};
        const FontStyles all{true, true, true, true, true, true, true};
        // clang-format off
        QTest::newRow("bold italic, no face") << u"4"_s << u""_s << false << FontStyles{true, true} << u"<B><I><FONT SIZE=4>"_s << u"</FONT></B></I>"_s << int(Insertion::Pair);
        QTest::newRow("all styles keep their order") << u"+1"_s << u"Arial"_s << false << all << u"<B><I><U><STRIKE><PRE><TT><BLINK><FONT SIZE=+1 FACE=\"Arial\">"_s << u"</FONT></B></I></U></STRIKE></PRE></TT></BLINK>"_s << int(Insertion::Pair);
        // An empty size still writes "SIZE=", and an empty face adds no FACE.
        QTest::newRow("empty") << u""_s << u""_s << false << none << u"<FONT SIZE=>"_s << u"</FONT>"_s << int(Insertion::Pair);
        // Base font mode writes a single BASEFONT tag with no closing text and Insertion::Text. It
        // ignores every style flag.
        QTest::newRow("base font ignores styles") << u"3"_s << u"Arial"_s << true << FontStyles{true} << u"<BASEFONT SIZE=3 FACE=\"Arial\">"_s << u""_s << int(Insertion::Text);
        // clang-format on
    }
    void fontElement()
    {
        QFETCH(QString, size);
        QFETCH(QString, face);
        QFETCH(bool, base);
        QFETCH(FontStyles, styles);
        const TagRequest request = BuildFontRequest(size, face, base, styles);
        QTEST(request.open, "open");
        QTEST(request.close, "close");
        QTEST(int(request.insertion), "insertion");
    }

    // The builders run while the rows are being built, so each row stores the finished string, and
    // otherElements only compares the two columns.
    void otherElements_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        const auto v = [](std::initializer_list<std::pair<QString, QString>> pairs) {
            FieldValues values;
            for (const auto &[k, val] : pairs)
                values.insert(k, val);
            return values;
        };
        // Field roles, as read from the expected tag: Text1 is the text after the tag, Combo1
        // DIRECTION, Combo2 BEHAVIOR, Text2 BGCOLOR, Text3 HSPACE, Text4 VSPACE, Text5
        // SCROLLAMOUNT and Text6 SCROLLDELAY. The output puts DIRECTION and BEHAVIOR last.
        const FieldValues marquee{{"Text1", "Hi"}, {"Combo1", "left"}, {"Combo2", "slide"}, {"Text2", "FF0000"},
                                  {"Text3", "1"},  {"Text4", "2"},     {"Text5", "3"},      {"Text6", "40"}};
        // clang-format off
        QTest::newRow("marquee, direction only") << BuildMarqueeOpening(v({{"Text1", "Hello"}, {"Combo1", "right"}})) << u"<MARQUEE DIRECTION=right>Hello"_s;
        QTest::newRow("marquee, every attribute in order") << BuildMarqueeOpening(marquee) << u"<MARQUEE BGCOLOR=FF0000 HSPACE=1 VSPACE=2 SCROLLAMOUNT=3 SCROLLDELAY=40 DIRECTION=left BEHAVIOR=slide>Hi"_s;
        QTest::newRow("rule, no shading only") << BuildHorizontalRule({}, true) << u"<HR NOSHADE>"_s;
        // The rule quotes SIZE, WIDTH and ALIGN, while the marquee and applet write numbers bare.
        // Fields left out, such as the applet's Text3, add nothing.
        QTest::newRow("rule, all") << BuildHorizontalRule(v({{"Text1", "2"}, {"Text2", "50%"}, {"Combo1", "left"}}), false) << u"<HR SIZE=\"2\" WIDTH=\"50%\" ALIGN=\"left\">"_s;
        QTest::newRow("applet") << BuildAppletOpening(v({{"Text1", "game.class"}, {"Text2", "200"}, {"Text4", "A game"}})) << u"<APPLET CODE=\"game.class\" WIDTH=200 ALT=\"A game\">"_s;
        // clang-format on
    }
    void otherElements()
    {
        QFETCH(QString, built);
        QTEST(built, "expected");
    }

    void fontDialogInsertsAndKeepsFaceAndStyles()
    {
        // The selection is "SEL" at positions 1 to 3. A base font insertion replaces it, which
        // gives "x<BASEFONT ...>y".
        f->SetDocument(QStringLiteral("xSELy"), 1, 3);
        f->Show<fontsize_tag>([](fontsize_tag &w) {
            w.Text2->setText(QStringLiteral("Arial"));
            w.Text1->setText(QStringLiteral("3"));
            w.Check1->setChecked(true);
            // Checking Check1 switches to base font mode and disables every style box, which
            // matches BuildFontRequest ignoring styles in that mode.
            for (QCheckBox *box : w.StyleBoxes())
                QVERIFY(!box->isEnabled());
            w.Command1->click();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("x<BASEFONT SIZE=3 FACE=\"Arial\">y"));
        // Hidden: the face and the boxes survive, the size is emptied at the next showing.
        f->Show<fontsize_tag>([](fontsize_tag &w) {
            QCOMPARE(w.Text2->text(), QStringLiteral("Arial"));
            QVERIFY(w.Text1->text().isEmpty());
            QVERIFY(w.Check1->isChecked());
            w.Check1->setChecked(false);
            QVERIFY(w.Check2->isEnabled());
            w.Command2->click();
        });
    }

    void fontDialogTakesTheChosenFont()
    {
        // The FontChoice queued in f->dialogs.fonts is what the next font dialog returns: face,
        // point size, then four style flags.
        FontChoice choice{QStringLiteral("Courier"), 10.5, true, false, true, false};
        f->dialogs.fonts.push_back(choice);
        f->Show<fontsize_tag>([](fontsize_tag &w) {
            w.Check6->setChecked(true);
            w.Command3->click();
            QCOMPARE(w.Text2->text(), QStringLiteral("Courier"));
            QCOMPARE(w.Text1->text(), QStringLiteral("10.5"));
            QList<bool> checked;
            for (QCheckBox *box : w.StyleBoxes())
                checked << box->isChecked();
            // After a pick the seven style boxes show the choice's four flags followed by three
            // unchecked boxes. The size keeps its fraction, written as "10.5".
            QCOMPARE(checked, (QList<bool>{true, false, true, false, false, false, false}));
            // A cancelled font dialog changes nothing and says nothing.
            w.Command3->click();
            QCOMPARE(w.Text2->text(), QStringLiteral("Courier"));
            w.Command2->click();
        });
        QVERIFY(f->messages.boxes.isEmpty());
    }

    void scrollingTextPreviewLivesUntilTheDialogGoes_data()
    {
        // The three ways to close the dialog share one body: OK, Cancel or the window's close box.
        QTest::addColumn<int>("how"); // 0 OK, 1 Cancel, 2 close box
        // clang-format off
        QTest::newRow("ok") << 0;
        QTest::newRow("cancel") << 1;
        QTest::newRow("close box") << 2;
        // clang-format on
    }
    void scrollingTextPreviewLivesUntilTheDialogGoes()
    {
        QFETCH(int, how);
        f->SetDocument(QStringLiteral("aSb"), 1, 1);
        // The preview page is written to a fixed file name in the current directory, so the test
        // can check both its content and its removal.
        const QString page = QDir::current().absoluteFilePath(QStringLiteral("qv_media_temp.htm"));
        f->Show<scrolling_text>([&](scrolling_text &w) {
            w.Text1->setText(QStringLiteral("Hello"));
            w.Combo1->setEditText(QStringLiteral("right"));
            // Command4 writes the marquee with its closing tag to the page, stores the path in
            // shared state and loads that file into WebBrowser1.
            w.Command4->click();
            QCOMPARE(ReadBytes(page), QByteArray("<MARQUEE DIRECTION=right>Hello</MARQUEE>"));
            QCOMPARE(f->Ctx().state.media_preview_path, page);
            QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
            if (how == 0)
                w.Command2->click();
            else if (how == 1)
                w.Command3->click();
            else
                w.close();
        });
        // However the dialog ends, the preview file is deleted and the dialog unloaded. Only OK
        // inserts, wrapping the selected "S" in the marquee.
        QVERIFY(!QFile::exists(page));
        QVERIFY(!f->Loaded<scrolling_text>());
        QCOMPARE(f->Editor().Text(),
                 how == 0 ? QStringLiteral("a<MARQUEE DIRECTION=right>HelloS</MARQUEE>b") : QStringLiteral("aSb"));
    }

    void scrollingTextWithoutPreviewAndColourPicker()
    {
        // The colour picker is scripted: when it runs modally, the handler fills the shared
        // picker_result as if the user had picked a colour, marks the subdialog done and returns
        // 0.
        f->runner.On<color_picker>([this](FormWindow &) {
            PickerResult &r = f->Ctx().state.picker_result;
            r.subdialog_done = 1;
            r.picked_color_hex = QStringLiteral("00FF80");
            r.picked_red = 0;
            r.picked_green = 255;
            r.picked_blue = 128;
            return 0;
        });
        f->Show<scrolling_text>([](scrolling_text &w) {
            // The direction combo starts empty, so the built tag below has no DIRECTION.
            QVERIFY(w.Combo1->currentText().isEmpty());
            w.Command1->click();
            QCOMPARE(w.Text2->text(), QStringLiteral("00FF80"));
            // The picked colour is shown by Picture1's Window palette entry as well as written as
            // hex into Text2.
            QCOMPARE(w.Picture1->palette().color(QPalette::Window), QColor(0, 255, 128));
            w.Command2->click();
        });
        // The document started empty here, so the whole text is the marquee with its closing tag.
        QCOMPARE(f->Editor().Text(), QStringLiteral("<MARQUEE BGCOLOR=00FF80></MARQUEE>"));
        QVERIFY(f->messages.boxes.isEmpty());
    }

    void simpleDialogsInsert()
    {
        f->SetDocument(QStringLiteral("[S]"), 1, 1);
        f->Show<frmHorizontalRule>([](frmHorizontalRule &w) {
            w.Check1->setChecked(true);
            w.Command1->click();
        });
        // The rule replaces the selected "S", while the comment and the dynamic image below are
        // inserted in front of it, keeping the selection.
        QCOMPARE(f->Editor().Text(), QStringLiteral("[<HR NOSHADE>]"));
        f->SetDocument(QStringLiteral("[S]"), 1, 1);
        f->Show<frmComment>([](frmComment &w) {
            w.Text1->setPlainText(QStringLiteral("one\ntwo"));
            // Tab leaves the box instead of typing a tab into the comment.
            w.show();
            w.Text1->setFocus();
            QTest::keyClick(w.Text1, Qt::Key_Tab);
            QCOMPARE(w.focusWidget(), w.Command1);
            w.Command1->click();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("[<!--one\ntwo-->S]"));
        f->Show<frmComment>([](frmComment &w) {
            // The comment box is cleared when the dialog is shown again, unlike the font dialog's
            // face.
            QVERIFY(w.Text1->toPlainText().isEmpty());
            w.Command2->click();
        });
        f->SetDocument(QStringLiteral("[S]"), 1, 1);
        f->Show<dynamic_image>([](dynamic_image &w) { w.Command1->click(); });
        QCOMPARE(f->Editor().Text(), QStringLiteral("[<IMG SRC=\"\">S]"));
    }

    void appletRequiresTheClassFile()
    {
        // The class file must exist on disk so the file chooser can select it. Its contents are
        // never read here.
        WriteBytes(QStringLiteral("game.class"), "GIF89a");
        f->SetDocument(QStringLiteral("[S]"), 1, 1);
        // The scripted answer is queued before the dialog opens, so the "Incomplete entry" box
        // raised by the first click gets Ok.
        f->messages.Answer(MsgAnswer::Ok);
        f->Show<applet_tag>([this](applet_tag &w) {
            w.Command1->click();
            QCOMPARE(f->messages.boxes,
                     (QList<RecordedBox>{{QStringLiteral("The class filename is required for this tag."),
                                          MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Incomplete entry")}}));
            // An empty class name keeps the dialog loaded after the message, so the user can fill
            // it in.
            QVERIFY(f->Loaded<applet_tag>());
            QVERIFY(w.Chooser()->SelectFile(QStringLiteral("game.class")));
            QCOMPARE(w.Text1->text(), QStringLiteral("game.class"));
            w.Text2->setText(QStringLiteral("200"));
            w.Text4->setText(QStringLiteral("Play"));
            w.Command1->click();
        });
        // The applet wraps the selection, and the dialog is unloaded once the insertion succeeds.
        QCOMPARE(f->Editor().Text(), QStringLiteral("[<APPLET CODE=\"game.class\" WIDTH=200 ALT=\"Play\">S</APPLET>]"));
        QVERIFY(!f->Loaded<applet_tag>());
    }
};

QV_REGISTER_TEST(TstTextElements)
#include "tst_textelements.moc"
