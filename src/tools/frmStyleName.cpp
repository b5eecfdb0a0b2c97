/*
 * Implements the dialog that asks for a style name. OK sends the typed name through the Named
 * signal and then unloads, while Cancel only unloads.
 */
#include "tools/frmStyleName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmStyleName::frmStyleName(AppContext &, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Style Name"), 4035, 1920}, owner)
{
    Label1 = AddLabel("Label1", QStringLiteral("Please enter a name for the new style to be saved:"), 120, 180, 3795);
    Text1 = AddField("Text1", 120, 540, 3795);
    Command1 = AddButton("Command1", QStringLiteral("OK"), 600, 1200, 1275);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 2160, 1200, 1275);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);

    connect(Command1, &QPushButton::clicked, this, &frmStyleName::Ok);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
}

void frmStyleName::Activate()
{
    // The field takes the focus each time the dialog is activated, so the name can be typed at
    // once.
    Text1->setFocus();
}

void frmStyleName::Ok()
{
    // The signal goes out before Unload, so receivers read the text while the dialog still exists.
    emit Named(Text1->text());
    Unload();
}
