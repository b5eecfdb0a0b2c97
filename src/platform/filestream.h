#pragma once
// A local file handed to the embedded browser's loader as a device to read. The loader reads on a
// thread of the engine's own, which every page shares, and a network or FUSE volume that stops
// answering blocks whatever opens or reads a file on it: so the file is opened and read on a
// thread of the stream's own, which reads ahead a little; the loader takes what has come and is
// told (readyRead) when more comes. A thread that a volume holds is left behind, detached, and
// ends when the volume answers; nothing else waits for it.
//
// The device is random access with the file's size as found when it was opened: the loader may
// seek once before it first reads (a range request); reading then starts there.
#include <QIODevice>
#include <functional>
#include <memory>

class FileStream final : public QIODevice
{
    Q_OBJECT
public:
    // Called on the main thread: the stream, or nullptr when the path is not a readable regular
    // file; and the file's first bytes (up to 512), for telling its type.
    using Opened = std::function<void(std::unique_ptr<FileStream> stream, const QByteArray &head)>;

    // Opens path off the main thread; opened runs later on the main thread.
    static void Open(const QString &path, Opened opened);

    ~FileStream() override;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Shared;
    explicit FileStream(std::shared_ptr<Shared> shared);
    static void ReadAhead(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> shared_;
};
