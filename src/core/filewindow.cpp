#include "core/filewindow.h"

#include "core/appcontext.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

FileWindow::FileWindow(AppContext &ctx, QWidget *owner, const QString &pattern, const QList<FileType> &types,
                       const QString &otherPattern)
    : FormWindow(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ctx_(ctx)
{
    // A small face with narrow letters so that every caption fits the designed control sizes.
    QFont small = font();
    small.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(7.5);
    setFont(small);

    chooser_ = new FileChooser(this, pattern);
    Drive1 = chooser_->Drives();
    Dir1 = chooser_->Folders();
    File1 = chooser_->Files();
    Combo1 = chooser_->AddTypeList(types, otherPattern);
    connect(chooser_, &FileChooser::FileClicked, this, &FileWindow::FileClicked);
    connect(chooser_, &FileChooser::FileDoubleClicked, this, &FileWindow::Ok);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &FileWindow::Ok);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, &FileWindow::Cancel);
}

void FileWindow::Activate()
{
    chooser_->Refresh();
}

void FileWindow::AddLabels(std::span<const LabelPlace> labels)
{
    QLabel **members[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (const LabelPlace &place : labels) {
        *members[place.number - 1] = PlaceAt(new QLabel(QString::fromLatin1(place.caption), this),
                                             QStringLiteral("Label%1").arg(place.number), place.left, place.top);
    }
}

void FileWindow::PlaceControls(std::span<const ControlPlace> controls)
{
    for (const ControlPlace &place : controls) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(place.name));
        Q_ASSERT(control);
        control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
    }
}

QString FileWindow::PathInFolder(const QString &name) const
{
    return JoinPath(chooser_->Folder(), name);
}

void FileWindow::AskForFile(const QString &text)
{
    ctx_.messages.Show(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Select File"));
}

BusyPointer::BusyPointer(QWidget *window) : window_(window)
{
    window_->setCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    window_->unsetCursor();
}
