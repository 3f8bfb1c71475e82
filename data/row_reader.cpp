/*
 * Reads the rows of a statement that QueryCursor has run into RawCells, using per-column buffers
 * reused from row to row. The constructor picks for each column how it is read (a C type and, for
 * text and binary, a buffer clamped to a size range) and whether columns are bound. next() binds
 * on its first call, fetches, then fills each cell through takeBound or getCell. Values too long
 * for their buffer, of unknown length, refused by a conversion, or unbound text and binary go to
 * readWhole, which reads them in pieces into the column's overflow string.
 */
#include "data/row_reader.h"

#include "data/dbms_kind.h"

#include <algorithm>

namespace orvala::data {

namespace {

// Bound buffers hold most values whole; a longer one is read again.
constexpr qint64 kMinTextUnits = 255;
// Text buffers hold the column size clamped to 255..8191 UTF-16 units plus one unit for the
// terminator: a size of 50 is raised to 255, giving 256 units or 512 bytes.
constexpr qint64 kMaxTextUnits = 8191;
// UTF-8 buffers take the column size clamped to 127..8191 plus one terminator byte, so they run
// from 128 to 8192 bytes; a size of 10 gives 128.
constexpr qint64 kMinUtf8Bytes = 128; // the driver pads what it copies to the buffer's end
constexpr qint64 kMaxUtf8Bytes = 8192;
// Binary buffers take the column size clamped to 256..16384 bytes with no terminator, so a
// VARBINARY(16) gets 256 bytes.
constexpr qint64 kMinBinaryBytes = 256;
constexpr qint64 kMaxBinaryBytes = 16384;

// Binding needs SQL_GD_BOUND because a bound value longer than its buffer is read again with
// SQLGetData on that same column; a failed SQLGetInfo counts as no support.
bool supportsGetDataOnBound(const OdbcConnection &connection)
{
    SQLUINTEGER extensions = 0;
    return odbcSucceeded(
               SQLGetInfo(connection.handle(), SQL_GETDATA_EXTENSIONS, &extensions, sizeof extensions, nullptr))
           && (extensions & SQL_GD_BOUND);
}

} // namespace

RowReader::RowReader(const OdbcConnection &connection, QueryCursor &cursor)
    : cursor_(cursor), stmt_(cursor.statement())
{
    const QList<ResultColumn> &columns = cursor.columns();
    const size_t n = static_cast<size_t>(columns.size());
    // UTF-8 is taken only from a connected SQLite driver; otherwise text columns are read as
    // UTF-16.
    const bool utf8 = connection.isConnected()
                      && dbmsKindFromName(connection.infoText(SQL_DBMS_NAME)) == DbmsKind::Sqlite;
    // Each Column starts as Text with SQL_C_WCHAR, so any SQL type the switch does not name,
    // decimals among them, is read as text.
    columns_.resize(n);
    cells_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const ResultColumn &c = columns[static_cast<qsizetype>(i)];
        Column &column = columns_[i];
        switch (c.sqlType) {
        case SQL_BIT: case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT:
            // An unsigned BIGINT may not fit a signed one: its text keeps it whole.
            if (!(c.isUnsigned && c.sqlType == SQL_BIGINT)) {
                column.read = Read::Integer;
                column.cType = SQL_C_SBIGINT;
            }
            break;
        case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE:
            column.read = Read::Real;
            column.cType = SQL_C_DOUBLE;
            break;
        case SQL_TYPE_DATE:
            column.read = Read::Date;
            column.cType = SQL_C_TYPE_DATE;
            break;
        case SQL_TYPE_TIME:
            column.read = Read::Time;
            column.cType = SQL_C_TYPE_TIME;
            break;
        case SQL_TYPE_TIMESTAMP:
            column.read = Read::Timestamp;
            column.cType = SQL_C_TYPE_TIMESTAMP;
            break;
        case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY:
            column.read = Read::Binary;
            column.cType = SQL_C_BINARY;
            column.buffer.resize(static_cast<size_t>(std::clamp(c.size, kMinBinaryBytes, kMaxBinaryBytes)));
            break;
        default:
            break;
        }
        // Only columns still on Text switch to UTF-8, so typed and binary columns keep their C
        // types on SQLite too.
        if (column.read == Read::Text && utf8) {
            column.read = Read::Utf8Text;
            column.cType = SQL_C_CHAR;
            column.buffer.resize(static_cast<size_t>(std::clamp(c.size, kMinUtf8Bytes - 1, kMaxUtf8Bytes - 1) + 1));
        } else if (column.read == Read::Text) {
            column.buffer.resize(static_cast<size_t>(std::clamp(c.size, kMinTextUnits, kMaxTextUnits) + 1)
                                 * sizeof(char16_t));
        }
    }
    // Without a statement, columns or driver support, next() reads each cell with SQLGetData
    // instead of binding.
    bound_ = stmt_ != SQL_NULL_HSTMT && n > 0 && supportsGetDataOnBound(connection);
}

