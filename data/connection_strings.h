#pragma once

#include <QString>

namespace orvala::data {

// The three texts a connect command publishes: the string the connection is
// opened with, the description for the status bar, and the connection text
// that the generators write into generated configuration.
struct ConnectionTexts {
    QString connectionString;
    QString statusText;
    QString generatorText;
};

ConnectionTexts oracleConnection(const QString &service, const QString &user, const QString &password);
ConnectionTexts sqlServerConnection(const QString &provider, const QString &catalog, const QString &source,
                                    const QString &user, const QString &password);
ConnectionTexts accessConnection(const QString &path);
ConnectionTexts otherConnection(const QString &typed);

// The database name of an Access file: the file name left of its last dot
// ("C:\db\my.base.mdb" gives "my.base"; a file name without a dot gives "").
QString accessDatabaseName(const QString &path);

// True for a string with Driver=, DSN= or FILEDSN= keys, opened by ODBC as typed.
bool isOdbcConnectionString(const QString &text);

// The database type written into generated configuration for a typed string:
// "ODBC" for an ODBC string, else "OleDB".
QString otherDbTypeValue(const QString &typed);

// The text with every Password= and PWD= value shown as "***" (empty values stay empty).
QString maskPasswords(const QString &text);

// The text a user edited from a masked one: each password value still reading
// "***" gets back the value at the same place in the full text.
QString unmaskPasswords(const QString &edited, const QString &full);

// The text with every Password= and PWD= value removed, the key kept, so that a
// remembered string never carries a password.
QString withoutPasswords(const QString &text);

} // namespace orvala::data
