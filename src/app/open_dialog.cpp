#include "app/open_dialog.h"

#include "app/documentio.h"
#include "core/appcontext.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "platform/volumecheck.h"

#include <QCheckBox>
#include <QFrame>
#include <QHideEvent>

namespace
{
const QList<FileType> kTypes = {
    {QStringLiteral("HTML Files (*.htm, *.html)"), QStringLiteral("*.htm;*.html")},
    {QStringLiteral("Text Files (*.txt)"), QStringLiteral("*.txt")},
    {QStringLiteral("INI Files (*.ini)"), QStringLiteral("*.ini")},
    {QStringLiteral("Java Source Files (*.java)"), QStringLiteral("*.java")},
    {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
};

constexpr FileWindow::LabelPlace kLabels[] = {
    {6, "Preview Of Document", 120, 60},
    {1, "Please locate the file of the web page you want to open.", 120, 2340},
    {2, "File", 180, 2640},
    {3, "Directory", 3900, 2700},
    {5, "Filter", 180, 5100},
    {4, "Drive", 4080, 5100},
};

constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 2940, 3615, 2010},  {"Dir1", 3840, 2940, 3855, 2055},    {"Combo1", 720, 5100, 3015, 315},
    {"Drive1", 4680, 5100, 3015, 315}, {"Command1", 2160, 5700, 1575, 375}, {"Command2", 3840, 5700, 1575, 375},
};
} // namespace

open_dialog::open_dialog(AppContext &ctx, QWidget *owner)
    // A smaller face: "Disable Preview" fits its box only so.
    : FileWindow(ctx, FormShape{QStringLiteral("Open Web Page"), 7800, 6300, BorderKind::FixedDialog, 7.5}, owner,
                 QStringLiteral("*.htm;*.html;*.htm3"), kTypes, QStringLiteral("*.*"))
{
    Picture1 = Place(new QFrame(this), "Picture1", 120, 300, 7515, 1935);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A file the user only selects is shown without running its scripts.
    WebBrowser1 =
        Place(new BrowserView(ctx.realBrowser, PageKind::SelectedFile, Picture1), "WebBrowser1", 0, 0, 7455, 1875);
    Check1 = AddCheck("Check1", QStringLiteral("Disable Preview"), 6120, 2280, 1515, 195);
    Check1->setChecked(true);
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { preview_off = ticked ? 1 : 0; });
    AddLabels(kLabels);
    PlaceControls(kPlaces);
}

void open_dialog::Load()
{
    FileWindow::Load();
    preview_off = 1;
}

void open_dialog::FileClicked(const QString &name)
{
    if (preview_off == 1)
        return;
    const QString path = PathInFolder(name);
    // A click never freezes the window: a file whose volume does not answer is not read.
    if (!AskFileVolume(path)) {
        WebBrowser1->ShowNotice(NoAnswerTextFor(path));
        return;
    }
    // Errors are ignored: an unreadable file previews as an empty page.
    preview_.Show(DataFilePath(kMediaPreviewName), ReadRegularFile(path, kDocumentSizeCap).bytes, *WebBrowser1, path);
}

void open_dialog::Ok()
{
    const QString name = Chooser().SelectedFile();
    if (name.isEmpty()) {
        AskForFile(QStringLiteral("Please select a file to open."));
        return;
    }
    const QString path = PathInFolder(name);
    ctx_.statusText(QStringLiteral("Opening document..."));
    const BusyPointer busy(this);
    switch (OpenFileAsNewDocument(ctx_, path, name)) {
    case OpenResult::Opened:
        ctx_.statusText(QStringLiteral("Finished opening document"));
        Hide();
        break;
    case OpenResult::Unreadable:
        ctx_.messages.Error(
            QStringLiteral("There was an error loading the file. The file may not be in a format Quorvane can read."));
        Unload();
        break;
    case OpenResult::TableFull:
        break;
    case OpenResult::NoAnswer:
        // The box has said which drive; the window stays for another file or Cancel.
        ctx_.statusText(QString());
        break;
    }
}

void open_dialog::Cancel()
{
    Hide();
}

void open_dialog::hideEvent(QHideEvent *event)
{
    FileWindow::hideEvent(event);
    // Hidden by OK, Cancel, the close box or the program's end (not by minimising the owner): the
    // preview page is not needed until the next click.
    if (!event->spontaneous())
        preview_.Delete();
}
