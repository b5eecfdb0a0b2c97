#include "app/dlgNew.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "platform/datafiles.h"
#include "platform/dialogfont.h"
#include "platform/messageservice.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace
{
const QString kHomepageWizard = QStringLiteral("homepage_wizard");
}

dlgNew::dlgNew(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx)
{
    setWindowTitle(QStringLiteral("New"));
    setFont(DialogFont()); // the dialogs' narrow font, so every caption fits
    SetClientTwips(3855, 2970);
    Frame1 = Place(new QGroupBox(this), "Frame1", 120, 120, 3615, 2055);
    Option1 = AddOption("Option1", QStringLiteral("Start a new page"), 1, 360, 1935, 255);
    Option2 = AddOption("Option2", QStringLiteral("Clear this page"), 2, 840, 1935, 375);
    Option3 = AddOption("Option3", QStringLiteral("Start Homepage Wizard"), 3, 1440, 2175, 375);
    Option1->setChecked(true);
    // The wizard is opened by name; until a window of that name exists its choice cannot be made.
    ctx_.windows.BindEnabled(Option3, kHomepageWizard);
    Command1 = Place(new QPushButton(QStringLiteral("OK"), this), "Command1", 480, 2400, 1335, 375);
    Command2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", 2040, 2400, 1335, 375);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &dlgNew::Ok);
    connect(Command2, &QPushButton::clicked, this, &dlgNew::Hide);
}

QRadioButton *dlgNew::AddOption(const char *name, const QString &caption, int choice, int top, int width, int height)
{
    auto *option = Place(new QRadioButton(caption, Frame1), name, 720, top, width, height);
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
    Hide();
    switch (new_choice) {
    case 1:
        if (ctx_.docs.AppendNewDocument(true))
            ctx_.docs.RefreshUndoEnabled();
        break;
    case 2:
        ClearThisPage();
        break;
    case 3:
        ctx_.windows.ShowModal(kHomepageWizard);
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
    doc.doc_text = ctx_.RichTextBox1.TextRTF();
    doc.doc_caret = 0;
    doc.doc_temp_path = DataFilePath(QStringLiteral("qv~htmtemp.htm"));
    doc.undo.ResetToBase();
    ctx_.docs.RefreshUndoEnabled();
    ctx_.RichTextBox1.SetFocus();
}
