#include "data/connection_strings.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvala::data {

ConnectionTexts oracleConnection(const QString &service, const QString &user, const QString &password)
{
    return {
        QStringLiteral("Provider=MSDAORA;Data Source=") + service + QStringLiteral(";User Id=") + user +
            QStringLiteral(";Password=") + password + QStringLiteral(";"),
        QStringLiteral("Provider=MSDAORA;Data Source=") + service,
        // Generated code supplies its own provider; its key is spelled "User ID".
        QStringLiteral("Password=") + password + QStringLiteral(";User ID=") + user + QStringLiteral(";Data Source=") +
            service + QStringLiteral(";"),
    };
}

ConnectionTexts sqlServerConnection(const QString &provider, const QString &catalog, const QString &source,
                                    const QString &user, const QString &password)
{
    const QString described =
        QStringLiteral("Provider=") + provider + QStringLiteral(";Initial Catalog=") + catalog +
        QStringLiteral(";Data Source=") + source;
    const QString login = QStringLiteral(";User Id=") + user + QStringLiteral(";Password=") + password + QStringLiteral(";");
    return {
        described + login,
        described,
        QStringLiteral("Initial Catalog=") + catalog + QStringLiteral(";Data Source=") + source + login,
    };
}

ConnectionTexts accessConnection(const QString &path)
{
    const QString s = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path;
    return {s, s, s};
}

ConnectionTexts otherConnection(const QString &typed)
{
    return {typed, typed, typed};
}

QString accessDatabaseName(const QString &path)
{
    // Only the last path element counts: a dot in a folder name is not an extension.
    // Both separators are accepted where a path is typed.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.left(dot);
}

bool isOdbcConnectionString(const QString &text)
{
    static const QRegularExpression odbcKey(QStringLiteral(R"((^|;)\s*(driver|dsn|filedsn)\s*=)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return odbcKey.match(text).hasMatch();
}

QString otherDbTypeValue(const QString &typed)
{
    return isOdbcConnectionString(typed) ? QStringLiteral("ODBC") : QStringLiteral("OleDB");
}

namespace {

// A Password= or PWD= key (also "Database Password=") and its value: a braced
// ODBC value, which may hold ';', or the text up to the next ';'.
const QRegularExpression &passwordPattern()
{
    static const QRegularExpression re(QStringLiteral(R"((\b(?:password|pwd)\s*=)(\{(?:[^}]|\}\})*\}?|[^;]*))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString replacePasswordValues(const QString &text, const QString &replacement)
{
    QString out;
    qsizetype last = 0;
    auto it = passwordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart(2) - last);
        out += m.capturedLength(2) == 0 ? QString() : replacement;
        last = m.capturedEnd(2);
    }
    out += text.mid(last);
    return out;
}

} // namespace

QString maskPasswords(const QString &text)
{
    return replacePasswordValues(text, QStringLiteral("***"));
}

QString unmaskPasswords(const QString &edited, const QString &full)
{
    QStringList values;
    auto fullIt = passwordPattern().globalMatch(full);
    while (fullIt.hasNext())
        values.append(fullIt.next().captured(2));

    QString out;
    qsizetype last = 0;
    int n = 0;
    auto it = passwordPattern().globalMatch(edited);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool masked = m.captured(2) == QLatin1String("***");
        out += edited.mid(last, m.capturedStart(2) - last);
        out += masked && n < values.size() ? values.at(n) : m.captured(2);
        last = m.capturedEnd(2);
        ++n;
    }
    out += edited.mid(last);
    return out;
}

QString withoutPasswords(const QString &text)
{
    return replacePasswordValues(text, QString());
}

} // namespace orvala::data
