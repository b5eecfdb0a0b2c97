#include "platform/askvolume.h"

#include <QSet>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

// Shared with threads that may outlive every window and run on while the program ends, so it is
// never destroyed.
struct Questions {
    std::mutex mutex;
    QSet<QString> out; // keys of the questions still running
    std::function<void(const QString &)> gate;
};

Questions &TheQuestions()
{
    static auto *questions = new Questions;
    return *questions;
}

// One question's end, shared by the asker and the thread, whichever lets go last.
struct Finish {
    std::condition_variable answered;
    bool done = false;
};

} // namespace

bool askvolume_detail::Run(const QString &key, std::function<void()> question, std::chrono::milliseconds limit)
{
    Questions &questions = TheQuestions();
    std::function<void(const QString &)> gate;
    {
        const std::lock_guard lock(questions.mutex);
        if (questions.out.contains(key))
            return false;
        questions.out.insert(key);
        gate = questions.gate;
    }
    auto finish = std::make_shared<Finish>();
    try {
        std::thread([key, question = std::move(question), gate = std::move(gate), finish] {
            if (gate)
                gate(key);
            question();
            Questions &questions = TheQuestions();
            const std::lock_guard lock(questions.mutex);
            questions.out.remove(key);
            finish->done = true;
            finish->answered.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the volume is not asked at all.
        const std::lock_guard lock(questions.mutex);
        questions.out.remove(key);
        return false;
    }
    std::unique_lock lock(questions.mutex);
    return finish->answered.wait_for(lock, limit, [&finish] { return finish->done; });
}

void SetVolumeGate(std::function<void(const QString &key)> gate)
{
    const std::lock_guard lock(TheQuestions().mutex);
    TheQuestions().gate = std::move(gate);
}
