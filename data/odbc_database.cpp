/*
 * Opens and closes one ODBC connection for the rest of the program. open() turns the program's
 * connection string into an ODBC one, connects with the configured login timeout, then records the
 * database file and the DBMS kind. The catalogue holds references to the connection and to dbms_,
 * so it always sees what open() and close() leave there.
 */
#include "data/odbc_database.h"

#include "data/connection_translation.h"
#include "data/login_timeout.h"
#include "data/schema_rowsets.h"

#include <QDir>
#include <QFileInfo>

namespace orvala::data {

OdbcDatabase::OdbcDatabase(const SettingsStore &settings)
    : settings_(settings), connection_(std::make_unique<OdbcConnection>()), catalogue_(*connection_, dbms_)
{
}

OdbcDatabase::~OdbcDatabase() = default;

bool OdbcDatabase::open(const QString &connectionString, DataError *error)
{
    // Closing first also resets the catalogue and dbms_, so a failed open leaves the object
    // closed, not still on the old connection.
    close();
    QString why;
    const auto odbc = toOdbcConnectionString(connectionString, settings_, &why);
    if (!odbc) {
        if (error)
            *error = {QString(), why};
        return false;
    }
    const QString file = databaseFileOf(*odbc, settings_);
    if (!connection_->connect(*odbc, error, loginTimeoutSeconds(settings_))) {
        // The driver's own words rarely say that the file is not there.
        if (error && !file.isEmpty() && !QFileInfo::exists(file)) {
            const QString driverText = error->message.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error->message);
            error->message =
                QStringLiteral("The database file %1 does not exist").arg(QDir::toNativeSeparators(file)) + driverText;
        }
        return false;
    }
    connection_->setDatabaseFile(file);
    // This is read only after a successful connect, because infoText returns empty text while the
    // connection is not open.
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
