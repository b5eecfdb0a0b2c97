#include "app/options_dialog.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/commondialogs.h"
#include "platform/datafiles.h"
#include "platform/dialogfont.h"
#include "platform/messageservice.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPageWidth = 5775;
constexpr int kPageHeight = 3975;
constexpr int kRowHeight = 255;

// One row of the "Colors" page: a caption drawn in the field's default colour and its swatch.
struct ColorRow {
    const char *label;
    const char *caption;
    int labelLeft;
    int labelWidth;
    bool rightAligned;
    const char *swatch;
    int top;
    ColorSwatch *options_dialog::*member;
    VbColor OptionsRecord::*field;
};

// clang-format off
const ColorRow kColorRows[] = {
    {"Label1",  "Background Color",        720,  1455, false, "Picture3",  120,  &options_dialog::Picture3,  &OptionsRecord::background_color},
    {"Label2",  "Foreground Color",        780,  1335, false, "Picture4",  480,  &options_dialog::Picture4,  &OptionsRecord::text_color},
    {"Label3",  "HTML Tag Color",          840,  1335, false, "Picture5",  840,  &options_dialog::Picture5,  &OptionsRecord::tag_color},
    {"Label4",  "Hypertext Link Color",    600,  1575, false, "Picture6",  1200, &options_dialog::Picture6,  &OptionsRecord::link_color},
    {"Label13", "Document Structure Tags", 120,  1935, true,  "Picture8",  1560, &options_dialog::Picture8,  &OptionsRecord::structure_color},
    {"Label12", "Font Style Tags",         900,  1155, false, "Picture9",  1920, &options_dialog::Picture9,  &OptionsRecord::font_style_color},
    {"Label11", "List Tags",               1380, 735,  false, "Picture10", 2280, &options_dialog::Picture10, &OptionsRecord::list_color},
    {"Label9",  "Table Tags",              1200, 915,  false, "Picture11", 2640, &options_dialog::Picture11, &OptionsRecord::table_color},
    {"Label10", "Image && MultimediaTags", 180,  1875, true,  "Picture12", 3000, &options_dialog::Picture12, &OptionsRecord::media_color},
    {"Label14", "Comments",                1260, 855,  false, "Picture13", 3360, &options_dialog::Picture13, &OptionsRecord::comment_color},
};
// clang-format on

const OptionsRecord &DefaultColorSet()
{
    static const OptionsRecord defaults = [] {
        OptionsRecord r;
        ApplyDefaultColors(r);
        return r;
    }();
    return defaults;
}

void SetCaptionColor(QWidget *widget, VbColor color)
{
    widget->setStyleSheet(QStringLiteral("color: #%1;").arg(HexColorCode(color)));
}

// The minutes box as stored: blanks around the number ignored, a fraction rounded to the nearest
// whole number (halves to the even one), kept within 16 bits; text that is no number reads as 0.
std::int16_t MinutesOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return std::int16_t(std::nearbyint(std::clamp(value, -32768.0, 32767.0)));
}

std::int16_t Flag(bool ticked, std::int16_t set)
{
    return ticked ? set : std::int16_t(0);
}
} // namespace

ColorSwatch::ColorSwatch(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    SetColor(0);
}

void ColorSwatch::SetColor(VbColor color)
{
    color_ = color;
    setStyleSheet(QStringLiteral("background-color: #%1; border: 1px solid gray;").arg(HexColorCode(color)));
}

