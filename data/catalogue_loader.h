#pragma once

#include "data/database.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::data {

struct CatalogueLoadRequest {
    int connectMode = 0;  // as SessionValues::connectMode
    bool views = false;   // list views instead of tables
    QString schema;       // the schema whose tables are listed (connect mode 1)
};

// What a load reports as it goes, on the thread that runs it; every member may be left empty.
struct CatalogueLoadReport {
    std::function<void(const QString &text)> progress; // "Open connection", ..., "" at the end
    std::function<void()> opened;                      // the connection is open: the lists start afresh
    // The next names read, with the count of names read so far.
    std::function<void(const QStringList &names, int count)> tables;
    std::function<void(const QStringList &names, int count)> schemas;
};

struct CatalogueLoadOutcome {
    bool opened = false;
    DataError error;      // why the connection did not open
    QStringList tables;   // every name listed, in provider order
    QStringList schemas;
};

// Opens `database` with the connection string and lists its tables or views
// (or, for an Oracle connect, its schemas). Names are reported in batches, at
// most every ~30 ms. Once the connection is open a rowset that cannot be read
// is skipped, and the load still ends opened.
CatalogueLoadOutcome loadCatalogue(Database &database, const QString &connectionString,
                                   const CatalogueLoadRequest &request, const CatalogueLoadReport &report = {});

} // namespace orvala::data
