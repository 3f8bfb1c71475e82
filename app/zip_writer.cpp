/*
 * Builds a zip archive on a worker thread that is fed by a bounded queue of tasks. The caller's
 * beginEntry, write and endEntry post Begin, Data and End tasks under mutex_, and run() takes them
 * in order and hands each to handle(). handle() writes a local header, deflates bytes or writes a
 * data descriptor, and meanwhile records each entry's CRC, sizes and offset in entries_. A Finish
 * task makes the worker write the central directory from entries_ and return; finish() then joins
 * it. The first failure sets failed_, after which the worker skips every task and post() drops
 * further data.
 */
#include "app/zip_writer.h"

#include <QDateTime>

#include <zlib.h>

#include <algorithm>

namespace orvala {

namespace {

// At most this many tasks may be queued before post() makes a Data task wait, which keeps memory
// flat however fast the caller produces.
constexpr size_t kMaxWaitingBlocks = 4;
// Caps how many emptied Data buffers are kept for takeBlock(); any beyond this are freed.
constexpr size_t kMaxSpareBlocks = kMaxWaitingBlocks + 2;
// Size of the scratch buffer that deflate() fills before each chunk is written out.
constexpr size_t kOutputSize = 256 * 1024;

// The version needed to extract a plain deflated entry; kVersionZip64 is the one for entries and
// archives that use zip64 records.
constexpr quint16 kVersionPlain = 20;
constexpr quint16 kVersionZip64 = 45;
constexpr quint16 kFlagDataDescriptor = 0x0008;
constexpr quint16 kMethodDeflate = 8;

// Zip fields are little-endian: put16(0x1234) appends 0x34 and then 0x12, and the wider helpers
// build on it, low half first.
void put16(std::string &s, quint16 v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

void put32(std::string &s, quint32 v)
{
    put16(s, static_cast<quint16>(v & 0xFFFF));
    put16(s, static_cast<quint16>(v >> 16));
}

void put64(std::string &s, quint64 v)
{
    put32(s, static_cast<quint32>(v & 0xFFFFFFFFu));
    put32(s, static_cast<quint32>(v >> 32));
}

} // namespace

struct ZipWriter::Deflater {
    z_stream stream{};
    bool ready = false;
    // deflateEnd is called only when deflateInit2 succeeded, because ready is set only after that.
    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }
};

ZipWriter::ZipWriter(SafeFileWriter &out, Options options) : out_(out), options_(options)
{
    // The worker starts at once and blocks in run() until the first task is posted.
    worker_ = std::thread(&ZipWriter::run, this);
}

ZipWriter::~ZipWriter()
{
    // Not joinable means finish() already ran. Otherwise the queued work is thrown away and
    // failed_ is set before Finish, so run() skips finishOnWorker and no directory is written.
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            tasks_.clear();
            tasks_.push_back({Step::Finish, {}, {}});
            failed_ = true; // an archive left unfinished is no archive
            if (error_.isEmpty())
                error_ = QStringLiteral("the archive was not finished");
        }
        changed_.notify_all();
        worker_.join();
    }
    // The deflater is deleted only after the join, because until then the worker may still be
    // using it.
    delete deflater_;
}

void ZipWriter::post(Task task)
{
    std::unique_lock lock(mutex_);
    if (task.step == Step::Data) {
        // Only Data tasks wait for room; Begin, End and Finish are always queued, so the queue can
        // briefly hold more than kMaxWaitingBlocks. The wait also ends on failure, so that a
        // producer is never stuck behind a dead worker.
        changed_.wait(lock, [&] { return tasks_.size() < kMaxWaitingBlocks || failed_; });
        // After a failure, data is dropped rather than queued, since the worker would skip it
        // anyway.
        if (failed_)
            return;
    }
    tasks_.push_back(std::move(task));
    lock.unlock();
    changed_.notify_all();
}

void ZipWriter::addEntry(const QByteArray &name, std::string data)
{
    beginEntry(name);
    write(std::move(data));
    endEntry();
}

void ZipWriter::beginEntry(const QByteArray &name)
{
    post({Step::Begin, name, {}});
}

void ZipWriter::write(std::string block)
{
    // An empty block carries no bytes, so no task is posted for it.
    if (!block.empty())
        post({Step::Data, {}, std::move(block)});
}

void ZipWriter::endEntry()
{
    post({Step::End, {}, {}});
}

bool ZipWriter::finish()
{
    // Calling finish() a second time just reports the earlier outcome.
    if (!worker_.joinable())
        return !failed();
    post({Step::Finish, {}, {}});
    // Joining waits for every queued task, so all bytes have reached the SafeFileWriter before the
    // result is read.
    worker_.join();
    return !failed();
}

bool ZipWriter::failed() const
{
    std::lock_guard lock(mutex_);
    return failed_;
}

QString ZipWriter::errorString() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

std::string ZipWriter::takeBlock()
{
    std::lock_guard lock(mutex_);
    // With no spare buffer this returns an empty string, and the caller's next fill allocates.
    if (spare_.empty())
        return {};
    std::string block = std::move(spare_.back());
    spare_.pop_back();
    return block;
}

