#pragma once

#include "data/catalogue.h"

#include <QString>
#include <QStringList>

namespace orvala::gen::aspx {

// A foreign-key row kept as one fixed-width text record: four fields of 255
// characters (referenced table, referenced column, referencing table,
// referencing column), each padded with blanks and cut at its width, then the
// ordinal as four zero-filled digits.
inline constexpr int kKeyEntryFieldWidth = 255;
inline constexpr int kKeyEntryLength = 4 * kKeyEntryFieldWidth + 4;

enum class KeyEntryField { RefTable = 0, RefColumn = 1, FkTable = 2, FkColumn = 3 };

QString keyEntry(const data::ForeignKeyRow &row);

// A field read back by position, trimmed of blanks on both sides.
QString keyEntryField(const QString &entry, KeyEntryField field);

// Inserts an entry so that the list stays in ascending order of the whole
// record compared without regard to case; equal entries keep arrival order.
void insertKeyEntry(QStringList &entries, const QString &entry);

} // namespace orvala::gen::aspx
