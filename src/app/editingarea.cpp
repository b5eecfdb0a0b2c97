/*
 * Lays out the editing area by working in twips. ArrangeArea computes the rectangles from a size
 * and the reference flag. Arrange gives it the widget's pixel size converted to twips and places
 * the children with TwipsRect of each result. Every show, hide or resize ends in Arrange, so the
 * panes follow each change at once.
 */
#include "app/editingarea.h"

#include "editor/richtextbox.h"
#include "platform/browserview.h"
#include "platform/twips.h"

#include <QVBoxLayout>

namespace
{
constexpr int kReferenceWidth = 4500;
constexpr int kReferenceGap = 30;

// Builds a hidden pane with no margins and one browser that fills it. The browser comes back
// through the reference argument, so each call sets one of the area's BrowserView members.
QWidget *Pane(const QString &name, BrowserView *&browser, const QString &browserName, bool realBrowser, QWidget *parent)
{
    auto *pane = new QWidget(parent);
    pane->setObjectName(name);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    browser = new BrowserView(realBrowser, PageKind::Document, pane);
    browser->setObjectName(browserName);
    layout->addWidget(browser);
    pane->hide();
    return pane;
}
} // namespace

AreaLayout ArrangeArea(int widthTwips, int heightTwips, bool referenceShown)
{
    const int width = std::max(0, widthTwips);
    const int height = std::max(0, heightTwips);
    if (!referenceShown)
        return {QRect(0, 0, width, height), QRect()};
    // Example: 10000 twips wide with the reference shown gives a left edge of 4530 and the editor
    // at (4530, 0, 5470, H). At 3000 twips the editor's width clamps to 0 instead of going
    // negative.
    const int left = kReferenceWidth + kReferenceGap;
    return {QRect(left, 0, std::max(0, width - left), height), QRect(0, 0, kReferenceWidth, height)};
}

EditingArea::EditingArea(RichTextBox &editor, bool realBrowser, QWidget *parent) : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("EditingArea"));
    editor_.setParent(this);
    Picture1 = Pane(QStringLiteral("Picture1"), WebBrowser1, QStringLiteral("WebBrowser1"), realBrowser, this);
    Picture2 = Pane(QStringLiteral("Picture2"), WebBrowser2, QStringLiteral("WebBrowser2"), realBrowser, this);
}

void EditingArea::SetReferenceShown(bool shown)
{
    referenceShown_ = shown;
    Picture2->setVisible(shown);
    Arrange();
}

void EditingArea::SetPreviewShown(bool shown)
{
    previewShown_ = shown;
    Picture1->setVisible(shown);
    editor_.setVisible(!shown);
    Arrange();
}

void EditingArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void EditingArea::Arrange()
{
    const AreaLayout layout = ArrangeArea(PixelsToTwips(width()), PixelsToTwips(height()), referenceShown_);
    const QRect editor = TwipsRect(layout.editor.x(), layout.editor.y(), layout.editor.width(), layout.editor.height());
    editor_.setGeometry(editor);
    // The preview pane shares the editor's rectangle, and SetPreviewShown decides which of the two
    // is visible.
    Picture1->setGeometry(editor);
    if (referenceShown_)
        Picture2->setGeometry(
            TwipsRect(layout.picture2.x(), layout.picture2.y(), layout.picture2.width(), layout.picture2.height()));
}
