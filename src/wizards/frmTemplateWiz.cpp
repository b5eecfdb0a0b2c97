/*
 * Shows the template files in a tree and opens the one chosen as a new document. The constructor
 * lays out the labels and the tree, and builds a FileChooser whose file list stays hidden. Load
 * centres the window and fills the tree from that chooser. A double click or Enter on a node goes
 * through NodeDoubleClicked to OpenTemplate, which reads the file from the chooser's folder,
 * appends a document, fills the editor and the current table entry, then unloads the window.
 */
#include "wizards/frmTemplateWiz.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/filewindow.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "platform/dialogfont.h"
#include "platform/filechooser.h"
#include "platform/fileread.h"
#include "platform/filetree.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "wizards/frmCreateTemplate.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

namespace
{

// A sunken horizontal line, used above and below the heading as a separator.
QFrame *Rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmTemplateWiz::frmTemplateWiz(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Quorvane Template Importer"), 6705, 4620}, owner), ctx_(ctx)
{
    Line1 = Place(Rule(this), "Line1", 120, 120, 6465, 30);
    Label4 = AddLabel("Label4", QStringLiteral("Template Importer"), 120, 180, 6465, 495);
    Label4->setFont(TimesFont(18, true));
    Line2 = Place(Rule(this), "Line2", 120, 720, 6465, 30);

    TreeView1 = Place(new QTreeWidget(this), "TreeView1", 120, 840, 3135, 3660);
    TreeView1->setHeaderHidden(true);

    Label1 = AddLabel("Label1",
                      QStringLiteral("Templates save you from retyping repeating themes or common HTML coding, "
                                     "and makes creating web pages much easier. You only have to alter "
                                     "specific parts of the document according to your requirements, but the "
                                     "rest of the document can be reused. Having a vast library of different "
                                     "templates will be a great asset to any web author."),
                      3375, 840, 3210, 1935);
    Label2 = AddLabel("Label2", QStringLiteral("Double-click to open a template."), 3375, 2835, 3210, 255);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3 = AddLabel("Label3",
                      QStringLiteral("To create a new template, select Create New Template From Document in "
                                     "the File menu. To delete a template, simply delete the template file "
                                     "found in the program directory."),
                      3375, 3150, 3210, 1215);
    for (QLabel *label : {Label1, Label2, Label3})
        label->setWordWrap(true);

    // The chooser lists only names matching kTemplatePattern; its file list is placed but hidden,
    // and Load's AddFileTree reads the template names from it.
    chooser_ = new FileChooser(this, ctx_.messages, kTemplatePattern, FileChooser::Lists::FilesOnly);
    File1 = Place(chooser_->Files(), "File1", 3375, 4380, 1215, 225);
    File1->hide();

    // A double click, or Enter on the selected node, opens a template.
    OnEntryOpened(TreeView1, [this](const QModelIndex &node) { NodeDoubleClicked(TreeView1->itemFromIndex(node)); });
}

void frmTemplateWiz::Load()
{
    CenterOnScreen();
    AddFileTree(*TreeView1, QStringLiteral("Templates"), *chooser_);
}

void frmTemplateWiz::NodeDoubleClicked(QTreeWidgetItem *item)
{
    // A node with no parent is a top-level node, not a file, so double-clicking it does nothing.
    if (item && item->parent())
        OpenTemplate(FileNameOf(item)); // the file listed, blanks in its name included
}

void frmTemplateWiz::OpenTemplate(const QString &name)
{
    AppContext &ctx = ctx_; // the window is gone after Unload
    // The name from the tree is joined to the folder the chooser currently lists, so both must
    // still refer to the same directory.
    const QString path = JoinPath(chooser_->Folder(), name);
    {
        BusyPointer busy(ctx.mainWindow);
        ctx.statusText(QStringLiteral("Opening template..."));
        // A template that vanished since the tree was built opens as an empty document; one that is
        // there but cannot be read (a device, a pipe, too large, not allowed) is reported, and the
        // window stays for another choice.
        const ReadResult read = ReadRegularFile(path, kDocumentSizeCap);
        if (!read.ok() && read.status != ReadStatus::Missing) {
            // The status line is cleared before the message, so "Opening template..." does not
            // stay shown while the window waits for another choice.
            ctx.statusText(QString());
            ctx.messages.Error(QStringLiteral("The template %1 could not be opened: %2").arg(path, read.error));
            return;
        }
        if (!ctx.docs.AppendNewDocument(true)) { // the table is full; the user has been told
            ctx.statusText(QString());
            // The window unloads even though no document was opened.
            Unload();
            return;
        }
        // The editor and the current table entry are both filled from the same decoded text, so
        // they start out with the same content.
        const QString text = DecodeTextFile(read.bytes);
        ctx.RichTextBox1.SetText(text);
        ctx.state.DocumentTable.current().doc_text = RichText::FromPlain(text);
    }
    // This runs after the block closes, so the busy pointer is already gone when the final status
    // appears.
    ctx.statusText(QStringLiteral("Finished opening template"));
    Unload();
}
