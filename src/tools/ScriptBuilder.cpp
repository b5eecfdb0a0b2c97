/*
 * Builds the JavaScript Builder form: a name field, a script box, a browser preview and three
 * buttons for preview, save and insert. Preview encodes the box's text and shows it through
 * preview_. Save checks the name, gives it the script file name form, asks before overwriting and
 * writes the file in the data directory. Insert sends the text to the editor. Save and Insert both
 * end in HideAfterUse, which hides the form and deletes the preview page. A hidden FileChooser
 * over kScriptPattern supplies the existing names that the overwrite check compares against.
 */
#include "tools/ScriptBuilder.h"

#include "core/appcontext.h"
#include "markup/insertion.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/filechooser.h"
#include "platform/fileidentity.h"
#include "platform/filenames.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "tools/scriptfiles.h"
#include "tools/scriptpreview.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
// The title shared by both name warnings in SaveScript.
const QString kNameTitle = QStringLiteral("Script Name Required");
} // namespace

ScriptBuilder::ScriptBuilder(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("JavaScript Builder"), 9135, 5820}, owner), ctx_(ctx)
{
    Label2 = AddLabel("Label2", QStringLiteral("Script Name"), 120, 120, 900);
    ColorLabel(Label2, Qt::red);
    Text2 = AddField("Text2", 1080, 120, 3495, 285);
    Label1 = AddLabel("Label1",
                      QStringLiteral("JavaScripts put more action into your web page by adding text effects, color, "
                                     "and animation inside your document. Use the box below to build your own "
                                     "JavaScript and preview it before saving."),
                      4680, 120, 4395, 795);
    Label1->setWordWrap(true);
    ColorLabel(Label1, Qt::darkRed);
    Text1 = AddTextBox("Text1", 4680, 960, 4335, 4215);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WebBrowser1 = AddScriptPreview(this, ctx.realBrowser, Picture1, 60, 480, 4515, 4695);
    Command3 = AddButton("Command3", QStringLiteral("Preview Script"), 60, 5280, 4515, 375);
    Command2 = AddButton("Command2", QStringLiteral("Save Script"), 4860, 5280, 1515, 375);
    Command1 = AddButton("Command1", QStringLiteral("Insert JavaScript In Editor"), 6600, 5280, 2295, 375);

    // The chooser is used only by ScriptExists, to list the existing script names.
    chooser_ = new FileChooser(this, ctx_.messages, kScriptPattern, FileChooser::Lists::FilesOnly);
    chooser_->ListHiddenFiles(); // a script's name may start with "."
    File1 = chooser_->Files();
    File1->hide();

    connect(Command3, &QPushButton::clicked, this, &ScriptBuilder::PreviewScript);
    connect(Command2, &QPushButton::clicked, this, &ScriptBuilder::SaveScript);
    connect(Command1, &QPushButton::clicked, this, &ScriptBuilder::InsertScript);
}

void ScriptBuilder::Load()
{
    CenterOnScreen();
}

void ScriptBuilder::PreviewScript()
{
    // Previews the unsaved text in the box, so it works before any name is given.
    preview_.Show(DataFilePath(kMediaPreviewName), EncodeTextFile(Text1->toPlainText(), TextFileFormat{}),
                  *WebBrowser1);
}

bool ScriptBuilder::ScriptExists(const QString &name)
{
    // Refreshed on each call, so files made or erased since the window opened count.
    chooser_->Refresh();
    // Comparison trims and ignores case, so " Fade.JS" matches "fade.js" in the list.
    const QString wanted = name.trimmed().toLower();
    for (int i = 0; i < chooser_->FileCount(); ++i)
        if (chooser_->FileAt(i).trimmed().toLower() == wanted)
            return true;
    // The list leaves out links to nothing; what would be replaced is asked about all the same.
    return NameIsTaken(DataFilePath(name));
}

void ScriptBuilder::SaveScript()
{
    // Trimmed once, so the name asked about is the name written.
    QString name = Text2->text().trimmed();
    // Written back so the field shows the name that the checks below use.
    Text2->setText(name);
    if (name.isEmpty()) {
        ctx_.messages.Show(QStringLiteral("Please enter the script name."), MsgButtons::Ok, MsgIcon::Exclamation,
                           kNameTitle);
        return;
    }
    // A typed name is one file in the current directory, never a path elsewhere; checked before the
    // extension is added, which would make "." and ".." names of files.
    if (!IsPlainFileName(name)) {
        ctx_.messages.Show(QStringLiteral("Please enter a script name without \"/\": scripts are saved in the "
                                          "current directory."),
                           MsgButtons::Ok, MsgIcon::Exclamation, kNameTitle);
        return;
    }
    name = ScriptFileName(name);
    // The field now shows the final file name, and it keeps that name even when the overwrite is
    // declined.
    Text2->setText(name);
    if (ScriptExists(name) && !ctx_.messages.AskYesNo(QStringLiteral("File already exists. Overwrite?"),
                                                      QStringLiteral("File Exists"), MsgIcon::None))
        return;
    const QString path = DataFilePath(name);
    const WriteResult written =
        ReplaceFile(path, EncodeTextFile(Text1->toPlainText(), TextFileFormat{}), FileRole::UserFile);
    // On failure the form stays open with the text intact, and the message names the full path.
    if (!written.ok) {
        ctx_.messages.Error(QStringLiteral("The script %1 could not be saved: %2").arg(path, written.error));
        return;
    }
    // Only a successful write hides the form and drops the preview.
    HideAfterUse();
}

void ScriptBuilder::InsertScript()
{
    // Scripts are case-sensitive: the lower-case option leaves the user's text alone.
    InsertRequest(ctx_, TagRequest{Text1->toPlainText(), {}, Insertion::Pair, RequestText::Script});
    // Hides after inserting whatever the box holds, including an empty text.
    HideAfterUse();
}

void ScriptBuilder::HideAfterUse()
{
    Hide();
    // The form is hidden first; the preview page is deleted after it.
    preview_.Delete();
}

void ScriptBuilder::OnCloseBox()
{
    preview_.Delete();
}
