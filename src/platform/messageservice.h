#pragma once
// Every message box of the program goes through one service, so tests can script the answers.
#include <QString>

class QWidget;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Exclamation, Information, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The title shown by a box whose caller gives none.
inline const QString kAppTitle = QStringLiteral("Quorvane Pro HTML Editor");

class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer Show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title = QString()) = 0;

    // The usual shapes, for readability at the call sites.
    void Error(const QString &text, const QString &title = QStringLiteral("Error"))
    {
        Show(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
    }
    bool AskYesNo(const QString &text, const QString &title, MsgIcon icon = MsgIcon::Exclamation)
    {
        return Show(text, MsgButtons::YesNo, icon, title) == MsgAnswer::Yes;
    }
};

// The real boxes, parented to the given window.
class QtMessageService final : public MessageService
{
public:
    explicit QtMessageService(QWidget *parent = nullptr) : parent_(parent) {}
    MsgAnswer Show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;

private:
    QWidget *const parent_;
};
