/*
 * Builds the JavaScript Importer form: a heading flanked by two dark red rules, a tree of script
 * files, three notes, a preview button and a browser preview. A hidden FileChooser lists the files
 * matching kScriptPattern, and Load() fills the tree from it under a "JavaScripts" root each time
 * the window loads. Preview reads the selected file's bytes and hands them to preview_. Opening a
 * file node reads it as text and inserts it, then deletes the preview and unloads the window. Only
 * child nodes stand for files, and both paths skip the root.
 */
#include "tools/JS_Importer.h"

#include "core/appcontext.h"
#include "core/filewindow.h"
#include "markup/insertion.h"
#include "platform/datafiles.h"
#include "platform/dialogfont.h"
#include "platform/filechooser.h"
#include "platform/fileread.h"
#include "platform/filetree.h"
#include "platform/listactions.h"
#include "platform/messageservice.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "tools/scriptfiles.h"
#include "tools/scriptpreview.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace
{

// A frameless strip 45 twips tall, painted dark red, that serves as a thick horizontal rule.
QFrame *ThickRule(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *line = Place(new QFrame(parent), name, left, top, width, 45);
    line->setFrameShape(QFrame::NoFrame);
    PaintBackground(line, Qt::darkRed);
    return line;
}

} // namespace

JS_Importer::JS_Importer(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("JavaScript Importer"), 6705, 6405}, owner), ctx_(ctx)
{
    // The heading sizes itself to its caption; the two rules flank it.
    auto *heading = new QLabel(QStringLiteral("JavaScript Importer"), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(TimesFont(20.25, true));
    ColorLabel(heading, Qt::darkRed);
    Label1 = PlaceAt(heading, QStringLiteral("Label1"), 420, 0);
    // Centres the 45-twip rule on the heading: half the label's height minus 22. For example, a
    // label 600 twips tall gives ruleTop 278, so the rule spans 278 to 323 around the middle at
    // 300.
    const int ruleTop = PixelsToTwips(Label1->height()) / 2 - 22;
    // The right rule starts 120 twips after the heading ends and reaches x 6585. A heading 3000
    // twips wide gives headingEnd 3540 and a width of 3045. Both values need the heading already
    // placed and sized, so these lines must stay after PlaceAt.
    const int headingEnd = 420 + PixelsToTwips(Label1->width()) + 120;
    Line3 = ThickRule(this, "Line3", 120, ruleTop, 240);
    Line2 = ThickRule(this, "Line2", headingEnd, ruleTop, 6585 - headingEnd);

    TreeView1 = Place(new QTreeWidget(this), "TreeView1", 180, 480, 3015, 3255);
    TreeView1->setHeaderHidden(true);

    const auto note = [this](const char *name, const QString &text, int top, int height) {
        QLabel *label = AddLabel(name, text, 3480, top, 3105, height);
        label->setWordWrap(true);
        return label;
    };
    Label2 = note("Label2",
                  QStringLiteral("JavaScripts add action and fun to your documents through the use of animations, "
                                 "colors, and text effects. To create your own JavaScript files, select JavaScript "
                                 "Builder in the Tools Menu."),
                  540, 1080);
    ColorLabel(Label2, Qt::blue);
    Label3 = note("Label3", QStringLiteral("Double-click a JavaScript on the left to insert it into your document."),
                  1680, 1080);
    Label3->setFont(TimesFont(14.25, false));
    ColorLabel(Label3, Qt::red);
    Label4 = note("Label4",
                  QStringLiteral("The scripts are imported from the current directory of Quorvane. If you wish to "
                                 "delete any scripts, simply erase the script file in that directory."),
                  2820, 1020);
    ColorLabel(Label4, Qt::blue);

    Command1 = AddButton("Command1", QStringLiteral("Preview JavaScript"), 180, 3900, 6375, 255);
    WebBrowser1 = AddScriptPreview(this, ctx.realBrowser, Picture1, 180, 4200, 6375, 2055);

    chooser_ = new FileChooser(this, ctx_.messages, kScriptPattern, FileChooser::Lists::FilesOnly);
    chooser_->ListHiddenFiles(); // the builder saves ".hidden" as ".hidden.js"
    // The list comes from the chooser rather than being made here, so the file names the tree
    // shows and those the chooser holds are one list.
    File1 = chooser_->Files();
    File1->hide();

    connect(Command1, &QPushButton::clicked, this, &JS_Importer::PreviewJavaScript);
    // Activation is the double click, and Enter for the keyboard.
    OnEntryOpened(TreeView1, [this](const QModelIndex &node) { InsertNode(TreeView1->itemFromIndex(node)); });
}

void JS_Importer::Load()
{
    CenterOnScreen();
    // Runs on every load, so files added or erased since the last load show up.
    AddFileTree(*TreeView1, QStringLiteral("JavaScripts"), *chooser_);
}

QTreeWidgetItem *JS_Importer::SelectedScript() const
{
    QTreeWidgetItem *node = TreeView1->currentItem();
    // A node without a parent is the root, which counts as no selection.
    return node && node->parent() ? node : nullptr;
}

QString JS_Importer::ScriptPath(const QTreeWidgetItem *node)
{
    return DataFilePath(FileNameOf(node));
}

void JS_Importer::PreviewJavaScript()
{
    const QTreeWidgetItem *node = SelectedScript();
    if (!node)
        return;
    // An unreadable script previews as an empty page: the preview shows what it can.
    const QString path = ScriptPath(node);
    // The raw bytes go to the preview as read; only InsertNode decodes the file as text.
    preview_.Show(DataFilePath(kMediaPreviewName), ReadRegularFile(path, kSmallFileSizeCap).bytes, *WebBrowser1, path);
}

void JS_Importer::InsertNode(QTreeWidgetItem *node)
{
    // Checked here as well because activation hands over the node directly, without going through
    // SelectedScript.
    if (!node || !node->parent())
        return;
    {
        // The inner block ends the busy pointer before the preview is deleted and the window
        // unloaded.
        BusyPointer busy(this);
        ctx_.statusText(QStringLiteral("Opening script..."));
        const std::optional<QString> script = ReadTextFile(ScriptPath(node), nullptr, kSmallFileSizeCap);
        if (!script) {
            // Clears the status line first so that "Opening script..." does not stay up behind the
            // error.
            ctx_.statusText(QString());
            ctx_.messages.Error(
                QStringLiteral("Could not find the script file. The file may not be in program directory."));
        } else {
            // Scripts are case-sensitive: the lower-case option leaves the user's text alone.
            InsertRequest(ctx_, TagRequest{*script, {}, Insertion::Pair, RequestText::Script});
            ctx_.statusText(QStringLiteral("Finished opening script"));
        }
    }
    // Runs whether or not the read succeeded, so a failed insert also closes the window and drops
    // its preview.
    preview_.Delete();
    Unload();
}

void JS_Importer::OnCloseBox()
{
    // Closing by the close box drops the preview page in the same way as inserting does.
    preview_.Delete();
}
