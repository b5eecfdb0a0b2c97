#pragma once
// What the homepage wizard collects on its pages, and the two rules that derive from it: the list
// items cut from the list box, and the entries of the arrange list on the last page. The window
// fills the state when a page is left; the generator reads it with the arrange list's order.
#include <QString>
#include <QStringList>
#include <array>

inline constexpr int kMaxListItems = 100;

struct HomepageWizardState {
    QString page_title;
    QString main_heading;
    QString sub_heading;
    int center_headings = 0;
    int rule_after_headings = 0;
    int background_kind = 0; // 1 single colour, 2 background image, 3 none
    QString background_color_code;
    QString background_image;
    QString paragraph_text;
    QString list_header;
    int list_kind = 0; // 1 ordered, 2 unordered
    QString list_type;
    QStringList list_items;
    std::array<QString, 5> link_descriptions;
    std::array<QString, 5> link_urls;
    std::array<QString, 3> image_files;
    std::array<QString, 3> image_captions;
    std::array<QString, 3> media_files;
    QString author_name;
    QString author_email;

    int list_item_count() const { return int(list_items.size()); }
};

// The arrange list's entries; each names one section of the page.
inline const QString kParagraphEntry = QStringLiteral("Paragraph of text");
inline const QString kListEntry = QStringLiteral("List");
inline const QString kLinksEntry = QStringLiteral("Links");
inline const QString kAuthorEntry = QStringLiteral("Author's name and e-mail address");
QString ImageEntry(int k); // "Image k", k = 1..3
QString MediaEntry(int k); // "Multimedia k", k = 1..3

// Cuts the list box's text into list_items, one item per line (a line ends at "\r\n" or "\n"; an
// empty line is an empty item), at most kMaxListItems. Returns the box's text as it is to be left:
// a text without a final line break gets crlf appended, an empty box stays empty.
QString CaptureListItems(HomepageWizardState &state, const QString &boxText, const QString &crlf);

// The arrange list's entries for the state, in their first order: only the sections the user filled.
QStringList ArrangeEntries(const HomepageWizardState &state);
