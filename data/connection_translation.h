#pragma once

#include <QString>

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

// An ODBC attribute value, braced when it could otherwise end the attribute
// (';'), open or close a braced value, or lose blanks at its ends.
QString odbcAttributeValue(const QString &value);

} // namespace orvala::data
