#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace orvala {
class SettingsStore;
}

namespace orvala::data {

// Turns a connection string as the connection window builds it (an OLE DB
// provider string) into an ODBC connection string for the driver that serves
// that database family; ODBC strings (Driver=, DSN=, FILEDSN=) pass unchanged.
// nullopt with *error when no driver is known for the provider.
std::optional<QString> toOdbcConnectionString(const QString &connectionString, const SettingsStore &settings,
                                              QString *error = nullptr);

// One Key=Value pair of a connection string, and where its value is written.
struct ConnectionAttribute {
    QString key;              // trimmed
    QString value;            // unquoted
    qsizetype valueStart = 0; // the written value: after "=" up to the ";" that ends it
    qsizetype valueLength = 0;
};

// Splits "Key=Value;Key2='Val;ue';Key3={Va;l}}ue}" into its attributes. A value
// may be quoted with ' or " (a doubled quote stands for itself) or braced as
// ODBC does ("}}" stands for "}"); an opening brace that never closes is text.
QList<ConnectionAttribute> parseConnectionAttributes(const QString &text);

// The value of the first attribute named by one of the keys (case-insensitive), or "".
QString connectionAttribute(const QList<ConnectionAttribute> &attributes, std::initializer_list<const char *> keys);

// The database file an ODBC connection string opens: DBQ= for an Access
// driver, Database= for a SQLite driver (by the driver's name, or the names the
// settings give); "" for any other driver.
QString databaseFileOf(const QString &odbcConnectionString, const SettingsStore &settings);
// The database file that a SQLite driver would create when it is not there: the
// file of a SQLite driver's string that does not say NoCreat ("" otherwise, and
// for ":memory:", which names no file).
QString sqliteFileCreatedIfMissing(const QString &odbcConnectionString, const SettingsStore &settings);

// An ODBC attribute value, braced when it could otherwise end the attribute
// (';'), open or close a braced value, read as a quoted one (a leading ' or
// "), or lose blanks at its ends.
QString odbcAttributeValue(const QString &value);

} // namespace orvala::data
