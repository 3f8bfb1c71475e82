/*
 * Packs foreign-key rows into fixed-width text records, reads fields back by their offset and
 * keeps record lists sorted without regard to case. Because the referenced table fills the first
 * slot, sorting whole records orders them by referenced table first.
 */
#include "gen/aspx/key_entry.h"

#include <algorithm>

namespace orvala::gen::aspx {

namespace {

QString padded(const QString &text)
{
    // The name is cut before it is padded, so each field is exactly 255 wide. A longer name loses
    // its tail, and every field stays at a fixed offset.
    return text.left(kKeyEntryFieldWidth).leftJustified(kKeyEntryFieldWidth, QLatin1Char(' '));
}

} // namespace

QString keyEntry(const data::ForeignKeyRow &row)
{
    return padded(row.pkTable) + padded(row.pkColumn) + padded(row.fkTable) + padded(row.fkColumn)
           + QStringLiteral("%1").arg(row.ordinal, 4, 10, QLatin1Char('0'));
}

QString keyEntryField(const QString &entry, KeyEntryField field)
{
    return entry.mid(static_cast<int>(field) * kKeyEntryFieldWidth, kKeyEntryFieldWidth).trimmed();
}

void insertKeyEntry(QStringList &entries, const QString &entry)
{
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    entries.insert(at, entry);
}

} // namespace orvala::gen::aspx
