/*
 * Builds the "Link View" window and keeps it in step with the document table. On each window
 * activation, Activate uses MapIsCurrent to compare the titles and stored texts with those kept
 * from the last build, and rebuilds the link map only when they differ. It then refills the tree
 * and shows the current document. Choosing a tree node goes through NodeChosen to ShowDocument,
 * which fills Label2 and both lists from the map by the node's index. titles_, built_ and map_ are
 * always replaced together, so they stay in the same table order.
 */
#include "web/frmWebExplorer.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/labelicon.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace
{
// The left edge and width shared by every control of the right-hand column, so that the lists,
// labels and arrows line up above one another.
constexpr int kRightLeft = 3675;
constexpr int kRightWidth = 5415;
// Caption of the one top-level tree item; NodeChosen tells the root apart by its pointer, not by
// this text.
const QString kRootText = QStringLiteral("Web Site");

// A line with an arrowhead pointing down, as drawn between the lists and the current document.
class DownArrow final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // The line runs down the middle of the widget; the two short strokes from its bottom end
        // go 5 pixels left and right and 6 pixels up, forming the arrowhead.
        const double x = width() / 2.0;
        p.drawLine(QPointF(x, 0), QPointF(x, height() - 1));
        p.drawLine(QPointF(x, height() - 1), QPointF(x - 5, height() - 7));
        p.drawLine(QPointF(x, height() - 1), QPointF(x + 5, height() - 7));
    }
};

// A small page with a folded corner and lines of text, beside "Current Document".
class PagePicture final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int w = width() - 1;
        const int h = height() - 1;
        // The folded corner is a third of the width: with a 13-pixel-wide widget, w is 12 and fold
        // is 4, so the outline cuts the corner from (8,0) to (12,4).
        const int fold = w / 3;
        QPainterPath page;
        page.moveTo(0, 0);
        page.lineTo(w - fold, 0);
        page.lineTo(w, fold);
        page.lineTo(w, h);
        page.lineTo(0, h);
        page.closeSubpath();
        p.fillPath(page, Qt::white);
        p.setPen(Qt::black);
        p.drawPath(page);
        // These two lines draw the inner edges of the turned-down flap.
        p.drawLine(w - fold, 0, w - fold, fold);
        p.drawLine(w - fold, fold, w, fold);
        p.setPen(Qt::gray);
        // Grey text lines every 3 pixels, from just below the flap to 2 pixels above the bottom
        // edge.
        for (int y = fold + 3; y < h - 2; y += 3)
            p.drawLine(3, y, w - 3, y);
    }
};

// Returns the same label, so that AddLabel calls can be wrapped inline.
QLabel *Centered(QLabel *label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}
} // namespace

frmWebExplorer::frmWebExplorer(AppContext &ctx)
    : FormWindow(FormShape{QStringLiteral("Link View"), 9150, 5760}, nullptr), ctx_(ctx)
{
    TreeView1 = Place(new QTreeWidget(this), "TreeView1", 60, 60, 3495, 5640);
    TreeView1->setHeaderHidden(true);
    List1 = AddList("List1", kRightLeft, 60, kRightWidth, 1455);
    Label3 = Centered(
        AddLabel("Label3", QStringLiteral("Links pointing to current document"), kRightLeft, 1560, kRightWidth));
    Place(new DownArrow(this), "Line1", kRightLeft, 1830, kRightWidth, 480);
    Label1 = Centered(AddLabel("Label1", QStringLiteral("Current Document"), kRightLeft, 2340, kRightWidth, 255));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setUnderline(true);
    Label1->setFont(heading);
    // The picture's top (2310) is close to Label1's (2340), so it sits within the "Current
    // Document" row, to the side of the centred text.
    Place(new PagePicture(this), "Picture1", 5280, 2310, 240, 300);
    Label2 = Centered(AddLabel("Label2", QString(), kRightLeft, 2640, kRightWidth, 255));
    ColorLabel(Label2, QColor(0, 0, 255));
    Place(new DownArrow(this), "Line2", kRightLeft, 2925, kRightWidth, 480);
    Label4 = Centered(
        AddLabel("Label4", QStringLiteral("Links pointing from current document"), kRightLeft, 3435, kRightWidth));
    List2 = AddList("List2", kRightLeft, 3735, kRightWidth, 1965);

    // currentItemChanged fires for both mouse and keyboard choices; the signal's second argument,
    // the previous item, is dropped because NodeChosen takes only the new one.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &frmWebExplorer::NodeChosen);
}

