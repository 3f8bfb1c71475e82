#pragma once

#include "gen/line_table_writer.h"

#include <QList>
#include <QString>

namespace orvala::gen::vb6 {

// A column as the class text needs it: its name and its three type texts.
struct ClassColumn {
    QString name;
    bool typed = false; // the type code has a slot; lines needing a type text are skipped otherwise
    QString vbType;     // VbTypeName
    QString open;       // SqlLiteralOpen
    QString close;      // SqlLiteralClose

    // The value sits inside an SQL string literal, so its apostrophes must be doubled.
    bool quoted() const { return open.endsWith(QLatin1Char('\'')); }
};

// Writes the VB6 class module of one table: header, declarations, properties,
// private routines and the public methods.
void writeClassText(LineTableWriter &w, const QString &table, const QList<ClassColumn> &columns);

} // namespace orvala::gen::vb6
