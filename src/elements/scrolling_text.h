#pragma once
// "Scrolling Text": a MARQUEE element around the selection, with a preview of it. Unloads on OK and
// Cancel; the preview page lives from the first "Refresh Previewer" until the dialog goes, however
// it goes.
#include "core/previewpage.h"
#include "core/windownames.h"
#include "elements/elementdialog.h"

class BrowserView;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

// The MARQUEE opening of the fields: BGCOLOR, HSPACE, VSPACE, SCROLLAMOUNT, SCROLLDELAY, DIRECTION
// and BEHAVIOR as typed, without quotes, each left out when empty, then ">" and the scrolling text.
QString BuildMarqueeOpening(const FieldValues &values);

class scrolling_text final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::scrolling_text;
    scrolling_text(AppContext &ctx, QWidget *owner);

    QFrame *Picture2 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QPushButton *Command4 = nullptr; // "Refresh Previewer"
    QLineEdit *Text1 = nullptr;      // the scrolling text
    QComboBox *Combo1 = nullptr;     // direction
    QComboBox *Combo2 = nullptr;     // behavior
    QLineEdit *Text2 = nullptr;      // background colour
    QFrame *Picture1 = nullptr;      // its swatch
    QPushButton *Command1 = nullptr; // "<<": the colour picker
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

    // Writes the preview page into the current directory and shows it.
    void RefreshPreview();

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
    bool OnOk() override;
    void OnCancel() override;
    void OnCloseBox() override;

private:
    void PickColor();
    DialogPreviewPage preview_{ctx_};
};
