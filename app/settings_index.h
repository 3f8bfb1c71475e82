#pragma once

// Every application, section, key and default the program keeps in the per-user
// settings store. Logins are addressed by a section the user typed (an Oracle
// service or a SQL Server catalog); their passwords never go to the store but to
// the keyring, under the entries named at the end.

namespace orvala::settings {

struct Key {
    const char *application;
    const char *section;
    const char *key;
    const char *defaultValue;
};

// A key whose section is the text the user typed.
struct LoginKey {
    const char *application;
    const char *key;
    const char *defaultValue;
};

inline constexpr char kConnections[] = "tlk_net";      // connection and generator settings
inline constexpr char kSqlServerLogins[] = "tlk_nets"; // SQL Server logins
inline constexpr char kTransform[] = "TELKA_Ch";       // source transformation tool
inline constexpr char kFileDates[] = "chgt_dates";     // file date tool
inline constexpr char kCss[] = "css";                  // CSS builder

// Logins, section = Oracle service name or SQL Server catalog.
inline constexpr LoginKey kOracleUser{kConnections, "uid", ""};
inline constexpr LoginKey kSqlServerUser{kSqlServerLogins, "uid", ""};
inline constexpr LoginKey kSqlServerSource{kSqlServerLogins, "so", ""};

// Fixed keys.
inline constexpr Key kOracleSavePassword{kConnections, "c1", "c1", "0"};
inline constexpr Key kSqlServerSavePassword{kConnections, "sc1", "sc1", "0"};
inline constexpr Key kSqlServerProvider{kConnections, "access", "spro", ""};
inline constexpr Key kProjectPath{kConnections, "access", "pn", ""};
inline constexpr Key kContactAddress{kConnections, "contact", "mail", "mailto:contact@orvala-generator.org"};
// ODBC driver names used when a provider connection string is opened.
inline constexpr Key kOracleDriver{kConnections, "drivers", "oracle", "Oracle"};
inline constexpr Key kSqlServerDriver{kConnections, "drivers", "sqlserver", "FreeTDS"};
inline constexpr Key kAccessDriver{kConnections, "drivers", "access", "MDBTools"};
inline constexpr Key kSqliteDriver{kConnections, "drivers", "sqlite", "SQLite3"};
// Seconds a connection waits for the server to answer its login.
inline constexpr Key kLoginTimeout{kConnections, "drivers", "logintimeout", "15"};

inline constexpr Key kTransformDrive{kTransform, "changes", "drive", ""};
inline constexpr Key kTransformFolder{kTransform, "changes", "dir", ""};
inline constexpr Key kTransformPattern{kTransform, "changes", "pattern", ""};
inline constexpr Key kTransformRulesFile{kTransform, "fna", "fna", ""};

inline constexpr Key kFileDatesPattern{kFileDates, "init", "pattern", "*.*"};
inline constexpr Key kFileDatesFolder{kFileDates, "init", "path", "*.*"};

inline constexpr Key kCssLastFile{kCss, "file", "open", ""};

// Keyring entries for saved passwords: service name, account = the login's section.
inline constexpr char kOraclePasswordService[] = "Orvala Generator/tlk_net";
inline constexpr char kSqlServerPasswordService[] = "Orvala Generator/tlk_nets";

} // namespace orvala::settings
