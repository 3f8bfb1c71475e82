/*
 * Describes how each schema rowset is answered from an ODBC catalog function, and makes those
 * calls. A CatalogShape pairs a rowset code with its output columns, each computed from a driver
 * catalog row by a Cell function, with its restriction columns and with the catalog call whose
 * arguments come from the criteria or are fixed text. Some shapes add a row filter and a list of
 * restriction positions. catalogShape finds a shape by code, and callCatalogFunction turns a call
 * and the user's criteria into the matching wide-character ODBC function on a statement.
 */
#include "data/schema_rowset_shapes.h"

#include "data/ado_types.h"
#include "data/schema_rowsets.h"

#include <array>

namespace orvala::data {

namespace {

using Cell = std::function<std::optional<QString>(const CatalogRow &)>;

// Driver columns are numbered from 1, as ODBC numbers them.
Cell col(int odbcColumn)
{
    // Column n of the driver's answer is item n - 1 of the row, so col(4) on SQLColumns gives
    // COLUMN_NAME.
    return [odbcColumn](const CatalogRow &r) { return r.value(odbcColumn - 1); };
}
Cell none()
{
    // For rowset columns the driver has no counterpart for: always Null.
    return [](const CatalogRow &) { return std::optional<QString>(); };
}
Cell fixed(const char *text)
{
    // The text pointer is kept, so it must live as long as the shapes; every use passes a string
    // literal.
    return [text](const CatalogRow &) { return std::optional(QString::fromLatin1(text)); };
}
Cell mapped(int odbcColumn, QString (*f)(const QString &))
{
    // Applies f to a present value only; a driver NULL stays Null without calling f.
    return [=](const CatalogRow &r) -> std::optional<QString> {
        const auto v = r.value(odbcColumn - 1);
        return v ? std::optional<QString>(f(*v)) : std::nullopt;
    };
}
Cell adoType(int dataTypeColumn, int typeNameColumn, int unsignedColumn = 0)
{
    return [=](const CatalogRow &r) -> std::optional<QString> {
        const auto type = r.value(dataTypeColumn - 1);
        if (!type)
            return std::nullopt;
        // Unsigned only when a column is given and its text is exactly "1"; the provider types
        // shape passes column 10 of SQLGetTypeInfo.
        const bool isUnsigned = unsignedColumn > 0 && r.value(unsignedColumn - 1).value_or(QString()) == QLatin1String("1");
        // A NULL type name is passed as an empty string; the code itself comes from adoTypeCode.
        return QString::number(adoTypeCode(type->toInt(), r.value(typeNameColumn - 1).value_or(QString()), isUnsigned));
    };
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// "True" when the driver column is not NULL (a default is given, say).
Cell present(int odbcColumn)
{
    // Never Null: COLUMN_HASDEFAULT is "True" exactly when COLUMN_DEF (column 13) is not NULL.
    return [odbcColumn](const CatalogRow &r) { return std::optional(boolText(r.value(odbcColumn - 1).has_value())); };
}

// Only SQL_NO_NULLS gives "False", so SQL_NULLABLE_UNKNOWN reads as nullable; text that is no
// number converts to 0 and so also gives "False".
QString nullable(const QString &v) { return boolText(v.toInt() != SQL_NO_NULLS); }
QString odbcTrue(const QString &v) { return boolText(v.toInt() == SQL_TRUE); }
QString yes(const QString &v) { return boolText(v == QLatin1String("YES")); }
// NON_UNIQUE of SQL_FALSE means the index is unique.
QString uniqueIndex(const QString &nonUnique) { return boolText(nonUnique.toInt() == SQL_FALSE); }
QString clusteredIndex(const QString &type) { return boolText(type.toInt() == SQL_INDEX_CLUSTERED); }
QString longType(const QString &v)
{
    const int t = v.toInt();
    // Long text, long wide text and long binary count as long; any other type gives "False".
    return boolText(t == SQL_LONGVARCHAR || t == SQL_WLONGVARCHAR || t == SQL_LONGVARBINARY);
}
QString indexType(const QString &v)
{
    // Hashed gives 2, other gives 4, and clustered or any other value gives 1.
    return QString::number(v.toInt() == SQL_INDEX_HASHED ? 2 : v.toInt() == SQL_INDEX_OTHER ? 4 : 1);
}
// ASC_OR_DESC "D" gives 2; "A" or anything else gives 1.
QString collation(const QString &ascOrDesc) { return QString::number(ascOrDesc == QLatin1String("D") ? 2 : 1); }
// Shifts the driver's procedure type up by one: 1 becomes "2".
QString procedureType(const QString &v) { return QString::number(v.toInt() + 1); }
QString parameterType(const QString &v)
{
    // Input, unknown and any other kind fall to "1".
    switch (v.toInt()) {
    case SQL_PARAM_INPUT_OUTPUT: return QStringLiteral("2");
    case SQL_PARAM_OUTPUT: return QStringLiteral("3");
    case SQL_RETURN_VALUE: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}
QString referentialRule(const QString &odbcRule)
{
    // SQL_RESTRICT and SQL_NO_ACTION both fall to "NO ACTION", as does any unknown value.
    switch (odbcRule.toInt()) {
    case SQL_CASCADE: return QStringLiteral("CASCADE");
    case SQL_SET_NULL: return QStringLiteral("SET NULL");
    case SQL_SET_DEFAULT: return QStringLiteral("SET DEFAULT");
    default: return QStringLiteral("NO ACTION");
    }
}

// The driver table types that stand for an OLE DB table type criterion.
QString driverTableTypes(const QString &oleDbType)
{
    // Compared case-insensitively and expanded to a comma list for the type argument of SQLTables:
    // "link" becomes "LINK,FOREIGN TABLE"; other text, empty included, passes unchanged.
    if (oleDbType.compare(QLatin1String("LINK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LINK,FOREIGN TABLE");
    if (oleDbType.compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TABLE,BASE TABLE");
    return oleDbType;
}

// SQLStatistics answers with the table's own statistics row and one row per index column.
int statisticsType(const CatalogRow &r) { return r.value(6).value_or(QString()).toInt(); }
// TYPE is column 7; a NULL there converts to 0, which is SQL_TABLE_STAT, so such a row counts as
// table statistics.
bool indexRow(const CatalogRow &r) { return statisticsType(r) != SQL_TABLE_STAT; }
bool tableStatisticsRow(const CatalogRow &r) { return statisticsType(r) == SQL_TABLE_STAT; }
// SQLProcedureColumns answers with parameters and result columns together.
bool resultColumnRow(const CatalogRow &r) { return r.value(4).value_or(QString()).toInt() == SQL_RESULT_COL; }
// Every row that is not a result column, return values included.
bool parameterRow(const CatalogRow &r) { return !resultColumnRow(r); }
// Drops rows whose TABLE_SCHEM (column 2) is NULL, so the schemata list holds named schemas only.
bool namedSchema(const CatalogRow &r) { return r.value(1).has_value(); }

// Criterion -1 marks a fixed argument; argumentText sends its text even when empty, unlike an
// empty criterion, which becomes NULL.
CatalogArgument literal(const char *text) { return {-1, text}; }

using enum CatalogFunction;

const QList<CatalogShape> &catalogShapes()
{
    // Built once, on first use. In a call, {n} takes criterion n (the n-th restriction), literal()
    // fixes the text, and a third member converts the criterion. Indexes pass criteria 0, 1 and 4
    // to SQLStatistics because TABLE_NAME is fifth in their restrictions. Catalogs and schemata
    // use the enumeration form of SQLTables: SQL_ALL_CATALOGS or SQL_ALL_SCHEMAS with empty
    // strings, not NULLs, for the other arguments. Indexes and table statistics share
    // SQLStatistics and are told apart by their row filters; procedure parameters and procedure
    // columns share SQLProcedureColumns likewise.
    static const QList<CatalogShape> shapes = {
        {adSchemaCatalogs,
         {{"CATALOG_NAME", col(1)}, {"DESCRIPTION", col(5)}},
         {"CATALOG_NAME"},
         {Tables, {literal(SQL_ALL_CATALOGS), literal(""), literal(""), literal("")}}},

        {adSchemaColumns,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"COLUMN_NAME", col(4)},
          {"COLUMN_GUID", none()}, {"COLUMN_PROPID", none()}, {"ORDINAL_POSITION", col(17)},
          {"COLUMN_HASDEFAULT", present(13)}, {"COLUMN_DEFAULT", col(13)}, {"COLUMN_FLAGS", none()},
          {"IS_NULLABLE", mapped(11, nullable)}, {"DATA_TYPE", adoType(5, 6)}, {"TYPE_GUID", none()},
          {"CHARACTER_MAXIMUM_LENGTH", col(7)}, {"CHARACTER_OCTET_LENGTH", col(16)}, {"NUMERIC_PRECISION", col(7)},
          {"NUMERIC_SCALE", col(9)}, {"DATETIME_PRECISION", none()}, {"CHARACTER_SET_CATALOG", none()},
          {"CHARACTER_SET_SCHEMA", none()}, {"CHARACTER_SET_NAME", none()}, {"COLLATION_CATALOG", none()},
          {"COLLATION_SCHEMA", none()}, {"COLLATION_NAME", none()}, {"DOMAIN_CATALOG", none()},
          {"DOMAIN_SCHEMA", none()}, {"DOMAIN_NAME", none()}, {"DESCRIPTION", col(12)}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME"},
         {Columns, {{0}, {1}, {2}, {3}}}},

        {adSchemaIndexes,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"INDEX_CATALOG", col(1)},
          {"INDEX_SCHEMA", col(2)}, {"INDEX_NAME", col(6)}, {"PRIMARY_KEY", none()},
          {"UNIQUE", mapped(4, uniqueIndex)}, {"CLUSTERED", mapped(7, clusteredIndex)}, {"TYPE", mapped(7, indexType)},
          {"FILL_FACTOR", none()}, {"INITIAL_SIZE", none()}, {"NULLS", none()}, {"SORT_BOOKMARKS", none()},
          {"AUTO_UPDATE", none()}, {"NULL_COLLATION", none()}, {"ORDINAL_POSITION", col(8)},
          {"COLUMN_NAME", col(9)}, {"COLUMN_GUID", none()}, {"COLUMN_PROPID", none()},
          {"COLLATION", mapped(10, collation)}, {"CARDINALITY", col(11)}, {"PAGES", col(12)},
          {"FILTER_CONDITION", col(13)}, {"INTEGRATED", none()}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "INDEX_NAME", "TYPE", "TABLE_NAME"},
         {Statistics, {{0}, {1}, {4}}},
         indexRow,
         {4}},

        {adSchemaColumnPrivileges,
         {{"GRANTOR", col(5)}, {"GRANTEE", col(6)}, {"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)},
          {"TABLE_NAME", col(3)}, {"COLUMN_NAME", col(4)}, {"COLUMN_GUID", none()}, {"COLUMN_PROPID", none()},
          {"PRIVILEGE_TYPE", col(7)}, {"IS_GRANTABLE", mapped(8, yes)}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME", "GRANTOR", "GRANTEE"},
         {ColumnPrivileges, {{0}, {1}, {2}, {3}}},
         nullptr,
         {2}},

        {adSchemaTablePrivileges,
         {{"GRANTOR", col(4)}, {"GRANTEE", col(5)}, {"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)},
          {"TABLE_NAME", col(3)}, {"PRIVILEGE_TYPE", col(6)}, {"IS_GRANTABLE", mapped(7, yes)}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "GRANTOR", "GRANTEE"},
         {TablePrivileges, {{0}, {1}, {2}}}},

        {adSchemaProcedures,
         {{"PROCEDURE_CATALOG", col(1)}, {"PROCEDURE_SCHEMA", col(2)}, {"PROCEDURE_NAME", col(3)},
          {"PROCEDURE_TYPE", mapped(8, procedureType)}, {"PROCEDURE_DEFINITION", none()}, {"DESCRIPTION", col(7)},
          {"DATE_CREATED", none()}, {"DATE_MODIFIED", none()}},
         {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME", "PROCEDURE_TYPE"},
         {Procedures, {{0}, {1}, {2}}}},

        {adSchemaSchemata,
         {{"CATALOG_NAME", col(1)}, {"SCHEMA_NAME", col(2)}, {"SCHEMA_OWNER", none()},
          {"DEFAULT_CHARACTER_SET_CATALOG", none()}, {"DEFAULT_CHARACTER_SET_SCHEMA", none()},
          {"DEFAULT_CHARACTER_SET_NAME", none()}},
         {"CATALOG_NAME", "SCHEMA_NAME", "SCHEMA_OWNER"},
         {Tables, {literal(""), literal(SQL_ALL_SCHEMAS), literal(""), literal("")}},
         namedSchema},

        {adSchemaStatistics,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"CARDINALITY", col(11)}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
         {Statistics, {{0}, {1}, {2}}},
         tableStatisticsRow,
         {2}},

        {adSchemaTables,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)},
          {"TABLE_TYPE", mapped(4, oleDbTableType)}, {"TABLE_GUID", none()}, {"DESCRIPTION", col(5)},
          {"TABLE_PROPID", none()}, {"DATE_CREATED", none()}, {"DATE_MODIFIED", none()}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"},
         {Tables, {{0}, {1}, {2}, {3, nullptr, driverTableTypes}}}},

        {adSchemaProviderTypes,
         {{"TYPE_NAME", col(1)}, {"DATA_TYPE", adoType(2, 1, 10)}, {"COLUMN_SIZE", col(3)},
          {"LITERAL_PREFIX", col(4)}, {"LITERAL_SUFFIX", col(5)}, {"CREATE_PARAMS", col(6)},
          {"IS_NULLABLE", mapped(7, nullable)}, {"CASE_SENSITIVE", mapped(8, odbcTrue)}, {"SEARCHABLE", col(9)},
          {"UNSIGNED_ATTRIBUTE", col(10)}, {"FIXED_PREC_SCALE", mapped(11, odbcTrue)},
          {"AUTO_UNIQUE_VALUE", col(12)}, {"LOCAL_TYPE_NAME", col(13)}, {"MINIMUM_SCALE", col(14)},
          {"MAXIMUM_SCALE", col(15)}, {"GUID", none()}, {"TYPELIB", none()}, {"VERSION", none()},
          {"IS_LONG", mapped(2, longType)}, {"BEST_MATCH", none()}, {"IS_FIXEDLENGTH", none()}},
         {"DATA_TYPE", "BEST_MATCH"},
         {TypeInfo, {}}},

        {adSchemaViews,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"VIEW_DEFINITION", none()},
          {"CHECK_OPTION", none()}, {"IS_UPDATABLE", none()}, {"DESCRIPTION", col(5)}, {"DATE_CREATED", none()},
          {"DATE_MODIFIED", none()}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
         {Tables, {{0}, {1}, {2}, literal("VIEW")}}},

        {adSchemaProcedureParameters,
         {{"PROCEDURE_CATALOG", col(1)}, {"PROCEDURE_SCHEMA", col(2)}, {"PROCEDURE_NAME", col(3)},
          {"PARAMETER_NAME", col(4)}, {"ORDINAL_POSITION", col(18)}, {"PARAMETER_TYPE", mapped(5, parameterType)},
          {"PARAMETER_HASDEFAULT", present(14)}, {"PARAMETER_DEFAULT", col(14)}, {"IS_NULLABLE", mapped(12, nullable)},
          {"DATA_TYPE", adoType(6, 7)}, {"CHARACTER_MAXIMUM_LENGTH", col(8)}, {"CHARACTER_OCTET_LENGTH", col(17)},
          {"NUMERIC_PRECISION", col(8)}, {"NUMERIC_SCALE", col(10)}, {"DESCRIPTION", col(13)},
          {"TYPE_NAME", col(7)}, {"LOCAL_TYPE_NAME", col(7)}},
         {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME", "PARAMETER_NAME"},
         {ProcedureColumns, {{0}, {1}, {2}, {3}}},
         parameterRow},

        {adSchemaForeignKeys,
         {{"PK_TABLE_CATALOG", col(1)}, {"PK_TABLE_SCHEMA", col(2)}, {"PK_TABLE_NAME", col(3)},
          {"PK_COLUMN_NAME", col(4)}, {"PK_COLUMN_GUID", none()}, {"PK_COLUMN_PROPID", none()},
          {"FK_TABLE_CATALOG", col(5)}, {"FK_TABLE_SCHEMA", col(6)}, {"FK_TABLE_NAME", col(7)},
          {"FK_COLUMN_NAME", col(8)}, {"FK_COLUMN_GUID", none()}, {"FK_COLUMN_PROPID", none()},
          {"ORDINAL", col(9)}, {"UPDATE_RULE", mapped(10, referentialRule)},
          {"DELETE_RULE", mapped(11, referentialRule)}, {"PK_NAME", col(13)}, {"FK_NAME", col(12)},
          {"DEFERRABILITY", col(14)}},
         {"PK_TABLE_CATALOG", "PK_TABLE_SCHEMA", "PK_TABLE_NAME", "FK_TABLE_CATALOG", "FK_TABLE_SCHEMA",
          "FK_TABLE_NAME"},
         {ForeignKeys, {{0}, {1}, {2}, {3}, {4}, {5}}},
         nullptr,
         // Walked by the referencing table unless the referenced one is named.
         {5, 3, 2}},

        {adSchemaPrimaryKeys,
         {{"TABLE_CATALOG", col(1)}, {"TABLE_SCHEMA", col(2)}, {"TABLE_NAME", col(3)}, {"COLUMN_NAME", col(4)},
          {"COLUMN_GUID", none()}, {"COLUMN_PROPID", none()}, {"ORDINAL", col(5)}, {"PK_NAME", col(6)}},
         {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"},
         {PrimaryKeys, {{0}, {1}, {2}}},
         nullptr,
         {2}},

        {adSchemaProcedureColumns,
         {{"PROCEDURE_CATALOG", col(1)}, {"PROCEDURE_SCHEMA", col(2)}, {"PROCEDURE_NAME", col(3)},
          {"COLUMN_NAME", col(4)}, {"COLUMN_GUID", none()}, {"COLUMN_PROPID", none()}, {"ROWSET_NUMBER", fixed("1")},
          {"ORDINAL_POSITION", col(18)}, {"IS_NULLABLE", mapped(12, nullable)}, {"DATA_TYPE", adoType(6, 7)},
          {"TYPE_GUID", none()}, {"CHARACTER_MAXIMUM_LENGTH", col(8)}, {"CHARACTER_OCTET_LENGTH", col(17)},
          {"NUMERIC_PRECISION", col(8)}, {"NUMERIC_SCALE", col(10)}, {"DESCRIPTION", col(13)}},
         {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME", "COLUMN_NAME"},
         {ProcedureColumns, {{0}, {1}, {2}, {3}}},
         resultColumnRow},
    };
    return shapes;
}

// An argument as the driver takes it: NULL (no restriction) for an empty criterion.
struct ArgumentText {
    QString text;
    // Starts null, so arguments a call does not fill reach the driver as NULL.
    bool null = true;
    // A null argument passes a null pointer with length 0; otherwise the text goes with its length
    // in UTF-16 units.
    SQLWCHAR *ptr() const { return null ? nullptr : odbcText(text); }
    SQLSMALLINT len() const { return null ? 0 : static_cast<SQLSMALLINT>(text.size()); }
};

ArgumentText argumentText(const CatalogArgument &argument, const QStringList &criteria)
{
    // A fixed text wins over any criterion and is sent even when empty.
    if (argument.fixed)
        return {QString::fromLatin1(argument.fixed), false};
    // A position past the end of the criteria list gives an empty text, hence NULL.
    QString text = criteria.value(argument.criterion);
    // The conversion runs before the emptiness test, so a converter that returns nothing also
    // yields NULL.
    if (argument.convert)
        text = argument.convert(text);
    return {text, text.isEmpty()};
}

} // namespace

// Lists the tables of the catalog and schema criteria, with the table name argument left at its
// default and the type fixed to TABLE.
const CatalogCall kTablesToWalk{Tables, {{0}, {1}, {}, literal("TABLE")}};

// The driver's return code comes back unchanged; the caller checks it and fetches the rows from s.
SQLRETURN callCatalogFunction(SQLHSTMT s, const CatalogCall &call, const QStringList &criteria)
{
    std::array<ArgumentText, 6> a;
    // At most six arguments, the number SQLForeignKeys takes; extra ones are ignored and missing
    // ones stay NULL.
    for (qsizetype i = 0; i < call.arguments.size() && i < qsizetype(a.size()); ++i)
        a[size_t(i)] = argumentText(call.arguments.at(i), criteria);
    switch (call.function) {
    case Tables:
        return SQLTablesW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(), a[3].ptr(),
                          a[3].len());
    case Columns:
        return SQLColumnsW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(), a[3].ptr(),
                           a[3].len());
    case Statistics:
        // SQL_INDEX_ALL lists unique and non-unique indexes; SQL_QUICK lets the driver leave
        // CARDINALITY and PAGES NULL when they are not readily available.
        return SQLStatisticsW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(),
                              SQL_INDEX_ALL, SQL_QUICK);
    case ColumnPrivileges:
        return SQLColumnPrivilegesW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(),
                                    a[3].ptr(), a[3].len());
    case TablePrivileges:
        return SQLTablePrivilegesW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len());
    case Procedures:
        return SQLProceduresW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len());
    case ProcedureColumns:
        return SQLProcedureColumnsW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(),
                                    a[3].ptr(), a[3].len());
    case ForeignKeys:
        return SQLForeignKeysW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len(), a[3].ptr(),
                               a[3].len(), a[4].ptr(), a[4].len(), a[5].ptr(), a[5].len());
    case PrimaryKeys:
        return SQLPrimaryKeysW(s, a[0].ptr(), a[0].len(), a[1].ptr(), a[1].len(), a[2].ptr(), a[2].len());
    case TypeInfo:
        // The type list takes no criteria: all types are asked for.
        return SQLGetTypeInfoW(s, SQL_ALL_TYPES);
    }
    // A function value outside the enum answers as a failed call.
    return SQL_ERROR;
}

// A linear search of the shape list. The pointer stays valid for the program's life since the list
// is a function-local static, and nullptr means no shape has this code.
const CatalogShape *catalogShape(int code)
{
    for (const CatalogShape &shape : catalogShapes())
        if (shape.code == code)
            return &shape;
    return nullptr;
}

} // namespace orvala::data
