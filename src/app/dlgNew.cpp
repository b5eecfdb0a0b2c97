/*
 * Builds the New window's three radio choices and records the one clicked in new_choice. After
 * hiding the window, Ok reads new_choice to start a document, clear the current one or show the
 * homepage wizard. Load sets new_choice back to 1 and recentres the window.
 */
#include "app/dlgNew.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/previewpage.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/messageservice.h"
#include "platform/windowregistry.h"
#include "wizards/homepage_wizard.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

dlgNew::dlgNew(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("New"), 3855, 2970}, owner), ctx_(ctx)
{
    Frame1 = AddFrame("Frame1", QString(), 120, 120, 3615, 2055);
    Option1 = AddChoice("Option1", QStringLiteral("Start a new page"), 1, 360, 1935, 255);
    Option2 = AddChoice("Option2", QStringLiteral("Clear this page"), 2, 840, 1935, 375);
    Option3 = AddChoice("Option3", QStringLiteral("Start Homepage Wizard"), 3, 1440, 2175, 375);
    Option1->setChecked(true);
    // Until the wizard's window is registered its choice cannot be made.
    ctx_.windows.BindEnabled<homepage_wizard>(Option3);
    Command1 = AddButton("Command1", QStringLiteral("OK"), 480, 2400, 1335);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 2040, 2400, 1335);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &dlgNew::Ok);
    connect(Command2, &QPushButton::clicked, this, &dlgNew::Hide);
}

QRadioButton *dlgNew::AddChoice(const char *name, const QString &caption, int choice, int top, int width, int height)
{
    QRadioButton *option = AddOption(name, caption, 720, top, width, height, Frame1);
    // The choice number is captured by value, so each button sets its own 1, 2 or 3 on click;
    // setChecked in code emits no clicked, so Option1's starting state relies on new_choice's
    // default.
    connect(option, &QRadioButton::clicked, this, [this, choice] { new_choice = choice; });
    return option;
}

void dlgNew::Load()
{
    new_choice = 1;
    CenterOnScreen();
}

void dlgNew::Ok()
{
    // The window is hidden before acting, so it is gone even when the clear is declined or the
    // append is refused.
    Hide();
    switch (new_choice) {
    case 1:
        // Undo enablement is refreshed only when the append succeeded.
        if (ctx_.docs.AppendNewDocument(true))
            ctx_.docs.RefreshUndoEnabled();
        break;
    case 2:
        ClearThisPage();
        break;
    case 3:
        ctx_.windows.ShowModal<homepage_wizard>();
        break;
    }
}

// Empties the page but keeps its names, save path and redo stack, so a redo can still bring text back.
void dlgNew::ClearThisPage()
{
    if (!ctx_.messages.AskYesNo(QStringLiteral("Are you sure you want to clear everything on this page?"),
                                QStringLiteral("New")))
        return;
    ctx_.RichTextBox1.SetText(QString());
    Document &doc = ctx_.docs.Table().current();
    // The stored text is read back from the editor after it has been emptied, so the slot matches
    // what the editor holds.
    doc.doc_text = ctx_.RichTextBox1.Value();
    doc.doc_caret = 0;
    // The preview page path is pointed at the data-files copy of kPreviewPageName.
    doc.doc_temp_path = DataFilePath(kPreviewPageName);
    // Undo goes back to depth 1 with nothing to restore.
    doc.undo.ResetToBase();
    ctx_.docs.RefreshUndoEnabled();
    ctx_.RichTextBox1.SetFocus();
}
