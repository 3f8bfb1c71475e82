#pragma once

#include <QString>
#include <QStringList>

namespace orvala::data {

// The schema rowsets by SchemaEnum code: the name the schema browser lists
// and the restriction columns, in order.
struct SchemaRowsetInfo {
    int code = -1;
    QString name;
    QStringList restrictions;
};

inline constexpr int kSchemaRowsetCount = 39; // codes 0 to 38

// nullptr-like (code -1) for a code outside 0..38.
SchemaRowsetInfo schemaRowsetInfo(int code);
// The code of a rowset name (case-insensitive), or -1.
int schemaRowsetCode(const QString &name);

} // namespace orvala::data
