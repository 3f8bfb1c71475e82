// The command line on a disk that fills up: a failure is reported and exits 1,
// and every file is left either as it was or whole, never cut short.
#include "app/program_paths.h"
#include "cli_run.h"
#include "full_disk.h"
#include "tools/transform/rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using orvala::test::onFullDisk;

// Hex MD5 of the bytes, used only to compare contents for equality; hex text holds no tab or line
// break, so a digest can travel on one line of the child's report.
QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// A file that cannot be opened reads as empty, so an unreadable file and an empty one give the
// same digest.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are made first, so paths several levels deep can be written; if the open fails,
// nothing is written and nothing is reported.
void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Every file under `folder` (hidden ones too): its path below the folder and its digest.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and System take in dot files too, which the transform test checks for leftovers. Keys
    // are made relative to the folder so that maps from two different output folders can be
    // compared path by path, and QMap keeps them sorted, so the report lists files in a stable
    // order.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), digest(bytesOf(path)));
    }
    return files;
}

// What reaches the process's own standard error while `body` runs: a library's
// lines, which never pass through the command's error stream.
template <typename Body> QByteArray rawStandardError(Body body)
{
    // Flushing before the swap keeps text already buffered out of the capture; flushing again
    // after the body pushes the body's buffered output into the temporary file before the saved
    // descriptor is put back on standard error.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    std::FILE *raw = std::tmpfile();
    ::dup2(::fileno(raw), STDERR_FILENO);
    body();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    return orvala::test::readBack(raw).toUtf8();
}

// The report a child sends back: the exit status, the command's error stream,
// the process's own, then a line per file.
QByteArray report(const orvala::test::CliRun &run, const QByteArray &raw, const QString &folder)
{
    // Layout: the exit code, then the two error streams in base64 so that line breaks inside them
    // cannot break the line-based format, then one "path<TAB>digest" line per file. For example,
    // an error stream of "x\n" becomes the line "eAo=".
    QByteArray text = QByteArray::number(run.exit) + '\n' + run.err.toUtf8().toBase64() + '\n' + raw.toBase64() + '\n';
    const QMap<QString, QByteArray> files = filesUnder(folder);
    for (auto it = files.begin(); it != files.end(); ++it)
        text += it.key().toUtf8() + '\t' + it.value() + '\n';
    return text;
}

// The parsed form of report(), one field per part of the text.
struct Report {
    int exit = -1;
    QString err;
    QString raw;
    QMap<QString, QByteArray> files;
};

Report parse(const QByteArray &text)
{
    Report r;
    // The final line break leaves an empty last element; it has one part, not two, so the loop
    // skips it. A path holding a tab would split into three parts and be dropped the same way.
    const QList<QByteArray> lines = text.split('\n');
    r.exit = lines.value(0).toInt();
    r.err = QString::fromUtf8(QByteArray::fromBase64(lines.value(1)));
    r.raw = QString::fromUtf8(QByteArray::fromBase64(lines.value(2)));
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split('\t');
        if (parts.size() == 2)
            r.files.insert(QString::fromUtf8(parts[0]), parts[1]);
    }
    return r;
}

// A catalogue whose data-access file runs to several hundred kilobytes.
QByteArray bigSnapshot()
{
    // 30 tables of 10 columns each. The comma is put in front of every entry but the first, so
    // neither list ends with a stray comma.
    QByteArray tables, columns;
    for (int t = 0; t < 30; ++t) {
        const QByteArray name = "TABLE_" + QByteArray::number(t);
        tables += QByteArray(t ? "," : "") + "{\"name\": \"" + name + "\", \"type\": \"TABLE\"}";
        QByteArray list;
        for (int c = 0; c < 10; ++c)
            list += QByteArray(c ? "," : "") + "{\"name\": \"COLUMN_" + QByteArray::number(c) +
                    "\", \"type\": 200, \"size\": 50}";
        columns += QByteArray(t ? "," : "") + "\"" + name + "\": [" + list + "]";
    }
    return "{\"tables\": [" + tables + "], \"columns\": {" + columns + "}, \"foreignKeys\": []}";
}

class FullDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // Templates come from the source tree's resources; TearDown sets the program folder back
        // so later tests do not inherit it.
        orvala::setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
        snapshot = work.filePath(QStringLiteral("big.json"));
        putFile(snapshot, bigSnapshot());
        full = work.filePath(QStringLiteral("full"));
        // An assertion failing in SetUp stops the test body from running.
        ASSERT_TRUE(QDir().mkpath(full));
    }
    void TearDown() override { orvala::setProgramFolder(QString()); }

    // The fixture owns the temporary folder; it is removed together with everything written under
    // it.
    QTemporaryDir work;
    QString snapshot;
    QString full;
};

} // namespace

TEST_F(FullDisk, GenerateSaysSoAndLeavesNoFileCutShort)
{
    const QString roomy = work.filePath(QStringLiteral("roomy"));
    const QStringList options{QStringLiteral("--catalog"), snapshot, QStringLiteral("--prefix"), QStringLiteral("P"),
                              QStringLiteral("--all"), QStringLiteral("--aspx")};
    // A run into a folder with room gives the reference: every file whole, to compare each file on
    // the full disk against.
    const auto reference = orvala::test::runCli(QStringList{QStringLiteral("generate"), QStringLiteral("--path"), roomy} + options);
    ASSERT_EQ(reference.exit, 0) << reference.err.toStdString();
    const QMap<QString, QByteArray> whole = filesUnder(roomy);
    const QString classes = QStringLiteral("PWeb/Data_Access/PClasses.vb");
    // The data-access file must exceed the 64 kB the disk allows, or it would fit and no write
    // would fail.
    ASSERT_GT(bytesOf(roomy + QLatin1Char('/') + classes).size(), 64 * 1024);
    // Contents from an earlier run at the same path; a failed write must leave exactly these
    // bytes, not a partly written new file.
    const QByteArray old = "' the data-access file of an earlier run\r\n";

    // The lambda's returned text is all that comes back, as run.report; everything the test checks
    // is read from it.
    const auto run = onFullDisk(full, 64 * 1024, 64 * 1024, [&] {
        // Written inside the lambda so that the earlier file exists on the limited disk itself.
        putFile(full + QLatin1Char('/') + classes, old);
        orvala::test::CliRun cli;
        const QByteArray raw = rawStandardError([&] {
            cli = orvala::test::runCli(QStringList{QStringLiteral("generate"), QStringLiteral("--path"), full} + options);
        });
        return report(cli, raw, full);
    });
    ASSERT_TRUE(run.ran);
    // Records which of the two setups ran, since the expected cause below depends on it.
    RecordProperty("disk", run.realDisk ? "a small tmpfs" : "file sizes capped");
    const Report r = parse(run.report);
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.raw, QString()); // nothing but the program's own messages
    const QString why = run.realDisk ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    EXPECT_TRUE(r.err.contains(QStringLiteral("skipped: cannot write %1/%2: %3").arg(full, classes, why)))
        << r.err.toStdString();
    ASSERT_FALSE(r.files.isEmpty());
    // A file missing from the reference map gives an empty value, which never equals a hex digest,
    // so an extra file fails as well as a cut one.
    for (auto it = r.files.begin(); it != r.files.end(); ++it) {
        const bool asBefore = it.key() == classes && it.value() == digest(old);
        EXPECT_TRUE(asBefore || whole.value(it.key()) == it.value()) << it.key().toStdString() << " is cut short";
    }
}

