/*
 * Builds the Horizontal Rule dialog and the HR tag text that it inserts. Thickness, width and
 * alignment reach the tag through a table of attribute parts keyed by field name, and the check
 * box adds NOSHADE. OK inserts the tag as plain text.
 */
#include "elements/frmHorizontalRule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <tuple>

namespace
{
// Each entry pairs a field's object name with the attribute text written before its value, in the
// order the attributes appear in the tag.
constexpr auto kRuleParts = std::to_array<AttributePart>({
    {"Text1", " SIZE="},
    {"Text2", " WIDTH="},
    {"Combo1", " ALIGN="},
});
} // namespace

QString BuildHorizontalRule(const FieldValues &values, bool noShade)
{
    // For example, thickness 2, an empty width, alignment center and No shading checked give <HR
    // SIZE="2" ALIGN="center" NOSHADE>.
    QString tag = BuildAttributes(kRuleParts, values);
    if (noShade)
        tag += QStringLiteral(" NOSHADE");
    return QStringLiteral("<HR") + tag + QLatin1Char('>');
}

frmHorizontalRule::frmHorizontalRule(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Horizontal Rule"), 3060, 3525}, Closing::Unload)
{
    AddExplanation("Label4", QStringLiteral("Use horizontal rules to separate your document into different portions."),
                   120, 120, 2820, 720);
    // Every label here shares the field blue, the left edge and the width; only the name, caption
    // and top differ.
    const auto label = [this](const char *name, const QString &caption, int top) {
        AddColorLabel(name, caption, kFieldBlue, 120, top, 1080);
    };
    label("Label1", QStringLiteral("Thickness"), 960);
    Text1 = AddField("Text1", 1260, 960, 1680);
    label("Label2", QStringLiteral("Width"), 1320);
    Text2 = AddField("Text2", 1260, 1320, 1680);
    label("Label3", QStringLiteral("Alignment"), 1680);
    Combo1 = AddCombo("Combo1", {"center", "left", "right"}, 1260, 1680, 1680);
    Combo1->setEditText(QString()); // no alignment until one is chosen
    Check1 = AddCheck("Check1", QStringLiteral("No shading"), 120, 2160, 2820);
    std::tie(Command1, Command2) = AddOkCancel("Command1", "Command2", 120, 2880, 1350, 120);
}

std::optional<TagRequest> frmHorizontalRule::BuildRequest()
{
    return TagRequest{BuildHorizontalRule(Values(), Check1->isChecked()), QString(), Insertion::Text};
}
