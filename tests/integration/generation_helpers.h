#pragma once

#include "cli_run.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace orvala::test {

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
