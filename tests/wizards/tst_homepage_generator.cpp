// The homepage generator over whole pages, the list capture and the arrange list's entries.
#include "support/testregistry.h"
#include "wizards/homepagegenerator.h"

#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(HomepageWizardState)

namespace
{
// Line break handed to the builder and the list capture, so expected pages use "\n" throughout.
const QString kLf = QStringLiteral("\n");

// The page frame of a state titled "T" with no headings and no background.
const QString kFrameTop = QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n\n<BODY>\n\n");
const QString kFrameEnd = QStringLiteral("</BODY>\n</HTML>");

// A state with title "T" and background_kind 3, the setting under which the page gets a bare
// <BODY> as kFrameTop shows.
HomepageWizardState Bare()
{
    HomepageWizardState s;
    s.page_title = QStringLiteral("T");
    s.background_kind = 3;
    return s;
}

// Starts from Bare and applies the change, so a data row can state only the fields it sets.
HomepageWizardState With(const std::function<void(HomepageWizardState &)> &change)
{
    HomepageWizardState s = Bare();
    change(s);
    return s;
}

void SetItems(HomepageWizardState &s, const QStringList &items)
{
    s.list_items = items;
}

// Fills every field. Kind 1 takes the colour code, so background_image never reaches the page; the
// empty second caption gives an empty CAPTION; the paragraph's "&", "<" and quotes go into the
// page as typed.
HomepageWizardState Everything()
{
    HomepageWizardState s;
    s.page_title = QStringLiteral("My Page");
    s.main_heading = QStringLiteral("Welcome");
    s.sub_heading = QStringLiteral("About me");
    s.center_headings = 1;
    s.rule_after_headings = 1;
    s.background_kind = 1;
    s.background_color_code = QStringLiteral("#C0C0C0");
    s.background_image = QStringLiteral("unused.gif");
    s.paragraph_text = QStringLiteral("Fish & <chips>\n\"fresh\"");
    s.list_kind = 1;
    s.list_type = QStringLiteral("I");
    SetItems(s, {QStringLiteral("one"), QStringLiteral("two")});
    s.link_descriptions = {QStringLiteral("Home"), QStringLiteral("News")};
    s.link_urls = {QStringLiteral("http://a/"), QStringLiteral("http://b/")};
    s.image_files = {QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif")};
    s.image_captions = {QStringLiteral("Cap A"), QString(), QStringLiteral("Cap C")};
    s.media_files = {QStringLiteral("m1.avi"), QStringLiteral("m2.wav"), QStringLiteral("m3.mid")};
    s.author_name = QStringLiteral("Ann");
    s.author_email = QStringLiteral("ann@x.org");
    return s;
}

// The page Everything builds in its default arrange order: the centred headings and rule stand
// before <HEAD>, and the comments appear once before the list, the links, image 1 and multimedia
// 1.
const char kEverythingPage[] = R"(<HTML>
<H1 ALIGN=center>Welcome</H1>
<H2 ALIGN=center>About me</H2>
<HR>

<HEAD>
<TITLE>My Page</TITLE>
</HEAD>

<BODY BGCOLOR="#C0C0C0">

<!--The paragraph of text begins here-->
<P>
Fish & <chips>
"fresh"
<BR>



<!--The list begins here. The LI tag is used to denote a list item.-->
<OL TYPE="I">
<LI>one
</LI>
<BR>

<LI>two
</LI>
<BR>


</OL>

<!--The hypertext links begin here. The A(anchor) tag is used to denote that the enclosed text is a link. The HREF attribute denotes the target URL of the link.-->
<A HREF="http://a/">Home</A>
<BR>
<A HREF="http://b/">News</A>
<BR>
<!--The IMG tag is used to insert an image. The SRC attribute contains the filename of the image.-->
<!--Image 1-->
<IMG SRC="a.gif">
<CAPTION>Cap A</CAPTION>
<BR>
<!--Image 2-->
<IMG SRC="b.gif">
<CAPTION></CAPTION>
<BR>
<!--Image 3-->
<IMG SRC="c.gif">
<CAPTION>Cap C</CAPTION>
<BR>

<!--The EMBED tag inserts an object such as a movie or sound file. You can use the WIDTH and HEIGHT attributes to control the size of the display window.-->
<!--Multimedia 1-->
<EMBED SRC="m1.avi"></EMBED>
<BR>
<!--Multimedia 2-->
<EMBED SRC="m2.wav"></EMBED>
<BR>
<!--Multimedia 3-->
<EMBED SRC="m3.mid"></EMBED>
<BR><HR>
<AU>Ann</AU>
<ADDRESS><A HREF="mailto:ann@x.org">ann@x.org</A></ADDRESS>
</BODY>
</HTML>)";

// The paragraph block for the text "P", with its comment and closing blank lines.
const QString kParagraphP = QStringLiteral("<!--The paragraph of text begins here-->\n<P>\nP\n<BR>\n\n");
// The block for image k with an empty caption; it ends with a line break.
QString Image(int k, const QString &file)
{
    return QStringLiteral("<!--Image %1-->\n<IMG SRC=\"%2\">\n<CAPTION></CAPTION>\n<BR>\n").arg(k).arg(file);
}
// The block for multimedia k opens with a line break and ends on "<BR>", so whatever follows runs
// on after it.
QString Media(int k, const QString &file)
{
    return QStringLiteral("\n<!--Multimedia %1-->\n<EMBED SRC=\"%2\"></EMBED>\n<BR>").arg(k).arg(file);
}
// The block OrderedAB gives: ordered type "i" with items a and b, opening with two blank lines and
// ending on "</OL>" with no break.
const QString kListAB = QStringLiteral("\n\n<!--The list begins here. The LI tag is used to denote a list item.-->\n"
                                       "<OL TYPE=\"i\">\n<LI>a\n</LI>\n<BR>\n\n<LI>b\n</LI>\n<BR>\n\n\n</OL>");
const QString kLinksComment =
    QStringLiteral("\n\n<!--The hypertext links begin here. The A(anchor) tag is used to denote that the enclosed "
                   "text is a link. The HREF attribute denotes the target URL of the link.-->\n");
const QString kImageComment = QStringLiteral(
    "<!--The IMG tag is used to insert an image. The SRC attribute contains the filename of the image.-->\n");
const QString kMediaComment =
    QStringLiteral("\n<!--The EMBED tag inserts an object such as a movie or sound file. You can use the WIDTH and "
                   "HEIGHT attributes to control the size of the display window.-->");

// Sets an ordered list of type "i" holding "a" and "b", the list kListAB expects.
void OrderedAB(HomepageWizardState &s)
{
    s.list_kind = 1;
    s.list_type = QStringLiteral("i");
    SetItems(s, {QStringLiteral("a"), QStringLiteral("b")});
}
} // namespace

