#include "platform/filestream.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{
constexpr qint64 kChunk = 64 * 1024;
// How far the reading thread runs ahead of the loader: a page's picture is read whole, a film is
// not held in memory.
constexpr qint64 kAhead = 1024 * 1024;
constexpr qint64 kHead = 512;

// Runs call on the main thread, unless the program is ending.
void OnMainThread(std::function<void()> call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

ssize_t ReadAt(int fd, char *data, qint64 size, qint64 at)
{
    ssize_t n;
    do
        n = ::pread(fd, data, size_t(size), off_t(at));
    while (n < 0 && errno == EINTR);
    return n;
}
} // namespace

// Shared by the stream (main thread), the loader (its own thread) and the reading thread, whichever
// lets go last.
struct FileStream::Shared {
    std::mutex mutex;
    std::condition_variable wake; // the reading thread waits for the first read, for room, or for the end
    int fd = -1;
    qint64 size = 0;
    qint64 start = -1;             // where reading begins: set at the loader's first read
    std::deque<QByteArray> chunks; // read and not taken yet; the front one from `taken` on
    qint64 taken = 0;
    qint64 buffered = 0;
    bool ended = false;          // the reading thread has stopped
    bool failed = false;         // ... on an error, or short of the size
    bool abandoned = false;      // the stream is gone
    QPointer<FileStream> stream; // used on the main thread only
};

void FileStream::Open(const QString &path, Opened opened)
{
    auto open = [name = QFile::encodeName(path), opened]() mutable {
        auto shared = std::make_shared<Shared>();
        QByteArray head;
        // Not blocking: a pipe's open would wait for a writer.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat info {
        };
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            head.resize(kHead);
            const ssize_t n = ReadAt(fd, head.data(), kHead, 0);
            if (n >= 0) {
                head.resize(n);
                shared->fd = fd;
                shared->size = info.st_size;
            }
        }
        if (shared->fd < 0 && fd >= 0)
            ::close(fd);
        OnMainThread([shared, head, opened = std::move(opened)] {
            if (shared->fd < 0)
                opened(nullptr, QByteArray());
            else
                opened(std::unique_ptr<FileStream>(new FileStream(shared)), head);
        });
        if (shared->fd >= 0)
            ReadAhead(shared);
    };
    try {
        std::thread(std::move(open)).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the file is not read.
        opened(nullptr, QByteArray());
    }
}

FileStream::FileStream(std::shared_ptr<Shared> shared) : shared_(std::move(shared))
{
    shared_->stream = this;
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

FileStream::~FileStream()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
    shared_->wake.notify_all();
}

void FileStream::ReadAhead(const std::shared_ptr<Shared> &shared)
{
    Shared &s = *shared;
    const auto tell = [shared] {
        OnMainThread([shared] {
            if (shared->stream)
                emit shared->stream->readyRead();
        });
    };
    std::unique_lock lock(s.mutex);
    s.wake.wait(lock, [&s] { return s.start >= 0 || s.abandoned; });
    qint64 at = s.start;
    while (!s.abandoned && at < s.size) {
        s.wake.wait(lock, [&s] { return s.buffered < kAhead || s.abandoned; });
        if (s.abandoned)
            break;
        lock.unlock();
        QByteArray chunk(qMin(kChunk, s.size - at), Qt::Uninitialized);
        const ssize_t n = ReadAt(s.fd, chunk.data(), chunk.size(), at);
        lock.lock();
        if (n <= 0) {
            s.failed = true;
            break;
        }
        chunk.resize(n);
        at += n;
        s.buffered += n;
        s.chunks.push_back(std::move(chunk));
        lock.unlock();
        tell();
        lock.lock();
    }
    s.ended = true;
    ::close(s.fd);
    lock.unlock();
    tell();
}

qint64 FileStream::size() const
{
    return shared_->size;
}

bool FileStream::seek(qint64 pos)
{
    {
        // Reading runs on from where it began.
        const std::lock_guard lock(shared_->mutex);
        if (shared_->start >= 0 && pos != this->pos())
            return false;
    }
    return QIODevice::seek(pos);
}

qint64 FileStream::readData(char *data, qint64 maxSize)
{
    Shared &s = *shared_;
    const std::lock_guard lock(s.mutex);
    if (s.start < 0) {
        s.start = pos();
        s.wake.notify_all();
    }
    qint64 copied = 0;
    while (copied < maxSize && !s.chunks.empty()) {
        const QByteArray &front = s.chunks.front();
        const qint64 n = qMin(maxSize - copied, front.size() - s.taken);
        std::memcpy(data + copied, front.constData() + s.taken, size_t(n));
        copied += n;
        s.taken += n;
        if (s.taken == front.size()) {
            s.chunks.pop_front();
            s.taken = 0;
        }
    }
    if (copied > 0) {
        s.buffered -= copied;
        s.wake.notify_all();
        return copied;
    }
    // Nothing yet: the loader waits for readyRead.
    return s.ended && s.failed ? -1 : 0;
}
