/*
 * Serves a catalogue from plain containers and converts it to and from the JSON snapshot format.
 * fromFile reads the bytes and hands them to fromJson, which fills a fresh MemoryCatalogue through
 * the add and set methods. catalogueSnapshot writes the same format from any Catalogue. A failed
 * column probe is saved as null and loaded back as nullopt, and unreadable foreign keys are saved
 * as null and loaded back as unreadable, so both failures survive a round trip.
 */
#include "data/memory_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace orvala::data {

// querySuffix is ignored. A table with no entry gives nullopt, the same as one stored as failing.
std::optional<QList<CatalogueColumn>> MemoryCatalogue::columns(const QString &table, const QString &)
{
    const auto it = columns_.constFind(table);
    return it == columns_.constEnd() ? std::nullopt : *it;
}

// When foreign keys are marked unreadable, nullopt is returned even if rows were added.
std::optional<QList<ForeignKeyRow>> MemoryCatalogue::foreignKeys()
{
    if (!foreignKeysReadable_)
        return std::nullopt;
    return foreignKeys_;
}

// Never nullopt: a table with no keys added gets an empty list from QHash::value.
std::optional<QList<PrimaryKeyRow>> MemoryCatalogue::primaryKeys(const QString &table)
{
    return primaryKeys_.value(table);
}

// A second call for the same table replaces the first.
void MemoryCatalogue::setColumns(const QString &table, std::optional<QList<CatalogueColumn>> columns)
{
    columns_.insert(table, std::move(columns));
}

std::optional<MemoryCatalogue> MemoryCatalogue::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Every failure path sets *error only when a pointer was given, then returns nullopt.
    auto fail = [&](const QString &why) -> std::optional<MemoryCatalogue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The message carries the parser's description and the byte offset where parsing stopped.
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        return fail(QStringLiteral("a catalogue snapshot is a JSON object"));
    const QJsonObject root = doc.object();
    if (!root.value(QLatin1String("tables")).isArray())
        return fail(QStringLiteral("a catalogue snapshot needs a \"tables\" array"));

    MemoryCatalogue c;
    // A non-object entry reads as an empty object, giving a table named "" of type "TABLE", since
    // a missing type defaults to "TABLE".
    for (const QJsonValue &t : root.value(QLatin1String("tables")).toArray()) {
        const QJsonObject o = t.toObject();
        c.addTable({o.value(QLatin1String("name")).toString(),
                    o.value(QLatin1String("type")).toString(QStringLiteral("TABLE"))});
    }
    const QJsonObject columns = root.value(QLatin1String("columns")).toObject();
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        // A null or any other non-array value marks the table's column probe as failing, rather
        // than giving it no columns.
        if (!it.value().isArray()) {
            c.setColumns(it.key(), std::nullopt);
            continue;
        }
        QList<CatalogueColumn> list;
        for (const QJsonValue &v : it.value().toArray()) {
            const QJsonObject o = v.toObject();
            list.append({o.value(QLatin1String("name")).toString(), o.value(QLatin1String("type")).toInt(),
                         static_cast<qint64>(o.value(QLatin1String("size")).toDouble())});
        }
        c.setColumns(it.key(), list);
    }
    // Only an explicit null marks foreign keys unreadable. An absent member is Undefined rather
    // than Null, so it leaves them readable and empty. toArray of null is empty, so the loop then
    // adds nothing.
    if (root.value(QLatin1String("foreignKeys")).isNull())
        c.setForeignKeysReadable(false);
    for (const QJsonValue &v : root.value(QLatin1String("foreignKeys")).toArray()) {
        const QJsonObject o = v.toObject();
        c.addForeignKey({o.value(QLatin1String("pkSchema")).toString(), o.value(QLatin1String("pkTable")).toString(),
                         o.value(QLatin1String("pkColumn")).toString(), o.value(QLatin1String("fkSchema")).toString(),
                         o.value(QLatin1String("fkTable")).toString(), o.value(QLatin1String("fkColumn")).toString(),
                         o.value(QLatin1String("ordinal")).toInt()});
    }
    SqlNaming naming;
    naming.dbms = dbmsKindFromName(root.value(QLatin1String("dbms")).toString());
    // toString with a default keeps the '"' quote when the member is absent or not a string. An
    // explicit "" sets a blank quote.
    naming.identifierQuote = root.value(QLatin1String("identifierQuote")).toString(naming.identifierQuote);
    c.setSqlNaming(naming);
    const QJsonObject primaryKeys = root.value(QLatin1String("primaryKeys")).toObject();
    for (auto it = primaryKeys.begin(); it != primaryKeys.end(); ++it) {
        for (const QJsonValue &v : it.value().toArray()) {
            const QJsonObject o = v.toObject();
            // Rows are appended per table in array order, so the key columns keep the order the
            // snapshot lists them.
            c.addPrimaryKey(it.key(), {o.value(QLatin1String("name")).toString(),
                                       o.value(QLatin1String("column")).toString()});
        }
    }
    return c;
}

