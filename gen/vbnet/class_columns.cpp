/*
 * Derives the per-column texts the VB.NET class writers place in generated code, namely the reader
 * expression and the DbType name. ColumnScope binds a column's texts as writer variables, and
 * writeColumnProperties opens one per column, so each property's lines see that column's variables
 * alongside the table's.
 */
#include "gen/vbnet/class_columns.h"

namespace orvala::gen::vbnet {

QString readExpression(const QString &connectionClass, const std::optional<QString> &netType, const QString &field)
{
    const QString value = QStringLiteral("rdr(\"") + field + QStringLiteral("\")");
    const QString type = netType.value_or(QString()).trimmed();
    // The trimmed type text is compared, so padding in the type tables does not matter. Example:
    // class Cnx, type Decimal and field prix give Cnx.Number_Read(rdr("prix")); any other type, or
    // no slot, reads the field bare.
    if (type == QLatin1String("Integer") || type == QLatin1String("Decimal") || type == QLatin1String("Byte"))
        return connectionClass + QStringLiteral(".Number_Read(") + value + QLatin1Char(')');
    if (type == QLatin1String("Date"))
        return connectionClass + QStringLiteral(".Date_Read(") + value + QLatin1Char(')');
    return value;
}

QString parameterDbType(int adoType)
{
    switch (adoType) {
    case 2:  // adSmallInt
    case 3:  // adInteger
    case 16: // adTinyInt
    case 17: // adUnsignedTinyInt
    case 18: // adUnsignedSmallInt
        return QStringLiteral("DbType.Int32");
    case 19: // adUnsignedInt
    case 20: // adBigInt
    case 21: // adUnsignedBigInt
        return QStringLiteral("DbType.Int64");
    case 4: // adSingle
        return QStringLiteral("DbType.Single");
    case 5: // adDouble
        return QStringLiteral("DbType.Double");
    case 6:   // adCurrency
    case 14:  // adDecimal
    case 131: // adNumeric
    case 139: // adVarNumeric
        return QStringLiteral("DbType.Decimal");
    case 7:   // adDate
    case 133: // adDBDate
        return QStringLiteral("DbType.Date");
    case 134: // adDBTime
        return QStringLiteral("DbType.Time");
    case 135: // adDBTimeStamp
        return QStringLiteral("DbType.DateTime");
    case 11: // adBoolean
        return QStringLiteral("DbType.Boolean");
    case 128: // adBinary
    case 204: // adVarBinary
    case 205: // adLongVarBinary
        return QStringLiteral("DbType.Binary");
    // Any code not listed, unknown ones included, is bound as String.
    default: // the character types, and whatever the type tables read as String
        return QStringLiteral("DbType.String");
    }
}

namespace {
// The variable names are built once in a function-local static shared by every ColumnScope; noType
// gives columns without a slot an empty $type$.
struct ColumnVariables {
    NameVariables name{u"C"};
    LineTableWriter::Variable type{u"type"}, sql{u"sql:C"}, dbtype{u"dbtype"}, compare{u"compare"}, read{u"read:C"};
    QString noType;
};
} // namespace

ColumnScope::ColumnScope(LineTableWriter &w, const ClassColumn &c) : LineTableWriter::Scope(w)
{
    static const ColumnVariables v;
    // The name is bound in the three forms VbName carries: part, id and text.
    bind(v.name.part, c.vb.part);
    bind(v.name.id, c.vb.id);
    bind(v.name.text, c.vb.text);
    bind(v.type, c.netType ? *c.netType : v.noType);
    bind(v.sql, c.sql);
    bind(v.dbtype, c.dbType);
    bind(v.compare, c.compare);
    bind(v.read, c.read);
}

void writeColumnProperties(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    // The region is opened here and not closed, so the caller may add further properties and must
    // write #End Region itself.
    w.line(0, u"#Region \"Propriétés\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        if (c.hasTypeSlot())
            w.line(4, u"Public Property $[C]$() As $type$");
        w.line(8, u"Get");
        w.line(12, u"Return z_$C$");
        w.line(8, u"End Get");
        if (c.hasTypeSlot())
            w.line(8, u"Set(ByVal Value As $type$)");
        // The setter marks the column in z_bool before storing, so a field that was set can be
        // told from one left at its default.
        w.line(12, u"z_bool.$C$ = True");
        w.line(12, u"z_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    }
}

} // namespace orvala::gen::vbnet
