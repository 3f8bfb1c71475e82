#include "data/odbc_database.h"

#include "data/connection_translation.h"
#include "data/schema_rowsets.h"

namespace orvala::data {

OdbcDatabase::OdbcDatabase(const SettingsStore &settings)
    : settings_(settings), connection_(std::make_unique<OdbcConnection>()), catalogue_(*connection_, dbms_)
{
}

OdbcDatabase::~OdbcDatabase() = default;

bool OdbcDatabase::open(const QString &connectionString, DataError *error)
{
    close();
    QString why;
    const auto odbc = toOdbcConnectionString(connectionString, settings_, &why);
    if (!odbc) {
        if (error)
            *error = {QString(), why};
        return false;
    }
    if (!connection_->connect(*odbc, error))
        return false;
    dbms_ = dbmsKindFromName(connection_->infoText(SQL_DBMS_NAME));
    return true;
}

void OdbcDatabase::close()
{
    connection_->disconnect();
    catalogue_.reset();
    dbms_ = DbmsKind::Other;
}

bool OdbcDatabase::isOpen() const
{
    return connection_->isConnected();
}

std::optional<Rowset> OdbcDatabase::openSchema(int schemaCode, const QStringList &criteria, DataError *error,
                                               int maxRows)
{
    return readSchemaRowset(*connection_, dbms_, schemaCode, criteria, error, maxRows);
}

} // namespace orvala::data
