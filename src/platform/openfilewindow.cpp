/*
 * Builds the Open window around the program's FileChooser. The constructor places the chooser's
 * file list, folder tree, type list and drive list, with labels and two buttons, at twip
 * positions, then wires OK, Cancel and a double click on a file. Ok stores the chooser's selected
 * path and hides the window, or asks for a file and leaves the window open. Cancel clears the
 * choice and hides the window, so Chosen is read once the window is hidden.
 */
#include "platform/openfilewindow.h"

#include "platform/filechooser.h"
#include "platform/messageservice.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

QString PatternOfFilter(const QString &filter)
{
    // For example, "Pages (*.htm *.html)" has open 6 and close 19, giving "*.htm *.html". That is
    // split on blanks or semicolons and joined with ';' into "*.htm;*.html". A missing
    // parenthesis, or ")" before "(", makes the trimmed filter its own pattern.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return filter.trimmed();
    const QString patterns = filter.mid(open + 1, close - open - 1);
    return patterns.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts).join(QLatin1Char(';'));
}

OpenFileWindow::OpenFileWindow(MessageService &messages, const QString &filter, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Open"), 7800, 3600}, owner), messages_(messages)
{
    setObjectName(QString::fromLatin1(kName));
    const QString pattern = PatternOfFilter(filter);
    chooser_ = new FileChooser(this, messages_, pattern);
    AddLabel("Label2", QStringLiteral("File"), 180, 120, 3555);
    File1 = chooser_->Files();
    File1->setGeometry(TwipsRect(120, 360, 3615, 2010));
    AddLabel("Label3", QStringLiteral("Directory"), 3900, 120, 3795);
    Dir1 = chooser_->Folders();
    Dir1->setGeometry(TwipsRect(3840, 360, 3855, 2010));
    AddLabel("Label5", QStringLiteral("Filter"), 180, 2520, 540);
    // The type list gets one entry: the filter as the shown text, with its pattern.
    Combo1 = chooser_->AddTypeList({{filter, pattern}});
    Combo1->setGeometry(TwipsRect(720, 2520, 3015, 315));
    AddLabel("Label4", QStringLiteral("Drive"), 4080, 2520, 600);
    Drive1 = chooser_->Drives();
    Drive1->setGeometry(TwipsRect(4680, 2520, 3015, 315));
    Command1 = AddButton("Command1", QStringLiteral("OK"), 2160, 3060, 1575);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 3840, 3060, 1575);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);
    // Tab order follows the lists, then the buttons.
    SetTabChain({File1, Dir1, Combo1, Drive1, Command1, Command2});
    connect(Command1, &QPushButton::clicked, this, &OpenFileWindow::Ok);
    connect(Command2, &QPushButton::clicked, this, &OpenFileWindow::Cancel);
    // A double click on a file takes the same path as OK, empty-selection check included.
    connect(chooser_, &FileChooser::FileDoubleClicked, this, &OpenFileWindow::Ok);
}

void OpenFileWindow::Ok()
{
    const QString path = chooser_->SelectedPath();
    if (path.isEmpty()) {
        messages_.Show(QStringLiteral("Please select a file to open."), MsgButtons::Ok, MsgIcon::Exclamation,
                       QStringLiteral("Select File"));
        return;
    }
    chosen_ = path;
    Hide();
}

void OpenFileWindow::Cancel()
{
    // Cleared so that a Cancel after an earlier OK still leaves Chosen empty.
    chosen_.clear();
    Hide();
}
