/*
 * Wraps one ODBC connection behind the Database interface and exposes its ODBC parts (catalogue,
 * DBMS kind, raw connection) to code that needs more. The connection is owned through a unique
 * pointer. The catalogue is built on references to it and to dbms_.
 */
#pragma once

#include "data/database.h"
#include "data/dbms_kind.h"
#include "data/odbc_catalogue.h"
#include "data/odbc_handles.h"

#include <memory>

namespace orvala {
class SettingsStore;
}

namespace orvala::data {

// One database connection over ODBC.
class OdbcDatabase : public Database {
public:
    explicit OdbcDatabase(const SettingsStore &settings);
    // With a settings store of its own, so that it can be opened and read on any thread.
    OdbcDatabase();
    ~OdbcDatabase() override;

    bool open(const QString &connectionString, DataError *error = nullptr) override;
    void close() override;
    bool isOpen() const override;
    std::optional<Rowset> openSchema(int schemaCode, const QStringList &criteria = {}, DataError *error = nullptr,
                                     int maxRows = -1) override;
    Catalogue &catalogue() override { return catalogue_; }
    QString odbcConnectionString() const override { return odbcConnectionString_; }
    QString identifierQuote() const override;

    OdbcCatalogue &odbcCatalogue() { return catalogue_; }
    DbmsKind dbms() const { return dbms_; }
    const OdbcConnection &connection() const { return *connection_; }

private:
    std::unique_ptr<SettingsStore> ownSettings_;
    const SettingsStore &settings_;
    QString odbcConnectionString_;
    std::unique_ptr<OdbcConnection> connection_;
    DbmsKind dbms_ = DbmsKind::Other;
    // This must stay declared after connection_ and dbms_: members are built in declaration order,
    // and the constructor hands this one *connection_ and dbms_.
    OdbcCatalogue catalogue_;
};

} // namespace orvala::data
