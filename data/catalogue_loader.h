#pragma once

#include <QString>
#include <QStringList>

namespace orvala {
struct SharedValues;
class Messages;
} // namespace orvala

namespace orvala::data {

class Database;
struct Rowset;

// The screen items a catalogue load writes: the connection window's progress
// and count texts, and the main window's state label, status, connection text
// and lists.
class CatalogueLoadView {
public:
    virtual ~CatalogueLoadView() = default;
    virtual void setConnectedText(const QString &text) = 0; // "Connected" or ""
    virtual void setProgressText(const QString &text) = 0;
    virtual void setCountText(const QString &text) = 0;
    virtual void setBusy(bool busy) = 0;                    // calls come in pairs
    virtual void setStatusText(const QString &text) = 0;
    virtual void setConnectionText(const QString &text) = 0;
    virtual void clearTables() = 0;
    virtual void appendTables(const QStringList &names) = 0;
    virtual void clearSchemas() = 0;
    virtual void appendSchemas(const QStringList &names) = 0;
};

struct CatalogueLoadRequest {
    int connectMode = 0;  // as SharedValues::ConnectMode
    bool views = false;   // list views instead of tables
    QString schema;       // the schema whose tables are listed (connect mode 1)
};

enum class CatalogueLoadResult {
    Connected,
    NotOpened,
    Superseded, // another load started while this one let events run; it stopped
};

// Opens the shared connection with CurrentConnectionString and lists its tables
// (or, for an Oracle connect, its schemas). Names reach the view in batches and
// pending events run between batches, so a catalogue of many thousand tables
// loads without freezing the window. Loads of the one shared connection go
// through one loader (the connection window's), so that a later load
// supersedes an earlier one.
class CatalogueLoader {
public:
    CatalogueLoader(Database &database, SharedValues &values, Messages &messages)
        : database_(database), values_(values), messages_(messages)
    {
    }

    CatalogueLoadResult load(const CatalogueLoadRequest &request, CatalogueLoadView &view);

private:
    enum class Target { Tables, Schemas };
    bool appendNames(const Rowset &rowset, const QString &column, Target target, int &counter,
                     CatalogueLoadView &view, int generation);
    bool superseded(int generation) const;

    Database &database_;
    SharedValues &values_;
    Messages &messages_;
    // Counts the loads begun on this connection: a load that lets events run
    // stops when a later one has begun meanwhile.
    int generation_ = 0;
};

} // namespace orvala::data