TEST_F(FullDisk, TransformKeepsEverySourceAndAnEarlierWorkbook)
{
    // Sources that a rule makes longer, an earlier counts workbook.
    const QByteArray source = QByteArray("Text1 = 1\r\n").repeated(10000); // 110 kB
    const QString rules = work.filePath(QStringLiteral("rules.txt"));
    ASSERT_TRUE(orvala::transform::writeRuleFile(
        rules, {{"0", "Text1", "-1", "0", "txtName", "-1"}, {"3", "", "-1", "0", "txt", "0"}}));
    const QString workbook = full + QStringLiteral("/counts.xlsx");
    // Only missing files are created, so calling it again inside the lambda keeps what survived
    // the outer call on a capped disk and makes the files on a freshly mounted one.
    const auto prepare = [&] {
        for (const char *name : {"a.frm", "b.frm"})
            if (!QFile::exists(full + QLatin1Char('/') + QLatin1String(name)))
                putFile(full + QLatin1Char('/') + QLatin1String(name), source);
        if (!QFile::exists(workbook))
            putFile(workbook, "an earlier workbook");
    };
    prepare(); // the capped disk keeps what is made here; a mounted one starts empty

    const auto run = onFullDisk(full, 256 * 1024, 4096, [&] {
        prepare();
        // Whatever room is left goes too.
        QFile filler(full + QStringLiteral("/filler"));
        // Writes 4096-byte blocks until a write or a flush falls short, so the transform starts
        // with no room left; the filler is removed before the report so it is not listed.
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
        }
        orvala::test::CliRun cli;
        const QByteArray raw = rawStandardError([&] {
            cli = orvala::test::runCli({QStringLiteral("transform"), QStringLiteral("--rules"), rules,
                                        QStringLiteral("--dir"), full, QStringLiteral("--results"),
                                        QStringLiteral("all.txt"), QStringLiteral("--counts"), workbook});
        });
        QFile::remove(full + QStringLiteral("/filler"));
        return report(cli, raw, full);
    });
    ASSERT_TRUE(run.ran);
    RecordProperty("disk", run.realDisk ? "a small tmpfs" : "file sizes capped");
    const Report r = parse(run.report);
    EXPECT_EQ(r.exit, 1);
    // Both sources and the workbook must still hold exactly their earlier bytes, although the run
    // failed.
    EXPECT_EQ(r.files.value(QStringLiteral("a.frm")), digest(source));
    EXPECT_EQ(r.files.value(QStringLiteral("b.frm")), digest(source));
    EXPECT_EQ(r.files.value(QStringLiteral("counts.xlsx")), digest("an earlier workbook"));
    // No file was read through: the results file, if it could be made at all, holds nothing.
    if (r.files.contains(QStringLiteral("all.txt")))
        EXPECT_EQ(r.files.value(QStringLiteral("all.txt")), digest(QByteArray()));
    // A name starting with a dot would be a temporary file the failed run left in place.
    for (const QString &file : r.files.keys())
        EXPECT_FALSE(file.startsWith(QLatin1Char('.'))) << file.toStdString() << " left behind";
    // Every line is the program's own, naming what it could not do; no library speaks.
    EXPECT_EQ(r.raw, QString());
    for (const QString &line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("orvala transform: "))) << line.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("orvala transform: skipped a.frm: cannot write: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("orvala transform: cannot write %1: ").arg(workbook))) << r.err.toStdString();
}

// A command whose output does not all arrive has not done its job.
TEST(StandardOutput, AFailedWriteIsReportedAndExitsOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.frm"));
    putFile(file, "Text1\r\n");
    const QString rules = dir.filePath(QStringLiteral("rules.txt"));
    ASSERT_TRUE(orvala::transform::writeRuleFile(rules, {{"0", "Text1", "-1", "0", "txtName", "-1"}}));
    const QStringList commands[] = {
        {QStringLiteral("filetimes"), file},
        {QStringLiteral("transform"), QStringLiteral("--rules"), rules, QStringLiteral("--dir"), dir.path(),
         QStringLiteral("--json")},
        {QStringLiteral("--help")},
    };
    for (const QStringList &command : commands) {
        // Every write to /dev/full fails with "No space left on device", so standard output can
        // never be written.
        std::FILE *out = std::fopen("/dev/full", "w");
        ASSERT_NE(out, nullptr);
        std::FILE *err = std::tmpfile();
        std::FILE *in = std::tmpfile();
        // The streams are passed straight to run(), so the command runs in this process without a
        // child.
        const int exit = orvala::cli::run(command, out, err, in);
        std::fclose(out);
        std::fclose(in);
        const QString message = orvala::test::readBack(err);
        EXPECT_EQ(exit, 1) << command.join(QLatin1Char(' ')).toStdString();
        // endsWith: the write failure must be the last line, after anything else the command
        // reported.
        EXPECT_TRUE(message.endsWith(QStringLiteral("orvala: cannot write to standard output: No space left on device\n")))
            << message.toStdString();
    }
}
