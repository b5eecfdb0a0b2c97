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
    QSet<QString> out; // keys of the questions not answered yet
    std::function<void(const QString &)> gate;
    std::function<void(const QString &)> pace;
};

Questions &TheQuestions()
{
    static auto *questions = new Questions;
    return *questions;
}

// One question's first answer, shared by the asker and the thread, whichever lets go last.
struct Answer {
    std::condition_variable came;
    bool done = false;
};

// The volume has answered: the asker goes on, and the question may be asked again.
void Answered(const QString &key, Answer &answer)
{
    Questions &questions = TheQuestions();
    const std::lock_guard lock(questions.mutex);
    questions.out.remove(key);
    answer.done = true;
    answer.came.notify_all();
}

} // namespace

bool StartVolumeQuestion(const QString &key, std::function<void(const VolumeProgress &progress)> question,
                         std::chrono::milliseconds limit)
{
    Questions &questions = TheQuestions();
    std::function<void(const QString &)> gate;
    std::function<void(const QString &)> pace;
    {
        const std::lock_guard lock(questions.mutex);
        if (questions.out.contains(key))
            return false;
        questions.out.insert(key);
        gate = questions.gate;
        pace = questions.pace;
    }
    auto answer = std::make_shared<Answer>();
    try {
        std::thread([key, question = std::move(question), gate = std::move(gate), pace = std::move(pace), answer] {
            if (gate)
                gate(key);
            bool first = true;
            const VolumeProgress progress = [&] {
                if (first) {
                    first = false;
                    Answered(key, *answer);
                } else if (pace) {
                    pace(key);
                }
            };
            question(progress);
            if (first)
                Answered(key, *answer);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the volume is not asked at all.
        const std::lock_guard lock(questions.mutex);
        questions.out.remove(key);
        return false;
    }
    std::unique_lock lock(questions.mutex);
    return answer->came.wait_for(lock, limit, [&answer] { return answer->done; });
}

QString DriveDoesNotAnswer(const QString &drive)
{
    return QStringLiteral("The drive %1 does not answer. It may be a network or removable drive that is not available.")
        .arg(drive);
}

QString FolderDoesNotAnswer(const QString &folder)
{
    return QStringLiteral(
               "The folder %1 does not answer. It may be on a network or removable drive that is not available.")
        .arg(folder);
}

void SetVolumeGate(std::function<void(const QString &key)> gate)
{
    const std::lock_guard lock(TheQuestions().mutex);
    TheQuestions().gate = std::move(gate);
}

void SetVolumePace(std::function<void(const QString &key)> pace)
{
    const std::lock_guard lock(TheQuestions().mutex);
    TheQuestions().pace = std::move(pace);
}
