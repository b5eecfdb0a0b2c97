#include "wizards/frmMediaWiz.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/filechooser.h"
#include "platform/filecopy.h"
#include "platform/messageservice.h"
#include "platform/twips.h"
#include "wizards/mediatags.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>

namespace
{

// One row per tab: media_kind is the row's number.
struct MediaTab {
    const char *caption;
    const char *button;
    int filter; // 0 Combo1, 1 Combo2, 2 Combo3
    const char *pattern;
    bool sized; // the width and height boxes take input
};

constexpr auto kTabs = std::to_array<MediaTab>({
    {"Graphics", "Insert Image File In Editor", 0, "*.gif", true},
    {"Animation", "Insert Movie File In Editor", 1, "*.avi", true},
    {"Sound", "Insert Sound File In Editor", 2, "*.wav", false},
});

// The left column: file list, filters, folders, drives.
constexpr int kLeft = 240;
constexpr int kLeftWidth = 2895;
// The right column: the preview, the size boxes and the buttons.
constexpr int kRight = 3315;
constexpr int kRightEnd = 9225;

} // namespace

frmMediaWiz::frmMediaWiz(AppContext &ctx, QWidget *owner)
    : FormWindow({QStringLiteral("Multimedia Wizard"), 9465, 6420}, owner), ctx_(ctx)
{
    // The strip only draws the tabs and their frame; the controls lie over it and serve every tab.
    TabStrip1 = Place(new QTabWidget(this), "TabStrip1", 60, 60, 9345, 6300);
    for (const MediaTab &tab : kTabs)
        TabStrip1->addTab(new QWidget(TabStrip1), QString::fromLatin1(tab.caption));

    chooser_ = new FileChooser(this, ctx_.messages, QString::fromLatin1(kTabs[0].pattern));
    AddLabel("Label1", QStringLiteral("File"), kLeft, 600, kLeftWidth);
    chooser_->Files()->setGeometry(TwipsRect(kLeft, 840, kLeftWidth, 1935));
    AddLabel("Label2", QStringLiteral("Filter"), kLeft, 2880, kLeftWidth);
    Combo1 = chooser_->AddTypeList({{QStringLiteral("GIF Files (*.gif)"), QStringLiteral("*.gif")},
                                    {QStringLiteral("JPEG Files (*.jpg, *.jpeg)"), QStringLiteral("*.jpg;*.jpeg")}},
                                   QStringLiteral("*.jpg;*.jpeg"), QStringLiteral("Combo1"));
    Combo2 = chooser_->AddTypeList({{QStringLiteral("Movie Files (*.avi)"), QStringLiteral("*.avi")}},
                                   QStringLiteral("*.avi"), QStringLiteral("Combo2"));
    Combo3 = chooser_->AddTypeList({{QStringLiteral("Wave Files (*.wav)"), QStringLiteral("*.wav")},
                                    {QStringLiteral("Sound Files (*.snd)"), QStringLiteral("*.snd")}},
                                   QStringLiteral("*.snd"), QStringLiteral("Combo3"));
    for (QComboBox *combo : {Combo1, Combo2, Combo3})
        combo->setGeometry(TwipsRect(kLeft, 3120, kLeftWidth, 315));
    AddLabel("Label3", QStringLiteral("Directory"), kLeft, 3540, kLeftWidth);
    chooser_->Folders()->setGeometry(TwipsRect(kLeft, 3780, kLeftWidth, 1560));
    AddLabel("Label4", QStringLiteral("Drive"), kLeft, 5460, kLeftWidth);
    chooser_->Drives()->setGeometry(TwipsRect(kLeft, 5700, kLeftWidth, 315));

    Picture2 = Place(new QFrame(this), "Picture2", kRight, 600, kRightEnd - kRight, 4440);
    Picture2->setFrameShape(QFrame::Box);
    WebBrowser1 = new BrowserView(ctx.realBrowser, PageKind::SelectedFile, Picture2);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(Picture2->contentsRect());

    Label5 = AddLabel("Label5", QStringLiteral("Width"), kRight, 5250, 615);
    Text1 = AddField("Text1", kRight + 660, 5220, 1095);
    Label6 = AddLabel("Label6", QStringLiteral("Height"), kRight + 1920, 5250, 675);
    Text2 = AddField("Text2", kRight + 2640, 5220, 1095);

    Command2 = AddButton("Command2", QStringLiteral("Done"), kRightEnd - 1215, 5700, 1215);
    Command1 = AddButton("Command1", QString::fromLatin1(kTabs[0].button), kRightEnd - 1215 - 120 - 2895, 5700, 2895);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    // Tab runs down the left column as it is laid out, then the sizes, then Insert before Done.
    SetTabChain({chooser_->Files(), Combo1, Combo2, Combo3, chooser_->Folders(), chooser_->Drives(), Text1, Text2,
                 Command1, Command2});

    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmMediaWiz::ApplyTab);
    connect(chooser_, &FileChooser::FileClicked, this, &frmMediaWiz::PreviewFile);
    // A new file list has no file selected, so the preview of the former one goes.
    connect(chooser_, &FileChooser::FolderChanged, this, &frmMediaWiz::ClearPreview);
    for (QComboBox *filter : {Combo1, Combo2, Combo3})
        connect(filter, &QComboBox::currentIndexChanged, this, &frmMediaWiz::ClearPreview);
    for (QLineEdit *size : {Text1, Text2})
        connect(size, &QLineEdit::textChanged, this, &frmMediaWiz::PreviewSize);
    connect(Command1, &QPushButton::clicked, this, &frmMediaWiz::Insert);
    connect(Command2, &QPushButton::clicked, this, &frmMediaWiz::Close);
}

