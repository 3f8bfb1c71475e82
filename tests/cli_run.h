#pragma once

#include "cli/cli.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace orvala::test {

// What `orvala <arguments>` printed and returned.
struct CliRun {
    int exit = -1;
    QString out;
    QString err;
};

inline QString readBack(std::FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    QByteArray bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    std::fclose(f);
    return QString::fromLocal8Bit(bytes);
}

// `orvala <arguments>` through the same dispatch as the program's main(), with
// `input` as its standard input.
inline CliRun runCli(const QStringList &arguments, const QByteArray &input = {})
{
    std::FILE *in = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<size_t>(input.size()), in);
    std::rewind(in);
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    CliRun run;
    run.exit = cli::run(arguments, out, err, in);
    std::fclose(in);
    run.out = readBack(out);
    run.err = readBack(err);
    return run;
}

} // namespace orvala::test
