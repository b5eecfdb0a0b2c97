#pragma once
// Test doubles for the message service and the modal runner. Both fail the running test when a
// box or window comes that the test did not script.
#include "platform/messageservice.h"
#include "platform/windowregistry.h"

#include <QHash>
#include <QList>
#include <deque>
#include <functional>

struct RecordedBox {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;

    friend bool operator==(const RecordedBox &, const RecordedBox &) = default;
};

// Shown by QCOMPARE: QCOMPARE(f.messages.boxes.value(0), (RecordedBox{text, buttons, icon, title})).
char *toString(const RecordedBox &box);

class ScriptedMessageService final : public MessageService
{
public:
    // Queues the answer to the next box.
    void Answer(MsgAnswer answer) { answers_.push_back(answer); }
    MsgAnswer Show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;

    QList<RecordedBox> boxes;
    bool AllAnswered() const { return answers_.empty(); }

private:
    std::deque<MsgAnswer> answers_;
};

class ScriptedModalRunner final : public ModalRunner
{
public:
    using Handler = std::function<int(FormWindow &)>;
    // Queues the handler for the next modal showing of the named window. The handler fills
    // fields and presses buttons; its return value is the run's result.
    void On(const QString &name, Handler handler) { handlers_[name].push_back(std::move(handler)); }
    template <class W> void On(Handler handler) { On(WindowName<W>(), std::move(handler)); }
    int Run(FormWindow &window) override;

    QStringList shown; // names in the order they were run
    bool AllRun() const;

private:
    QHash<QString, std::deque<Handler>> handlers_;
};
