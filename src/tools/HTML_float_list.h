#pragma once
// "Quick Tags": the modeless tool window listing HTML elements and alignment values. The entry
// selected (by a click or the keyboard) shows its template above the list; a double click wraps the editor's selection
// in it (the "Link" entry opens the link dialog instead) and gives the main window back the focus.
#include "platform/formwindow.h"

#include <QString>
#include <span>

struct AppContext;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// How an entry's texts are made from its tag.
enum class QuickTagKind {
    Pair,     // the tag, and "</" + its element name + ">" after the selection
    Single,   // the tag alone, the preview is the tag
    Document, // a page part on lines of its own: the tag and two line breaks, the end tag and one
    Own,      // preview, opening and closing texts given apart
    Link,     // opens the link dialog; nothing is inserted from here
    Blank,    // the gap between the elements and the alignment values
};

struct QuickTagRow {
    const char16_t *caption;
    QuickTagKind kind;
    const char16_t *tag = u""; // the opening text (Own: the preview)
    const char16_t *ownOpen = u"";
    const char16_t *ownClose = u"";
};

// The entries in list order.
std::span<const QuickTagRow> QuickTagRows();
// What the entry shows when clicked.
QString QuickTagPreview(const QuickTagRow &row);
// The texts a double click inserts around the selection, with the given line break.
QString QuickTagOpen(const QuickTagRow &row, const QString &lineBreak);
QString QuickTagClose(const QuickTagRow &row, const QString &lineBreak);

class HTML_float_list : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "HTML_float_list";
    HTML_float_list(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLineEdit *Text1 = nullptr;
    QListWidget *List1 = nullptr;

    // How much lower than the window (outer height, twips) the list is.
    static constexpr int kListMargin = 750;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowPreview(int index);
    void DoubleClick(int index);

    AppContext &ctx_;
};
