#pragma once

#include <QString>
#include <QStringList>

namespace orvala::data {

// Schema rowset codes (SchemaEnum). Unscoped so that they stay plain ints where stored.
enum SchemaRowset : int {
    adSchemaAsserts = 0,
    adSchemaCatalogs = 1,
    adSchemaCharacterSets = 2,
    adSchemaCollations = 3,
    adSchemaColumns = 4,
    adSchemaCheckConstraints = 5,
    adSchemaConstraintColumnUsage = 6,
    adSchemaConstraintTableUsage = 7,
    adSchemaKeyColumnUsage = 8,
    adSchemaReferentialConstraints = 9,
    adSchemaTableConstraints = 10,
    adSchemaColumnsDomainUsage = 11,
    adSchemaIndexes = 12,
    adSchemaColumnPrivileges = 13,
    adSchemaTablePrivileges = 14,
    adSchemaUsagePrivileges = 15,
    adSchemaProcedures = 16,
    adSchemaSchemata = 17,
    adSchemaSQLLanguages = 18,
    adSchemaStatistics = 19,
    adSchemaTables = 20,
    adSchemaTranslations = 21,
    adSchemaProviderTypes = 22,
    adSchemaViews = 23,
    adSchemaViewColumnUsage = 24,
    adSchemaViewTableUsage = 25,
    adSchemaProcedureParameters = 26,
    adSchemaForeignKeys = 27,
    adSchemaPrimaryKeys = 28,
    adSchemaProcedureColumns = 29,
    adSchemaDBInfoKeywords = 30,
    adSchemaDBInfoLiterals = 31,
    adSchemaCubes = 32,
    adSchemaDimensions = 33,
    adSchemaHierarchies = 34,
    adSchemaLevels = 35,
    adSchemaMeasures = 36,
    adSchemaProperties = 37,
    adSchemaMembers = 38,
};

// The schema rowsets by SchemaEnum code: the name the schema browser lists
// and the restriction columns, in order.
struct SchemaRowsetInfo {
    int code = -1;
    QString name;
    QStringList restrictions;
};

inline constexpr int kSchemaRowsetCount = adSchemaMembers + 1;

// nullptr-like (code -1) for a code outside 0..38.
SchemaRowsetInfo schemaRowsetInfo(int code);
// The code of a rowset name (case-insensitive), or -1.
int schemaRowsetCode(const QString &name);

} // namespace orvala::data
