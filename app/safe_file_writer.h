#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orvala {

// Writes a file so that its path holds either the old content or the whole new
// one, never a part: the bytes go to a temporary file beside the target, every
// write and the close are checked, the data is flushed to disk, and only then is
// the temporary renamed over the target. An existing target keeps its mode and,
// where the process may set it, its owner; a symbolic link is followed, so the
// file it names is replaced and the link stays. On any failure, and when the
// writer is destroyed without commit(), the temporary is removed and the target
// is left as it was.
//
// Temporaries are named ".<name>.orvala-XXXXXX" and locked while they are
// written, so removeStaleTemporaries() can tell a killed run's leftovers from a
// file another run is still writing.
class SafeFileWriter {
public:
    // How far a commit waits for the disk. Synced: the new content, then the
    // folder's entry. FileSynced: the content only; the caller, replacing many
    // files in one folder, syncs the folder once after them (syncFolder()), so a
    // crash leaves each file old or new, never partial. Scratch: a file rebuilt
    // at will (a preview) is still replaced whole, by rename, but not pushed to
    // disk: waiting for the disk on every keystroke gains nothing.
    enum class Durability { Synced, FileSynced, Scratch };

    explicit SafeFileWriter(const QString &target, Durability durability = Durability::Synced);
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;
    ~SafeFileWriter();

    // Creates the temporary; false when it cannot be made (a missing or read-only
    // folder) or the target may not be replaced (not a regular file, read-only).
    bool open();
    bool isOpen() const { return fd_ >= 0; }

    // Appends bytes. After the first failure nothing more is written and false is
    // returned; commit() then reports the failure.
    bool write(QByteArrayView bytes);
    bool write(const char *data, qsizetype size) { return write(QByteArrayView(data, size)); }

    // Bytes written so far.
    qint64 size() const { return written_ + buffer_.size(); }
    // Drops what was written after the first `size` bytes.
    bool truncate(qint64 size);

    // The open temporary, for a library that can only write a file by name: it
    // may replace the temporary's content; commit() then syncs and renames it.
    QString temporaryPath() const;

    // Flushes, syncs and renames over the target; false (and the target untouched)
    // when any step failed, now or in an earlier write.
    bool commit();
    // Drops the temporary; the target stays as it was.
    void discard();

    bool failed() const { return failed_; }
    // What went wrong, naming the target: "cannot write /p/x.vb: No space left on device".
    QString errorString() const { return error_; }
    // The same without the file's name: "No space left on device".
    QString reason() const { return reason_; }
    // The path the bytes finally land at (a symbolic link already followed).
    QString targetPath() const { return target_; }

private:
    bool flushBuffer();
    void fail(const QString &what, int error);

    QString requested_;
    Durability durability_;
    QString target_;
    QByteArray temporary_; // encoded path of the temporary file
    int fd_ = -1;
    bool failed_ = false;
    QString error_;
    QString reason_;
    // Small writes are gathered into large ones.
    QByteArray buffer_;
    qint64 written_ = 0; // bytes already handed to the system
};

// Writes all bytes at once through a SafeFileWriter; false with `error` set on failure.
bool writeFileSafely(const QString &path, QByteArrayView bytes, QString *error = nullptr);

// Pushes a folder's entries (the renames of FileSynced writers) to disk.
bool syncFolder(const QString &folder);

// Removes the temporaries that a killed run left in `folder` (those no live
// writer holds locked); returns how many were removed.
int removeStaleTemporaries(const QString &folder);

// The text of a system error number, in the program's messages.
QString systemErrorText(int error);

// Whether a file of that mode is one the program leaves as it is: its owner
// made it read-only, or this process may not write it (root passes the system's
// own check, not the mode).
bool isReadOnlyFile(const QByteArray &path, unsigned mode);

} // namespace orvala