class TstHomepageGenerator : public QObject
{
    Q_OBJECT
private slots:
    void builds_data()
    {
        QTest::addColumn<HomepageWizardState>("state");
        // The arrange column is the order list handed to BuildHomepage; each block is written in
        // that order.
        QTest::addColumn<QStringList>("arrange");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("everything filled, default order: comments before image 1, multimedia 1, first link")
            << Everything() << ArrangeEntries(Everything()) << QString::fromUtf8(kEverythingPage);
        // With a paragraph and two images, neither image gets the image comment.
        QTest::newRow("two of three images: no image comment")
            << With([](auto &s) {
                   s.paragraph_text = QStringLiteral("P");
                   s.image_files = {QStringLiteral("a.gif"), QStringLiteral("b.gif")};
               })
            << QStringList{kParagraphEntry, ImageEntry(1), ImageEntry(2)}
            << kFrameTop + kParagraphP + Image(1, "a.gif") + Image(2, "b.gif") + kFrameEnd;
        // The multimedia comment comes before the first multimedia block, while the images get no
        // comment here; the last "<BR>" runs straight into "</BODY>".
        QTest::newRow("three images without paragraph: multimedia comment only, run-on after multimedia")
            << With([](auto &s) {
                   s.image_files = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
                   s.media_files = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
               })
            << QStringList{ImageEntry(1), ImageEntry(2), ImageEntry(3), MediaEntry(1), MediaEntry(2), MediaEntry(3)}
            << kFrameTop + Image(1, "a") + Image(2, "b") + Image(3, "c") + kMediaComment + Media(1, "x") +
                   Media(2, "y") + Media(3, "z") + kFrameEnd;
        // Links 4 and 5 are written after the list without the links comment; "Five" has no URL
        // and gets an empty HREF.
        QTest::newRow("list with links only in 4 and 5: no links comment")
            << With([](auto &s) {
                   OrderedAB(s);
                   s.link_descriptions[3] = QStringLiteral("Four");
                   s.link_urls[3] = QStringLiteral("u4");
                   s.link_descriptions[4] = QStringLiteral("Five");
               })
            << QStringList{kListEntry, kLinksEntry}
            << kFrameTop + kListAB + "<A HREF=\"u4\">Four</A>\n<BR>\n<A HREF=\"\">Five</A>\n<BR>\n" + kFrameEnd;
        QTest::newRow("links without a list: no links comment")
            << With([](auto &s) { s.link_descriptions[0] = QStringLiteral("One"); }) << QStringList{kLinksEntry}
            << kFrameTop + "<A HREF=\"\">One</A>\n<BR>\n" + kFrameEnd;
        // Placed before the list the links keep their comment, and the list's closing "</OL>" runs
        // into "</BODY>".
        QTest::newRow("links above the list keep their comment; the list runs into </BODY>")
            << With([](auto &s) {
                   OrderedAB(s);
                   s.link_descriptions[2] = QStringLiteral("Three");
                   s.link_urls[2] = QStringLiteral("u3");
               })
            << QStringList{kLinksEntry, kListEntry}
            << kFrameTop + kLinksComment + "<A HREF=\"u3\">Three</A>\n<BR>\n" + kListAB + kFrameEnd;
        // A link is written only when it has a description: the URL in row 1 alone is dropped,
        // while "Kept" is written with an empty HREF.
        QTest::newRow("URL without description left out, description without URL kept") << With([](auto &s) {
            s.link_urls[0] = QStringLiteral("http://lost/");
            s.link_descriptions[1] = QStringLiteral("Kept");
        }) << QStringList{kLinksEntry} << kFrameTop + "<A HREF=\"\">Kept</A>\n<BR>\n" + kFrameEnd;
        QTest::newRow("single colour background")
            << With([](auto &s) {
                   s.background_kind = 1;
                   s.background_color_code = QStringLiteral("#C0C0C0");
               })
            << QStringList{}
            << QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n\n<BODY BGCOLOR=\"#C0C0C0\">\n\n") +
                   kFrameEnd;
        QTest::newRow("background image")
            << With([](auto &s) {
                   s.background_kind = 2;
                   s.background_image = QStringLiteral("bg.gif");
               })
            << QStringList{}
            << QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n\n<BODY BACKGROUND=\"bg.gif\">\n\n") +
                   kFrameEnd;
        // With nothing to arrange the page is the frame alone.
        QTest::newRow("no background, empty arrange list: the frame alone")
            << Bare() << QStringList{} << kFrameTop + kFrameEnd;
        // Without centring the headings are plain H1 and H2, and no rule follows them.
        QTest::newRow("headings without centring or rule stand before <HEAD>")
            << With([](auto &s) {
                   s.main_heading = QStringLiteral("M");
                   s.sub_heading = QStringLiteral("S");
               })
            << QStringList{}
            << QStringLiteral("<HTML>\n<H1>M</H1>\n<H2>S</H2>\n\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n\n<BODY>\n\n") +
                   kFrameEnd;
        // Arrange entries with outer blanks still match their blocks. The header goes in an LH
        // before the UL, "a<b" is written as typed, the empty item gives a bare LI, and the author
        // with no address gets an empty link.
        QTest::newRow("list header, unordered type, entries with outer blanks")
            << With([](auto &s) {
                   s.list_header = QStringLiteral("Top");
                   s.list_kind = 2;
                   s.list_type = QStringLiteral("disc");
                   SetItems(s, {QStringLiteral("a<b"), QString()});
                   s.author_name = QStringLiteral("Ann");
               })
            << QStringList{QStringLiteral("  List "), QStringLiteral(" Author's name and e-mail address")}
            << kFrameTop +
                   "\n\n<!--The list begins here. The LI tag is used to denote a list item.-->\n<LH>Top</LH>\n"
                   "<UL TYPE=\"disc\">\n<LI>a<b\n</LI>\n<BR>\n\n<LI>\n</LI>\n<BR>\n\n\n</UL>"
                   "<HR>\n<AU>Ann</AU>\n<ADDRESS><A HREF=\"\"></A></ADDRESS>\n" +
                   kFrameEnd;
        // clang-format on
    }
    void builds()
    {
        QFETCH(HomepageWizardState, state);
        QFETCH(QStringList, arrange);
        QFETCH(QString, expected);
        // The builder is pure: state, order and line break in, page text out.
        QCOMPARE(BuildHomepage(state, arrange, kLf), expected);
    }

    // The e-mail link opens a mail to the address: a bare address is written after "mailto:"; the
    // link text is the address as typed.
    void mailLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        // clang-format off
        QTest::newRow("bare address") << "someone@example.org" << "mailto:someone@example.org";
        // Leading blanks stay ahead of the "mailto:" that is put in.
        QTest::newRow("blanks in front stay in front") << "  ann@x.org" << "  mailto:ann@x.org";
        QTest::newRow("mailto: kept") << "mailto:ann@x.org" << "mailto:ann@x.org";
        QTest::newRow("any case of a scheme kept") << "MailTo:ann@x.org" << "MailTo:ann@x.org";
        QTest::newRow("a web address kept") << "http://x.org/contact" << "http://x.org/contact";
        // An empty address and one of blanks only are both written as they stand, with no
        // "mailto:".
        QTest::newRow("no address: an empty link") << "" << "";
        QTest::newRow("blanks only") << "  " << "  ";
        // clang-format on
    }
    void mailLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, target);
        HomepageWizardState s = Bare();
        s.author_name = QStringLiteral("Ann");
        s.author_email = address;
        // Only the author entry is arranged, so the page is the frame around the rule, AU and
        // ADDRESS lines.
        QCOMPARE(BuildHomepage(s, {kAuthorEntry}, kLf), kFrameTop + "<HR>\n<AU>Ann</AU>\n<ADDRESS><A HREF=\"" + target +
                                                            "\">" + address + "</A></ADDRESS>\n" + kFrameEnd);
    }
};

