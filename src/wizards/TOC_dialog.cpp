#include "wizards/TOC_dialog.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/richtextedit.h"
#include "wizards/toc.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TOC_dialog::TOC_dialog(AppContext &ctx, QWidget *owner)
    // A size smaller than the other dialogs' so that the long button caption fits its designed width.
    : FormWindow(FormShape{QStringLiteral("Table Of Contents"), 4050, 2700, BorderKind::FixedDialog, 7.5}, owner),
      ctx_(ctx)
{
    Label1 = AddLabel("Label1",
                      QStringLiteral("Select the level of heading you want the table of contents to refer to. "
                                     "For example, if you choose H1, the table of contents will list out all "
                                     "H1 headings at the beginning of the page."),
                      120, 120, 3810, 855);
    Label1->setWordWrap(true);
    Label2 = AddLabel("Label2", QStringLiteral("Heading Level"), 120, 1095, 3810, 255);
    // The list accepts typing; a typed text that is no level finds no heading.
    Combo1 = AddCombo("Combo1", TocLevelNames(), 120, 1350, 3810, 315);
    Combo1->setCurrentIndex(0);
    Command1 = AddButton("Command1", QStringLiteral("Generate Table Of Contents Now"), 120, 1920, 2535, 405);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 2775, 1920, 1155, 405);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);

    connect(Command1, &QPushButton::clicked, this, &TOC_dialog::Generate);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
}

void TOC_dialog::Load()
{
    CenterOnScreen();
}

void TOC_dialog::Generate()
{
    AppContext &ctx = ctx_; // the window is gone after Unload
    const QString level = Combo1->currentText();
    ctx.docs.PushUndoSnapshot(ctx.state.DocumentTable.current_doc);
    const QString result = BuildTableOfContents(ctx.RichTextBox1.Text(), level, ctx.state.crlf);
    Unload();
    // The whole document becomes plain text: its tag colours are not kept.
    PutWholeText(ctx.RichTextBox1, RichText::FromPlain(result), 0);
    ctx.RichTextBox1.SetFocus();
}
