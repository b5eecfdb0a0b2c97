/*
 * Builds an HTML page of roughly a requested UTF-8 size. PageWriter appends a fixed head, then
 * picks blocks with a seeded Sequence until the counted bytes plus the closing tags would reach
 * the target. Put is the funnel for all later text: it appends the text, counts its bytes and
 * tracks the column used for wrapping. Each call builds a new writer with the same seed, so equal
 * sizes always give equal pages. Utf8Size and TagCount measure any text afterwards.
 */
#include "benchpage.h"

#include <array>
#include <cstdint>

namespace
{

// A fixed pseudo-random sequence, so every run builds the same page.
class Sequence
{
public:
    // Below takes a linear congruential step that wraps modulo 2^32 through unsigned overflow,
    // drops the low 8 bits and reduces the rest modulo n, so Below(32) gives 0 to 31; n must be
    // positive.
    int Below(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return int((state_ >> 8) % std::uint32_t(n));
    }

private:
    std::uint32_t state_ = 12345;
};

constexpr auto kWords = std::to_array<const char16_t *>({
    u"the",     u"editor",  u"page",      u"of",       u"and",     u"a",        u"document", u"to",
    u"in",      u"with",    u"HTML",      u"colour",   u"text",    u"for",      u"is",       u"that",
    u"table",   u"on",      u"link",      u"image",    u"café",    u"list",     u"by",       u"their",
    u"river",   u"summer",  u"naïve",     u"garden",   u"station", u"library",  u"morning",  u"north",
    u"quickly", u"between", u"following", u"research", u"window",  u"mountain", u"result",   u"élan",
});
constexpr auto kEntities = std::to_array<const char16_t *>({u"&amp;", u"&copy;", u"&eacute;", u"&nbsp;", u"&reg;"});

class PageWriter
{
public:
    // Reserves 4096 beyond the target because the last block can run past it.
    explicit PageWriter(qsizetype bytes) : target_(bytes) { page_.reserve(bytes + 4096); }

    QString Run()
    {
        // This head is appended directly rather than through Put, so bytes_ leaves it out and
        // column_ stays 0.
        page_ += u"<HTML>\n<HEAD>\n<TITLE>Benchmark page</TITLE>\n"
                 u"<META NAME=\"description\" CONTENT=\"A generated page\">\n</HEAD>\n"
                 u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\n";
        const QString end = QStringLiteral("</BODY>\n</HTML>\n");
        // The test comes before each block, so the page can overshoot by up to one block. Each of
        // the first four cases is drawn once in 32 on average, so 28 draws in 32 are paragraphs.
        while (bytes_ + end.size() < target_) {
            switch (random_.Below(32)) {
            case 0:
                Heading();
                break;
            case 1:
                Table();
                break;
            case 2:
                List();
                break;
            case 3:
                Image();
                break;
            default:
                Paragraph();
                break;
            }
        }
        Put(end);
        return page_;
    }

private:
    void Put(QStringView text)
    {
        for (QChar c : text)
            bytes_ += c.unicode() < 0x80 ? 1 : 2;
        page_ += text;
        // The column resets only when the piece ends in a newline, and otherwise grows by the
        // piece's length in characters.
        column_ = text.endsWith(u'\n') ? 0 : column_ + text.size();
    }
    void Line() { Put(u"\n"); }
    // Words, sometimes marked up, wrapped into lines of about 90 characters.
    void Words(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                // Lines are wrapped only between words, once the column passes 90, so a line can
                // exceed 90 by one word or tag.
                if (column_ > 90)
                    Line();
                else
                    Put(u" ");
            }
            const QString word = QString::fromUtf16(kWords[random_.Below(int(kWords.size()))]);
            // Out of 200 draws, one each gives a link, bold, italic or coloured word. Four give an
            // entity in place of the word, and the other 192 give the plain word.
            switch (random_.Below(200)) {
            case 0:
                Put(QStringLiteral("<A HREF=\"page%1.html\">%2</A>").arg(random_.Below(500)).arg(word));
                break;
            case 1:
                Put(QStringLiteral("<B>%1</B>").arg(word));
                break;
            case 2:
                Put(QStringLiteral("<I>%1</I>").arg(word));
                break;
            case 3:
                Put(QStringLiteral("<FONT COLOR=\"#336699\">%1</FONT>").arg(word));
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                Put(QString::fromUtf16(kEntities[random_.Below(int(kEntities.size()))]));
                break;
            default:
                Put(word);
                break;
            }
        }
    }
    void Heading()
    {
        const int level = 1 + random_.Below(4);
        // sections_ is incremented before use, so the comments are numbered from 1.
        Put(QStringLiteral("<!-- section %1 -->\n").arg(++sections_));
        Put(QStringLiteral("<H%1>").arg(level));
        Words(2 + random_.Below(5));
        Put(QStringLiteral("</H%1>\n").arg(level));
    }
    void Paragraph()
    {
        Put(u"<P>");
        Words(40 + random_.Below(100));
        Put(u"</P>\n");
    }
    void Table()
    {
        Put(u"<TABLE BORDER=1 CELLPADDING=2 WIDTH=\"100%\">\n");
        for (int rows = 2 + random_.Below(5); rows > 0; --rows) {
            Put(u"<TR><TD>");
            Words(2 + random_.Below(6));
            // The middle cell is a right-aligned number from 0 to 99999.
            Put(QStringLiteral("</TD><TD ALIGN=right>%1</TD><TD>").arg(random_.Below(100000)));
            Words(1 + random_.Below(4));
            Put(u"</TD></TR>\n");
        }
        Put(u"</TABLE>\n");
    }
    void List()
    {
        Put(u"<UL>\n");
        for (int items = 2 + random_.Below(6); items > 0; --items) {
            Put(u"<LI>");
            Words(3 + random_.Below(10));
            Put(u"</LI>\n");
        }
        Put(u"</UL>\n");
    }
    void Image()
    {
        Put(QStringLiteral("<IMG SRC=\"images/photo%1.jpg\" WIDTH=%2 HEIGHT=%3 ALT=\"")
                .arg(random_.Below(1000))
                .arg(80 + random_.Below(400))
                .arg(60 + random_.Below(300)));
        Put(QString::fromUtf16(kWords[random_.Below(int(kWords.size()))]));
        Put(u"\"><BR>\n");
    }

    qsizetype target_;
    qsizetype bytes_ = 0;
    qsizetype column_ = 0;
    int sections_ = 0;
    Sequence random_;
    QString page_;
};

} // namespace

QString GeneratePage(qsizetype bytes)
{
    return PageWriter(bytes).Run();
}

qsizetype Utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

qsizetype TagCount(const QString &text)
{
    return text.count(u'<');
}
