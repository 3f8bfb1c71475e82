#pragma once

#include "app/safe_file_writer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvala {

// Writes a text file in Windows-1252 with every line ended by CR LF, through the
// safe writer: the new content replaces an existing file only when commit()
// succeeds, so a failed write never leaves a half-written file behind.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path);
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    bool open();
    void writeLine(const QString &line);
    // Room for a line of `size` bytes, already encoded, which the caller fills
    // before the next call; the line end follows it.
    char *lineBytes(qsizetype size);
    bool commit();
    bool isOpen() const { return file_.isOpen(); }
    // What went wrong, naming the file.
    QString errorString() const { return file_.errorString(); }

private:
    void flush();

    SafeFileWriter file_;
    // Lines are encoded into one chunk and written in large pieces: a generated
    // file runs to millions of short lines. The chunk keeps its size; `used_`
    // bytes of it hold lines.
    QByteArray chunk_;
    qsizetype used_ = 0;
};

// Writes all lines at once; false (with the reason in *error) when the file
// could not be written.
bool writeTextFile(const QString &path, const QStringList &lines, QString *error = nullptr);

// A line ends at CR or CR LF; a lone LF stays inside the line. A final line
// without an end is still a line; text that ends with a line end has no empty
// line after it.
QStringList splitLines(const QString &text);

// Reads a Windows-1252 file as lines; nullopt when it cannot be opened.
std::optional<QStringList> readTextFile(const QString &path);

} // namespace orvala
