/*
 * Builds a FORM element from the action address, the method choice and the enctype, wrapped around
 * the selection. Each load resets the picker flags, and "<<" fills the action field through
 * PickUrlInto. On OK the element is inserted and the dialog unloads. The caret then steps back one
 * position onto the blank line between the tags, and the document state is saved.
 */
#include "elements/form_tag.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <tuple>

namespace
{
constexpr auto kActionPart = std::to_array<AttributePart>({{"Text1", " ACTION="}});
// ENCTYPE is written even when the combo's text is empty.
constexpr auto kEnctypePart = std::to_array<AttributePart>({{"Combo2", " ENCTYPE=", Quoting::Quoted, IfEmpty::Write}});
} // namespace

TagRequest BuildForm(const FieldValues &values, int methodIndex, const QString &crlf)
{
    // Only index 1 gives POST; index 0 and -1 (a typed text) both give GET.
    const QString method = methodIndex == 1 ? QStringLiteral(" METHOD=POST") : QStringLiteral(" METHOD=GET");
    const QString open = QStringLiteral("<FORM") + BuildAttributes(kActionPart, values) + method +
                         BuildAttributes(kEnctypePart, values) + QLatin1Char('>') + crlf + crlf;
    return {open, QStringLiteral("</FORM>"), Insertion::Pair};
}

form_tag::form_tag(AppContext &ctx, QWidget *owner)
    : ElementDialog(ctx, owner, FormShape{QStringLiteral("Form"), 6270, 2715}, Closing::Unload)
{
    AddLabel("Label1", QStringLiteral("Send Form Information To: "), 120, 150, 2160);
    Text1 = AddField("Text1", 2280, 120, 3135);
    Command1 = AddButton("Command1", QStringLiteral("<<"), 5520, 120, 630, 285);
    AddLabel("Label2", QStringLiteral("Method Of Transmission"), 120, 630, 2160);
    Combo1 = AddCombo(
        "Combo1", {QStringLiteral("Send to the URL above (GET)"), QStringLiteral("Upload information via HTTP (POST)")},
        2280, 600, 3870);
    AddLabel("Label3", QStringLiteral("Enctype"), 120, 1110, 2160);
    Combo2 =
        AddCombo("Combo2", {QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("multipart/form-data")},
                 2280, 1080, 3870);
    std::tie(Command2, Command3) = AddOkCancel("Command2", "Command3", 3510, 2160, 1215, 120);
    connect(Command1, &QPushButton::clicked, this, [this] { PickUrlInto(Text1); });
}

void form_tag::OnLoad()
{
    ResetPickerFlags();
}

int form_tag::MethodIndex() const
{
    const int index = Combo1->currentIndex();
    // A text typed into the combo that differs from the current entry's text gives -1, which
    // BuildForm writes as GET.
    return index >= 0 && Combo1->currentText() == Combo1->itemText(index) ? index : -1;
}

bool form_tag::OnOk()
{
    Insert(BuildForm(Values(), MethodIndex(), ctx_.state.crlf));
    // The caret moves back onto the blank line once the dialog has gone, as the Left key would.
    Close(Closing::Unload);
    RichTextBox &editor = ctx_.RichTextBox1;
    // max keeps the caret at 0 when it is already at the start; a caret at 120 moves to 119.
    editor.SetSelStart(std::max(0, editor.SelStart() - 1));
    ctx_.docs.SaveCurrentDocumentState();
    return false; // already closed
}
