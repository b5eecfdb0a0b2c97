#include "wizards/homepagegenerator.h"

#include <QRegularExpression>
#include <algorithm>

namespace
{

const QString kImageComment = QStringLiteral(
    "<!--The IMG tag is used to insert an image. The SRC attribute contains the filename of the image.-->");
const QString kMediaComment =
    QStringLiteral("<!--The EMBED tag inserts an object such as a movie or sound file. You can use the WIDTH and "
                   "HEIGHT attributes to control the size of the display window.-->");
const QString kLinksComment =
    QStringLiteral("<!--The hypertext links begin here. The A(anchor) tag is used to denote that the enclosed text "
                   "is a link. The HREF attribute denotes the target URL of the link.-->");

QString Quoted(const QString &value)
{
    return u'"' + value + u'"';
}

bool Filled(const QString &value)
{
    return !value.isEmpty();
}

// Which explanatory comments the page carries. Each is decided over the whole arrange list before
// any section is written, so it still stands in front of its section when that section was moved
// above the entry that decides it.
struct Comments {
    bool image = false; // in front of "Image 1"
    bool media = false; // in front of "Multimedia 1"
    bool links = false; // in front of the links
};

Comments CommentsFor(const HomepageWizardState &s, const QStringList &entries)
{
    Comments c;
    c.image = entries.contains(kParagraphEntry) && std::ranges::all_of(s.image_files, Filled);
    c.media = entries.contains(ImageEntry(3)) && std::ranges::all_of(s.media_files, Filled);
    c.links = entries.contains(kListEntry) && !s.list_items.isEmpty() &&
              std::any_of(s.link_descriptions.begin(), s.link_descriptions.begin() + 3, Filled);
    return c;
}

QString HeadingBlock(const HomepageWizardState &s, const QString &crlf)
{
    const bool centre = s.center_headings == 1;
    QString block;
    if (!s.main_heading.isEmpty())
        block += (centre ? QStringLiteral("<H1 ALIGN=center>") : QStringLiteral("<H1>")) + s.main_heading +
                 QStringLiteral("</H1>") + crlf;
    if (!s.sub_heading.isEmpty())
        block += (centre ? QStringLiteral("<H2 ALIGN=center>") : QStringLiteral("<H2>")) + s.sub_heading +
                 QStringLiteral("</H2>") + crlf;
    if (s.rule_after_headings == 1)
        block += QStringLiteral("<HR>") + crlf;
    return block;
}

QString BodyTag(const HomepageWizardState &s)
{
    switch (s.background_kind) {
    case 1:
        return QStringLiteral("<BODY BGCOLOR=") + Quoted(s.background_color_code) + u'>';
    case 2:
        return QStringLiteral("<BODY BACKGROUND=") + Quoted(s.background_image) + u'>';
    default:
        return QStringLiteral("<BODY>");
    }
}

QString ParagraphSection(const HomepageWizardState &s, const QString &crlf)
{
    return QStringLiteral("<!--The paragraph of text begins here-->") + crlf + QStringLiteral("<P>") + crlf +
           s.paragraph_text + crlf + QStringLiteral("<BR>") + crlf + crlf;
}

QString ImageSection(const HomepageWizardState &s, int k, bool comment, const QString &crlf)
{
    QString text = comment ? kImageComment + crlf : QString();
    text += QStringLiteral("<!--Image %1-->").arg(k) + crlf + QStringLiteral("<IMG SRC=") +
            Quoted(s.image_files[k - 1]) + u'>' + crlf + QStringLiteral("<CAPTION>") + s.image_captions[k - 1] +
            QStringLiteral("</CAPTION>") + crlf + QStringLiteral("<BR>") + crlf;
    return text;
}

// Starts with a line break and ends with "<BR>" without one: what follows goes on on that line.
QString MediaSection(const HomepageWizardState &s, int k, bool comment, const QString &crlf)
{
    QString text = comment ? crlf + kMediaComment : QString();
    text += crlf + QStringLiteral("<!--Multimedia %1-->").arg(k) + crlf + QStringLiteral("<EMBED SRC=") +
            Quoted(s.media_files[k - 1]) + QStringLiteral("></EMBED>") + crlf + QStringLiteral("<BR>");
    return text;
}

// Ends with the closing tag and no line break. A list header, when given, stands in front of the
// list as the program's other lists put theirs.
QString ListSection(const HomepageWizardState &s, const QString &crlf)
{
    if (s.list_items.isEmpty())
        return QString();
    const QString tag = s.list_kind == 1 ? QStringLiteral("OL") : QStringLiteral("UL");
    QString text =
        crlf + crlf + QStringLiteral("<!--The list begins here. The LI tag is used to denote a list item.-->") + crlf;
    if (!s.list_header.isEmpty())
        text += QStringLiteral("<LH>") + s.list_header + QStringLiteral("</LH>") + crlf;
    text += u'<' + tag + QStringLiteral(" TYPE=") + Quoted(s.list_type) + u'>' + crlf;
    for (const QString &item : s.list_items)
        text += QStringLiteral("<LI>") + item + crlf + QStringLiteral("</LI>") + crlf + QStringLiteral("<BR>") + crlf +
                crlf;
    return text + crlf + QStringLiteral("</") + tag + u'>';
}

QString LinksSection(const HomepageWizardState &s, bool comment, const QString &crlf)
{
    QString text = comment ? crlf + crlf + kLinksComment + crlf : QString();
    for (std::size_t k = 0; k < s.link_descriptions.size(); ++k) {
        if (s.link_descriptions[k].isEmpty())
            continue;
        text += QStringLiteral("<A HREF=") + Quoted(s.link_urls[k]) + u'>' + s.link_descriptions[k] +
                QStringLiteral("</A>") + crlf + QStringLiteral("<BR>") + crlf;
    }
    return text;
}

// The link target of an e-mail address: a bare address ("ann@x.org") would be a relative link to a
// file of that name, so it is written after "mailto:"; an address with a scheme of its own
// ("mailto:", "http:") and an empty one stay as typed. Blanks typed in front stay in front.
QString MailTarget(const QString &address)
{
    static const QRegularExpression schemeOrNothing(QStringLiteral(R"(^\s*([A-Za-z][A-Za-z0-9+.-]*:|$))"));
    if (schemeOrNothing.match(address).hasMatch())
        return address;
    qsizetype start = 0;
    while (address.at(start).isSpace()) // not all blanks: the expression matched those
        ++start;
    return address.left(start) + QStringLiteral("mailto:") + address.mid(start);
}

QString AuthorSection(const HomepageWizardState &s, const QString &crlf)
{
    return QStringLiteral("<HR>") + crlf + QStringLiteral("<AU>") + s.author_name + QStringLiteral("</AU>") + crlf +
           QStringLiteral("<ADDRESS><A HREF=") + Quoted(MailTarget(s.author_email)) + u'>' + s.author_email +
           QStringLiteral("</A></ADDRESS>") + crlf;
}

QString Section(const HomepageWizardState &s, const QString &entry, const Comments &comments, const QString &crlf)
{
    if (entry == kParagraphEntry)
        return ParagraphSection(s, crlf);
    if (entry == kListEntry)
        return ListSection(s, crlf);
    if (entry == kLinksEntry)
        return LinksSection(s, comments.links, crlf);
    if (entry == kAuthorEntry)
        return AuthorSection(s, crlf);
    for (int k = 1; k <= 3; ++k) {
        if (entry == ImageEntry(k))
            return ImageSection(s, k, k == 1 && comments.image, crlf);
        if (entry == MediaEntry(k))
            return MediaSection(s, k, k == 1 && comments.media, crlf);
    }
    return QString();
}

} // namespace

QString BuildHomepage(const HomepageWizardState &state, const QStringList &arrange, const QString &crlf)
{
    QStringList entries;
    for (const QString &entry : arrange)
        entries << entry.trimmed();
    const Comments comments = CommentsFor(state, entries);

    QString page = QStringLiteral("<HTML>") + crlf + HeadingBlock(state, crlf);
    page += crlf + QStringLiteral("<HEAD>") + crlf + QStringLiteral("<TITLE>") + state.page_title +
            QStringLiteral("</TITLE>") + crlf + QStringLiteral("</HEAD>") + crlf + crlf;
    page += BodyTag(state) + crlf + crlf;
    for (const QString &entry : entries)
        page += Section(state, entry, comments, crlf);
    return page + QStringLiteral("</BODY>") + crlf + QStringLiteral("</HTML>");
}
