/*
 * Puts the common dialogs behind Qt's printer, colour and font dialogs and the program's own
 * open-file window, each turning a cancel into no choice. Only ChooseOpenFile keeps state between
 * calls: the folder it was left in.
 */
#include "platform/commondialogs.h"

#include "platform/filechooser.h"
#include "platform/openfilewindow.h"
#include "platform/windowregistry.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

bool QtCommonDialogs::ChoosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtCommonDialogs::ChooseColor(const QColor &initial, QWidget *parent)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<FontChoice> QtCommonDialogs::ChooseFont(const FontChoice &initial, QWidget *parent)
{
    QFont start(initial.name);
    // A size of 0 or less keeps the font's default size.
    if (initial.size > 0)
        start.setPointSizeF(initial.size);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikeout);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, parent);
    // getFont leaves ok false when the user cancels.
    if (!ok)
        return std::nullopt;
    return FontChoice{font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

std::optional<QString> QtCommonDialogs::ChooseOpenFile(const QString &filter, QWidget *parent)
{
    // The window lives on this stack frame, so it is gone once the call returns.
    OpenFileWindow window(messages_, filter, parent);
    // This call owns the window: its close box only closes it.
    window.SetUnloader([](FormWindow *) {});
    if (!lastFolder_.isEmpty())
        window.Chooser().SetFolder(lastFolder_);
    window.CenterOnScreen();
    window.setWindowModality(Qt::ApplicationModal);
    runner_.Run(window);
    // The folder is kept even when nothing was chosen, so a cancelled showing still sets where the
    // next one opens.
    lastFolder_ = window.Chooser().Folder();
    // An empty choice counts as a cancel.
    if (window.Chosen().isEmpty())
        return std::nullopt;
    return window.Chosen();
}
