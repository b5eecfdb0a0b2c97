/*
 * Builds and runs the Options window from three tab pages. One table of colour rows, read through
 * pointers to members, drives the swatches in building, Load, Default Colors and SaveSettings, so
 * a row added there reaches all four. Load copies the options record into the controls, and
 * SaveSettings copies them back and acts on them. The constructor must build every page before
 * Load runs, since Load uses each control without a null check.
 */
#include "app/options_dialog.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/commondialogs.h"
#include "platform/datafiles.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Usable width of a page; a coloured check box runs from its left edge to 60 short of it, e.g.
// left 120 gives 5775 - 120 - 60 = 5595.
constexpr int kPageWidth = 5775;
constexpr int kRowHeight = 255;

// One row of the "Colors" page: a caption drawn in the field's default colour and its swatch.
struct ColorRow {
    const char *label;
    const char *caption;
    int labelLeft;
    int labelWidth;
    // A right-aligned caption sets its text against the box's right end, e.g. Label13 ends at 120
    // + 1935 = 2055, before the swatch column at 2280.
    bool rightAligned;
    const char *swatch;
    int top;
    // The dialog field that receives this row's swatch, so later code reaches each swatch through
    // the table.
    ColorSwatch *options_dialog::*member;
    // The record colour the swatch is loaded from, reset to and saved into.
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
    // Built once, on the first call, from a fresh record given the default colours; captions and
    // Default Colors read it, never the user's saved colours.
    static const OptionsRecord defaults = [] {
        OptionsRecord r;
        ApplyDefaultColors(r);
        return r;
    }();
    return defaults;
}

// Rec. 601 luma, 0 to 255.
int Luma(const QColor &c)
{
    // The weights sum to 1000, so white gives 255; integer division rounds down, e.g. pure green
    // gives 587 * 255 / 1000 = 149 and pure blue 29.
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

// A caption that shows a colour by being drawn in it. A colour too close to the page's (white,
// light green, orange on a light page) stands on a black or white plate, whichever sets it off, so
// the caption stays readable and still shows its colour.
void ShowInColor(QLabel *label, VbColor color)
{
    const QColor text = ToQColor(color);
    ColorLabel(label, text);
    constexpr int kReadable = 100; // lumas closer than this make a caption hard to read
    // E.g. on a background of luma 240, blue (29) differs by 211 and stays plain, while green
    // (149) differs by 91 and gets a plate.
    if (std::abs(Luma(text) - Luma(label->palette().color(QPalette::Window))) >= kReadable)
        return;
    QPalette palette = label->palette();
    // A bright caption (above 127) gets black behind it, a dark one white.
    palette.setColor(QPalette::Window, Luma(text) > 127 ? QColor(Qt::black) : QColor(Qt::white));
    label->setPalette(palette);
    // Without this the label does not paint its Window colour and the plate would not show.
    label->setAutoFillBackground(true);
}

// Check boxes draw their captions in the window text colour.
void ColorCheck(QCheckBox *check, VbColor color)
{
    QPalette palette = check->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    check->setPalette(palette);
}

// The minutes box as stored: blanks around the number ignored, a fraction rounded to the nearest
// whole number (halves to the even one), kept within 16 bits; text that is no number reads as 0.
std::int16_t MinutesOf(const QString &text)
{
    bool ok = false;
    // The C locale reads '.' as the decimal point whatever the user's locale; NaN and infinities
    // are turned away before the clamp.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // E.g. " 2.5 " gives 2, "3.5" gives 4 and "40000" is clamped to 32767.
    return std::int16_t(std::nearbyint(std::clamp(value, -32768.0, 32767.0)));
}

// Stored flags use 0 for off and a value per option for on, 1 for some and -1 for others, as Load
// tests them; e.g. Flag(true, -1) gives -1.
std::int16_t Flag(bool ticked, std::int16_t set)
{
    return ticked ? set : std::int16_t(0);
}
} // namespace

ColorSwatch::ColorSwatch(QWidget *parent) : QPushButton(parent)
{
    // Never focused, so Tab skips the swatches and only a click picks a colour.
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // Every swatch has its style sheet from creation, with colour value 0, until Load sets its
    // real colour.
    SetColor(0);
}

void ColorSwatch::SetColor(VbColor color)
{
    color_ = color;
    setStyleSheet(QStringLiteral("background-color: #%1; border: 1px solid gray;").arg(HexColorCode(color)));
}

