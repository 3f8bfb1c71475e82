#pragma once

#include "app/column_type_tables.h"

#include <QString>
#include <QtGlobal>

namespace orvala {

// Values that live for the whole run, owned by the application shell and passed
// by reference to every window and generator that reads or writes them.
struct SharedValues {
    QString CurrentConnectionString;
    int ConnectMode = 0;        // 0 Oracle schemas, 1 Oracle schema, 2 SQL Server, 3 Access, 4 other
    int IsConnected = 0;
    QString SelectedSchema;
    QString SelectedCatalog;
    QString DbTypeValue;
    QString SampleQuerySuffix;
    QString DatabaseName;
    QString ProjectPath;
    QString WildcardChar;
    QString HelpPagePath;
    int GenerateAllMode = 0;
    qint16 HelpPanelCountdown = 0;
    ColumnTypeTables columnTypes;
};

} // namespace orvala
