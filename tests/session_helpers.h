#pragma once

// Puts a database a test holds behind the program's session: the session owns
// handles that forward to it, so that every connection the session or a job
// opens reaches the database the test scripted and inspects.
#include "data/connection_strings.h"
#include "data/database.h"
#include "data/session.h"

#include <memory>

namespace orvala::test {

class DatabaseHandle : public data::Database {
public:
    explicit DatabaseHandle(data::Database &target) : target_(target) {}

    bool open(const QString &connectionString, data::DataError *error) override
    {
        return target_.open(connectionString, error);
    }
    void close() override { target_.close(); }
    bool isOpen() const override { return target_.isOpen(); }
    std::optional<data::Rowset> openSchema(int schemaCode, const QStringList &criteria, data::DataError *error,
                                           int maxRows) override
    {
        return target_.openSchema(schemaCode, criteria, error, maxRows);
    }
    data::Catalogue &catalogue() override { return target_.catalogue(); }
    QString odbcConnectionString() const override { return target_.odbcConnectionString(); }
    QString identifierQuote() const override { return target_.identifierQuote(); }

private:
    data::Database &target_;
};

// Every connection the session makes forwards to `target`.
inline data::Session::ConnectionFactory handlesTo(data::Database &target)
{
    return [&target] { return std::make_unique<DatabaseHandle>(target); };
}

// The session as a successful connect to `target` leaves it, listing `tables`.
inline void connectSession(data::Session &session, data::Database &target, const QStringList &tables,
                           const data::SessionValues &values = {},
                           const QString &connectionString = QStringLiteral("DSN=test"))
{
    session.setConnectionFactory(handlesTo(target));
    data::SessionState state;
    state.texts = data::otherConnection(connectionString);
    state.values = values;
    state.tables = tables;
    session.replace(std::make_unique<DatabaseHandle>(target), std::move(state));
}

} // namespace orvala::test
