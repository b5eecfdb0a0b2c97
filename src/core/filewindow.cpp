/*
 * A form window built around a FileChooser. The constructor takes the drive, folder and file lists
 * from the chooser, adds a type list when file types are given, and adds OK and Cancel buttons at
 * zero positions. Each window then places these with its own tables through AddLabels and
 * PlaceControls. A single click on a file goes to FileClicked, and a double-click acts as OK.
 * BusyPointer shows the wait cursor on a window while the object lives.
 */
#include "core/filewindow.h"

#include "core/appcontext.h"
#include "platform/filenames.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

FileWindow::FileWindow(AppContext &ctx, const FormShape &shape, QWidget *owner, const QString &pattern,
                       const QList<FileType> &types, const QString &otherPattern)
    : FormWindow(shape, owner), ctx_(ctx)
{
    chooser_ = new FileChooser(this, ctx_.messages, pattern);
    Drive1 = chooser_->Drives();
    Dir1 = chooser_->Folders();
    File1 = chooser_->Files();
    if (!types.isEmpty())
        Combo1 = chooser_->AddTypeList(types, otherPattern);
    connect(chooser_, &FileChooser::FileClicked, this, &FileWindow::FileClicked);
    connect(chooser_, &FileChooser::FileDoubleClicked, this, &FileWindow::Ok);

    // Placed by each window's table of places.
    Command1 = AddButton("Command1", QStringLiteral("OK"), 0, 0, 0);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 0, 0, 0);
    connect(Command1, &QPushButton::clicked, this, &FileWindow::Ok);
    connect(Command2, &QPushButton::clicked, this, &FileWindow::Cancel);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
}

void FileWindow::Activate()
{
    // The chooser is refreshed on each activation.
    chooser_->Refresh();
}

void FileWindow::AddLabels(std::span<const LabelPlace> labels)
{
    // A place's number picks its member and its name: number 3 is named "Label3" and stored in
    // Label3, for numbers 1 to 6.
    QLabel **members[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (const LabelPlace &place : labels) {
        const QByteArray name = "Label" + QByteArray::number(place.number);
        QLabel *label = AddLabel(name.constData(), QString::fromLatin1(place.caption), place.left, place.top, 0);
        // The label is sized to its caption.
        label->adjustSize();
        *members[place.number - 1] = label;
    }
}

void FileWindow::PlaceControls(std::span<const ControlPlace> controls)
{
    for (const ControlPlace &place : controls) {
        // Controls are found by object name, so each place's name must match a child's object
        // name; the assert catches a missing one in debug builds. Sizes are in twips, converted by
        // TwipsRect.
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

bool FileWindow::RefusedFileName(const QString &name)
{
    // An empty name is left to the caller, which asks for a file instead.
    if (name.isEmpty() || IsPlainFileName(name))
        return false;
    // Any other name that is not a plain file name, such as one containing "/", is refused with a
    // message and the function returns true.
    ctx_.messages.Show(
        QStringLiteral("\"%1\" is not a file name. Please type the name alone, without \"/\", and choose "
                       "its folder in the Directory list.")
            .arg(name),
        MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Invalid File Name"));
    return true;
}

BusyPointer::BusyPointer(QWidget *window) : window_(window)
{
    // The wait cursor stays until the destructor unsets it, so any return from the caller's scope
    // restores the pointer.
    window_->setCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    window_->unsetCursor();
}
