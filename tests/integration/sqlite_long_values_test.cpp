// Values longer than one piece of SQLGetData come back whole, through the
// statement's text reads and through the browser's cursor.
#include "database_fixture.h"

#include "data/query_cursor.h"

namespace orvala::test {
namespace {

// Lengths around the piece sizes: 2047 text units or 4096 bytes a piece.
const int kLengths[] = {1, 2046, 2047, 2048, 4094, 4095, 4096, 4097, 10000};

// Repeats a seven-character pattern that mixes ASCII with two non-ASCII characters and cuts it to
// length, so piece boundaries can fall beside them; for example, length 10 gives "ab€éxyzab€".
QString longText(int length)
{
    const QString pattern = QStringLiteral("ab\u20ac\u00e9xyz");
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

// Byte i is (i * 7 + 3) mod 256, so byte 0 is 3, byte 1 is 10 and byte 2 is 17; because 7 and 256
// share no factor, any 256 consecutive bytes hold every value, zero included.
QByteArray longBytes(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
}

class SqliteLongValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The driver is asked to make the file.
        db = openDatabase(settings, QStringLiteral("Driver=SQLite3;Database=") + dir.filePath(QStringLiteral("t.sqlite"))
                                        + QStringLiteral(";NoCreat=0"));
        ASSERT_TRUE(db->isOpen());
        run(QStringLiteral("CREATE TABLE t (id INTEGER, note TEXT, data BLOB)"));
        // Each length gets one row whose id is that length, with the note bound as a parameter and
        // the blob written as a hex literal, so a reader can rebuild the expected values from the
        // id alone.
        for (int length : kLengths)
            run(QStringLiteral("INSERT INTO t VALUES (%1, ?, X'%2')").arg(length).arg(QString::fromLatin1(longBytes(length).toHex())),
                {longText(length)});
        // The row with id 0 has NULL note and data, and the readers treat length 0 as this null
        // row.
        run(QStringLiteral("INSERT INTO t VALUES (0, NULL, NULL)"));
    }

    // A failed ASSERT here returns from run only; SetUp goes on, but the test is still marked
    // failed.
    void run(const QString &sql, const QStringList &parameters = {})
    {
        data::OdbcStatement statement(db->connection());
        data::DataError error;
        ASSERT_TRUE(statement.executeDirect(sql, parameters, &error)) << error.text().toStdString();
    }

    QTemporaryDir dir;
    SettingsStore settings;
    std::unique_ptr<data::OdbcDatabase> db;
};

TEST_F(SqliteLongValues, StatementTextReadsEveryPiece)
{
    data::OdbcStatement statement(db->connection());
    data::DataError error;
    ASSERT_TRUE(statement.executeDirect(QStringLiteral("SELECT id, note FROM t ORDER BY id"), {}, &error));
    int rows = 0;
    ASSERT_TRUE(data::forEachRow(statement, &error, [&](data::OdbcStatement &s) {
        // The id is read as text and converted; a null or non-numeric id becomes 0 and is checked
        // as the null row.
        const int length = s.text(0).value_or(QString()).toInt();
        const std::optional<QString> note = s.text(1);
        if (length == 0)
            EXPECT_FALSE(note.has_value());
        else
            EXPECT_EQ(note, longText(length)) << length;
        ++rows;
    })) << error.text().toStdString();
    // There is one row per entry of kLengths plus the null row, which makes ten.
    EXPECT_EQ(rows, int(std::size(kLengths)) + 1);
}

TEST_F(SqliteLongValues, CursorReadsLongTextAndBytesWhole)
{
    data::QueryCursor cursor(db->connection());
    data::DataError error;
    ASSERT_TRUE(cursor.execute(QStringLiteral("SELECT id, note, data FROM t ORDER BY id"), {}, &error))
        << error.text().toStdString();
    QVariantList row;
    int rows = 0;
    while (cursor.next(row, &error)) {
        const int length = row.at(0).toInt();
        if (length == 0) {
            EXPECT_TRUE(row.at(1).isNull());
            EXPECT_TRUE(row.at(2).isNull());
        } else {
            EXPECT_EQ(row.at(1).toString(), longText(length)) << length;
            EXPECT_EQ(row.at(2).toByteArray(), longBytes(length)) << length;
        }
        ++rows;
    }
    // next returns false both after the last row and on a failure, and only an empty message tells
    // them apart.
    EXPECT_TRUE(error.message.isEmpty()) << error.text().toStdString();
    EXPECT_EQ(rows, int(std::size(kLengths)) + 1);
}

} // namespace
} // namespace orvala::test
