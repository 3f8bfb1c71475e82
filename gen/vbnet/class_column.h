#pragma once

#include "gen/vbnet/vb_names.h"

#include <QString>

#include <optional>

namespace orvala::gen::vbnet {

// A column as the class writers use it: its name, its VB.NET type text, and how
// generated statements name it and bind its values.
struct ClassColumn {
    QString name;
    VbName vb;
    // nullopt when the type code has no slot: the lines naming the type are skipped.
    std::optional<QString> netType;
    QString sql;    // the name in SQL text, inside a VB string literal
    QString dbType; // the DbType its values are bound with ("DbType.Int32")
    QString compare; // what conditions on it pass after the DbType (see GenerationContext)
    QString read;    // its value read from rdr, as the field takes it (see readExpression)
    bool hasTypeSlot() const { return netType.has_value(); }
};

} // namespace orvala::gen::vbnet
