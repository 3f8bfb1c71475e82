/*
 * Maps schema rowset codes to INFORMATION_SCHEMA views and reads them with a SELECT that gives
 * each result column its rowset name. informationSchemaView looks a code up in a fixed table of
 * twelve views, and only for PostgreSQL and SQL Server. readInformationSchema takes the entry it
 * returns and builds the query from it. Rowset columns the view lacks come back as NULL.
 * Restrictions become bound equality filters.
 */
#include "data/information_schema_views.h"

#include "data/odbc_handles.h"

#include <QHash>

#include <algorithm>

namespace orvala::data {

namespace {

// Built once, on the first call, as a function-local static. Each entry holds the rowset code, the
// view name, the rowset columns in result order, the subset the view lacks, and whether SQL Server
// has the view.
const QList<InformationSchemaView> &informationSchemaViews()
{
    static const QList<InformationSchemaView> views = {
        {adSchemaCharacterSets, "character_sets",
         {"CHARACTER_SET_CATALOG", "CHARACTER_SET_SCHEMA", "CHARACTER_SET_NAME", "FORM_OF_USE", "NUMBER_OF_CHARACTERS",
          "DEFAULT_COLLATE_CATALOG", "DEFAULT_COLLATE_SCHEMA", "DEFAULT_COLLATE_NAME"},
         {"NUMBER_OF_CHARACTERS"},
         false},
        {adSchemaCollations, "collations",
         {"COLLATION_CATALOG", "COLLATION_SCHEMA", "COLLATION_NAME", "CHARACTER_SET_CATALOG", "CHARACTER_SET_SCHEMA",
          "CHARACTER_SET_NAME", "PAD_ATTRIBUTE"},
         {"CHARACTER_SET_CATALOG", "CHARACTER_SET_SCHEMA", "CHARACTER_SET_NAME"},
         false},
        {adSchemaCheckConstraints, "check_constraints",
         {"CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME", "CHECK_CLAUSE", "DESCRIPTION"},
         {"DESCRIPTION"},
         true},
        {adSchemaConstraintColumnUsage, "constraint_column_usage",
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME", "COLUMN_GUID", "COLUMN_PROPID",
          "CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME"},
         {"COLUMN_GUID", "COLUMN_PROPID"},
         true},
        {adSchemaConstraintTableUsage, "constraint_table_usage",
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME"},
         {},
         true},
        {adSchemaKeyColumnUsage, "key_column_usage",
         {"CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME", "TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME",
          "COLUMN_NAME", "COLUMN_GUID", "COLUMN_PROPID", "ORDINAL_POSITION"},
         {"COLUMN_GUID", "COLUMN_PROPID"},
         true},
        {adSchemaReferentialConstraints, "referential_constraints",
         {"CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME", "UNIQUE_CONSTRAINT_CATALOG",
          "UNIQUE_CONSTRAINT_SCHEMA", "UNIQUE_CONSTRAINT_NAME", "MATCH_OPTION", "UPDATE_RULE", "DELETE_RULE",
          "DESCRIPTION"},
         {"DESCRIPTION"},
         true},
        {adSchemaTableConstraints, "table_constraints",
         {"CONSTRAINT_CATALOG", "CONSTRAINT_SCHEMA", "CONSTRAINT_NAME", "TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME",
          "CONSTRAINT_TYPE", "IS_DEFERRABLE", "INITIALLY_DEFERRED", "DESCRIPTION"},
         {"DESCRIPTION"},
         true},
        {adSchemaColumnsDomainUsage, "column_domain_usage",
         {"DOMAIN_CATALOG", "DOMAIN_SCHEMA", "DOMAIN_NAME", "TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME",
          "COLUMN_NAME", "COLUMN_GUID", "COLUMN_PROPID"},
         {"COLUMN_GUID", "COLUMN_PROPID"},
         true},
        {adSchemaUsagePrivileges, "usage_privileges",
         {"GRANTOR", "GRANTEE", "OBJECT_CATALOG", "OBJECT_SCHEMA", "OBJECT_NAME", "OBJECT_TYPE", "PRIVILEGE_TYPE",
          "IS_GRANTABLE"},
         {},
         false},
        {adSchemaViewColumnUsage, "view_column_usage",
         {"VIEW_CATALOG", "VIEW_SCHEMA", "VIEW_NAME", "TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME",
          "COLUMN_GUID", "COLUMN_PROPID"},
         {"COLUMN_GUID", "COLUMN_PROPID"},
         true},
        {adSchemaViewTableUsage, "view_table_usage",
         {"VIEW_CATALOG", "VIEW_SCHEMA", "VIEW_NAME", "TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
         {},
         true},
    };
    // The list lives until the program ends, which is why informationSchemaView can return
    // pointers into it.
    return views;
}

} // namespace

// PostgreSQL accepts every entry, while SQL Server accepts only entries flagged onSqlServer, so
// adSchemaCollations gives a view on PostgreSQL and nullptr on SQL Server. Any other database gets
// nullptr before the scan. The first entry with the code wins.
const InformationSchemaView *informationSchemaView(DbmsKind dbms, int code)
{
    if (dbms != DbmsKind::PostgreSql && dbms != DbmsKind::SqlServer)
        return nullptr;
    for (const InformationSchemaView &v : informationSchemaViews())
        if (v.code == code && (dbms == DbmsKind::PostgreSql || v.onSqlServer))
            return &v;
    return nullptr;
}

std::optional<Rowset> readInformationSchema(const OdbcConnection &connection, const InformationSchemaView &view,
                                            const QStringList &restrictions, const QStringList &criteria,
                                            DataError *error, int maxRows)
{
    QStringList select;
    QHash<QString, QString> viewColumnOf;
    // Each rowset column is selected under a double-quoted alias with its upper-case rowset name,
    // so the result columns carry rowset names whatever case the server folds to. For example,
    // "TABLE_NAME" becomes table_name AS "TABLE_NAME" and the missing "COLUMN_GUID" becomes NULL
    // AS "COLUMN_GUID".
    for (const char *oleDb : view.columns) {
        const QString name = QString::fromLatin1(oleDb);
        const bool missing = std::any_of(view.missing.begin(), view.missing.end(),
                                         [&](const char *m) { return qstrcmp(m, oleDb) == 0; });
        const QString column = missing ? QString() : name.toLower();
        // Missing columns map to an empty string, which the restriction loop reads as a filter the
        // view cannot apply.
        viewColumnOf.insert(name, column);
        select.append((missing ? QStringLiteral("NULL") : column) + QStringLiteral(" AS \"") + name + QLatin1Char('"'));
    }
    QStringList where;
    QStringList parameters;
    // restrictions and criteria are parallel by index. criteria.value(i) yields an empty string
    // past its end, so a shorter criteria list leaves the later restrictions unfiltered.
    for (int i = 0; i < restrictions.size(); ++i) {
        const QString value = criteria.value(i);
        if (value.isEmpty())
            continue;
        // A restriction naming a column outside view.columns also looks up as empty and so also
        // adds 1 = 0.
        const QString column = viewColumnOf.value(restrictions.at(i));
        if (column.isEmpty()) // a restriction the view cannot apply: nothing can match it
            where.append(QStringLiteral("1 = 0"));
        else {
            where.append(column + QStringLiteral(" = CAST(? AS VARCHAR(4000))"));
            parameters.append(value);
        }
    }
    // With one criterion on TABLE_NAME this reads, for example, SELECT ..., table_name AS
    // "TABLE_NAME", ... FROM information_schema.view_table_usage WHERE table_name = CAST(? AS
    // VARCHAR(4000)).
    QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM information_schema.")
                  + QString::fromLatin1(view.view);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    OdbcStatement statement(connection);
    // On failure the statement fills error and no rows are returned.
    if (!statement.executeDirect(sql, parameters, error))
        return std::nullopt;
    // maxRows is passed straight to readAll, which applies it.
    return statement.readAll(maxRows, error);
}

} // namespace orvala::data