class TstHomepageState : public QObject
{
    Q_OBJECT
private slots:
    void listCapture_data()
    {
        QTest::addColumn<QString>("box");
        // What CaptureListItems returns for the box: the text with a final line break made sure
        // of.
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QStringList>("items");

        QString lines120;
        QStringList first100;
        // 120 numbered lines, of which only the first kMaxListItems are expected as items; the
        // returned box still holds all 120.
        for (int i = 1; i <= 120; ++i) {
            lines120 += QStringLiteral("item %1\n").arg(i);
            if (i <= kMaxListItems)
                first100 << QStringLiteral("item %1").arg(i);
        }
        // clang-format off
        QTest::newRow("empty box after an earlier capture") << "" << "" << QStringList{};
        QTest::newRow("no final line break: one is appended") << "a\nb" << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("final line break kept") << "a\nb\n" << "a\nb\n" << QStringList{"a", "b"};
        // The returned box keeps its "\r\n" and gains a "\n", while the items lose the carriage
        // return.
        QTest::newRow("CR LF line breaks") << "a\r\nb" << "a\r\nb\n" << QStringList{"a", "b"};
        QTest::newRow("empty middle line gives an empty item") << "a\n\nc" << "a\n\nc\n" << QStringList{"a", "", "c"};
        // A lone line break makes one empty item, whereas an empty box makes none.
        QTest::newRow("a lone line break is one empty item") << "\n" << "\n" << QStringList{""};
        QTest::newRow("120 lines give the first 100 items") << lines120 << lines120 << first100;
        // clang-format on
    }
    void listCapture()
    {
        QFETCH(QString, box);
        QFETCH(QString, boxAfter);
        QFETCH(QStringList, items);
        HomepageWizardState s;
        // An earlier capture fills the list first, so the empty-box row shows that a new capture
        // replaces the old items rather than adding to them.
        CaptureListItems(s, QStringLiteral("old\nitems\n"), kLf);
        QCOMPARE(CaptureListItems(s, box, kLf), boxAfter);
        QCOMPARE(s.list_items, items);
        QCOMPARE(s.list_item_count(), items.size());
        // list_item_count and the presence of the list entry must both follow the captured items.
        QCOMPARE(ArrangeEntries(s).contains(kListEntry), !items.isEmpty());
    }