void ZipWriter::run()
{
    for (;;) {
        Task task;
        bool skip = false;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !tasks_.empty(); });
            task = std::move(tasks_.front());
            tasks_.pop_front();
            // failed_ is read under the lock, so a failure from a write already ends every task
            // that follows it.
            skip = failed_;
        }
        // Popping a task frees a queue slot, and the notify wakes a post() that is waiting on a
        // full queue.
        changed_.notify_all();
        if (task.step == Step::Finish) {
            // Without a failure the central directory is written; in either case the worker
            // returns and the thread can be joined.
            if (!skip)
                finishOnWorker();
            return;
        }
        if (!skip)
            handle(task);
        // Data buffers are recycled even when skipped; clear() keeps their capacity, so
        // takeBlock() hands back already-allocated memory.
        if (task.step == Step::Data) {
            task.bytes.clear();
            std::lock_guard lock(mutex_);
            if (spare_.size() < kMaxSpareBlocks)
                spare_.push_back(std::move(task.bytes));
        }
    }
}

void ZipWriter::handle(Task &task)
{
    switch (task.step) {
    case Step::Begin:
        beginOnWorker(task.name);
        break;
    case Step::Data:
        deflateOnWorker(task.bytes.data(), task.bytes.size(), false);
        break;
    case Step::End:
        endOnWorker();
        break;
    case Step::Finish: // run() finishes the file itself
        break;
    }
}

// Only the first message is kept, since later errors usually follow from it. The notify releases
// any post() that is waiting for queue room.
void ZipWriter::failOnWorker(const QString &message)
{
    std::lock_guard lock(mutex_);
    if (!failed_) {
        failed_ = true;
        error_ = message;
    }
    changed_.notify_all();
}

bool ZipWriter::writeOut(const char *data, size_t size)
{
    // Every byte goes through here, so offset_ stays equal to the bytes written; entry offsets and
    // the directory's start are taken from it.
    if (!out_.write(data, static_cast<qsizetype>(size))) {
        failOnWorker(out_.errorString());
        return false;
    }
    offset_ += size;
    return true;
}

bool ZipWriter::beginOnWorker(const QByteArray &name)
{
    // One z_stream serves all entries: it is created once and reset for each later entry.
    if (!deflater_)
        deflater_ = new Deflater;
    z_stream &z = deflater_->stream;
    const int rc = deflater_->ready ? deflateReset(&z)
                                    : deflateInit2(&z, options_.level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
        failOnWorker(QStringLiteral("cannot start compressing: zlib error %1").arg(rc));
        return false;
    }
    deflater_->ready = true;

    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    Entry entry;
    entry.name = name;
    entry.offset = offset_;
    // crc32 called with a null buffer returns the initial CRC, which the data is then folded into.
    entry.crc = static_cast<quint32>(crc32(0, nullptr, 0));
    // DOS time keeps seconds at a precision of two: for 14:37:51 this gives (14<<11)|(37<<5)|25 =
    // 29881.
    entry.dosTime = static_cast<quint16>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    // The year is counted from 1980 in the top seven bits, clamped at 0 for earlier clocks, with
    // the month and day below it.
    entry.dosDate = static_cast<quint16>((std::max(d.year() - 1980, 0) << 9) | (d.month() << 5) | d.day());
    entries_.push_back(entry);

    std::string header;
    put32(header, 0x04034b50);
    put16(header, kVersionPlain);
    // Bit 3 says that the CRC and sizes come in a descriptor after the data, which is why they can
    // be left zero here without seeking back.
    put16(header, kFlagDataDescriptor);
    put16(header, kMethodDeflate);
    put16(header, entry.dosTime);
    put16(header, entry.dosDate);
    put32(header, 0); // CRC and sizes follow the data
    put32(header, 0);
    put32(header, 0);
    put16(header, static_cast<quint16>(name.size()));
    put16(header, 0);
    header.append(name.constData(), static_cast<size_t>(name.size()));
    return writeOut(header.data(), header.size());
}

// Works on the last entry that beginOnWorker pushed, so it must follow a Begin.
bool ZipWriter::deflateOnWorker(const char *data, size_t size, bool last)
{
    Entry &entry = entries_.back();
    z_stream &z = deflater_->stream;
    compressed_.resize(kOutputSize);
    do {
        // zlib counts in 32 bits.
        const size_t piece = std::min<size_t>(size, 1u << 30);
        if (piece) // (zlib answers a null buffer with the initial CRC)
            entry.crc = static_cast<quint32>(
                crc32(entry.crc, reinterpret_cast<const Bytef *>(data), static_cast<uInt>(piece)));
        entry.size += piece;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        z.avail_in = static_cast<uInt>(piece);
        data += piece;
        size -= piece;
        // Z_FINISH is used only on the final piece of the last call, so that the stream ends
        // exactly once per entry.
        const int flush = last && size == 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef *>(compressed_.data());
            z.avail_out = static_cast<uInt>(compressed_.size());
            rc = deflate(&z, flush);
            // Only Z_STREAM_ERROR is fatal. Z_BUF_ERROR merely means no progress was possible, for
            // example when there is no input under Z_NO_FLUSH.
            if (rc == Z_STREAM_ERROR) {
                failOnWorker(QStringLiteral("cannot compress: zlib error %1").arg(rc));
                return false;
            }
            const size_t produced = compressed_.size() - z.avail_out;
            if (produced) {
                entry.compressed += produced;
                if (!writeOut(compressed_.data(), produced))
                    return false;
            }
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    } while (size > 0);
    return true;
}

