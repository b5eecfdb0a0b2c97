#pragma once
// "Options": the user's settings on three tabbed pages. Save Settings stores them in the options
// record, recolours the editor, switches autosave on or off and rewrites the options file, then
// hides the window, so the next showing shows the controls as saved. Cancel and the close box
// unload it, so the next showing starts again from the record.
#include "platform/colors.h"
#include "platform/formwindow.h"

#include <QPushButton>
#include <functional>

struct AppContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// A picture box that shows a colour as its background and reports clicks.
class ColorSwatch : public QPushButton
{
public:
    explicit ColorSwatch(QWidget *parent);
    VbColor Color() const { return color_; }
    void SetColor(VbColor color);

private:
    VbColor color_ = 0;
};

class options_dialog : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "options_dialog";
    // switchAutosave switches the autosave timer on or off without changing its period.
    options_dialog(AppContext &ctx, std::function<void(bool)> switchAutosave, QWidget *owner);

    void Load() override;

    QTabWidget *TabStrip1 = nullptr;
    QWidget *Picture7 = nullptr;     // "General"
    QWidget *Picture1 = nullptr;     // "HTML Tags"
    QWidget *Picture2 = nullptr;     // "Colors"
    QPushButton *Command1 = nullptr; // "Save Settings"
    QPushButton *Command2 = nullptr; // "Cancel"
    QPushButton *Command3 = nullptr; // "Default Colors"
    QPushButton *Command4 = nullptr; // "<<" (editor font)

    QLabel *Label5 = nullptr;
    QLineEdit *Text1 = nullptr; // autosave minutes
    QLineEdit *Text2 = nullptr; // start-up document
    QLineEdit *Text3 = nullptr; // editor font, read-only
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr;

    // The ten colour swatches on the "Colors" page, in the page's row order.
    ColorSwatch *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr, *Picture8 = nullptr,
                *Picture9 = nullptr, *Picture10 = nullptr, *Picture11 = nullptr, *Picture12 = nullptr,
                *Picture13 = nullptr;

private:
    void BuildGeneralPage();
    void BuildTagsPage();
    void BuildColorsPage();
    QWidget *AddPage(const char *name, const char *tab);
    QCheckBox *AddColoredCheck(QWidget *page, const char *name, const char *caption, int left, int top, VbColor color);
    QLabel *AddCaption(QWidget *page, const char *name, const char *caption, int left, int top, int width,
                       VbColor color);

    void ChooseSwatchColor(ColorSwatch *swatch);
    void DefaultColors();
    void ChooseEditorFont();
    void SaveSettings();

    AppContext &ctx_;
    std::function<void(bool)> switchAutosave_;
};
