#pragma once

#include "data/database.h"
#include "data/schema_rowset_table.h"

#include <QString>
#include <QStringList>

namespace orvala::data {

inline constexpr int kMaxRestrictions = 12;

// The rowset names in code order, so that a name's position is its code.
QStringList schemaRowsetNames();

// The restriction columns of a rowset, in order (upper case, as column names).
QStringList restrictionColumns(int code);

// The values a criteria drop-down offers: column k of every row that agrees with
// the non-empty texts of the earlier criteria (a Null there agrees; a column that
// cannot be read does not), Nulls left out, each value once, in alphabetical
// order (case set aside, then upper case first).
QStringList criteriaChoices(const Rowset &rowset, const QStringList &restrictions, int k,
                            const QStringList &earlierTexts);

// A displayed cell: the value with surrounding blanks removed, nothing for Null.
QString displayText(const std::optional<QString> &value);

// Rows the schema browser shows at most.
inline constexpr int kMaxDisplayedRows = 1000;

} // namespace orvala::data
