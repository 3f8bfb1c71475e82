/*
 * Splits a semicolon-separated pattern text into trimmed filters, lists the plain files of a
 * folder that match them, and sorts the names with fileListLess.
 */
#include "tools/transform/source_list.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace orvala::transform {

QStringList patternList(const QString &patterns)
{
    QStringList list;
    for (const QString &p : patterns.split(QLatin1Char(';'))) {
        const QString trimmed = p.trimmed();
        // Empty pieces, as from "a;;b" or a trailing ";", are dropped.
        if (!trimmed.isEmpty())
            list.append(trimmed);
    }
    return list;
}

bool fileListLess(const QString &a, const QString &b)
{
    const QByteArray x = QFile::encodeName(a);
    const QByteArray y = QFile::encodeName(b);
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // Compares the encoded names byte by byte with only ASCII A to Z folded, so "B.txt" and
    // "b.TXT" tie here, and a shorter prefix sorts first.
    const int folded = [&] {
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype i = 0; i < n; ++i) {
            const auto cx = static_cast<unsigned char>(fold(x[i]));
            const auto cy = static_cast<unsigned char>(fold(y[i]));
            if (cx != cy)
                return cx < cy ? -1 : 1;
        }
        return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
    }();
    if (folded != 0)
        return folded < 0;
    // A tie after folding falls back to the raw bytes, so "B.txt" sorts before "b.txt" and the
    // order stays strict.
    return x < y;
}

QStringList matchingFiles(const QString &folder, const QString &patterns)
{
    const QStringList filters = patternList(patterns);
    if (filters.isEmpty())
        return {};
    QDir dir(folder);
    // Without QDir::CaseSensitive the name filters ignore case.
    QStringList names = dir.entryList(filters, QDir::Files, QDir::Unsorted);
    std::sort(names.begin(), names.end(), fileListLess);
    return names;
}

} // namespace orvala::transform
