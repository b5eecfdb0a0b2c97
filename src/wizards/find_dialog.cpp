#include "wizards/find_dialog.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "markup/richtextedit.h"
#include "platform/dialogfont.h"
#include "platform/messageservice.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "wizards/findreplace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

const QString kDone = QStringLiteral("Done");

} // namespace

find_dialog::find_dialog(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Find"));
    setFont(DialogFont());
    SetClientTwips(5415, 2685);

    Label1 = Place(new QLabel(QStringLiteral("What To Find?"), this), "Label1", 120, 120, 3375, 255);
    Text1 = Place(new QLineEdit(this), "Text1", 120, 375, 3375, 315);
    Label2 = Place(new QLabel(QStringLiteral("Replace With"), this), "Label2", 120, 810, 3375, 255);
    Text2 = Place(new QLineEdit(this), "Text2", 120, 1065, 3375, 315);

    Frame1 = Place(new QGroupBox(QStringLiteral("Search Pattern"), this), "Frame1", 120, 1500, 3375, 1065);
    Option3 = Place(new QRadioButton(QStringLiteral("Do Not Match Case"), Frame1), "Option3", 240, 330, 3015, 300);
    Option4 = Place(new QRadioButton(QStringLiteral("Match Case"), Frame1), "Option4", 240, 660, 3015, 300);
    Option3->setChecked(true);

    Command1 = Place(new QPushButton(QStringLiteral("Find Next"), this), "Command1", 3660, 120, 1635, 405);
    Command2 = Place(new QPushButton(QStringLiteral("Replace This Word"), this), "Command2", 3660, 660, 1635, 405);
    Command3 = Place(new QPushButton(QStringLiteral("Replace All"), this), "Command3", 3660, 1200, 1635, 405);
    Command4 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command4", 3660, 2160, 1635, 405);
    // Enter in a field is no command of its own: the user presses the button meant.
    for (QPushButton *button : {Command1, Command2, Command3, Command4})
        button->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &find_dialog::FindNext);
    connect(Command2, &QPushButton::clicked, this, &find_dialog::ReplaceThisWord);
    connect(Command3, &QPushButton::clicked, this, &find_dialog::ReplaceAll);
    connect(Command4, &QPushButton::clicked, this, &FormWindow::Unload);
}

void find_dialog::Load()
{
    CenterOnScreen();
    search_start = 1;
    replacement_count = 0;
}

bool find_dialog::MatchCase() const
{
    return Option4->isChecked();
}

void find_dialog::FindNext()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    const WordSearch search(Text1->text(), MatchCase());
    const qsizetype found = search.In(search.Prepare(editor.Text()), search_start - 1);
    if (found < 0) {
        ctx_.messages.Show(QStringLiteral("Finished searching the current page."), MsgButtons::Ok, MsgIcon::Exclamation,
                           kDone);
        search_start = 1;
        editor.SetSelStart(ctx_.state.DocumentTable.current().doc_caret);
        Unload();
        return;
    }
    editor.SetSelStart(int(found));
    editor.SetSelLength(int(search.Length()));
    search_start = int(found) + 2;
}

void find_dialog::ReplaceThisWord()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    if (editor.SelText().isEmpty())
        return;
    ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc);
    editor.SetSelText(Text2->text());
    Text1->setFocus();
}

void find_dialog::ReplaceAll()
{
    RichTextBox &editor = ctx_.RichTextBox1;
    ctx_.docs.PushUndoSnapshot(ctx_.state.DocumentTable.current_doc);
    const QString replacement = Text2->text();
    // One pass over the text, put back in one edit block: the same result as replacing one
    // occurrence after the other, each search going on right after the previous replacement.
    ReplaceAllResult result =
        ReplaceAllFrom(editor.TextRTF(), WordSearch(Text1->text(), MatchCase()), replacement, search_start - 1);
    if (result.count > 0)
        PutWholeText(editor, result.text, result.caret);
    replacement_count += result.count;
    ctx_.messages.Show(QStringLiteral("A total of %1 replacements were made.").arg(replacement_count), MsgButtons::Ok,
                       MatchCase() ? MsgIcon::Exclamation : MsgIcon::Information, kDone);
    search_start = 1;
    Unload();
}
