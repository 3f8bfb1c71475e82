#include "app/text_file.h"

#include "app/code_page.h"

#include <QFile>

#include <algorithm>

namespace orvala {

TextFileWriter::TextFileWriter(const QString &path) : file_(path) {}

bool TextFileWriter::open()
{
    return file_.open();
}

namespace {
// More than the safe writer gathers (1 MiB), so that a full chunk goes to the
// file without another copy.
constexpr qsizetype kChunkSize = 2 << 20;
}

void TextFileWriter::writeLine(const QString &line)
{
    encodeWindows1252(line, lineBytes(line.size()));
}

char *TextFileWriter::lineBytes(qsizetype size)
{
    if (used_ + size + 2 > chunk_.size()) {
        flush();
        // A line longer than a chunk gets a chunk of its own size.
        chunk_.resize(std::max(kChunkSize, size + 2));
    }
    char *line = chunk_.data() + used_;
    used_ += size + 2;
    line[size] = '\r';
    line[size + 1] = '\n';
    return line;
}

void TextFileWriter::flush()
{
    // A failed write is remembered by the writer, and commit() then reports it.
    if (used_ > 0 && file_.isOpen())
        file_.write(chunk_.constData(), used_);
    used_ = 0;
}

bool TextFileWriter::commit()
{
    flush();
    return file_.commit();
}

bool writeTextFile(const QString &path, const QStringList &lines, QString *error)
{
    TextFileWriter writer(path);
    if (writer.open()) {
        for (const QString &line : lines)
            writer.writeLine(line);
        if (writer.commit())
            return true;
    }
    if (error)
        *error = writer.errorString();
    return false;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(fromWindows1252(file.readAll()));
}

} // namespace orvala
