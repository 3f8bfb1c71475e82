#pragma once

#include "data/query_cursor.h"

#include <string>
#include <vector>

namespace orvala::data {

// One cell of the current row as the driver handed it, without conversion to
// Qt types. Text and binary point into the reader's buffers and stay valid
// until the next row is read.
struct RawCell {
    enum class Kind : quint8 { Null, Integer, Real, Date, Time, Timestamp, Text, Utf8Text, Binary };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT stamp{}; // Date: year, month, day; Time: hour, minute, second; Timestamp: all
    const char16_t *text = nullptr; // Text: UTF-16 units
    const char *bytes = nullptr;    // Utf8Text (as the driver gave it, not checked), Binary
    qsizetype size = 0;             // units of Text, bytes of Utf8Text and Binary
};

// Reads the rows of a query a cell at a time into reused buffers: the fast
// path of an export, where a QVariant per cell costs more than the driver.
// Where the driver allows it, columns are bound once (SQLBindCol) and a value
// longer than its buffer is read again whole with SQLGetData; otherwise each
// cell is read with SQLGetData. A typed value the driver will not convert is
// read as text, and a value the driver stops handing out partway makes the
// row fail. Text comes as UTF-16, except from the SQLite driver, whose own
// UTF-8 is taken as it is (SQL_C_CHAR) rather than converted twice.
class RowReader {
public:
    // `cursor` has run its statement on `connection` and outlives the reader.
    explicit RowReader(const OdbcConnection &connection, QueryCursor &cursor);
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // The next row; false at the end, or on error with *error set.
    bool next(DataError *error);
    const RawCell &cell(int column) const { return cells_[static_cast<size_t>(column)]; }
    int columnCount() const { return static_cast<int>(cells_.size()); }

private:
    enum class Read : quint8 { Integer, Real, Date, Time, Timestamp, Text, Utf8Text, Binary };
    struct Column {
        Read read = Read::Text;
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLLEN indicator = 0;
        std::vector<char> buffer;    // bound text or binary
        std::u16string overflow;     // a text longer than the buffer
        std::string overflowBytes;   // UTF-8 text and binary likewise
    };

    bool bindAll(DataError *error);
    bool takeBound(int column, DataError *error);
    bool getCell(int column, DataError *error);
    bool readWhole(int column, DataError *error);

    QueryCursor &cursor_;
    SQLHSTMT stmt_;
    bool bound_ = false;
    std::vector<Column> columns_;
    std::vector<RawCell> cells_;
    // Fixed-size values of bound columns, one slot per column.
    std::vector<qint64> integers_;
    std::vector<double> reals_;
    std::vector<SQL_TIMESTAMP_STRUCT> stamps_;
    std::vector<SQL_DATE_STRUCT> dates_;
    std::vector<SQL_TIME_STRUCT> times_;
};

} // namespace orvala::data