bool frmWebExplorer::event(QEvent *event)
{
    // This view reflects the editor: it is brought up to date whenever the user comes back to it.
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return FormWindow::event(event);
}

bool frmWebExplorer::MapIsCurrent() const
{
    const DocumentTable &table = ctx_.state.DocumentTable;
    // A different count means documents were opened or closed. Because titles_ and built_ are
    // always appended together, this check also keeps the at() calls below in range.
    if (built_.size() != table.doc_count())
        return false;
    for (int i = 1; i <= table.doc_count(); ++i)
        if (titles_.at(i - 1) != table.doc(i).doc_title || !built_.at(i - 1).SameStorage(table.doc(i).doc_text))
            return false;
    return true;
}

void frmWebExplorer::Activate()
{
    // Showing the window activates it twice (the showing and the window system's activation); the
    // links are read again only when a stored text or title has changed since.
    const DocumentTable &table = ctx_.state.DocumentTable;
    // The rebuild appends titles_, built_ and texts in table order, so document i is at index i -
    // 1. BuildLinkMap and ShowDocument rely on this.
    if (!MapIsCurrent()) {
        titles_.clear();
        built_.clear();
        QStringList texts;
        for (int i = 1; i <= table.doc_count(); ++i) {
            titles_.append(table.doc(i).doc_title);
            built_.append(table.doc(i).doc_text);
            texts.append(table.doc(i).doc_text.Text());
        }
        map_ = BuildLinkMap(titles_, texts);
    }

    // Without the blocker, clearing and refilling the tree and setting its current item would call
    // NodeChosen with intermediate items. The lists are filled once, by the explicit ShowDocument
    // at the end.
    const QSignalBlocker blocker(TreeView1);
    TreeView1->clear();
    auto *root = new QTreeWidgetItem(TreeView1, {kRootText});
    root->setIcon(0, ThemedIcon(QStringLiteral("network-server"), QStringLiteral("W")));
    const QIcon page = ThemedIcon(QStringLiteral("text-html"), QStringLiteral("D"));
    for (const QString &title : titles_)
        (new QTreeWidgetItem(root, {title}))->setIcon(0, page);
    root->setExpanded(true);
    // The tree's choice agrees with what the lists show, so the keyboard goes on from there.
    const int current = table.current_doc;
    // Document numbers start at 1 and child indexes at 0, so for current_doc 3 this chooses the
    // third title's item.
    TreeView1->setCurrentItem(root->child(current - 1));
    // Keeps the top of the document list in view.
    TreeView1->scrollToItem(root->child(0));
    ShowDocument(current);
}

void frmWebExplorer::ShowDocument(int i)
{
    // Rejects 0 and any number beyond the titles kept at the last rebuild.
    if (i < 1 || i > titles_.size())
        return;
    Label2->setText(titles_.at(i - 1));
    List1->clear();
    // value() gives an empty list for an index the map lacks, so a short map leaves a list empty
    // instead of failing.
    List1->addItems(map_.incoming_links.value(i - 1));
    List2->clear();
    List2->addItems(map_.outgoing_links.value(i - 1));
}

void frmWebExplorer::NodeChosen(QTreeWidgetItem *node)
{
    // A null node arrives when the tree has no current item, for example after it is cleared.
    if (!node)
        return;
    QTreeWidgetItem *root = TreeView1->topLevelItem(0);
    if (node == root) {
        List1->clear();
        List2->clear();
        return;
    }
    // indexOfChild counts from 0, so the second document item gives 2. An item that is not a child
    // of the root gives -1, which becomes 0 here and is ignored by ShowDocument.
    ShowDocument(root->indexOfChild(node) + 1);
}
