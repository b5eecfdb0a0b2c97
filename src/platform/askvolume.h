#pragma once
// Questions to a volume (a folder's listing, the kind of a mount point) asked off the main thread.
// A network or FUSE volume that stops answering blocks whatever asks it, for minutes or until it
// comes back, so a window never asks one on its own thread: each question runs on a thread of its
// own and is waited for at most a time limit. A thread that does not come back in time is left
// behind, detached: it ends when the volume answers, or with the program (it never keeps the
// program from ending). While it is out, the same question (same key) is not asked again but
// answered "no answer" at once, so a dead volume holds one thread per question, not one per try.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// How long a window waits for a volume before it says the volume does not answer: short enough
// that the window never looks frozen, long enough for a busy local disk.
inline constexpr std::chrono::milliseconds kVolumeAnswerLimit{1000};

namespace askvolume_detail
{
// Runs question on a thread of its own; true when it has finished within limit.
bool Run(const QString &key, std::function<void()> question, std::chrono::milliseconds limit);
} // namespace askvolume_detail

// The question's answer, or nothing when it has not answered within limit or the same question is
// still out. The question must own what it uses: it may run on after its caller has given up.
template <class T>
std::optional<T> AskVolume(const QString &key, std::function<T()> question,
                           std::chrono::milliseconds limit = kVolumeAnswerLimit)
{
    auto answer = std::make_shared<std::optional<T>>();
    const bool answered = askvolume_detail::Run(
        key, [answer, question = std::move(question)] { *answer = question(); }, limit);
    if (!answered)
        return std::nullopt;
    return std::move(*answer);
}

// Tests stand in for a volume that does not answer: every question first passes the gate, on its
// own thread, with its key; a gate that blocks is a volume that does not answer. An empty gate
// removes it.
void SetVolumeGate(std::function<void(const QString &key)> gate);
