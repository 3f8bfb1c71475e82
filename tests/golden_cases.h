#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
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

// A tree of files: path relative to its root -> bytes.
using FileTree = QMap<QString, QByteArray>;

// Every file below root (hidden ones too), except those named in `inputs` at the top.
inline FileTree filesBelow(const QString &root, const QStringList &inputs = {})
{
    FileTree files;
    const QDir dir(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = dir.relativeFilePath(path);
        if (inputs.contains(relative))
            continue;
        QFile f(path);
        files.insert(relative, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// The whole tree both ways: a file missing, a file too many (or in the wrong
// place) and a file that differs byte for byte each fail, all of them reported.
inline testing::AssertionResult matchesGoldenTree(const FileTree &expected, const FileTree &actual)
{
    std::string faults;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!actual.contains(it.key())) {
            faults += "\n  not written: " + it.key().toStdString();
            continue;
        }
        const QByteArray got = actual.value(it.key());
        if (got == it.value())
            continue;
        const QList<QByteArray> want = it.value().split('\n');
        const QList<QByteArray> lines = got.split('\n');
        qsizetype i = 0;
        while (i < want.size() && i < lines.size() && want[i] == lines[i])
            ++i;
        faults += "\n  " + it.key().toStdString() + " differs at line " + std::to_string(i + 1) +
                  "\n    expected: " + want.value(i, "<end of file>").toStdString() +
                  "\n    actual:   " + lines.value(i, "<end of file>").toStdString();
    }
    for (auto it = actual.begin(); it != actual.end(); ++it)
        if (!expected.contains(it.key()))
            faults += "\n  not expected: " + it.key().toStdString();
    if (faults.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the written tree differs from the expected one:" << faults;
}

// Replaces the expected files below root (leaving `inputs` alone) by `files`.
inline testing::AssertionResult rewriteGoldenTree(const QString &root, const FileTree &files,
                                                  const QStringList &inputs = {})
{
    for (const QString &old : filesBelow(root, inputs).keys())
        QFile::remove(QDir(root).filePath(old));
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = QDir(root).filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return testing::AssertionFailure() << "cannot rewrite " << path.toStdString();
    }
    return testing::AssertionSuccess();
}
