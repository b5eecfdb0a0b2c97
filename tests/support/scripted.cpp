/*
 * Records each message box and modal window that the code under test raises, and answers them from
 * queues the test filled beforehand, first in, first out. An empty queue fails the running test
 * but still returns a value, so the code under test can go on. AllAnswered and AllRun let the
 * cleanup check that nothing queued was left over.
 */
#include "support/scripted.h"

#include <QTest>

// QCOMPARE prints a mismatched RecordedBox through this function; the text is copied with qstrdup
// because Qt Test deletes the string it gets back.
char *toString(const RecordedBox &box)
{
    return qstrdup(qPrintable(QStringLiteral("[%1] %2 (buttons %3, icon %4)")
                                  .arg(box.title, box.text)
                                  .arg(int(box.buttons))
                                  .arg(int(box.icon))));
}

MsgAnswer ScriptedMessageService::Show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    boxes.append({text, buttons, icon, title});
    if (answers_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: [%1] %2").arg(title, text)), __FILE__,
                     __LINE__);
        // After the failure is recorded, an Ok-only box gets Ok and any other box gets Cancel, so
        // the code under test takes its declining path.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int ScriptedModalRunner::Run(FormWindow &window)
{
    const QString name = window.objectName();
    shown.append(name);
    auto it = handlers_.find(name);
    // A name whose queue has run dry fails the test just as an unknown name does.
    if (it == handlers_.end() || it->empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: %1").arg(name)), __FILE__, __LINE__);
        return 0;
    }
    Handler handler = std::move(it->front());
    it->pop_front();
    window.show();
    return handler(window);
}

bool ScriptedModalRunner::AllRun() const
{
    for (const auto &queue : handlers_)
        if (!queue.empty())
            return false;
    return true;
}