void frmMediaWiz::Load()
{
    CenterOnScreen();
}

void frmMediaWiz::Activate()
{
    ApplyTab(TabStrip1->currentIndex());
}

int frmMediaWiz::media_kind() const
{
    return TabStrip1->currentIndex() + 1;
}

void frmMediaWiz::ApplyTab(int index)
{
    if (index < 0 || index >= int(kTabs.size()))
        return;
    const MediaTab &tab = kTabs[std::size_t(index)];
    Command1->setText(QString::fromLatin1(tab.button));
    const std::array<QComboBox *, 3> filters = {Combo1, Combo2, Combo3};
    for (int i = 0; i < int(filters.size()); ++i)
        filters[std::size_t(i)]->setVisible(i == tab.filter);
    {
        // The pattern is set once below, not again by the list's own signal.
        QComboBox *front = filters[std::size_t(tab.filter)];
        const QSignalBlocker blocker(front);
        front->setCurrentIndex(0);
    }
    chooser_->SetPattern(QString::fromLatin1(tab.pattern));
    ClearPreview();
    for (QWidget *size : std::initializer_list<QWidget *>{Label5, Text1, Label6, Text2})
        size->setEnabled(tab.sized);
}

void frmMediaWiz::ClearPreview()
{
    WebBrowser1->hide();
}

void frmMediaWiz::ShowPreview(const QString &page)
{
    // The browser shows the page, or why it could not be written.
    preview_.Show(page, media_tag.toUtf8(), *WebBrowser1);
    WebBrowser1->show();
}

void frmMediaWiz::PreviewFile(const QString &name)
{
    media_tag = MediaTag(media_kind(), FileUrlOf(JoinPath(chooser_->Folder(), name)));
    ShowPreview(DataFilePath(kMediaPreviewName));
}

void frmMediaWiz::PreviewSize()
{
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        return;
    const QString name = chooser_->SelectedFile();
    const QString folder = chooser_->Folder();
    // The page goes beside the file, which it names by its bare name. Where it cannot be written
    // there (a folder the user may not write to, a folder of the page's name), it lies in the
    // working folder and names the file by its URL.
    const QString beside = JoinPath(folder, kMediaPreviewName);
    media_tag = SizedMediaTag(media_kind(), RelativeUrlOf(name), Text1->text(), Text2->text());
    ShowPreview(beside);
    if (preview_.Path() == beside)
        return;
    if (!name.isEmpty())
        media_tag = SizedMediaTag(media_kind(), FileUrlOf(JoinPath(folder, name)), Text1->text(), Text2->text());
    ShowPreview(DataFilePath(kMediaPreviewName));
}

void frmMediaWiz::Insert()
{
    const QString name = chooser_->SelectedFile();
    if (ctx_.messages.Show(QStringLiteral("Do you want to copy the multimedia file to the current document directory?"),
                           MsgButtons::YesNo, MsgIcon::None,
                           QStringLiteral("Copy Multimedia File")) == MsgAnswer::Yes &&
        !name.isEmpty()) {
        const Document &doc = ctx_.state.DocumentTable.current();
        const QString folder = DocumentFolder(doc.doc_path, doc.doc_title);
        // The tag goes in all the same: the user asked for it, and the file can be copied by hand.
        if (CopyIntoFolder(chooser_->SelectedPath(), folder, ctx_.messages) == CopyOutcome::Failed)
            ctx_.messages.Error(QStringLiteral("The multimedia file could not be copied to %1.").arg(folder));
    }
    media_tag = MediaTag(media_kind(), name);
    InsertRequest(ctx_, {media_tag, QString(), Insertion::Pair});
    Close();
}

void frmMediaWiz::Close()
{
    preview_.Delete();
    Hide();
    ctx_.RichTextBox1.SetFocus();
}
