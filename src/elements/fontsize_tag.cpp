/*
 * The Font dialog collects a face, a size, an "Insert As Base Font" box and seven style boxes. On
 * OK it inserts either a BASEFONT as plain text, or a FONT wrapped in the checked style elements
 * around the selection. The "<<" button opens the font dialog, which fills the face, size and four
 * of the style boxes. The dialog hides on close, but each new showing clears the size.
 */
#include "elements/fontsize_tag.h"

#include "core/appcontext.h"
#include "platform/commondialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace
{
struct StyleElement {
    const char *open;
    const char *close;
};
// The index order must match StyleBoxes (Check2 to Check8) and FontStyles, since one index is used
// across all three.
constexpr std::array<StyleElement, kFontStyleCount> kStyleElements = {{
    {"<B>", "</B>"},
    {"<I>", "</I>"},
    {"<U>", "</U>"},
    {"<STRIKE>", "</STRIKE>"},
    {"<PRE>", "</PRE>"},
    {"<TT>", "</TT>"},
    {"<BLINK>", "</BLINK>"},
}};
} // namespace

TagRequest BuildFontRequest(const QString &size, const QString &face, bool baseFont, const FontStyles &styles)
{
    // FACE is added, quoted, only when a face is given. The size is always written as typed,
    // unquoted.
    const QString facePart = face.isEmpty() ? QString() : QStringLiteral(" FACE=\"") + face + QLatin1Char('"');
    // A base font ignores the styles and goes in as plain text with no closing tag.
    if (baseFont)
        return {QStringLiteral("<BASEFONT SIZE=") + size + facePart + QLatin1Char('>'), QString(), Insertion::Text};
    QString open;
    QString close = QStringLiteral("</FONT>");
    // The styles open in table order before FONT. With Bold and Teletype checked and size 3, the
    // opening is "<B><TT><FONT SIZE=3>".
    for (int i = 0; i < kFontStyleCount; ++i) {
        if (styles[i]) {
            open += QLatin1String(kStyleElements[i].open);
            close += QLatin1String(kStyleElements[i].close);
        }
    }
    open += QStringLiteral("<FONT SIZE=") + size + facePart + QLatin1Char('>');
    return {open, close, Insertion::Pair};
}

fontsize_tag::fontsize_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Font"), 5580, 2355})
{
    AddColorLabel("Label1", QStringLiteral("Face"), kFieldBlue, 120, 120, 1080);
    Text2 = AddField("Text2", 1200, 120, 1920);
    Command3 = AddButton("Command3", QStringLiteral("<<"), 3180, 120, 480, 285);
    AddColorLabel("Label2", QStringLiteral("Font Size"), kFieldBlue, 120, 480, 1080);
    Text1 = AddField("Text1", 1200, 480, 720);
    Check1 = AddCheck("Check1", QStringLiteral("Insert As Base Font"), 120, 900, 3000);

    AddLabel("Label3", QStringLiteral("Font Styles"), 3840, 120, 1620);
    Check2 = AddCheck("Check2", QStringLiteral("Bold"), 3840, 360, 1620);
    Check3 = AddCheck("Check3", QStringLiteral("Italics"), 3840, 600, 1620);
    Check4 = AddCheck("Check4", QStringLiteral("Underline"), 3840, 840, 1620);
    Check5 = AddCheck("Check5", QStringLiteral("Strikethrough"), 3840, 1080, 1620);
    Check6 = AddCheck("Check6", QStringLiteral("Preformatted"), 3840, 1320, 1620);
    Check7 = AddCheck("Check7", QStringLiteral("Teletype"), 3840, 1560, 1620);
    Check8 = AddCheck("Check8", QStringLiteral("Blinking Text"), 3840, 1800, 1620);
    // Each style box shows its own style in the dialog's size; the two fixed-pitch styles in a
    // fixed-pitch face.
    const auto styled = [](QCheckBox *box, auto change) {
        // The font is copied from the box, changed and set back, because QWidget::font returns a
        // copy.
        QFont font = box->font();
        change(font);
        box->setFont(font);
    };
    styled(Check2, [](QFont &f) { f.setBold(true); });
    styled(Check3, [](QFont &f) { f.setItalic(true); });
    styled(Check4, [](QFont &f) { f.setUnderline(true); });
    styled(Check5, [](QFont &f) { f.setStrikeOut(true); });
    const auto fixedPitch = [](QFont &f) {
        // The first family found on the system is used, and the TypeWriter hint picks a
        // fixed-pitch face if neither family is present.
        f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
        f.setStyleHint(QFont::TypeWriter);
    };
    styled(Check6, fixedPitch);
    styled(Check7, fixedPitch);

    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 120, 1860, 1215, 120);

    // The handler runs only on a toggle. The box starts unchecked, so the style boxes start
    // enabled.
    connect(Check1, &QCheckBox::toggled, this, &fontsize_tag::EnableStyles);
    connect(Command3, &QPushButton::clicked, this, &fontsize_tag::ChooseFont);
}

std::array<QCheckBox *, kFontStyleCount> fontsize_tag::StyleBoxes() const
{
    // Index order matches kStyleElements: Bold, Italics, Underline, Strikethrough, Preformatted,
    // Teletype, Blinking.
    return {Check2, Check3, Check4, Check5, Check6, Check7, Check8};
}

void fontsize_tag::OnActivate(bool showing)
{
    // Only a new showing clears the size and focuses it. The face, the style boxes and the
    // base-font box keep their values between showings.
    if (!showing)
        return;
    Text1->clear();
    Text1->setFocus();
}

std::optional<TagRequest> fontsize_tag::BuildRequest()
{
    FontStyles styles{};
    const auto boxes = StyleBoxes();
    // Disabled boxes are still read. For a base font the styles are simply ignored by
    // BuildFontRequest.
    for (int i = 0; i < kFontStyleCount; ++i)
        styles[i] = boxes[i]->isChecked();
    return BuildFontRequest(Text1->text(), Text2->text(), Check1->isChecked(), styles);
}

void fontsize_tag::EnableStyles(bool baseFont)
{
    for (QCheckBox *box : StyleBoxes())
        box->setEnabled(!baseFont);
}

void fontsize_tag::ChooseFont()
{
    FontChoice initial;
    initial.name = Text2->text();
    initial.size = Text1->text().toDouble();
    // A cancelled font dialog changes nothing.
    const std::optional<FontChoice> chosen = ctx_.dialogs.ChooseFont(initial, this);
    if (!chosen)
        return;
    Text2->setText(chosen->name);
    // QString::number drops a trailing ".0", so 12.0 becomes "12" while 10.5 stays "10.5".
    Text1->setText(QString::number(chosen->size));
    // All seven boxes are cleared first, but only four are set again. After a choice,
    // Preformatted, Teletype and Blinking are always unchecked.
    for (QCheckBox *box : StyleBoxes())
        box->setChecked(false);
    Check2->setChecked(chosen->bold);
    Check3->setChecked(chosen->italic);
    Check4->setChecked(chosen->underline);
    Check5->setChecked(chosen->strikeout);
}