// The driver keeps the addresses bound here for every later fetch, so the slot vectors and
// columns_ must not be resized while the statement is bound.
bool RowReader::bindAll(DataError *error)
{
    const size_t n = columns_.size();
    integers_.resize(n);
    reals_.resize(n);
    dates_.resize(n);
    times_.resize(n);
    stamps_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Column &column = columns_[i];
        void *target = nullptr;
        SQLLEN size = 0;
        switch (column.read) {
        case Read::Integer: target = &integers_[i]; break;
        case Read::Real: target = &reals_[i]; break;
        case Read::Date: target = &dates_[i]; size = sizeof(SQL_DATE_STRUCT); break;
        case Read::Time: target = &times_[i]; size = sizeof(SQL_TIME_STRUCT); break;
        case Read::Timestamp: target = &stamps_[i]; size = sizeof(SQL_TIMESTAMP_STRUCT); break;
        case Read::Text:
        case Read::Utf8Text:
        case Read::Binary:
            target = column.buffer.data();
            size = static_cast<SQLLEN>(column.buffer.size());
            break;
        }
        if (!cursor_.check(SQLBindCol(stmt_, static_cast<SQLUSMALLINT>(i + 1), column.cType, target, size,
                                      &column.indicator),
                           error))
            return false;
    }
    return true;
}

bool RowReader::next(DataError *error)
{
    if (stmt_ == SQL_NULL_HSTMT)
        return cursor_.check(SQL_ERROR, error);
    // Binding waits for the first row; integers_ stays empty until bindAll has sized it.
    if (bound_ && integers_.empty() && !bindAll(error))
        return false;
    const SQLRETURN rc = SQLFetch(stmt_);
    // SQL_NO_DATA is the end of the rows and returns false without touching *error.
    if (rc == SQL_NO_DATA || !cursor_.check(rc, error))
        return false;
    // Cells are filled in ascending column order, which ODBC asks of SQLGetData unless the driver
    // allows any order; the first cell that fails ends the row.
    for (int c = 0; c < columnCount(); ++c) {
        if (!(bound_ ? takeBound(c, error) : getCell(c, error)))
            return false;
    }
    return true;
}

bool RowReader::takeBound(int c, DataError *error)
{
    const size_t i = static_cast<size_t>(c);
    Column &column = columns_[i];
    RawCell &cell = cells_[i];
    // A NULL indicator wins over the column's type, so the stale slot value is not used.
    if (column.indicator == SQL_NULL_DATA) {
        cell.kind = RawCell::Kind::Null;
        return true;
    }
    switch (column.read) {
    case Read::Integer:
        cell.kind = RawCell::Kind::Integer;
        cell.integer = integers_[i];
        return true;
    case Read::Real:
        cell.kind = RawCell::Kind::Real;
        cell.real = reals_[i];
        return true;
    case Read::Date:
        cell.kind = RawCell::Kind::Date;
        cell.stamp = {dates_[i].year, dates_[i].month, dates_[i].day, 0, 0, 0, 0};
        return true;
    case Read::Time:
        cell.kind = RawCell::Kind::Time;
        cell.stamp = {0, 0, 0, times_[i].hour, times_[i].minute, times_[i].second, 0};
        return true;
    case Read::Timestamp:
        cell.kind = RawCell::Kind::Timestamp;
        cell.stamp = stamps_[i];
        return true;
    case Read::Text: {
        // The terminator takes one unit, so a 512-byte buffer has room for 510 bytes; a 600-byte
        // value, or one of unknown length, is read again whole.
        const auto room = static_cast<SQLLEN>(column.buffer.size() - sizeof(char16_t));
        if (column.indicator == SQL_NO_TOTAL || column.indicator > room)
            return readWhole(c, error);
        cell.kind = RawCell::Kind::Text;
        cell.text = reinterpret_cast<const char16_t *>(column.buffer.data());
        // The indicator counts bytes; halving gives UTF-16 units, so 20 bytes become 10 units.
        cell.size = static_cast<qsizetype>(column.indicator / static_cast<SQLLEN>(sizeof(char16_t)));
        return true;
    }
    case Read::Utf8Text:
        // One byte goes to the terminator, so a 128-byte buffer holds at most 127 bytes; an
        // indicator of 128 or more means the value was cut short.
        if (column.indicator == SQL_NO_TOTAL || column.indicator >= static_cast<SQLLEN>(column.buffer.size()))
            return readWhole(c, error);
        cell.kind = RawCell::Kind::Utf8Text;
        cell.bytes = column.buffer.data();
        cell.size = static_cast<qsizetype>(column.indicator);
        return true;
    case Read::Binary:
        // Binary has no terminator: a value of exactly the buffer's size fits, one byte more does
        // not.
        if (column.indicator == SQL_NO_TOTAL || column.indicator > static_cast<SQLLEN>(column.buffer.size()))
            return readWhole(c, error);
        cell.kind = RawCell::Kind::Binary;
        cell.bytes = column.buffer.data();
        cell.size = static_cast<qsizetype>(column.indicator);
        return true;
    }
    return true;
}