    void arrangeEntries_data()
    {
        QTest::addColumn<HomepageWizardState>("state");
        QTest::addColumn<QStringList>("entries");

        // clang-format off
        QTest::newRow("nothing filled") << HomepageWizardState() << QStringList{};
        // Entries come in page order, whatever order the fields were filled in.
        QTest::newRow("everything filled, in page order")
            << Everything() << QStringList{"Paragraph of text",
                                           "List",
                                           "Links",
                                           "Image 1",
                                           "Image 2",
                                           "Image 3",
                                           "Multimedia 1",
                                           "Multimedia 2",
                                           "Multimedia 3",
                                           "Author's name and e-mail address"};
        // A URL, a caption or an e-mail address alone adds no entry; it takes a link description,
        // an image file, a multimedia file or an author name.
        QTest::newRow("URL, caption and e-mail address alone add nothing") << With([](auto &s) {
            s.link_urls[0] = QStringLiteral("http://x/");
            s.image_captions[0] = QStringLiteral("c");
            s.author_email = QStringLiteral("a@b");
        }) << QStringList{};
        // Each slot counts on its own: link slot 4 alone gives "Links", image slot 1 gives "Image
        // 2" and media slot 2 gives "Multimedia 3".
        QTest::newRow("fifth link description, second image, third multimedia") << With([](auto &s) {
            s.link_descriptions[4] = QStringLiteral("d");
            s.image_files[1] = QStringLiteral("i");
            s.media_files[2] = QStringLiteral("m");
        }) << QStringList{"Links", "Image 2", "Multimedia 3"};
        // clang-format on
    }
    void arrangeEntries()
    {
        QFETCH(HomepageWizardState, state);
        QFETCH(QStringList, entries);
        QCOMPARE(ArrangeEntries(state), entries);
    }
};

QV_REGISTER_TEST(TstHomepageGenerator)
QV_REGISTER_TEST(TstHomepageState)
#include "tst_homepage_generator.moc"
