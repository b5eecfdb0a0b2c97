#include "tools/script_dialog.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

script_dialog::script_dialog(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Scripts"), 5310, 3165}, owner), ctx_(ctx)
{
    script_tag = AddLabel(
        "script_tag",
        QStringLiteral("Scripts put your web page to live by introducing among other things cool animations and "
                       "interaction with the user. The most commonly used scripts now are VBScript or Visual Basic "
                       "Script and JavaScript. In the box below you must enter the name of the scripting language, "
                       "for example \"VBScript\" for VBScript and \"JavaScript\" for JavaScript\"."),
        120, 120, 5055, 1095);
    script_tag->setWordWrap(true);
    ColorLabel(script_tag, Qt::darkRed);
    Label1 = AddLabel("Label1", QStringLiteral("Language"), 240, 1590, 800);
    Combo1 = AddCombo("Combo1", {QStringLiteral("Visual Basic Script (VBScript)"), QStringLiteral("JavaScript")}, 1080,
                      1560, 3855);
    Command1 = AddButton("Command1", QStringLiteral("OK"), 1080, 2400, 1455, 375);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 2880, 2400, 1455, 375);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("VBScript"));

    connect(Command1, &QPushButton::clicked, this, &script_dialog::Ok);
    connect(Command2, &QPushButton::clicked, this, &script_dialog::Cancel);
}

void script_dialog::Activate()
{
    Combo1->setFocus();
}

void script_dialog::Ok()
{
    // The language is taken as it stands: an empty box gives an empty language.
    const QString &crlf = ctx_.state.crlf;
    const QString open = QStringLiteral("<SCRIPT LANGUAGE=\"") + Combo1->currentText() + QStringLiteral("\">");
    // The request holds the element's own two tags only: the lower-case option lowers their names as
    // any tag's; the script it wraps is the selection, which the option never touches.
    InsertRequest(ctx_, TagRequest{open + crlf + crlf, QStringLiteral("</SCRIPT>") + crlf});
    Unload();
    ctx_.RichTextBox1.SetFocus();
}

void script_dialog::Cancel()
{
    Unload();
    ctx_.RichTextBox1.SetFocus();
}
