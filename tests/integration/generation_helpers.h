#pragma once

#include "cli/cli.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace orvala::test {

struct CliRun {
    int exit = -1;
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

// `orvala <arguments>` through the same dispatch as the program's main().
inline CliRun runCli(const QStringList &arguments)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    CliRun run;
    run.exit = cli::run(arguments, out, err);
    readBack(out);
    run.err = readBack(err);
    return run;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of one generated class: from "Public Class <name>" up to its "End Class".
inline QStringList classLines(const QByteArray &file, const QString &name)
{
    const QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    const qsizetype start = lines.indexOf(QStringLiteral("Public Class ") + name);
    if (start < 0)
        return {};
    const qsizetype end = lines.indexOf(QStringLiteral("End Class"), start);
    return lines.mid(start, end < 0 ? -1 : end - start + 1);
}

} // namespace orvala::test