options_dialog::options_dialog(AppContext &ctx, std::function<void(bool)> switchAutosave, QWidget *owner)
    : FormWindow(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      ctx_(ctx), switchAutosave_(std::move(switchAutosave))
{
    setWindowTitle(QStringLiteral("Options"));
    setFont(DialogFont());
    SetClientTwips(6255, 5535);

    TabStrip1 = Place(new QTabWidget(this), "TabStrip1", 120, 120, 6015, 4575);
    // The strip only draws the tabs and their frame; the pages lie over it as in the layout.
    for (const char *tab : {"General", "HTML Tags", "Colors"})
        TabStrip1->addTab(new QWidget(TabStrip1), QString::fromUtf8(tab));
    Picture7 = Place(new QWidget(this), "Picture7", 240, 600, kPageWidth, kPageHeight);
    Picture1 = Place(new QWidget(this), "Picture1", 240, 600, kPageWidth, kPageHeight);
    Picture2 = Place(new QWidget(this), "Picture2", 240, 600, kPageWidth, kPageHeight);
    BuildGeneralPage();
    BuildTagsPage();
    BuildColorsPage();
    connect(TabStrip1, &QTabWidget::currentChanged, this, &options_dialog::ShowPage);

    Command1 = Place(new QPushButton(QStringLiteral("Save Settings"), this), "Command1", 1260, 4920, 1695, 375);
    Command2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", 3180, 4920, 1695, 375);
    connect(Command1, &QPushButton::clicked, this, &options_dialog::SaveSettings);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
    ShowPage(0);
}

QLabel *options_dialog::AddLabel(QWidget *page, const char *name, const char *caption, int left, int top, int width,
                                 VbColor color)
{
    // "&&" in a caption shows as one "&"; labels here have no access keys.
    auto *label = Place(new QLabel(QString::fromUtf8(caption).replace(QStringLiteral("&&"), QStringLiteral("&")), page),
                        name, left, top, width, kRowHeight);
    SetCaptionColor(label, color);
    return label;
}

QCheckBox *options_dialog::AddCheck(QWidget *page, const char *name, const char *caption, int left, int top,
                                    VbColor color)
{
    auto *check =
        Place(new QCheckBox(QString::fromUtf8(caption), page), name, left, top, kPageWidth - left - 60, kRowHeight);
    SetCaptionColor(check, color);
    return check;
}

void options_dialog::BuildGeneralPage()
{
    QWidget *page = Picture7;
    Label5 = AddLabel(page, "Label5", "Automatically save current document every", 60, 300, 3180, RGB(0, 0, 255));
    Text1 = Place(new QLineEdit(QStringLiteral("0"), page), "Text1", 3300, 300, 495, 285);
    AddLabel(page, "Label6", "minutes.", 3900, 300, 1095, RGB(0, 0, 255));
    Check6 = AddCheck(page, "Check6", "Show splash screen at startup.", 60, 660, RGB(0, 128, 0));
    Check10 = AddCheck(page, "Check10", "Show Tip Wizard at startup.", 60, 1020, RGB(255, 0, 0));
    AddLabel(page, "Label7", "Open this document at startup:", 60, 1320, 4935, RGB(128, 0, 128));
    AddLabel(page, "Label8", "Path", 60, 1620, 435, RGB(128, 0, 128));
    Text2 = Place(new QLineEdit(page), "Text2", 540, 1620, 4455, 285);
    Check7 = AddCheck(page, "Check7", "Display ordinary text in bold.", 60, 2100, RGB(128, 0, 0));
    Check8 = AddCheck(page, "Check8", "Display HTML tags in bold.", 60, 2460, RGB(64, 64, 0));
    AddLabel(page, "Label15", "Editor Font", 60, 2940, 855, RGB(0, 0, 128));
    Text3 = Place(new QLineEdit(QStringLiteral("MS Sans Serif"), page), "Text3", 960, 2940, 3435, 285);
    Text3->setReadOnly(true);
    Command4 = Place(new QPushButton(QStringLiteral("<<"), page), "Command4", 4500, 2940, 435, 255);
    connect(Command4, &QPushButton::clicked, this, &options_dialog::ChooseEditorFont);
    AddLabel(page, "Label16", "(The effect can only be seen after you restart)", 60, 3240, 4935, RGB(0, 0, 128));
}

void options_dialog::BuildTagsPage()
{
    QWidget *page = Picture1;
    Check1 = AddCheck(page, "Check1", "Insert </P>  at the end of a paragraph.", 120, 240, RGB(128, 0, 0));
    Check2 = AddCheck(page, "Check2", "Insert </LI> at the end of a list item.", 120, 600, RGB(255, 0, 0));
    Check3 = AddCheck(page, "Check3", "Center cursor between starting and ending tags.", 120, 960, RGB(0, 0, 255));
    Check4 = AddCheck(page, "Check4", "Insert all HTML tags in lowercase letters.", 120, 1320, RGB(0, 128, 0));
    Check5 =
        AddCheck(page, "Check5", "Add carriage returns between starting and ending tags.", 120, 1680, RGB(0, 128, 128));
    Check9 = AddCheck(page, "Check9", "Insert <CENTER> tag insert of <DIV ALIGN=center>", 120, 2040, RGB(128, 0, 128));
}

void options_dialog::BuildColorsPage()
{
    QWidget *page = Picture2;
    Command3 = Place(new QPushButton(QStringLiteral("Default Colors"), page), "Command3", 4620, 120, 975, 435);
    // The narrow button fits its caption only in a smaller size of the dialog's face.
    QFont small = font();
    small.setPointSizeF(7);
    Command3->setFont(small);
    connect(Command3, &QPushButton::clicked, this, &options_dialog::DefaultColors);
    for (const ColorRow &row : kColorRows) {
        QLabel *label = AddLabel(page, row.label, row.caption, row.labelLeft, row.top, row.labelWidth,
                                 DefaultColorSet().*row.field);
        if (row.rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ColorSwatch *swatch = Place(new ColorSwatch(page), row.swatch, 2280, row.top, 2175, kRowHeight);
        this->*row.member = swatch;
        connect(swatch, &QPushButton::clicked, this, [this, swatch] { ChooseSwatchColor(swatch); });
    }
}

void options_dialog::Load()
{
    CenterOnScreen();
    const OptionsRecord &o = ctx_.state.options_record;
    Text1->setText(QString::number(o.autosave_minutes));
    Check6->setChecked(o.show_splash == 1);
    Check10->setChecked(o.show_tips != 0);
    Text2->setText(o.startup_document);
    Check7->setChecked(o.bold_text == -1);
    Check8->setChecked(o.bold_tags == -1);
    Check9->setChecked(o.center_element == -1);
    Text3->setText(o.editor_font.trimmed());
    for (const ColorRow &row : kColorRows)
        (this->*row.member)->SetColor(o.*row.field);
    Check1->setChecked(!o.paragraph_end_tag.isEmpty());
    Check2->setChecked(!o.list_item_end_tag.isEmpty());
    Check3->setChecked(o.center_caret == 1);
    Check4->setChecked(o.lowercase_tags == 1);
    Check5->setChecked(o.add_line_breaks == 1);
    TabStrip1->setCurrentIndex(0);
}

void options_dialog::ShowPage(int index)
{
    const QList<QWidget *> pages = {Picture7, Picture1, Picture2};
    for (int i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(i == index);
    pages.value(index, Picture7)->raise();
}

void options_dialog::ChooseSwatchColor(ColorSwatch *swatch)
{
    // The colour dialog opens on its own default, not on the swatch's colour; a cancel keeps the swatch.
    if (const std::optional<QColor> chosen = ctx_.dialogs.ChooseColor(QColor(Qt::white), this))
        swatch->SetColor(FromQColor(*chosen));
}

void options_dialog::DefaultColors()
{
    for (const ColorRow &row : kColorRows)
        (this->*row.member)->SetColor(DefaultColorSet().*row.field);
}

void options_dialog::ChooseEditorFont()
{
    FontChoice start;
    start.name = Text3->text();
    if (const std::optional<FontChoice> chosen = ctx_.dialogs.ChooseFont(start, this))
        Text3->setText(chosen->name);
}

void options_dialog::SaveSettings()
{
    OptionsRecord &o = ctx_.state.options_record;
    // Only switching autosave off takes effect at once; the period stays the one set at start-up.
    o.autosave_minutes = MinutesOf(Text1->text());
    switchAutosave_(o.autosave_minutes > 0);
    o.show_splash = Flag(Check6->isChecked(), 1);
    o.show_tips = Flag(Check10->isChecked(), 1);
    o.startup_document = Text2->text();
    o.bold_text = Flag(Check7->isChecked(), -1);
    ctx_.state.text_bold = Check7->isChecked();
    o.bold_tags = Flag(Check8->isChecked(), -1);
    ctx_.state.tag_bold = Check8->isChecked();
    o.center_element = Flag(Check9->isChecked(), -1);
    o.editor_font = Text3->text();
    for (const ColorRow &row : kColorRows)
        o.*row.field = (this->*row.member)->Color();

    // Every tag takes the text colour until the document is recoloured; bold stays as it is.
    RichTextBox &editor = ctx_.RichTextBox1;
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
    editor.SetSelColor(o.text_color);
    editor.SetSelStart(ctx_.docs.Table().current().doc_caret);
    editor.SetBackColor(o.background_color);

    o.paragraph_end_tag = Check1->isChecked() ? QStringLiteral("</P>") : QString();
    o.list_item_end_tag = Check2->isChecked() ? QStringLiteral("</LI>") : QString();
    o.center_caret = Flag(Check3->isChecked(), 1);
    o.lowercase_tags = Flag(Check4->isChecked(), 1);
    o.add_line_breaks = Flag(Check5->isChecked(), 1);

    const QString path = DataFilePath(kOptionsFileName);
    const WriteResult written = WriteOptionsFile(path, o);
    if (!written.ok)
        ctx_.messages.Error(QStringLiteral("The settings could not be saved to %1: %2").arg(path, written.error));
    Hide();
}
