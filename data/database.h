#pragma once

#include "data/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::data {

// A failure with the driver's own diagnostic (SQLSTATE and message).
struct DataError {
    QString state;
    QString message;
    QString text() const { return state.isEmpty() ? message : state + QStringLiteral(": ") + message; }
};

// Rows of a schema rowset or query, values as text, NULL as nullopt.
struct Rowset {
    QStringList columns;
    QList<QList<std::optional<QString>>> rows;
    bool truncated = false; // more rows existed than were asked for

    int column(const QString &name) const { return columns.indexOf(name); }
    std::optional<QString> value(int row, const QString &name) const
    {
        const int c = column(name);
        return c < 0 ? std::nullopt : rows.at(row).at(c);
    }
};

// The one shared database connection of the program. Connection strings are
// given as the connection window builds them (provider strings are translated
// to ODBC; ODBC strings pass as typed).
class Database {
public:
    virtual ~Database() = default;

    // Replaces any open connection. False (with the driver's diagnostic) when it does not open.
    virtual bool open(const QString &connectionString, DataError *error = nullptr) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // A schema rowset by its SchemaEnum code, with one criteria value per
    // restriction column (empty = no restriction). At most maxRows rows are read
    // (-1: all); `truncated` tells when more were there. nullopt with an error when
    // the rowset fails or is not supported.
    virtual std::optional<Rowset> openSchema(int schemaCode, const QStringList &criteria = {},
                                             DataError *error = nullptr, int maxRows = -1) = 0;

    // The catalogue of the open connection, read by the generators.
    virtual Catalogue &catalogue() = 0;

    // The connection string the driver was given: a provider string as translated,
    // an ODBC string as typed; "" when not open.
    virtual QString odbcConnectionString() const { return {}; }
    // The driver's identifier quote character as it answers ("" when it gives none).
    virtual QString identifierQuote() const { return {}; }
};

} // namespace orvala::data
