#pragma once
// "Image": builds an IMG element, optionally inside a link, and inserts it in place of the
// selection. Opened by "Edit This Tag" on an IMG tag (edit_tag_kind "img"), it takes the tag's
// values at that showing (a field the tag has no value for is emptied, the link box cleared) and
// on OK rewrites that tag in place, keeping the attributes it has no field for. A file chooser previews the
// clicked picture in the embedded browser through a page written beside it; OK offers to copy the
// chosen picture into the current document's folder. Hides on OK and Cancel, keeping its fields,
// folder, filter and link box; a double click on a file is OK without the NAME attribute and keeps
// the preview page.
#include "core/previewpage.h"
#include "core/windownames.h"
#include "elements/elementdialog.h"

class BrowserView;
class FileChooser;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The element of the fields: "<IMG", then NAME (Text10), SRC (Text1), LOWSRC (Text2), WIDTH (Text3),
// HEIGHT (Text4), HSPACE (Text5), VSPACE (Text6), BORDER (Text7), ALT (Text8) and ALIGN (Combo1),
// each left out when empty, and ">"; with the tag being edited, that tag rewritten with the values
// (RewriteOpeningTag). Linked: inside "<A HREF=" with Text9 quoted (also when empty), ">" ...
// "</A>". withName false leaves NAME out (and an edited tag's NAME as it is).
QString BuildImageTag(const FieldValues &values, bool linked, bool withName, QStringView edited = {});

// The preview page for a picture in the page's own folder, shown at 200 x 165 pixels. The name is
// percent-encoded, so no character of it can end the attribute, start markup or a fragment.
QByteArray ImagePreviewPage(const QString &fileName);

class image_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::image_tag;
    image_tag(AppContext &ctx, QWidget *owner);

    FileChooser *Chooser() const { return chooser_; }
    QString PreviewPage() const { return preview_.Path(); }

    QLineEdit *Text1 = nullptr;  // source
    QLineEdit *Text2 = nullptr;  // low source
    QLineEdit *Text3 = nullptr;  // width
    QLineEdit *Text4 = nullptr;  // height
    QLineEdit *Text5 = nullptr;  // HSPACE
    QLineEdit *Text6 = nullptr;  // VSPACE
    QLineEdit *Text7 = nullptr;  // border
    QLineEdit *Text8 = nullptr;  // alternative text
    QLineEdit *Text9 = nullptr;  // link target
    QLineEdit *Text10 = nullptr; // name
    QComboBox *Combo1 = nullptr; // alignment
    QComboBox *Combo2 = nullptr; // filter
    QCheckBox *Check1 = nullptr;
    QLabel *Label10 = nullptr;
    QFrame *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    bool OnOk() override;
    void OnCancel() override;

private:
    void ShowLink(bool linked);
    void OnFileClicked(const QString &name);
    void WritePreview(const QString &name);
    // OK's work, also a double click's (withName false): the copy offer, then the element.
    void Accept(bool withName);

    FileChooser *chooser_ = nullptr;
    DialogPreviewPage preview_{ctx_};
    QString edited_; // the IMG tag being edited, until this showing closes
};
