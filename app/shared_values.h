#pragma once

#include "app/column_type_tables.h"

#include <QString>
#include <QtGlobal>

namespace orvala {

// Values that live for the whole run, owned by the application shell and passed
// by reference to every window and generator that reads or writes them. What
// concerns the connection (CurrentConnectionString, ConnectMode, IsConnected,
// SelectedSchema, SelectedCatalog, DbTypeValue, SampleQuerySuffix, DatabaseName)
// is held by the session (data/session.h) alone.
struct SharedValues {
    QString ProjectPath;
    QString WildcardChar;
    QString HelpPagePath;
    int GenerateAllMode = 0;
    qint16 HelpPanelCountdown = 0;
    ColumnTypeTables columnTypes;
};

} // namespace orvala
