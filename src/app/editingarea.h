#pragma once
// The main window's editing area: the editor, the internal preview pane (Picture1) in the editor's
// place, and the HTML reference pane (Picture2) on its left while shown.
//
// Layout in twips of the area's real client size W x H (the window frame and toolbars are Qt's):
// reference hidden: editor (0, 0, W, H); reference shown: pane (0, 0, 4500, H) and editor
// (4530, 0, W - 4530, H). The preview pane always takes the editor's rectangle.
#include <QRect>
#include <QWidget>

class BrowserView;
class RichTextBox;

struct AreaLayout {
    QRect editor;   // twips
    QRect picture2; // reference pane; empty while hidden
};

AreaLayout ArrangeArea(int widthTwips, int heightTwips, bool referenceShown);

class EditingArea : public QWidget
{
    Q_OBJECT
public:
    EditingArea(RichTextBox &editor, bool realBrowser, QWidget *parent = nullptr);

    void SetReferenceShown(bool shown);
    void SetPreviewShown(bool shown);

    QWidget *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QWidget *Picture2 = nullptr;
    BrowserView *WebBrowser2 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Arrange();
    RichTextBox &editor_;
    bool referenceShown_ = false;
    bool previewShown_ = false;
};
