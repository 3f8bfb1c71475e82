#include "data/schema_rowsets.h"

#include "app/yield_ui.h"
#include "data/access_keys.h"
#include "data/ado_types.h"
#include "data/odbc_handles.h"
#include "data/schema_rowset_table.h"

#include <QHash>

#include <functional>

namespace orvala::data {

namespace {

using Row = QList<std::optional<QString>>;
using Cell = std::function<std::optional<QString>(const Row &)>;

// One output column: its OLE DB name and how to compute it from a driver row.
struct OutColumn {
    const char *name;
    Cell cell;
};

Cell col(int odbcColumn) // 1-based, as ODBC numbers result columns
{
    return [odbcColumn](const Row &r) { return r.value(odbcColumn - 1); };
}
Cell none()
{
    return [](const Row &) { return std::optional<QString>(); };
}
Cell adoType(int dataTypeColumn, int typeNameColumn, int unsignedColumn = 0)
{
    return [=](const Row &r) -> std::optional<QString> {
        const auto type = r.value(dataTypeColumn - 1);
        if (!type)
            return std::nullopt;
        const bool isUnsigned = unsignedColumn > 0 && r.value(unsignedColumn - 1).value_or(QString()) == QLatin1String("1");
        return QString::number(adoTypeCode(type->toInt(), r.value(typeNameColumn - 1).value_or(QString()), isUnsigned));
    };
}
Cell mapped(int odbcColumn, std::function<QString(const QString &)> f)
{
    return [=](const Row &r) -> std::optional<QString> {
        const auto v = r.value(odbcColumn - 1);
        return v ? std::optional<QString>(f(*v)) : std::nullopt;
    };
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString referentialRule(const QString &odbcRule)
{
    switch (odbcRule.toInt()) {
    case SQL_CASCADE: return QStringLiteral("CASCADE");
    case SQL_SET_NULL: return QStringLiteral("SET NULL");
    case SQL_SET_DEFAULT: return QStringLiteral("SET DEFAULT");
    default: return QStringLiteral("NO ACTION");
    }
}

// Catalog-function argument: NULL (no restriction) for an empty value.
struct Arg {
    QString text;
    SQLWCHAR *ptr() { return text.isEmpty() ? nullptr : odbcText(text); }
    SQLSMALLINT len() const { return text.isEmpty() ? 0 : static_cast<SQLSMALLINT>(text.size()); }
};

using Call = std::function<SQLRETURN(SQLHSTMT, const QStringList &criteria)>;

struct Shape {
    QList<OutColumn> columns;
    // For each restriction of the rowset, the output column it must equal (nullptr: not checked).
    QList<const char *> restrictionColumns;
    Call call;                                   // the catalog function
    std::function<bool(const Row &)> keep;       // optional row filter on driver rows
    int perTableColumn = -1; // >= 0: the function needs a table name; walk tables when criteria[perTableColumn] is empty
};

QString criterion(const QStringList &c, int i) { return c.value(i); }

Call tablesCall(int catalogIdx, int schemaIdx, int tableIdx, std::function<QString(const QStringList &)> types)
{
    return [=](SQLHSTMT s, const QStringList &c) {
        Arg cat{criterion(c, catalogIdx)}, sch{criterion(c, schemaIdx)}, tab{criterion(c, tableIdx)};
        Arg typ{types ? types(c) : QString()};
        return SQLTablesW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len(), typ.ptr(), typ.len());
    };
}

// The driver table types that stand for an OLE DB table type criterion.
QString driverTableTypes(const QString &oleDbType)
{
    if (oleDbType.compare(QLatin1String("LINK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LINK,FOREIGN TABLE");
    if (oleDbType.compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TABLE,BASE TABLE");
    return oleDbType;
}

QList<OutColumn> foreignKeyColumns()
{
    return {{"PK_TABLE_CATALOG", col(1)}, {"PK_TABLE_SCHEMA", col(2)}, {"PK_TABLE_NAME", col(3)},
            {"PK_COLUMN_NAME", col(4)},   {"PK_COLUMN_GUID", none()},  {"PK_COLUMN_PROPID", none()},
            {"FK_TABLE_CATALOG", col(5)}, {"FK_TABLE_SCHEMA", col(6)}, {"FK_TABLE_NAME", col(7)},
            {"FK_COLUMN_NAME", col(8)},   {"FK_COLUMN_GUID", none()},  {"FK_COLUMN_PROPID", none()},
            {"ORDINAL", col(9)},          {"UPDATE_RULE", mapped(10, referentialRule)},
            {"DELETE_RULE", mapped(11, referentialRule)},               {"PK_NAME", col(13)},
            {"FK_NAME", col(12)},         {"DEFERRABILITY", col(14)}};
}

std::optional<Shape> catalogShape(int code)
{
    switch (code) {
    case adSchemaCatalogs:
        return Shape{{{"CATALOG_NAME", col(1)}, {"DESCRIPTION", col(5)}},
                     {"CATALOG_NAME"},
                     [](SQLHSTMT s, const QStringList &) {
                         QString all = QString::fromLatin1(SQL_ALL_CATALOGS), empty;
                         return SQLTablesW(s, odbcText(all), SQL_NTS, odbcText(empty), 0, odbcText(empty), 0,
                                           odbcText(empty), 0);
                     },
                     {}};
    case adSchemaColumns:
        return Shape{{{"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"COLUMN_NAME", col(4)},
                      {"COLUMN_GUID", none()},
                      {"COLUMN_PROPID", none()},
                      {"ORDINAL_POSITION", col(17)},
                      {"COLUMN_HASDEFAULT", [](const Row &r) { return std::optional(boolText(r.value(12).has_value())); }},
                      {"COLUMN_DEFAULT", col(13)},
                      {"COLUMN_FLAGS", none()},
                      {"IS_NULLABLE", mapped(11, [](const QString &v) { return boolText(v.toInt() != SQL_NO_NULLS); })},
                      {"DATA_TYPE", adoType(5, 6)},
                      {"TYPE_GUID", none()},
                      {"CHARACTER_MAXIMUM_LENGTH", col(7)},
                      {"CHARACTER_OCTET_LENGTH", col(16)},
                      {"NUMERIC_PRECISION", col(7)},
                      {"NUMERIC_SCALE", col(9)},
                      {"DATETIME_PRECISION", none()},
                      {"CHARACTER_SET_CATALOG", none()},
                      {"CHARACTER_SET_SCHEMA", none()},
                      {"CHARACTER_SET_NAME", none()},
                      {"COLLATION_CATALOG", none()},
                      {"COLLATION_SCHEMA", none()},
                      {"COLLATION_NAME", none()},
                      {"DOMAIN_CATALOG", none()},
                      {"DOMAIN_SCHEMA", none()},
                      {"DOMAIN_NAME", none()},
                      {"DESCRIPTION", col(12)}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(2)}, column{c.value(3)};
                         return SQLColumnsW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len(),
                                            column.ptr(), column.len());
                     },
                     {}};
    case adSchemaIndexes:
        return Shape{{{"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"INDEX_CATALOG", col(1)},
                      {"INDEX_SCHEMA", col(2)},
                      {"INDEX_NAME", col(6)},
                      {"PRIMARY_KEY", none()},
                      {"UNIQUE", mapped(4, [](const QString &v) { return boolText(v.toInt() == SQL_FALSE); })},
                      {"CLUSTERED", mapped(7, [](const QString &v) { return boolText(v.toInt() == SQL_INDEX_CLUSTERED); })},
                      {"TYPE", mapped(7, [](const QString &v) {
                           return QString::number(v.toInt() == SQL_INDEX_HASHED ? 2 : v.toInt() == SQL_INDEX_OTHER ? 4 : 1);
                       })},
                      {"FILL_FACTOR", none()},
                      {"INITIAL_SIZE", none()},
                      {"NULLS", none()},
                      {"SORT_BOOKMARKS", none()},
                      {"AUTO_UPDATE", none()},
                      {"NULL_COLLATION", none()},
                      {"ORDINAL_POSITION", col(8)},
                      {"COLUMN_NAME", col(9)},
                      {"COLUMN_GUID", none()},
                      {"COLUMN_PROPID", none()},
                      {"COLLATION", mapped(10, [](const QString &v) {
                           return QString::number(v == QLatin1String("D") ? 2 : 1);
                       })},
                      {"CARDINALITY", col(11)},
                      {"PAGES", col(12)},
                      {"FILTER_CONDITION", col(13)},
                      {"INTEGRATED", none()}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "INDEX_NAME", "TYPE", "TABLE_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(4)};
                         return SQLStatisticsW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len(),
                                               SQL_INDEX_ALL, SQL_QUICK);
                     },
                     [](const Row &r) { return r.value(6).value_or(QString()).toInt() != SQL_TABLE_STAT; },
                     4};
    case adSchemaColumnPrivileges:
        return Shape{{{"GRANTOR", col(5)},
                      {"GRANTEE", col(6)},
                      {"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"COLUMN_NAME", col(4)},
                      {"COLUMN_GUID", none()},
                      {"COLUMN_PROPID", none()},
                      {"PRIVILEGE_TYPE", col(7)},
                      {"IS_GRANTABLE", mapped(8, [](const QString &v) { return boolText(v == QLatin1String("YES")); })}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME", "GRANTOR", "GRANTEE"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(2)}, column{c.value(3)};
                         return SQLColumnPrivilegesW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(),
                                                     tab.len(), column.ptr(), column.len());
                     },
                     {},
                     2};
    case adSchemaTablePrivileges:
        return Shape{{{"GRANTOR", col(4)},
                      {"GRANTEE", col(5)},
                      {"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"PRIVILEGE_TYPE", col(6)},
                      {"IS_GRANTABLE", mapped(7, [](const QString &v) { return boolText(v == QLatin1String("YES")); })}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "GRANTOR", "GRANTEE"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(2)};
                         return SQLTablePrivilegesW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len());
                     },
                     {}};
    case adSchemaProcedures:
        return Shape{{{"PROCEDURE_CATALOG", col(1)},
                      {"PROCEDURE_SCHEMA", col(2)},
                      {"PROCEDURE_NAME", col(3)},
                      {"PROCEDURE_TYPE", mapped(8, [](const QString &v) { return QString::number(v.toInt() + 1); })},
                      {"PROCEDURE_DEFINITION", none()},
                      {"DESCRIPTION", col(7)},
                      {"DATE_CREATED", none()},
                      {"DATE_MODIFIED", none()}},
                     {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME", "PROCEDURE_TYPE"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, proc{c.value(2)};
                         return SQLProceduresW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), proc.ptr(), proc.len());
                     },
                     {}};
    case adSchemaSchemata:
        return Shape{{{"CATALOG_NAME", col(1)},
                      {"SCHEMA_NAME", col(2)},
                      {"SCHEMA_OWNER", none()},
                      {"DEFAULT_CHARACTER_SET_CATALOG", none()},
                      {"DEFAULT_CHARACTER_SET_SCHEMA", none()},
                      {"DEFAULT_CHARACTER_SET_NAME", none()}},
                     {"CATALOG_NAME", "SCHEMA_NAME", "SCHEMA_OWNER"},
                     [](SQLHSTMT s, const QStringList &) {
                         QString all = QString::fromLatin1(SQL_ALL_SCHEMAS), empty;
                         return SQLTablesW(s, odbcText(empty), 0, odbcText(all), SQL_NTS, odbcText(empty), 0,
                                           odbcText(empty), 0);
                     },
                     [](const Row &r) { return r.value(1).has_value(); }};
    case adSchemaStatistics:
        return Shape{{{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"CARDINALITY", col(11)}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(2)};
                         return SQLStatisticsW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len(),
                                               SQL_INDEX_ALL, SQL_QUICK);
                     },
                     [](const Row &r) { return r.value(6).value_or(QString()).toInt() == SQL_TABLE_STAT; },
                     2};
    case adSchemaTables:
        return Shape{{{"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"TABLE_TYPE", mapped(4, oleDbTableType)},
                      {"TABLE_GUID", none()},
                      {"DESCRIPTION", col(5)},
                      {"TABLE_PROPID", none()},
                      {"DATE_CREATED", none()},
                      {"DATE_MODIFIED", none()}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"},
                     tablesCall(0, 1, 2, [](const QStringList &c) { return driverTableTypes(c.value(3)); }),
                     {}};
    case adSchemaProviderTypes:
        return Shape{{{"TYPE_NAME", col(1)},
                      {"DATA_TYPE", adoType(2, 1, 10)},
                      {"COLUMN_SIZE", col(3)},
                      {"LITERAL_PREFIX", col(4)},
                      {"LITERAL_SUFFIX", col(5)},
                      {"CREATE_PARAMS", col(6)},
                      {"IS_NULLABLE", mapped(7, [](const QString &v) { return boolText(v.toInt() != SQL_NO_NULLS); })},
                      {"CASE_SENSITIVE", mapped(8, [](const QString &v) { return boolText(v.toInt() == SQL_TRUE); })},
                      {"SEARCHABLE", col(9)},
                      {"UNSIGNED_ATTRIBUTE", col(10)},
                      {"FIXED_PREC_SCALE", mapped(11, [](const QString &v) { return boolText(v.toInt() == SQL_TRUE); })},
                      {"AUTO_UNIQUE_VALUE", col(12)},
                      {"LOCAL_TYPE_NAME", col(13)},
                      {"MINIMUM_SCALE", col(14)},
                      {"MAXIMUM_SCALE", col(15)},
                      {"GUID", none()},
                      {"TYPELIB", none()},
                      {"VERSION", none()},
                      {"IS_LONG", mapped(2, [](const QString &v) {
                           const int t = v.toInt();
                           return boolText(t == SQL_LONGVARCHAR || t == SQL_WLONGVARCHAR || t == SQL_LONGVARBINARY);
                       })},
                      {"BEST_MATCH", none()},
                      {"IS_FIXEDLENGTH", none()}},
                     {"DATA_TYPE", "BEST_MATCH"},
                     [](SQLHSTMT s, const QStringList &) { return SQLGetTypeInfoW(s, SQL_ALL_TYPES); },
                     {}};
    case adSchemaViews:
        return Shape{{{"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"VIEW_DEFINITION", none()},
                      {"CHECK_OPTION", none()},
                      {"IS_UPDATABLE", none()},
                      {"DESCRIPTION", col(5)},
                      {"DATE_CREATED", none()},
                      {"DATE_MODIFIED", none()}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
                     tablesCall(0, 1, 2, [](const QStringList &) { return QStringLiteral("VIEW"); }),
                     {}};
    case adSchemaProcedureParameters:
    case adSchemaProcedureColumns:
    {
        QList<OutColumn> columns;
        if (code == adSchemaProcedureParameters)
            columns = {{"PROCEDURE_CATALOG", col(1)},
                       {"PROCEDURE_SCHEMA", col(2)},
                       {"PROCEDURE_NAME", col(3)},
                       {"PARAMETER_NAME", col(4)},
                       {"ORDINAL_POSITION", col(18)},
                       {"PARAMETER_TYPE", mapped(5, [](const QString &v) {
                            switch (v.toInt()) {
                            case SQL_PARAM_INPUT_OUTPUT: return QStringLiteral("2");
                            case SQL_PARAM_OUTPUT: return QStringLiteral("3");
                            case SQL_RETURN_VALUE: return QStringLiteral("4");
                            default: return QStringLiteral("1");
                            }
                        })},
                       {"PARAMETER_HASDEFAULT", [](const Row &r) { return std::optional(boolText(r.value(13).has_value())); }},
                       {"PARAMETER_DEFAULT", col(14)},
                       {"IS_NULLABLE", mapped(12, [](const QString &v) { return boolText(v.toInt() != SQL_NO_NULLS); })},
                       {"DATA_TYPE", adoType(6, 7)},
                       {"CHARACTER_MAXIMUM_LENGTH", col(8)},
                       {"CHARACTER_OCTET_LENGTH", col(17)},
                       {"NUMERIC_PRECISION", col(8)},
                       {"NUMERIC_SCALE", col(10)},
                       {"DESCRIPTION", col(13)},
                       {"TYPE_NAME", col(7)},
                       {"LOCAL_TYPE_NAME", col(7)}};
        else
            columns = {{"PROCEDURE_CATALOG", col(1)},
                       {"PROCEDURE_SCHEMA", col(2)},
                       {"PROCEDURE_NAME", col(3)},
                       {"COLUMN_NAME", col(4)},
                       {"COLUMN_GUID", none()},
                       {"COLUMN_PROPID", none()},
                       {"ROWSET_NUMBER", [](const Row &) { return std::optional(QStringLiteral("1")); }},
                       {"ORDINAL_POSITION", col(18)},
                       {"IS_NULLABLE", mapped(12, [](const QString &v) { return boolText(v.toInt() != SQL_NO_NULLS); })},
                       {"DATA_TYPE", adoType(6, 7)},
                       {"TYPE_GUID", none()},
                       {"CHARACTER_MAXIMUM_LENGTH", col(8)},
                       {"CHARACTER_OCTET_LENGTH", col(17)},
                       {"NUMERIC_PRECISION", col(8)},
                       {"NUMERIC_SCALE", col(10)},
                       {"DESCRIPTION", col(13)}};
        const bool resultColumns = code == adSchemaProcedureColumns;
        return Shape{columns,
                     {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME",
                      resultColumns ? "COLUMN_NAME" : "PARAMETER_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, proc{c.value(2)}, column{c.value(3)};
                         return SQLProcedureColumnsW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), proc.ptr(),
                                                     proc.len(), column.ptr(), column.len());
                     },
                     [resultColumns](const Row &r) {
                         return (r.value(4).value_or(QString()).toInt() == SQL_RESULT_COL) == resultColumns;
                     }};
    }
    case adSchemaForeignKeys:
        return Shape{foreignKeyColumns(),
                     {"PK_TABLE_CATALOG", "PK_TABLE_SCHEMA", "PK_TABLE_NAME", "FK_TABLE_CATALOG", "FK_TABLE_SCHEMA",
                      "FK_TABLE_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg pc{c.value(0)}, ps{c.value(1)}, pt{c.value(2)}, fc{c.value(3)}, fs{c.value(4)}, ft{c.value(5)};
                         return SQLForeignKeysW(s, pc.ptr(), pc.len(), ps.ptr(), ps.len(), pt.ptr(), pt.len(), fc.ptr(),
                                                fc.len(), fs.ptr(), fs.len(), ft.ptr(), ft.len());
                     },
                     {},
                     5};
    case adSchemaPrimaryKeys:
        return Shape{{{"TABLE_CATALOG", col(1)},
                      {"TABLE_SCHEMA", col(2)},
                      {"TABLE_NAME", col(3)},
                      {"COLUMN_NAME", col(4)},
                      {"COLUMN_GUID", none()},
                      {"COLUMN_PROPID", none()},
                      {"ORDINAL", col(5)},
                      {"PK_NAME", col(6)}},
                     {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
                     [](SQLHSTMT s, const QStringList &c) {
                         Arg cat{c.value(0)}, sch{c.value(1)}, tab{c.value(2)};
                         return SQLPrimaryKeysW(s, cat.ptr(), cat.len(), sch.ptr(), sch.len(), tab.ptr(), tab.len());
                     },
                     {},
                     2};
    default:
        return std::nullopt;
    }
}

// INFORMATION_SCHEMA views that serve rowsets on databases that have them.
struct InformationSchemaView {
    int code;
    const char *view;
    // OLE DB column = view column ("" when the view has none).
    QList<std::pair<const char *, const char *>> columns;
    bool onSqlServer;
};

const QList<InformationSchemaView> &informationSchemaViews()
{
    static const QList<InformationSchemaView> views = {
        {adSchemaCharacterSets, "character_sets", {{"CHARACTER_SET_CATALOG", "character_set_catalog"}, {"CHARACTER_SET_SCHEMA", "character_set_schema"},
                               {"CHARACTER_SET_NAME", "character_set_name"}, {"FORM_OF_USE", "form_of_use"},
                               {"NUMBER_OF_CHARACTERS", ""}, {"DEFAULT_COLLATE_CATALOG", "default_collate_catalog"},
                               {"DEFAULT_COLLATE_SCHEMA", "default_collate_schema"}, {"DEFAULT_COLLATE_NAME", "default_collate_name"}},
         false},
        {adSchemaCollations, "collations", {{"COLLATION_CATALOG", "collation_catalog"}, {"COLLATION_SCHEMA", "collation_schema"},
                           {"COLLATION_NAME", "collation_name"}, {"CHARACTER_SET_CATALOG", ""}, {"CHARACTER_SET_SCHEMA", ""},
                           {"CHARACTER_SET_NAME", ""}, {"PAD_ATTRIBUTE", "pad_attribute"}},
         false},
        {adSchemaCheckConstraints, "check_constraints", {{"CONSTRAINT_CATALOG", "constraint_catalog"}, {"CONSTRAINT_SCHEMA", "constraint_schema"},
                                  {"CONSTRAINT_NAME", "constraint_name"}, {"CHECK_CLAUSE", "check_clause"}, {"DESCRIPTION", ""}},
         true},
        {adSchemaConstraintColumnUsage, "constraint_column_usage", {{"TABLE_CATALOG", "table_catalog"}, {"TABLE_SCHEMA", "table_schema"},
                                        {"TABLE_NAME", "table_name"}, {"COLUMN_NAME", "column_name"}, {"COLUMN_GUID", ""},
                                        {"COLUMN_PROPID", ""}, {"CONSTRAINT_CATALOG", "constraint_catalog"},
                                        {"CONSTRAINT_SCHEMA", "constraint_schema"}, {"CONSTRAINT_NAME", "constraint_name"}},
         true},
        {adSchemaConstraintTableUsage, "constraint_table_usage", {{"TABLE_CATALOG", "table_catalog"}, {"TABLE_SCHEMA", "table_schema"},
                                       {"TABLE_NAME", "table_name"}, {"CONSTRAINT_CATALOG", "constraint_catalog"},
                                       {"CONSTRAINT_SCHEMA", "constraint_schema"}, {"CONSTRAINT_NAME", "constraint_name"}},
         true},
        {adSchemaKeyColumnUsage, "key_column_usage", {{"CONSTRAINT_CATALOG", "constraint_catalog"}, {"CONSTRAINT_SCHEMA", "constraint_schema"},
                                 {"CONSTRAINT_NAME", "constraint_name"}, {"TABLE_CATALOG", "table_catalog"},
                                 {"TABLE_SCHEMA", "table_schema"}, {"TABLE_NAME", "table_name"}, {"COLUMN_NAME", "column_name"},
                                 {"COLUMN_GUID", ""}, {"COLUMN_PROPID", ""}, {"ORDINAL_POSITION", "ordinal_position"}},
         true},
        {adSchemaReferentialConstraints, "referential_constraints", {{"CONSTRAINT_CATALOG", "constraint_catalog"}, {"CONSTRAINT_SCHEMA", "constraint_schema"},
                                        {"CONSTRAINT_NAME", "constraint_name"}, {"UNIQUE_CONSTRAINT_CATALOG", "unique_constraint_catalog"},
                                        {"UNIQUE_CONSTRAINT_SCHEMA", "unique_constraint_schema"},
                                        {"UNIQUE_CONSTRAINT_NAME", "unique_constraint_name"}, {"MATCH_OPTION", "match_option"},
                                        {"UPDATE_RULE", "update_rule"}, {"DELETE_RULE", "delete_rule"}, {"DESCRIPTION", ""}},
         true},
        {adSchemaTableConstraints, "table_constraints", {{"CONSTRAINT_CATALOG", "constraint_catalog"}, {"CONSTRAINT_SCHEMA", "constraint_schema"},
                                   {"CONSTRAINT_NAME", "constraint_name"}, {"TABLE_CATALOG", "table_catalog"},
                                   {"TABLE_SCHEMA", "table_schema"}, {"TABLE_NAME", "table_name"},
                                   {"CONSTRAINT_TYPE", "constraint_type"}, {"IS_DEFERRABLE", "is_deferrable"},
                                   {"INITIALLY_DEFERRED", "initially_deferred"}, {"DESCRIPTION", ""}},
         true},
        {adSchemaColumnsDomainUsage, "column_domain_usage", {{"DOMAIN_CATALOG", "domain_catalog"}, {"DOMAIN_SCHEMA", "domain_schema"},
                                     {"DOMAIN_NAME", "domain_name"}, {"TABLE_CATALOG", "table_catalog"},
                                     {"TABLE_SCHEMA", "table_schema"}, {"TABLE_NAME", "table_name"},
                                     {"COLUMN_NAME", "column_name"}, {"COLUMN_GUID", ""}, {"COLUMN_PROPID", ""}},
         true},
        {adSchemaUsagePrivileges, "usage_privileges", {{"GRANTOR", "grantor"}, {"GRANTEE", "grantee"}, {"OBJECT_CATALOG", "object_catalog"},
                                  {"OBJECT_SCHEMA", "object_schema"}, {"OBJECT_NAME", "object_name"},
                                  {"OBJECT_TYPE", "object_type"}, {"PRIVILEGE_TYPE", "privilege_type"},
                                  {"IS_GRANTABLE", "is_grantable"}},
         false},
        {adSchemaViewColumnUsage, "view_column_usage", {{"VIEW_CATALOG", "view_catalog"}, {"VIEW_SCHEMA", "view_schema"}, {"VIEW_NAME", "view_name"},
                                   {"TABLE_CATALOG", "table_catalog"}, {"TABLE_SCHEMA", "table_schema"},
                                   {"TABLE_NAME", "table_name"}, {"COLUMN_NAME", "column_name"}, {"COLUMN_GUID", ""},
                                   {"COLUMN_PROPID", ""}},
         true},
        {adSchemaViewTableUsage, "view_table_usage", {{"VIEW_CATALOG", "view_catalog"}, {"VIEW_SCHEMA", "view_schema"}, {"VIEW_NAME", "view_name"},
                                  {"TABLE_CATALOG", "table_catalog"}, {"TABLE_SCHEMA", "table_schema"},
                                  {"TABLE_NAME", "table_name"}},
         true},
    };
    return views;
}

const InformationSchemaView *informationSchemaView(DbmsKind dbms, int code)
{
    if (dbms != DbmsKind::PostgreSql && dbms != DbmsKind::SqlServer)
        return nullptr;
    for (const InformationSchemaView &v : informationSchemaViews())
        if (v.code == code && (dbms == DbmsKind::PostgreSql || v.onSqlServer))
            return &v;
    return nullptr;
}

// Keeps rows that equal every non-empty criterion in its restriction column.
struct RowsetBuilder {
    Rowset rowset;
    QList<int> filterColumns; // per restriction: output column index or -1
    QStringList criteria;
    int maxRows = -1;

    bool full() const { return rowset.truncated; }
    void add(Row row)
    {
        for (int i = 0; i < filterColumns.size(); ++i) {
            const QString wanted = criteria.value(i);
            if (wanted.isEmpty() || filterColumns.at(i) < 0)
                continue;
            if (row.value(filterColumns.at(i)).value_or(QString()) != wanted)
                return;
        }
        if (maxRows >= 0 && rowset.rows.size() >= maxRows) {
            rowset.truncated = true;
            return;
        }
        rowset.rows.append(std::move(row));
    }
};

// A row laid out as the catalog function returns it.
void addDriverRow(const Shape &shape, const Row &driverRow, RowsetBuilder &builder)
{
    if (shape.keep && !shape.keep(driverRow))
        return;
    Row row;
    for (const OutColumn &column : shape.columns)
        row.append(column.cell(driverRow));
    builder.add(std::move(row));
}

// The Access primary-key and foreign-key rowsets, from the file itself, laid
// out as SQLPrimaryKeys and SQLForeignKeys return them.
bool addAccessKeyRows(const OdbcConnection &connection, int code, const Shape &shape, RowsetBuilder &builder,
                      DataError *error)
{
    const auto keys = readAccessKeys(connection.databaseFile(), error);
    if (!keys)
        return false;
    auto text = [](const QString &s) { return std::optional<QString>(s); };
    auto rule = [](bool cascade) { return std::optional(QString::number(cascade ? SQL_CASCADE : SQL_NO_ACTION)); };
    if (code == adSchemaPrimaryKeys)
        for (const AccessKeyColumn &k : keys->primaryKeys)
            addDriverRow(shape, {std::nullopt, std::nullopt, text(k.table), text(k.column), text(QString::number(k.ordinal)),
                                 text(k.name)},
                         builder);
    else
        for (const AccessRelationship &r : keys->relationships)
            addDriverRow(shape, {std::nullopt, std::nullopt, text(r.pkTable), text(r.pkColumn), std::nullopt, std::nullopt,
                                 text(r.fkTable), text(r.fkColumn), text(QString::number(r.ordinal)),
                                 rule(r.cascadeUpdate), rule(r.cascadeDelete), text(r.name),
                                 r.pkName.isEmpty() ? std::nullopt : text(r.pkName),
                                 std::optional(QString::number(SQL_NOT_DEFERRABLE))},
                         builder);
    return true;
}

bool runCatalogCall(const OdbcConnection &connection, const Shape &shape, const QStringList &criteria,
                    RowsetBuilder &builder, DataError *error)
{
    OdbcStatement statement(connection);
    if (!statement.check(statement.valid() ? shape.call(statement.handle(), criteria) : SQL_ERROR, error))
        return false;
    const int count = statement.resultColumnCount(error);
    if (count < 0)
        return false;
    if (builder.full())
        return true;
    return forEachRow(statement, error, [&](OdbcStatement &s) {
        addDriverRow(shape, s.texts(count), builder);
        return !builder.full();
    });
}

// The tables a per-table catalog function walks: (catalog, schema, name).
std::optional<QList<QStringList>> tablesToWalk(const OdbcConnection &connection, const QString &catalog,
                                               const QString &schema, DataError *error)
{
    OdbcStatement statement(connection);
    Arg cat{catalog}, sch{schema};
    QString types = QStringLiteral("TABLE");
    if (!statement.check(statement.valid() ? SQLTablesW(statement.handle(), cat.ptr(), cat.len(), sch.ptr(), sch.len(),
                                                        nullptr, 0, odbcText(types), SQL_NTS)
                                           : SQL_ERROR,
                         error))
        return std::nullopt;
    QList<QStringList> tables;
    if (!forEachRow(statement, error, [&](OdbcStatement &s) {
            tables.append({s.text(0).value_or(QString()), s.text(1).value_or(QString()), s.text(2).value_or(QString())});
        }))
        return std::nullopt;
    return tables;
}

std::optional<Rowset> readInformationSchema(const OdbcConnection &connection, const InformationSchemaView &view,
                                            const QStringList &restrictions, const QStringList &criteria,
                                            DataError *error, int maxRows)
{
    QStringList select;
    QHash<QString, QString> viewColumnOf;
    for (const auto &[oleDb, column] : view.columns) {
        const QString name = QString::fromLatin1(oleDb);
        viewColumnOf.insert(name, QString::fromLatin1(column));
        select.append((*column ? QString::fromLatin1(column) : QStringLiteral("NULL")) + QStringLiteral(" AS \"")
                      + name + QLatin1Char('"'));
    }
    QStringList where;
    QStringList parameters;
    for (int i = 0; i < restrictions.size(); ++i) {
        const QString value = criteria.value(i);
        if (value.isEmpty())
            continue;
        const QString column = viewColumnOf.value(restrictions.at(i));
        if (column.isEmpty()) // a restriction the view cannot apply: nothing can match it
            where.append(QStringLiteral("1 = 0"));
        else {
            where.append(column + QStringLiteral(" = CAST(? AS VARCHAR(4000))"));
            parameters.append(value);
        }
    }
    QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM information_schema.")
                  + QString::fromLatin1(view.view);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    OdbcStatement statement(connection);
    if (!statement.executeDirect(sql, parameters, error))
        return std::nullopt;
    return statement.readAll(maxRows, error);
}

std::optional<Rowset> readKeywords(const OdbcConnection &connection)
{
    Rowset rowset;
    rowset.columns = {QStringLiteral("KEYWORD")};
    for (const QString &keyword : connection.infoText(SQL_KEYWORDS).split(QLatin1Char(','), Qt::SkipEmptyParts))
        rowset.rows.append({keyword.trimmed()});
    return rowset;
}

} // namespace

QString oleDbTableType(const QString &odbcTableType)
{
    const QString t = odbcTableType.trimmed().toUpper();
    if (t == QLatin1String("FOREIGN TABLE"))
        return QStringLiteral("LINK");
    if (t == QLatin1String("BASE TABLE"))
        return QStringLiteral("TABLE");
    return t;
}

std::optional<Rowset> readSchemaRowset(const OdbcConnection &connection, DbmsKind dbms, int code,
                                       const QStringList &givenCriteria, DataError *error, int maxRows)
{
    auto unsupported = [&]() -> std::optional<Rowset> {
        if (error)
            *error = {QString(), QString::fromLatin1(kSchemaRowsetNotSupported)};
        return std::nullopt;
    };
    const SchemaRowsetInfo info = schemaRowsetInfo(code);
    if (info.code < 0)
        return unsupported();
    if (!connection.isConnected()) {
        if (error)
            *error = {QString(), QStringLiteral("The connection is not open")};
        return std::nullopt;
    }
    if (code == adSchemaDBInfoKeywords)
        return readKeywords(connection);
    QStringList criteria = givenCriteria;
    if (dbms == DbmsKind::MariaDb) {
        // Each MariaDB database is a catalog: like a SQL Server catalog, the
        // connection's own database is the one listed unless another is named.
        const QString current = connection.currentCatalog();
        for (int i = 0; i < info.restrictions.size() && !current.isEmpty(); ++i)
            if (info.restrictions.at(i).endsWith(QLatin1String("_CATALOG")) && criteria.value(i).isEmpty()) {
                while (criteria.size() <= i)
                    criteria.append(QString());
                criteria[i] = current;
            }
    }
    if (const InformationSchemaView *view = informationSchemaView(dbms, code))
        return readInformationSchema(connection, *view, info.restrictions, criteria, error, maxRows);
    const std::optional<Shape> shape = catalogShape(code);
    if (!shape)
        return unsupported();

    RowsetBuilder builder;
    builder.maxRows = maxRows;
    builder.criteria = criteria;
    for (const OutColumn &c : shape->columns)
        builder.rowset.columns.append(QString::fromLatin1(c.name));
    for (const char *name : shape->restrictionColumns)
        builder.filterColumns.append(name ? static_cast<int>(builder.rowset.columns.indexOf(QString::fromLatin1(name))) : -1);

    if (dbms == DbmsKind::Access && (code == adSchemaForeignKeys || code == adSchemaPrimaryKeys) && !connection.databaseFile().isEmpty()) {
        if (!addAccessKeyRows(connection, code, *shape, builder, error))
            return std::nullopt;
        return builder.rowset;
    }
    const bool walk = shape->perTableColumn >= 0 && criteria.value(shape->perTableColumn).isEmpty()
                      && !(code == adSchemaForeignKeys && !criteria.value(2).isEmpty());
    if (!walk) {
        if (!runCatalogCall(connection, *shape, criteria, builder, error))
            return std::nullopt;
        return builder.rowset;
    }
    // The driver needs a table name: ask table by table, within the catalog and schema given.
    const int catalogIdx = code == adSchemaForeignKeys ? 3 : 0;
    const int session = connection.session();
    const auto tables = tablesToWalk(connection, criteria.value(catalogIdx), criteria.value(catalogIdx + 1), error);
    if (!tables)
        return std::nullopt;
    for (const QStringList &table : *tables) {
        if (builder.full())
            break;
        QStringList perTable = criteria;
        while (perTable.size() <= shape->perTableColumn)
            perTable.append(QString());
        perTable[catalogIdx] = table.at(0);
        perTable[catalogIdx + 1] = table.at(1);
        perTable[shape->perTableColumn] = table.at(2);
        if (!runCatalogCall(connection, *shape, perTable, builder, error))
            return std::nullopt;
        // Thousands of tables must not freeze the window; the connection may
        // be closed or replaced while events run.
        yieldUi();
        if (!connection.isConnected() || connection.session() != session) {
            if (error)
                *error = {QString(), QStringLiteral("The connection is not open")};
            return std::nullopt;
        }
    }
    return builder.rowset;
}

} // namespace orvala::data
