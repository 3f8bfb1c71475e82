#pragma once

#include "app/safe_file_writer.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvala {

// Writes a zip archive front to back into a SafeFileWriter, deflating each
// entry (zlib) as its bytes arrive, so that an entry of any size takes
// constant memory and the output is never read back or sought. Each entry's
// sizes and CRC follow its data (a data descriptor) and are repeated in the
// central directory; sizes or offsets past 4 GiB use the zip64 records.
//
// The compression runs on a thread of its own: the caller hands over blocks
// and goes on producing the next while the last is deflated and written. At
// most a few blocks wait, so memory stays flat.
class ZipWriter {
public:
    struct Options {
        int level = 1; // zlib's level: 1 is the fastest, within a fifth of level 6's size on sheet XML
        // Sizes and offsets from this value on are written in zip64 form (a test sets it low).
        quint64 zip64From = 0xFFFFFFFFu;
    };

    explicit ZipWriter(SafeFileWriter &out) : ZipWriter(out, Options()) {}
    ZipWriter(SafeFileWriter &out, Options options);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // A whole entry at once.
    void addEntry(const QByteArray &name, std::string data);
    // An entry written in blocks: beginEntry, write..., endEntry.
    void beginEntry(const QByteArray &name);
    void write(std::string block);
    void endEntry();
    // Writes the central directory and waits for every byte to reach the
    // SafeFileWriter; false when anything failed. The caller then commits it.
    bool finish();

    // True once a write failed (checked while producing, to stop early).
    bool failed() const;
    QString errorString() const;
    // An emptied block of an earlier write, to fill again without a new allocation.
    std::string takeBlock();

private:
    enum class Step { Begin, Data, End, Finish };
    struct Task {
        Step step;
        QByteArray name;
        std::string bytes;
    };
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint64 compressed = 0;
        quint64 size = 0;
        quint64 offset = 0;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
    };

    void post(Task task);
    void run();
    void handle(Task &task);
    bool beginOnWorker(const QByteArray &name);
    bool deflateOnWorker(const char *data, size_t size, bool last);
    bool endOnWorker();
    bool finishOnWorker();
    bool writeOut(const char *data, size_t size);
    void failOnWorker(const QString &message);

    SafeFileWriter &out_;
    const Options options_;

    // Shared between the caller and the worker.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    std::vector<std::string> spare_;
    bool failed_ = false;
    QString error_;
    std::thread worker_;

    // The worker's own.
    std::vector<Entry> entries_;
    quint64 offset_ = 0;
    struct Deflater;
    Deflater *deflater_ = nullptr;
    std::string compressed_;
};

} // namespace orvala