// An unreadable file fails with its path and the system's reason. Otherwise parsing decides the
// result.
std::optional<MemoryCatalogue> MemoryCatalogue::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}

// An empty list selects every table. A name in the list that the catalogue lacks is simply never
// written.
QByteArray catalogueSnapshot(Catalogue &catalogue, const QStringList &only, const QString &querySuffix)
{
    const QSet<QString> wanted(only.begin(), only.end());
    QJsonArray tables;
    QJsonObject columns;
    QJsonObject primaryKeys;
    QStringList names;
    for (const CatalogueTable &t : catalogue.tables()) {
        if (!wanted.isEmpty() && !wanted.contains(t.name))
            continue;
        tables.append(QJsonObject{{QStringLiteral("name"), t.name}, {QStringLiteral("type"), t.type}});
        names.append(t.name);
    }
    // Announced before any column or key is asked for, so the catalogue can read these tables in
    // one pass instead of one probe each.
    catalogue.prefetch(names);
    for (const QString &name : names) {
        const auto cols = catalogue.columns(name, querySuffix);
        // A failed probe is written as null, which fromJson turns back into a failing probe.
        if (!cols) {
            columns.insert(name, QJsonValue::Null);
        } else {
            QJsonArray list;
            for (const CatalogueColumn &c : *cols)
                list.append(QJsonObject{{QStringLiteral("name"), c.name}, {QStringLiteral("type"), c.type},
                                        {QStringLiteral("size"), static_cast<double>(c.size)}});
            columns.insert(name, list);
        }
        // Only non-empty key lists are written. An empty list and a failed read are both left out,
        // and both load back as an empty list.
        if (const auto keys = catalogue.primaryKeys(name); keys && !keys->isEmpty()) {
            QJsonArray list;
            for (const PrimaryKeyRow &k : *keys)
                list.append(QJsonObject{{QStringLiteral("name"), k.name}, {QStringLiteral("column"), k.column}});
            primaryKeys.insert(name, list);
        }
    }
    const SqlNaming naming = catalogue.sqlNaming();
    QJsonObject root{{QStringLiteral("tables"), tables}, {QStringLiteral("columns"), columns},
                     {QStringLiteral("primaryKeys"), primaryKeys},
                     {QStringLiteral("dbms"), dbmsKindName(naming.dbms)},
                     {QStringLiteral("identifierQuote"), naming.identifierQuote}};
    // nullopt is written as null so that loading marks foreign keys unreadable, as opposed to an
    // empty but readable list.
    if (const auto fks = catalogue.foreignKeys()) {
        QJsonArray list;
        for (const ForeignKeyRow &r : *fks) {
            // Keys between the chosen tables only, so that a snapshot stays self-contained.
            if (!wanted.isEmpty() && !(wanted.contains(r.pkTable) && wanted.contains(r.fkTable)))
                continue;
            list.append(QJsonObject{{QStringLiteral("pkSchema"), r.pkSchema}, {QStringLiteral("pkTable"), r.pkTable},
                                    {QStringLiteral("pkColumn"), r.pkColumn}, {QStringLiteral("fkSchema"), r.fkSchema},
                                    {QStringLiteral("fkTable"), r.fkTable}, {QStringLiteral("fkColumn"), r.fkColumn},
                                    {QStringLiteral("ordinal"), r.ordinal}});
        }
        root.insert(QStringLiteral("foreignKeys"), list);
    } else {
        root.insert(QStringLiteral("foreignKeys"), QJsonValue::Null);
    }
    // Indented output keeps snapshot files readable and diff-friendly.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace orvala::data
