/*
 * Maps each schema rowset code to its name and its ordered restriction columns through one
 * constant table indexed by the code. schemaRowsetInfo reads an entry by code and splits its comma
 * list, and schemaRowsetCode searches the names in the other direction. Because the index is the
 * code, the table's order must follow the SchemaRowset values.
 */
#include "data/schema_rowset_table.h"

#include <array>

namespace orvala::data {

namespace {

// The restrictions are kept as one comma-separated literal so the table stays constexpr, and are
// only split into a list when an entry is looked up.
struct Entry {
    const char *name;
    const char *restrictions; // comma-separated
};

// Position i must hold the entry for code i, because lookups index by code: inserting or
// reordering an entry shifts every later rowset's name and restrictions. More entries than
// kSchemaRowsetCount do not compile.
constexpr std::array<Entry, kSchemaRowsetCount> kEntries{{
    {"Asserts", "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME"},
    {"Catalogs", "CATALOG_NAME"},
    {"CharacterSets", "CHARACTER_SET_CATALOG,CHARACTER_SET_SCHEMA,CHARACTER_SET_NAME"},
    {"Collations", "COLLATION_CATALOG,COLLATION_SCHEMA,COLLATION_NAME"},
    {"Columns", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,COLUMN_NAME"},
    {"CheckConstraints", "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME"},
    {"ConstraintColumnUsage", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,COLUMN_NAME"},
    {"ConstraintTableUsage", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME"},
    {"KeyColumnUsage",
     "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME,TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,COLUMN_NAME"},
    {"ReferentialConstraints", "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME"},
    {"TableConstraints",
     "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME,TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,CONSTRAINT_TYPE"},
    {"ColumnsDomainUsage", "DOMAIN_CATALOG,DOMAIN_SCHEMA,DOMAIN_NAME,COLUMN_NAME"},
    {"Indexes", "TABLE_CATALOG,TABLE_SCHEMA,INDEX_NAME,TYPE,TABLE_NAME"},
    {"ColumnPrivileges", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,COLUMN_NAME,GRANTOR,GRANTEE"},
    {"TablePrivileges", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,GRANTOR,GRANTEE"},
    {"UsagePrivileges", "OBJECT_CATALOG,OBJECT_SCHEMA,OBJECT_NAME,OBJECT_TYPE,GRANTOR,GRANTEE"},
    {"Procedures", "PROCEDURE_CATALOG,PROCEDURE_SCHEMA,PROCEDURE_NAME,PROCEDURE_TYPE"},
    {"Schemata", "CATALOG_NAME,SCHEMA_NAME,SCHEMA_OWNER"},
    {"SQLLanguages", ""},
    {"Statistics", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME"},
    {"Tables", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,TABLE_TYPE"},
    {"Translations", "TRANSLATION_CATALOG,TRANSLATION_SCHEMA,TRANSLATION_NAME"},
    {"ProviderTypes", "DATA_TYPE,BEST_MATCH"},
    {"Views", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME"},
    {"ViewColumnUsage", "VIEW_CATALOG,VIEW_SCHEMA,VIEW_NAME"},
    {"ViewTableUsage", "VIEW_CATALOG,VIEW_SCHEMA,VIEW_NAME"},
    {"ProcedureParameters", "PROCEDURE_CATALOG,PROCEDURE_SCHEMA,PROCEDURE_NAME,PARAMETER_NAME"},
    {"ForeignKeys", "PK_TABLE_CATALOG,PK_TABLE_SCHEMA,PK_TABLE_NAME,FK_TABLE_CATALOG,FK_TABLE_SCHEMA,FK_TABLE_NAME"},
    {"PrimaryKeys", "PK_TABLE_CATALOG,PK_TABLE_SCHEMA,PK_TABLE_NAME"},
    {"ProcedureColumns", "PROCEDURE_CATALOG,PROCEDURE_SCHEMA,PROCEDURE_NAME,COLUMN_NAME"},
    {"DBInfoKeywords", ""},
    {"DBInfoLiterals", ""},
    {"Cubes", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME"},
    {"Dimensions", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_NAME,DIMENSION_UNIQUE_NAME"},
    {"Hierarchies",
     "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_UNIQUE_NAME,HIERARCHY_NAME,HIERARCHY_UNIQUE_NAME"},
    {"Levels", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_UNIQUE_NAME,HIERARCHY_UNIQUE_NAME,LEVEL_NAME,"
               "LEVEL_UNIQUE_NAME"},
    {"Measures", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,MEASURE_NAME,MEASURE_UNIQUE_NAME"},
    {"Properties", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_UNIQUE_NAME,HIERARCHY_UNIQUE_NAME,"
                   "LEVEL_UNIQUE_NAME,MEMBER_UNIQUE_NAME,PROPERTY_TYPE,PROPERTY_NAME"},
    {"Members", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_UNIQUE_NAME,HIERARCHY_UNIQUE_NAME,LEVEL_UNIQUE_NAME,"
                "LEVEL_NUMBER,MEMBER_NAME,MEMBER_UNIQUE_NAME,MEMBER_CAPTION,MEMBER_TYPE,TREE OPERATOR"},
}};

} // namespace

SchemaRowsetInfo schemaRowsetInfo(int code)
{
    // An out-of-range code returns the default SchemaRowsetInfo, whose code is -1, and callers
    // test that code.
    if (code < 0 || code >= kSchemaRowsetCount)
        return {};
    const Entry &e = kEntries[static_cast<size_t>(code)];
    const QString restrictions = QString::fromLatin1(e.restrictions);
    // Splitting an empty string would give one empty restriction, so entries with no restrictions,
    // such as "SQLLanguages", get an empty list instead; "Catalogs" gives {"CATALOG_NAME"}.
    return {code, QString::fromLatin1(e.name),
            restrictions.isEmpty() ? QStringList() : restrictions.split(QLatin1Char(','))};
}

// A linear scan that returns the first name matching without regard to case, so both "tables" and
// "TABLES" give 20.
int schemaRowsetCode(const QString &name)
{
    for (int code = 0; code < kSchemaRowsetCount; ++code)
        if (name.compare(QLatin1String(kEntries[static_cast<size_t>(code)].name), Qt::CaseInsensitive) == 0)
            return code;
    // Any name that matches no entry, the empty name included, gives -1.
    return -1;
}

} // namespace orvala::data
