#include "app/text_file.h"

#include "app/code_page.h"

#include <QFile>

namespace orvala {

TextFileWriter::TextFileWriter(const QString &path, SafeFileWriter::Durability durability) : file_(path, durability) {}

bool TextFileWriter::open()
{
    return file_.open();
}

namespace {
constexpr qsizetype kChunkSize = 1 << 20;
}

void TextFileWriter::writeLine(const QString &line)
{
    if (chunk_.capacity() < kChunkSize)
        chunk_.reserve(kChunkSize + 4096);
    const qsizetype end = chunk_.size() + line.size();
    appendWindows1252(chunk_, line);
    chunk_.resize(end + 2);
    char *ending = chunk_.data() + end;
    ending[0] = '\r';
    ending[1] = '\n';
    if (chunk_.size() >= kChunkSize)
        flush();
}

void TextFileWriter::flush()
{
    // A failed write is remembered by the writer, and commit() then reports it.
    if (!chunk_.isEmpty() && file_.isOpen())
        file_.write(chunk_);
    chunk_.resize(0);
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
