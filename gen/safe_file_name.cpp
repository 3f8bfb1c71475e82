/*
 * Tests whether a catalogue name may form part of a file name, words its refusal, and derives the
 * default prefix under the same test.
 */
#include "gen/safe_file_name.h"

namespace orvala::gen {

bool isSafeFileNamePart(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString refusedFileNameText(const QString &name)
{
    return QStringLiteral("Skipped: the name \"%1\" cannot be used in a file name").arg(name);
}

QString defaultPrefix(const QString &databaseName)
{
    // An empty database name gives "_", which passes; "a/b" gives "a/b_", which fails and yields
    // no prefix.
    const QString prefix = databaseName + QLatin1Char('_');
    return isSafeFileNamePart(prefix) ? prefix : QString();
}

} // namespace orvala::gen
