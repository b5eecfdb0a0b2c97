#pragma once
// The system's common dialogs behind one small interface, so tests can answer them. Each returns
// the user's choice, or nothing when the user cancels. The file-open dialog is the program's own
// window (openfilewindow.h): Qt's waits on every volume it shows, and opens where it was last,
// so one volume that stopped answering would freeze the program at every showing.
#include <QColor>
#include <QString>
#include <optional>

class MessageService;
class ModalRunner;
class QPrinter;
class QWidget;

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

class CommonDialogs
{
public:
    virtual ~CommonDialogs() = default;
    // Lets the user set up the printer; false when cancelled.
    virtual bool ChoosePrinter(QPrinter &printer, QWidget *parent) = 0;
    virtual std::optional<QColor> ChooseColor(const QColor &initial, QWidget *parent) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice &initial, QWidget *parent) = 0;
    // filter in Qt's form, e.g. "Text Files (*.txt)"; the chosen file's full path.
    virtual std::optional<QString> ChooseOpenFile(const QString &filter, QWidget *parent) = 0;
};

class QtCommonDialogs final : public CommonDialogs
{
public:
    // The file-open window says through messages when a volume does not answer, and runs modally
    // through runner.
    QtCommonDialogs(MessageService &messages, ModalRunner &runner) : messages_(messages), runner_(runner) {}
    bool ChoosePrinter(QPrinter &printer, QWidget *parent) override;
    std::optional<QColor> ChooseColor(const QColor &initial, QWidget *parent) override;
    std::optional<FontChoice> ChooseFont(const FontChoice &initial, QWidget *parent) override;
    // Opens where the last showing was left, when that folder still answers.
    std::optional<QString> ChooseOpenFile(const QString &filter, QWidget *parent) override;

private:
    MessageService &messages_;
    ModalRunner &runner_;
    QString lastFolder_;
};
