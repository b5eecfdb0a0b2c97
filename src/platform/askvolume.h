#pragma once
// Questions to a volume (a folder's listing, the kind of a mount point) asked off the main thread.
// A network or FUSE volume that stops answering blocks whatever asks it, for minutes or until it
// comes back, so a window never asks one on its own thread: each question runs on a thread of its
// own and is waited for at most a time limit. A thread that does not come back in time is left
// behind, detached: it ends when the volume answers, or with the program (it never keeps the
// program from ending). While it is out, the same question (same key) is not asked again but
// answered "no answer" at once, so a dead volume holds one thread per question, not one per try.
//
// The limit is for the volume's first answer, not for the whole work: a question that may take
// long on a healthy volume (the listing of a folder of 100,000 files) says when its volume has
// answered (StartVolumeQuestion), and then runs on to its end while the caller goes on.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// How long a window waits for a volume before it says the volume does not answer: short enough
// that the window never looks frozen, long enough for a busy local disk.
inline constexpr std::chrono::milliseconds kVolumeAnswerLimit{1000};

// A question's report of its progress: the first call is the volume's answer.
using VolumeProgress = std::function<void()>;

// Runs question on a thread of its own and waits for its volume's first answer: the question calls
// progress() after each part of its work (the first entries read, ...), and its end counts as the
// answer when it has not called it before. The limit applies until that answer; the question then
// runs on to its end on its own thread while the caller goes on, and the same question may be asked
// again. True when the volume answered within limit; false when it did not, or when the same
// question is still out without an answer. The question must own what it uses.
bool StartVolumeQuestion(const QString &key, std::function<void(const VolumeProgress &progress)> question,
                         std::chrono::milliseconds limit = kVolumeAnswerLimit);

// The question's answer, or nothing when it has not ended within limit or the same question is
// still out. The question must own what it uses: it may run on after its caller has given up.
template <class T>
std::optional<T> AskVolume(const QString &key, std::function<T()> question,
                           std::chrono::milliseconds limit = kVolumeAnswerLimit)
{
    auto answer = std::make_shared<std::optional<T>>();
    // The answer is the question's end: it reports no progress before.
    const bool answered = StartVolumeQuestion(
        key, [answer, question = std::move(question)](const VolumeProgress &) { *answer = question(); }, limit);
    if (!answered)
        return std::nullopt;
    return std::move(*answer);
}

// What a window says when a drive, or a folder (or a file in it), does not answer.
QString DriveDoesNotAnswer(const QString &drive);
QString FolderDoesNotAnswer(const QString &folder);

// Tests stand in for a volume that does not answer: every question first passes the gate, on its
// own thread, with its key; a gate that blocks is a volume that does not answer. An empty gate
// removes it.
void SetVolumeGate(std::function<void(const QString &key)> gate);
// Tests stand in for a slow volume that answers: every progress() of a question after its first
// passes the pace, with the key; a pace that sleeps makes the rest of the work slow. An empty pace
// removes it.
void SetVolumePace(std::function<void(const QString &key)> pace);
