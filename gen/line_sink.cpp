/*
 * Writes lines to a file opened at construction and echoes each one; commit replaces the file on
 * disk.
 */
#include "gen/line_sink.h"

namespace orvala::gen {

FileSink::FileSink(const QString &path, Echo echo) : path_(path), writer_(path), echo_(std::move(echo))
{
    writer_.open();
}

void FileSink::writeLine(const QString &line)
{
    if (!writer_.isOpen())
        return;
    writer_.writeLine(line);
    if (echo_)
        echo_(line);
}

char *FileSink::lineBytes(qsizetype size)
{
    // An echo needs the line as text, so no raw bytes then.
    if (echo_ || !writer_.isOpen())
        return nullptr;
    return writer_.lineBytes(size);
}

bool FileSink::commit()
{
    return writer_.commit();
}

} // namespace orvala::gen