// The unbound path: integers, reals and timestamps go straight into the RawCell; dates and times
// pass through a local struct.
bool RowReader::getCell(int c, DataError *error)
{
    const size_t i = static_cast<size_t>(c);
    Column &column = columns_[i];
    RawCell &cell = cells_[i];
    const auto number = static_cast<SQLUSMALLINT>(c + 1);
    SQLLEN indicator = 0;
    SQLRETURN rc = SQL_ERROR;
    RawCell::Kind kind = RawCell::Kind::Null;
    switch (column.read) {
    case Read::Integer:
        rc = SQLGetData(stmt_, number, SQL_C_SBIGINT, &cell.integer, 0, &indicator);
        kind = RawCell::Kind::Integer;
        break;
    case Read::Real:
        rc = SQLGetData(stmt_, number, SQL_C_DOUBLE, &cell.real, 0, &indicator);
        kind = RawCell::Kind::Real;
        break;
    case Read::Date: {
        SQL_DATE_STRUCT d{};
        rc = SQLGetData(stmt_, number, SQL_C_TYPE_DATE, &d, sizeof d, &indicator);
        // The date fills the stamp with its time fields zero; the Time case below leaves the date
        // fields zero.
        cell.stamp = {d.year, d.month, d.day, 0, 0, 0, 0};
        kind = RawCell::Kind::Date;
        break;
    }
    case Read::Time: {
        SQL_TIME_STRUCT t{};
        rc = SQLGetData(stmt_, number, SQL_C_TYPE_TIME, &t, sizeof t, &indicator);
        cell.stamp = {0, 0, 0, t.hour, t.minute, t.second, 0};
        kind = RawCell::Kind::Time;
        break;
    }
    case Read::Timestamp:
        rc = SQLGetData(stmt_, number, SQL_C_TYPE_TIMESTAMP, &cell.stamp, sizeof cell.stamp, &indicator);
        kind = RawCell::Kind::Timestamp;
        break;
    case Read::Text:
    case Read::Utf8Text:
    case Read::Binary:
        return readWhole(c, error);
    }
    // Such a typed column is read again by readWhole as UTF-16, since its Read is neither Binary
    // nor Utf8Text.
    if (!odbcSucceeded(rc)) // a value the driver would not convert: its text
        return readWhole(c, error);
    cell.kind = indicator == SQL_NULL_DATA ? RawCell::Kind::Null : kind;
    return true;
}

// The column's overflow string is cleared first so the previous row's value does not stay; the
// RawCell then points into it until this column is read whole again.
bool RowReader::readWhole(int c, DataError *error)
{
    const size_t i = static_cast<size_t>(c);
    Column &column = columns_[i];
    RawCell &cell = cells_[i];
    const auto number = static_cast<SQLUSMALLINT>(c + 1);
    bool failed = false;
    bool read = false;
    // Binary and UTF-8 text come as bytes in the column's own C type; everything else, including
    // values the driver would not convert, comes as SQL_C_WCHAR.
    if (column.read == Read::Binary || column.read == Read::Utf8Text) {
        column.overflowBytes.clear();
        read = readInPieces<char>(stmt_, number, column.cType,
                                  [&](const char *piece, qsizetype count) {
                                      column.overflowBytes.append(piece, static_cast<size_t>(count));
                                  },
                                  &failed);
        cell.kind = column.read == Read::Binary ? RawCell::Kind::Binary : RawCell::Kind::Utf8Text;
        cell.bytes = column.overflowBytes.data();
        cell.size = static_cast<qsizetype>(column.overflowBytes.size());
    } else {
        column.overflow.clear();
        read = readInPieces<SQLWCHAR>(stmt_, number, SQL_C_WCHAR,
                                      [&](const SQLWCHAR *piece, qsizetype units) {
                                          column.overflow.append(reinterpret_cast<const char16_t *>(piece),
                                                                 static_cast<size_t>(units));
                                      },
                                      &failed);
        cell.kind = RawCell::Kind::Text;
        cell.text = column.overflow.data();
        cell.size = static_cast<qsizetype>(column.overflow.size());
    }
    if (failed) // the value stopped partway: the row is not exported as if it were whole
        return cursor_.check(SQL_ERROR, error);
    // Nothing read means the value was NULL, which replaces the kind set above.
    if (!read)
        cell.kind = RawCell::Kind::Null;
    return true;
}

} // namespace orvala::data
