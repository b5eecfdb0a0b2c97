/*
 * Lets a child process serve one-line questions from standard input inside its event loop and
 * write one-line answers to standard output. A socket notifier on stdin reads what has arrived,
 * keeps partial lines in a shared buffer across wake-ups, and hands each complete, trimmed line to
 * the handler.
 */
#include "childanswers.h"

#include <QSocketNotifier>
#include <unistd.h>

void ServeQuestions(QObject *owner, std::function<void(const QByteArray &)> handle)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, owner);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, owner, [pending, handle = std::move(handle)] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A result of zero or less means input closed or failed; _exit ends the process without
        // running destructors.
        if (got <= 0)
            ::_exit(0); // tearing the windows down is no part of any figure
        pending->append(buffer, got);
        // One read may hold several questions, and one question may be split across reads, so any
        // remainder stays in pending.
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QByteArray question = pending->left(end).trimmed();
            pending->remove(0, end + 1);
            handle(question);
        }
    });
}

void Answer(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    qsizetype written = 0;
    while (written < out.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, out.constData() + written, size_t(out.size() - written));
        // The loop goes on after a partial write and gives up on an error.
        if (n <= 0)
            return;
        written += n;
    }
}
