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
