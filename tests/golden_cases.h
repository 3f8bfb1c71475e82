#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

// Golden cases are folders below tests/golden/<suite>/: inputs beside the
// expected files. Adding a case needs no code.
inline QStringList goldenCases(const QString &suite, const QString &marker)
{
    QStringList cases;
    QDirIterator it(QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/") + suite, {marker}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        cases.append(QFileInfo(it.next()).absolutePath());
    std::sort(cases.begin(), cases.end());
    return cases;
}

inline bool updatingGolden()
{
    return qEnvironmentVariable("ORVALA_UPDATE_GOLDEN") == QLatin1String("1");
}

// Compares byte for byte; with ORVALA_UPDATE_GOLDEN=1 the expected file is
// rewritten instead (read the diff before committing it).
inline testing::AssertionResult matchesGolden(const QString &expectedPath, const QByteArray &actual)
{
    QFile file(expectedPath);
    if (updatingGolden()) {
        if (!file.open(QIODevice::WriteOnly) || file.write(actual) != actual.size())
            return testing::AssertionFailure() << "cannot rewrite " << expectedPath.toStdString();
        return testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no expected file " << expectedPath.toStdString();
    const QByteArray expected = file.readAll();
    if (expected == actual)
        return testing::AssertionSuccess();
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray w = want.value(i, "<end of file>");
        const QByteArray g = got.value(i, "<end of file>");
        if (w != g)
            return testing::AssertionFailure() << expectedPath.toStdString() << " differs at line " << i + 1
                                               << "\n  expected: " << w.toStdString() << "\n  actual:   "
                                               << g.toStdString();
    }
    return testing::AssertionFailure() << expectedPath.toStdString() << " differs";
}