options_dialog::options_dialog(AppContext &ctx, std::function<void(bool)> switchAutosave, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Options"), 6255, 5535}, owner), ctx_(ctx),
      switchAutosave_(std::move(switchAutosave))
{
    TabStrip1 = Place(new QTabWidget(this), "TabStrip1", 120, 120, 6015, 4575);
    // Tabs take their index in the order they are added: General 0, HTML Tags 1, Colors 2.
    Picture7 = AddPage("Picture7", "General");
    Picture1 = AddPage("Picture1", "HTML Tags");
    Picture2 = AddPage("Picture2", "Colors");
    // The pages must exist first, as each Build step places its controls on one of them.
    BuildGeneralPage();
    BuildTagsPage();
    BuildColorsPage();

    Command1 = AddButton("Command1", QStringLiteral("Save Settings"), 1260, 4920, 1695, 375);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 3180, 4920, 1695, 375);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &options_dialog::SaveSettings);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
}

QWidget *options_dialog::AddPage(const char *name, const char *tab)
{
    auto *page = new QWidget(TabStrip1);
    page->setObjectName(QString::fromLatin1(name));
    TabStrip1->addTab(page, QString::fromLatin1(tab));
    return page;
}

QLabel *options_dialog::AddCaption(QWidget *page, const char *name, const char *caption, int left, int top, int width,
                                   VbColor color)
{
    // "&&" in a caption shows as one "&"; labels here have no access keys.
    QLabel *label = AddLabel(name, QString::fromUtf8(caption).replace(QStringLiteral("&&"), QStringLiteral("&")), left,
                             top, width, kRowHeight, page);
    ShowInColor(label, color);
    return label;
}

QCheckBox *options_dialog::AddColoredCheck(QWidget *page, const char *name, const char *caption, int left, int top,
                                           VbColor color)
{
    QCheckBox *check = AddCheck(name, QString::fromUtf8(caption), left, top, kPageWidth - left - 60, kRowHeight, page);
    ColorCheck(check, color);
    return check;
}

void options_dialog::BuildGeneralPage()
{
    QWidget *page = Picture7;
    Label5 = AddCaption(page, "Label5", "Automatically save current document every", 60, 300, 3180, RGB(0, 0, 255));
    Text1 = AddField("Text1", 3300, 300, 495, 285, page);
    Text1->setText(QStringLiteral("0"));
    AddCaption(page, "Label6", "minutes.", 3900, 300, 1095, RGB(0, 0, 255));
    Check6 = AddColoredCheck(page, "Check6", "Show splash screen at startup.", 60, 660, RGB(0, 128, 0));
    Check10 = AddColoredCheck(page, "Check10", "Show Tip Wizard at startup.", 60, 1020, RGB(255, 0, 0));
    AddCaption(page, "Label7", "Open this document at startup:", 60, 1320, 4935, RGB(128, 0, 128));
    AddCaption(page, "Label8", "Path", 60, 1620, 435, RGB(128, 0, 128));
    Text2 = AddField("Text2", 540, 1620, 4455, 285, page);
    Check7 = AddColoredCheck(page, "Check7", "Display ordinary text in bold.", 60, 2100, RGB(128, 0, 0));
    Check8 = AddColoredCheck(page, "Check8", "Display HTML tags in bold.", 60, 2460, RGB(64, 64, 0));
    AddCaption(page, "Label15", "Editor Font", 60, 2940, 855, RGB(0, 0, 128));
    Text3 = AddField("Text3", 960, 2940, 3435, 285, page);
    Text3->setText(QStringLiteral("MS Sans Serif"));
    // The font name changes only through the << button's font dialog.
    Text3->setReadOnly(true);
    Command4 = AddButton("Command4", QStringLiteral("<<"), 4500, 2940, 435, 255, page);
    connect(Command4, &QPushButton::clicked, this, &options_dialog::ChooseEditorFont);
    AddCaption(page, "Label16", "(The effect can only be seen after you restart)", 60, 3240, 4935, RGB(0, 0, 128));
}

void options_dialog::BuildTagsPage()
{
    QWidget *page = Picture1;
    // Check1 and Check2 stand for end-tag strings in the record, not numeric flags.
    Check1 = AddColoredCheck(page, "Check1", "Insert </P>  at the end of a paragraph.", 120, 240, RGB(128, 0, 0));
    Check2 = AddColoredCheck(page, "Check2", "Insert </LI> at the end of a list item.", 120, 600, RGB(255, 0, 0));
    Check3 =
        AddColoredCheck(page, "Check3", "Center cursor between starting and ending tags.", 120, 960, RGB(0, 0, 255));
    Check4 = AddColoredCheck(page, "Check4", "Insert all HTML tags in lowercase letters.", 120, 1320, RGB(0, 128, 0));
    Check5 = AddColoredCheck(page, "Check5", "Add carriage returns between starting and ending tags.", 120, 1680,
                             RGB(0, 128, 128));
    Check9 = AddColoredCheck(page, "Check9", "Insert <CENTER> tag insert of <DIV ALIGN=center>", 120, 2040,
                             RGB(128, 0, 128));
}