bool ZipWriter::endOnWorker()
{
    // A call with no input but last set flushes the rest of the stream and closes it.
    if (!deflateOnWorker(nullptr, 0, true))
        return false;
    const Entry &entry = entries_.back();
    // Either size reaching zip64From switches the descriptor to 64-bit fields: compressed size
    // first, then the uncompressed size.
    const bool wide = entry.size >= options_.zip64From || entry.compressed >= options_.zip64From;
    std::string descriptor;
    put32(descriptor, 0x08074b50);
    put32(descriptor, entry.crc);
    if (wide) {
        put64(descriptor, entry.compressed);
        put64(descriptor, entry.size);
    } else {
        put32(descriptor, static_cast<quint32>(entry.compressed));
        put32(descriptor, static_cast<quint32>(entry.size));
    }
    return writeOut(descriptor.data(), descriptor.size());
}

bool ZipWriter::finishOnWorker()
{
    // With zip64From set low, say 1000, an entry of size 5000, compressed size 800 and offset 2000
    // gets a 16-byte field holding the size and then the offset. Its extra field is then 20 bytes,
    // and its size and offset are written as 0xFFFFFFFF while the compressed size stays 800.
    const quint64 limit = options_.zip64From;
    const quint64 directoryStart = offset_;
    std::string directory;
    for (const Entry &e : entries_) {
        // The zip64 field holds, in this order, those of the three values that do not fit.
        std::string wide;
        if (e.size >= limit)
            put64(wide, e.size);
        if (e.compressed >= limit)
            put64(wide, e.compressed);
        if (e.offset >= limit)
            put64(wide, e.offset);
        std::string extra;
        if (!wide.empty()) {
            put16(extra, 0x0001);
            put16(extra, static_cast<quint16>(wide.size()));
            extra += wide;
        }
        const quint16 version = wide.empty() ? kVersionPlain : kVersionZip64;
        put32(directory, 0x02014b50);
        put16(directory, version); // made by: MS-DOS attributes
        put16(directory, version);
        put16(directory, kFlagDataDescriptor);
        put16(directory, kMethodDeflate);
        put16(directory, e.dosTime);
        put16(directory, e.dosDate);
        put32(directory, e.crc);
        put32(directory, e.compressed >= limit ? 0xFFFFFFFFu : static_cast<quint32>(e.compressed));
        put32(directory, e.size >= limit ? 0xFFFFFFFFu : static_cast<quint32>(e.size));
        put16(directory, static_cast<quint16>(e.name.size()));
        put16(directory, static_cast<quint16>(extra.size()));
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, e.offset >= limit ? 0xFFFFFFFFu : static_cast<quint32>(e.offset));
        directory.append(e.name.constData(), static_cast<size_t>(e.name.size()));
        directory += extra;
    }
    const quint64 directorySize = directory.size();
    const quint64 count = entries_.size();
    // A count of 0xFFFF already goes to zip64, because that value in the 16-bit count fields is
    // what marks the zip64 record.
    const bool wide = count >= 0xFFFF || directoryStart >= limit || directorySize >= limit;
    if (wide) {
        // The zip64 end record starts right after the directory, and the locator written after it
        // points back to this offset.
        const quint64 recordStart = directoryStart + directorySize;
        put32(directory, 0x06064b50);
        // 44 is the record's remaining fields: two versions (2+2), two disk numbers (4+4) and four
        // 64-bit values (4×8).
        put64(directory, 44); // the record's size after this field
        put16(directory, kVersionZip64);
        put16(directory, kVersionZip64);
        put32(directory, 0);
        put32(directory, 0);
        put64(directory, count);
        put64(directory, count);
        put64(directory, directorySize);
        put64(directory, directoryStart);
        put32(directory, 0x07064b50);
        put32(directory, 0);
        put64(directory, recordStart);
        put32(directory, 1);
    }
    put32(directory, 0x06054b50);
    put16(directory, 0);
    put16(directory, 0);
    // In the wide case every field that does not fit is set to its all-ones value, so readers take
    // the numbers from the zip64 record.
    put16(directory, wide ? 0xFFFF : static_cast<quint16>(count));
    put16(directory, wide ? 0xFFFF : static_cast<quint16>(count));
    put32(directory, wide ? 0xFFFFFFFFu : static_cast<quint32>(directorySize));
    put32(directory, wide ? 0xFFFFFFFFu : static_cast<quint32>(directoryStart));
    put16(directory, 0);
    return writeOut(directory.data(), directory.size());
}

} // namespace orvala
