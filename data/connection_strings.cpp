#include "data/connection_strings.h"

#include "data/connection_translation.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvala::data {

namespace {

// A value as the string that is opened holds it (translated to ODBC on opening).
QString opened(const QString &value)
{
    return odbcAttributeValue(value);
}

// A value as generated .NET configuration holds it: quoted when it would end
// the attribute or read as quoted, a doubled quote standing for itself.
QString generated(const QString &value)
{
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.startsWith(QLatin1Char('\''))
                             || value.startsWith(QLatin1Char('"')) || value != value.trimmed();
    if (!needsQuotes)
        return value;
    const QChar quote = value.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
    return quote + QString(value).replace(quote, QString(2, quote)) + quote;
}

} // namespace

ConnectionTexts oracleConnection(const QString &service, const QString &user, const QString &password)
{
    return {
        QStringLiteral("Provider=MSDAORA;Data Source=") + opened(service) + QStringLiteral(";User Id=") + opened(user) +
            QStringLiteral(";Password=") + opened(password) + QStringLiteral(";"),
        QStringLiteral("Provider=MSDAORA;Data Source=") + opened(service),
        // Generated code supplies its own provider; its key is spelled "User ID".
        QStringLiteral("Password=") + generated(password) + QStringLiteral(";User ID=") + generated(user) +
            QStringLiteral(";Data Source=") + generated(service) + QStringLiteral(";"),
    };
}

ConnectionTexts sqlServerConnection(const QString &provider, const QString &catalog, const QString &source,
                                    const QString &user, const QString &password)
{
    auto texts = [&](QString (*quote)(const QString &)) {
        return std::pair(QStringLiteral("Initial Catalog=") + quote(catalog) + QStringLiteral(";Data Source=") +
                             quote(source),
                         QStringLiteral(";User Id=") + quote(user) + QStringLiteral(";Password=") + quote(password) +
                             QStringLiteral(";"));
    };
    const auto [described, login] = texts(opened);
    const auto [generatedTarget, generatedLogin] = texts(generated);
    const QString withProvider = QStringLiteral("Provider=") + provider + QLatin1Char(';') + described;
    return {withProvider + login, withProvider, generatedTarget + generatedLogin};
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

// "Password", "PWD" and keys ending in the word Password ("Database Password").
bool isPasswordKey(const QString &key)
{
    if (key.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression word(QStringLiteral(R"((^|\W)password$)"), QRegularExpression::CaseInsensitiveOption);
    return word.match(key).hasMatch();
}

QList<ConnectionAttribute> passwordAttributes(const QString &text)
{
    QList<ConnectionAttribute> passwords;
    for (const ConnectionAttribute &a : parseConnectionAttributes(text))
        if (isPasswordKey(a.key))
            passwords.append(a);
    return passwords;
}

// The text with each password's written value replaced by what f gives for it (its place among the passwords, the attribute).
template<typename F>
QString replacePasswordValues(const QString &text, F f)
{
    QString out;
    qsizetype last = 0;
    int n = 0;
    for (const ConnectionAttribute &a : passwordAttributes(text)) {
        out += text.mid(last, a.valueStart - last);
        out += f(n++, a);
        last = a.valueStart + a.valueLength;
    }
    out += text.mid(last);
    return out;
}

} // namespace

QString maskPasswords(const QString &text)
{
    return replacePasswordValues(text, [](int, const ConnectionAttribute &a) {
        return a.valueLength == 0 ? QString() : QStringLiteral("***");
    });
}

QString unmaskPasswords(const QString &edited, const QString &full)
{
    const QList<ConnectionAttribute> originals = passwordAttributes(full);
    return replacePasswordValues(edited, [&](int n, const ConnectionAttribute &a) {
        const QString written = edited.mid(a.valueStart, a.valueLength);
        if (written == QLatin1String("***") && n < originals.size())
            return full.mid(originals.at(n).valueStart, originals.at(n).valueLength);
        return written;
    });
}

QString withoutPasswords(const QString &text)
{
    return replacePasswordValues(text, [](int, const ConnectionAttribute &) { return QString(); });
}

} // namespace orvala::data
