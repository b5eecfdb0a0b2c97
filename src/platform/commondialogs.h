#pragma once
// The system's common dialogs behind one small interface, so tests can answer them. Each returns
// the user's choice, or nothing when the user cancels.
#include <QColor>
#include <QString>
#include <optional>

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
    // filter in Qt's form, e.g. "Text Files (*.txt)".
    virtual std::optional<QString> ChooseOpenFile(const QString &filter, QWidget *parent) = 0;
};

class QtCommonDialogs final : public CommonDialogs
{
public:
    bool ChoosePrinter(QPrinter &printer, QWidget *parent) override;
    std::optional<QColor> ChooseColor(const QColor &initial, QWidget *parent) override;
    std::optional<FontChoice> ChooseFont(const FontChoice &initial, QWidget *parent) override;
    std::optional<QString> ChooseOpenFile(const QString &filter, QWidget *parent) override;
};