void options_dialog::BuildColorsPage()
{
    QWidget *page = Picture2;
    // The narrow button shows its caption on two lines.
    Command3 = AddButton("Command3", QStringLiteral("Default\nColors"), 4620, 120, 975, 435, page);
    connect(Command3, &QPushButton::clicked, this, &options_dialog::DefaultColors);
    for (const ColorRow &row : kColorRows) {
        // Each caption shows its field's default colour, not the saved one, so it previews what
        // Default Colors restores.
        QLabel *label = AddCaption(page, row.label, row.caption, row.labelLeft, row.top, row.labelWidth,
                                   DefaultColorSet().*row.field);
        if (row.rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ColorSwatch *swatch = Place(new ColorSwatch(page), row.swatch, 2280, row.top, 2175, kRowHeight);
        this->*row.member = swatch;
        // The lambda keeps this swatch's own pointer, so each click recolours only the swatch
        // clicked.
        connect(swatch, &QPushButton::clicked, this, [this, swatch] { ChooseSwatchColor(swatch); });
    }
}

void options_dialog::Load()
{
    CenterOnScreen();
    const OptionsRecord &o = ctx_.state.options_record;
    Text1->setText(QString::number(o.autosave_minutes));
    // The tests differ by option: splash is on only at exactly 1, tips at any nonzero value, and
    // the bold and center flags only at -1.
    Check6->setChecked(o.show_splash == 1);
    Check10->setChecked(o.show_tips != 0);
    Text2->setText(o.startup_document);
    Check7->setChecked(o.bold_text == -1);
    Check8->setChecked(o.bold_tags == -1);
    Check9->setChecked(o.center_element == -1);
    Text3->setText(o.editor_font.trimmed());
    // Each swatch takes its colour from the record through the same row table.
    for (const ColorRow &row : kColorRows)
        (this->*row.member)->SetColor(o.*row.field);
    // An end tag counts as on when its stored string is not empty.
    Check1->setChecked(!o.paragraph_end_tag.isEmpty());
    Check2->setChecked(!o.list_item_end_tag.isEmpty());
    Check3->setChecked(o.center_caret == 1);
    Check4->setChecked(o.lowercase_tags == 1);
    Check5->setChecked(o.add_line_breaks == 1);
    TabStrip1->setCurrentIndex(0);
}

void options_dialog::ChooseSwatchColor(ColorSwatch *swatch)
{
    // The colour dialog opens on its own default, not on the swatch's colour; a cancel keeps the swatch.
    if (const std::optional<QColor> chosen = ctx_.dialogs.ChooseColor(QColor(Qt::white), this))
        swatch->SetColor(FromQColor(*chosen));
}

// Only the swatches change; the record and the editor keep their colours until Save Settings, and
// Cancel drops the change.
void options_dialog::DefaultColors()
{
    for (const ColorRow &row : kColorRows)
        (this->*row.member)->SetColor(DefaultColorSet().*row.field);
}

void options_dialog::ChooseEditorFont()
{
    // Only the name is passed to the font dialog and taken from its answer.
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
    // Swatch colours go into the record before the editor is recoloured below, which reads
    // text_color and background_color from it.
    for (const ColorRow &row : kColorRows)
        o.*row.field = (this->*row.member)->Color();

    // Every tag takes the text colour until the document is recoloured; bold stays as it is.
    RichTextBox &editor = ctx_.RichTextBox1;
    // The whole text is selected so that one SetSelColor recolours every character.
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
    editor.SetSelColor(o.text_color);
    // Then the caret goes back to the position stored for the current document.
    editor.SetSelStart(ctx_.docs.Table().current().doc_caret);
    editor.SetBackColor(o.background_color);

    // A ticked box stores the end tag itself, an unticked one an empty string.
    o.paragraph_end_tag = Check1->isChecked() ? QStringLiteral("</P>") : QString();
    o.list_item_end_tag = Check2->isChecked() ? QStringLiteral("</LI>") : QString();
    o.center_caret = Flag(Check3->isChecked(), 1);
    o.lowercase_tags = Flag(Check4->isChecked(), 1);
    o.add_line_breaks = Flag(Check5->isChecked(), 1);

    const QString path = DataFilePath(kOptionsFileName);
    const WriteResult written = WriteOptionsFile(path, o);
    // A failed write is only reported: the record and the editor keep the new settings and the
    // window still hides.
    if (!written.ok)
        ctx_.messages.Error(QStringLiteral("The settings could not be saved to %1: %2").arg(path, written.error));
    Hide();
}
