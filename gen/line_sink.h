#pragma once

#include "app/text_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvala::gen {

// Where a generator's lines go. A generator never writes to disk itself.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void writeLine(const QString &line) = 0;
    // A sink that keeps nothing but a line's Windows-1252 bytes may let the writer
    // encode the line in place, without a text of its own: room for `size` bytes
    // (one per UTF-16 unit; the sink ends the line) that the caller fills before
    // anything else is written. Null when the sink wants the line as text.
    virtual char *lineBytes(qsizetype size)
    {
        Q_UNUSED(size);
        return nullptr;
    }
};

// Keeps the lines (tests).
class MemorySink : public LineSink {
public:
    void writeLine(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// Writes a Windows-1252, CR LF file and echoes each line to a preview. A file
// that cannot be opened takes no lines and echoes none; the run goes on.
class FileSink : public LineSink {
public:
    using Echo = std::function<void(const QString &)>;

    explicit FileSink(const QString &path, Echo echo = {});
    bool isOpen() const { return writer_.isOpen(); }
    void writeLine(const QString &line) override;
    // Without an echo, lines go straight to the file's bytes.
    char *lineBytes(qsizetype size) override;
    // Replaces the file on disk; false when it could not be written.
    bool commit();
    QString path() const { return path_; }
    // Why the file could not be opened or written, naming it.
    QString errorString() const { return writer_.errorString(); }

private:
    QString path_;
    TextFileWriter writer_;
    Echo echo_;
};

} // namespace orvala::gen
