/*
 * Builds, for each connect command of the connection window, the connection texts to open and the
 * session values that apply once the connection opens. Each builder starts from the current values
 * through carriedOver, which sets the connect mode that loadCatalogue reads and clears the
 * selected schema; the builder then overwrites only the values its command owns. nextState turns a
 * command into the new session state.
 */
#include "data/connect_commands.h"

namespace orvala::data {

namespace {

// Each catalogue load empties the selected schema; only "Select Schema" sets it again.
SessionValues carriedOver(const SessionState &current, int connectMode)
{
    SessionValues values = current.values;
    // The modes set below: 0 for Oracle, which lists schemas; 1 for an Oracle schema; 2 for SQL
    // Server; 3 for Access, the only mode that also lists links; 4 for any other connection.
    values.connectMode = connectMode;
    values.selectedSchema.clear();
    return values;
}

} // namespace

ConnectCommand oracleConnect(const QString &service, const QString &user, const QString &password,
                             const SessionState &current)
{
    SessionValues values = carriedOver(current, 0);
    values.dbTypeValue = QStringLiteral("Oracle");
    // A suffix for sample queries that keeps the Oracle result to its first row; every other
    // connect command clears it.
    values.sampleQuerySuffix = QStringLiteral(" where rownum<2");
    return {oracleConnection(service, user, password), values};
}

ConnectCommand oracleSchemaSelect(const QString &schema, const SessionState &current)
{
    // Reuses the current connection texts, so the same connection opens again in mode 1; the
    // schema is set only after carriedOver has cleared it.
    SessionValues values = carriedOver(current, 1);
    values.selectedSchema = schema;
    values.databaseName = schema;
    return {current.texts, values};
}

ConnectCommand sqlServerConnect(const QString &provider, const QString &catalog, const QString &source,
                                const QString &user, const QString &password, const SessionState &current)
{
    SessionValues values = carriedOver(current, 2);
    values.selectedCatalog = catalog;
    values.dbTypeValue = QStringLiteral("SqlServer");
    values.sampleQuerySuffix.clear();
    values.databaseName = catalog;
    return {sqlServerConnection(provider, catalog, source, user, password), values};
}

ConnectCommand accessConnect(const QString &path, const SessionState &current)
{
    SessionValues values = carriedOver(current, 3);
    values.dbTypeValue = QStringLiteral("OleDB");
    values.sampleQuerySuffix.clear();
    values.databaseName = accessDatabaseName(path);
    return {accessConnection(path), values};
}

ConnectCommand otherConnect(const QString &typed, const SessionState &current)
{
    SessionValues values = carriedOver(current, 4);
    // An ODBC string must be opened by the generated application's ODBC provider.
    values.dbTypeValue = otherDbTypeValue(typed);
    values.sampleQuerySuffix.clear();
    values.databaseName.clear();
    return {otherConnection(typed), values};
}

SessionState nextState(const ConnectCommand &command)
{
    SessionState state;
    state.texts = command.texts;
    state.values = command.values;
    return state;
}

} // namespace orvala::data
