/*
 * Checks catalogue names for a CR or LF and words the refusal. The message shows any break escaped
 * as \r or \n, so the refusal text stays on one line in the preview or on standard error.
 */
#include "gen/refused_names.h"

namespace orvala::gen {

bool holdsLineBreak(const QString &name)
{
    return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
}

std::optional<QString> firstNameWithLineBreak(const QStringList &names)
{
    for (const QString &name : names)
        if (holdsLineBreak(name))
            return name;
    return std::nullopt;
}

namespace {

// The name on one line, its line breaks shown as \r and \n.
QString oneLine(QString name)
{
    return name.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

} // namespace

QString lineBreakRefusalText(const QString &table, const QString &name)
{
    // When the refused name is the table's own, the shorter form is used, so that the table is not
    // named twice.
    if (name == table)
        return QStringLiteral("Skipped: the table name \"%1\" holds a line break, which generated code cannot hold")
            .arg(oneLine(table));
    return QStringLiteral("Skipped: table \"%1\": the name \"%2\" holds a line break, which generated code cannot hold")
        .arg(oneLine(table), oneLine(name));
}

} // namespace orvala::gen
