#pragma once

#include "data/database.h"
#include "data/memory_catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A database that answers as a test tells it: whether the connection opens,
// and which rows (or which error) each schema rowset gives for given criteria.
// Every call is recorded.
class FakeDatabase : public orvala::data::Database {
public:
    // One canned reply; it carries either a rowset or an error.
    struct Answer {
        int code = 0;
        std::optional<QStringList> criteria; // nullopt: any criteria
        orvala::data::Rowset rowset;
        std::optional<orvala::data::DataError> error;
    };
    struct SchemaCall {
        int code;
        QStringList criteria;
        int maxRows;
    };

    bool opens = true;
    // This is handed back only when `opens` is false and the caller passes an error pointer.
    orvala::data::DataError openError{QStringLiteral("28000"), QStringLiteral("Login failed for user 'sa'")};
    QList<Answer> answers;
    std::function<void()> onOpen; // runs inside open(), e.g. to start a second connect

    QStringList openedWith;
    int closes = 0;
    QList<SchemaCall> schemaCalls;

    // Answers are appended, and an earlier one wins when several match.
    void answer(int code, std::optional<QStringList> criteria, orvala::data::Rowset rowset)
    {
        answers.append({code, std::move(criteria), std::move(rowset), std::nullopt});
    }
    void fail(int code, const QString &message)
    {
        // The failure matches any criteria for the code, and its error has an empty first field.
        answers.append({code, std::nullopt, {}, orvala::data::DataError{QString(), message}});
    }

    bool open(const QString &connectionString, orvala::data::DataError *error) override
    {
        openedWith.append(connectionString);
        // The hook runs before open_ changes, so it sees the connection's previous state.
        if (onOpen)
            onOpen();
        open_ = opens;
        if (!opens && error)
            *error = openError;
        return opens;
    }
    void close() override
    {
        ++closes;
        open_ = false;
    }
    bool isOpen() const override { return open_; }

    std::optional<orvala::data::Rowset> openSchema(int code, const QStringList &criteria,
                                                   orvala::data::DataError *error, int maxRows) override
    {
        schemaCalls.append({code, criteria, maxRows});
        // Only the first match counts; a later answer for the same code and criteria is never
        // reached.
        for (const Answer &a : answers) {
            if (a.code != code || (a.criteria && *a.criteria != criteria))
                continue;
            if (a.error) {
                if (error)
                    *error = *a.error;
                return std::nullopt;
            }
            orvala::data::Rowset r = a.rowset;
            // A negative maxRows means no limit. For example, maxRows 2 with 5 rows returns 2 rows
            // with truncated set.
            if (maxRows >= 0 && r.rows.size() > maxRows) {
                r.rows.resize(maxRows);
                r.truncated = true;
            }
            return r;
        }
        // With no matching answer the call fails as if the provider did not support the rowset.
        if (error)
            *error = {QString(), QStringLiteral("Schema rowset not supported by this provider")};
        return std::nullopt;
    }

    orvala::data::Catalogue &catalogue() override { return catalogue_; }

    // A rowset of one column holding the given names.
    static orvala::data::Rowset names(const QString &column, const QStringList &values)
    {
        // Each value becomes a row with one field.
        orvala::data::Rowset r;
        r.columns = {column};
        for (const QString &v : values)
            r.rows.append({v});
        return r;
    }

private:
    bool open_ = false;
    orvala::data::MemoryCatalogue catalogue_;
};
