#pragma once
// "Style Sheets": the tool window beside the editor that builds one style-sheet rule from a tag
// and up to eleven properties and inserts it in front of the selection; the focus stays in the
// window. The swatches take their colours from the colour picker, "<<" a font name from the font
// dialog. When it loads, the window reads the saved styles of "styles.qv" into the style table
// and lists their names after the tags. "Save" (not seen, reached with Tab) names the current
// settings in "Style Name" and keeps them in the table's current slot for the rest of the run.
// "Done", the close box and the program's exit unload it: the next opening starts empty.
#include "core/windownames.h"
#include "platform/colors.h"
#include "platform/formwindow.h"
#include "tools/styles.h"

struct AppContext;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmStyleSheets final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::frmStyleSheets;
    frmStyleSheets(AppContext &ctx, StyleTable &styles, QWidget *owner);
    void Load() override;

    QLabel *Label12 = nullptr;
    QComboBox *Combo1 = nullptr; // the tag
    QLabel *Label1 = nullptr;
    QLineEdit *Text5 = nullptr;      // font family
    QPushButton *Command1 = nullptr; // "<<"
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr; // font style
    QLabel *Label3 = nullptr;
    QComboBox *Combo3 = nullptr; // font weight
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;  // font size
    QComboBox *Combo4 = nullptr; // its unit
    QLabel *Label5 = nullptr;
    QLineEdit *Text6 = nullptr; // font colour
    QFrame *Picture1 = nullptr; // its swatch
    QLabel *Label6 = nullptr;
    QComboBox *Combo5 = nullptr; // text decoration
    QLabel *Label7 = nullptr;
    QComboBox *Combo6 = nullptr; // text alignment
    QLabel *Label8 = nullptr;
    QLineEdit *Text2 = nullptr;  // indent
    QComboBox *Combo7 = nullptr; // its unit
    QLabel *Label9 = nullptr;
    QLineEdit *Text7 = nullptr; // background colour
    QFrame *Picture2 = nullptr; // its swatch
    QLabel *Label11 = nullptr;
    QLineEdit *Text3 = nullptr;  // left margin
    QComboBox *Combo8 = nullptr; // its unit
    QLabel *Label10 = nullptr;
    QLineEdit *Text4 = nullptr;  // right margin
    QComboBox *Combo9 = nullptr; // its unit
    QLabel *Label13 = nullptr;
    QPushButton *Command5 = nullptr; // "Insert Style"
    QPushButton *Command6 = nullptr; // "Done"
    QPushButton *Command2 = nullptr; // "Save"

    StyleFields Fields() const;
    const StyleTable &Styles() const { return styles_; }
    void InsertStyle();
    void ChooseFontFamily();
    void SaveStyle();

private:
    void PickSwatchColor(QLineEdit *code, QFrame *swatch);
    void StoreStyle(const QString &name);

    AppContext &ctx_;
    StyleTable &styles_;
};
