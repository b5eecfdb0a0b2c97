#include "wizards/frmCreateTemplate.h"

#include "core/appcontext.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/filechooser.h"
#include "platform/fileidentity.h"
#include "platform/filenames.h"
#include "platform/filewrite.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace
{

const QString kCaption = QStringLiteral("Create Custom Template");

// A name the user typed becomes one visible file in the current directory and never a path
// elsewhere; a name starting with "." (".qtp" included) would make a hidden file the importer never
// lists.
bool UsableName(const QString &name)
{
    return IsPlainFileName(name) && !name.startsWith(QLatin1Char('.'));
}

QString WithExtension(const QString &name)
{
    return name.right(4).toLower() == kTemplateExtension ? name : name + kTemplateExtension;
}

} // namespace

frmCreateTemplate::frmCreateTemplate(AppContext &ctx, QWidget *owner)
    // A size smaller than the other dialogs' so that the long button caption fits its designed width.
    : FormWindow(FormShape{kCaption, 6600, 3630, BorderKind::FixedDialog, 7.5}, owner), ctx_(ctx)
{
    Label1 = AddLabel("Label1",
                      QStringLiteral("You can create your own custom templates from documents. This way, you do "
                                     "not have to repeat a theme that is common in your web pages. The "
                                     "templates allow you to quickly work on the contents of the page rather "
                                     "than having to build the HTML tags over and over. Please enter the name "
                                     "of the template you are creating."),
                      120, 120, 6360, 855);
    Label1->setWordWrap(true);
    Label3 = AddLabel("Label3", QStringLiteral("Template Files"), 120, 1080, 3015, 255);
    chooser_ = new FileChooser(this, ctx_.messages, kTemplatePattern, FileChooser::Lists::FilesOnly);
    File1 = Place(chooser_->Files(), "File1", 120, 1335, 3015, 2160);
    Label2 = AddLabel("Label2", QStringLiteral("Template Name"), 3360, 1080, 3120, 255);
    Text1 = AddField("Text1", 3360, 1335, 3120, 315);
    Command1 = AddButton("Command1", QStringLiteral("Save Current Document As New Template"), 3360, 1800, 3120, 495);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 3360, 2400, 3120, 495);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    // The window opens where the user types the template's name.
    Text1->setFocus();

    connect(chooser_, &FileChooser::FileClicked, this, &frmCreateTemplate::FileClicked);
    connect(chooser_, &FileChooser::FileDoubleClicked, this, &frmCreateTemplate::FileDoubleClicked);
    connect(Command1, &QPushButton::clicked, this, &frmCreateTemplate::SaveTemplate);
    connect(Command2, &QPushButton::clicked, this, &FormWindow::Unload);
}

void frmCreateTemplate::FileClicked(const QString &name)
{
    Text1->setText(name.trimmed());
}

void frmCreateTemplate::FileDoubleClicked(const QString &name)
{
    FileClicked(name);
    SaveTemplate();
}

void frmCreateTemplate::SaveTemplate()
{
    // Blanks around the name are dropped once, here, so the file written is the one listed and opened.
    const QString name = Text1->text().trimmed();
    if (!UsableName(name)) {
        ctx_.messages.Show(
            QStringLiteral("Please enter a valid template name: it may not be empty, start with \".\" or hold \"/\"."),
            MsgButtons::Ok, MsgIcon::Exclamation, kCaption);
        return;
    }
    // The question is about the file that would really be replaced, typed with or without extension.
    const QString path = JoinPath(chooser_->Folder(), WithExtension(name));
    if (NameIsTaken(path) && !ctx_.messages.AskYesNo(QStringLiteral("A file with the same name exists. Overwrite?"),
                                                     QStringLiteral("Overwrite"), MsgIcon::None))
        return;
    const WriteResult written =
        ReplaceFile(path, EncodeTextFile(ctx_.RichTextBox1.Text(), TextFileFormat{}), FileRole::UserFile);
    if (!written.ok) {
        ctx_.messages.Error(written.error);
        return;
    }
    Unload();
}
