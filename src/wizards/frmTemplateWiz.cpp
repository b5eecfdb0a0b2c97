#include "wizards/frmTemplateWiz.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/filewindow.h"
#include "core/sharedstate.h"
#include "platform/dialogfont.h"
#include "platform/filechooser.h"
#include "platform/filewrite.h"
#include "platform/richtextbox.h"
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

QFrame *Rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *WrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmTemplateWiz::frmTemplateWiz(AppContext &ctx, QWidget *owner)
    : FormWindow(owner, WindowFlagsOf(BorderKind::FixedDialog)), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Quorvane Template Importer"));
    setFont(DialogFont());
    SetClientTwips(6705, 4620);

    Line1 = Place(Rule(this), "Line1", 120, 120, 6465, 30);
    Label4 = Place(new QLabel(QStringLiteral("Template Importer"), this), "Label4", 120, 180, 6465, 495);
    QFont heading(QStringLiteral("Times New Roman"), 18);
    heading.setBold(true);
    Label4->setFont(heading);
    Line2 = Place(Rule(this), "Line2", 120, 720, 6465, 30);

    TreeView1 = Place(new QTreeWidget(this), "TreeView1", 120, 840, 3135, 3660);
    TreeView1->setHeaderHidden(true);

    Label1 =
        Place(WrappedLabel(QStringLiteral("Templates save you from retyping repeating themes or common HTML coding, "
                                          "and makes creating web pages much easier. You only have to alter "
                                          "specific parts of the document according to your requirements, but the "
                                          "rest of the document can be reused. Having a vast library of different "
                                          "templates will be a great asset to any web author."),
                           this),
              "Label1", 3375, 840, 3210, 1935);
    Label2 =
        Place(WrappedLabel(QStringLiteral("Double-click to open a template."), this), "Label2", 3375, 2835, 3210, 255);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3 = Place(WrappedLabel(QStringLiteral("To create a new template, select Create New Template From Document in "
                                               "the File menu. To delete a template, simply delete the template file "
                                               "found in the program directory."),
                                this),
                   "Label3", 3375, 3150, 3210, 1215);

    chooser_ = new FileChooser(this, kTemplatePattern, FileChooser::Lists::FilesOnly);
    File1 = Place(chooser_->Files(), "File1", 3375, 4380, 1215, 225);
    File1->hide();

    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &frmTemplateWiz::NodeDoubleClicked);
}

void frmTemplateWiz::Load()
{
    CenterOnScreen();
    QStyle *style = QApplication::style();
    auto *root = new QTreeWidgetItem(TreeView1, {QStringLiteral("Templates")});
    root->setIcon(0, style->standardIcon(QStyle::SP_DirIcon));
    for (int i = 0; i < chooser_->FileCount(); ++i) {
        auto *node = new QTreeWidgetItem(root, {chooser_->FileAt(i)});
        node->setIcon(0, style->standardIcon(QStyle::SP_FileIcon));
    }
    if (root->childCount() > 0)
        TreeView1->scrollToItem(root->child(0)); // expands the root
}

void frmTemplateWiz::NodeDoubleClicked(QTreeWidgetItem *item)
{
    if (item && item->parent())
        OpenTemplate(item->text(0).trimmed());
}

void frmTemplateWiz::OpenTemplate(const QString &name)
{
    AppContext &ctx = ctx_; // the window is gone after Unload
    const QString path = JoinPath(chooser_->Folder(), name);
    {
        BusyPointer busy(ctx.mainWindow);
        ctx.statusText(QStringLiteral("Opening template..."));
        if (!ctx.docs.AppendNewDocument(true)) { // the table is full; the user has been told
            ctx.statusText(QString());
            Unload();
            return;
        }
        // A template that vanished since the tree was built opens as an empty document.
        const QString text = DecodeTextFile(ReadRegularFile(path, kDocumentSizeCap).bytes);
        ctx.RichTextBox1.SetText(text);
        ctx.state.DocumentTable.current().doc_text = RichText::FromPlain(text);
    }
    ctx.statusText(QStringLiteral("Finished opening template"));
    Unload();
}
