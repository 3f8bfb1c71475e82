#include "tools/transform/transform_run.h"

#include "tools/transform/line_diff.h"
#include "tools/transform/line_rules.h"
#include "tools/transform/source_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orvala::transform {

QString progressPercent(long long index, long long count)
{
    if (count <= 0)
        count = 1;
    // Tenths of index * 100 / count, rounded half away from zero, in whole numbers.
    const long long tenths = (index * 2000 + count) / (2 * count);
    const long long whole = tenths / 10;
    const long long decimal = tenths % 10;
    QString text = whole ? QString::number(whole) : QString();
    text += QLatin1Char('.');
    if (decimal)
        text += QString::number(decimal);
    return text;
}

QString figureText(double value)
{
    return QString::number(value, 'g', 15);
}

QString folderWithSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// One run over the files: the rules in both encodings, the counters and the results file.
class Run {
public:
    Run(const RunOptions &options, const RunHooks &hooks)
        : options_(options), hooks_(hooks),
          windows1252_(RulePasses::compile(options.rules, RulePasses::Encoding::Windows1252)),
          utf8_(RulePasses::compile(options.rules, RulePasses::Encoding::Utf8))
    {
    }

    RunResult run();

private:
    // Transforms one file; false with the reason when it was left as it was.
    bool transformFile(const QString &path, int fileIndex, QString &reason);
    void writeLine(std::string_view s);

    const RunOptions &options_;
    const RunHooks &hooks_;
    const RulePasses windows1252_;
    const RulePasses utf8_;
    RunResult result_;

    // State of the file being transformed.
    ByteSink *out_ = nullptr;
    ByteSink *results_ = nullptr;
    std::string_view eol_;
    long long fileLinesAfter_ = 0;
    std::vector<std::string> *newLines_ = nullptr; // dry run: lines written for the line read
};

RunResult Run::run()
{
    const QString folder = folderWithSeparator(options_.folder);
    const bool withResults = !options_.resultsName.trimmed().isEmpty();
    for (const QString &f : options_.files) {
        // The results file is written by the run: it is never one of its sources.
        if (!withResults || f != options_.resultsName)
            result_.files.append(f);
    }
    const int n = static_cast<int>(result_.files.size());
    result_.divisor = n == 0 ? 1 : n;
    result_.counts.assign(static_cast<size_t>(options_.rules.size()),
                          std::vector<long long>(static_cast<size_t>(n), 0));

    std::optional<FileDescriptor> resultsFd;
    std::optional<ByteSink> results;
    if (withResults && !options_.dryRun) {
        const QByteArray path = QFile::encodeName(folder + options_.resultsName);
        resultsFd.emplace(::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (resultsFd->get() < 0)
            result_.resultsError = systemErrorText(errno);
        else
            results.emplace(resultsFd->get());
    }
    results_ = results ? &*results : nullptr;

    for (int i = 0; i < n; ++i) {
        const QString path = folder + result_.files[i];
        if (hooks_.progress)
            hooks_.progress(i, path + QLatin1Char(' ') + progressPercent(i, n) + QLatin1Char('%'));
        QString reason;
        if (!transformFile(path, i, reason))
            result_.skipped.append({result_.files[i], reason});
    }
    if (results_ && !results_->flush() && result_.resultsError.isEmpty())
        result_.resultsError = results_->errorText();
    return std::move(result_);
}

void Run::writeLine(std::string_view s)
{
    if (options_.rtrim)
        s = trimRightSpaces(s);
    if (options_.ltrim)
        s = trimLeftSpaces(s);
    out_->append(s);
    out_->append(eol_);
    ++fileLinesAfter_;
    if (results_) {
        results_->append(s);
        results_->append(eol_);
    }
    if (newLines_) {
        std::string line(s);
        line += eol_;
        newLines_->push_back(std::move(line));
    }
}

bool Run::transformFile(const QString &path, int fileIndex, QString &reason)
{
    // A symbolic link is followed: its target receives the new text.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    if (target.isEmpty()) {
        reason = QStringLiteral("broken symbolic link");
        return false;
    }
    const QByteArray targetBytes = QFile::encodeName(target);
    FileDescriptor in(::open(targetBytes.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0) {
        reason = QStringLiteral("cannot read: ") + systemErrorText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = QStringLiteral("not a regular file");
        return false;
    }
    SourceKind kind;
    if (!scanSource(in.get(), kind) || ::lseek(in.get(), 0, SEEK_SET) != 0) {
        reason = QStringLiteral("cannot read: ") + systemErrorText(errno);
        return false;
    }
    if (kind.binary) {
        reason = QStringLiteral("binary file (holds a NUL byte)");
        return false;
    }

    ReplacementFile replacement;
    if (options_.dryRun) {
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        if (::access(folder.constData(), W_OK) != 0) {
            reason = QStringLiteral("cannot create a temporary file: ") + systemErrorText(errno);
            return false;
        }
    } else if (!replacement.create(target, reason)) {
        return false;
    }
    ByteSink out(options_.dryRun ? -1 : replacement.fd());
    out_ = &out;
    eol_ = kind.lfLines ? std::string_view("\n") : std::string_view("\r\n");
    fileLinesAfter_ = 0;
    const long long resultsStart = results_ ? results_->offset() : 0;
    std::vector<long long> fileCounts(static_cast<size_t>(options_.rules.size()), 0);
    long long fileLinesBefore = 0;
    LineDiff diff;
    std::vector<std::string> newLines;
    newLines_ = options_.dryRun ? &newLines : nullptr;

    const RulePasses &rules = kind.utf8 ? utf8_ : windows1252_;
    LineReader reader(in.get(), kind.lfLines);
    if (kind.bom) {
        reader.skip(kBom.size());
        out.append(kBom);
    }
    std::string changed;
    std::string_view line;
    while (reader.next(line)) {
        ++fileLinesBefore;
        newLines.clear();
        bool removed = false;
        for (const LineRule &r : rules.beforeLine) {
            if (!conditionHolds(line, r.test))
                continue;
            if (r.operation == AddLine)
                writeLine(r.text);
            else if (r.operation == RemoveLine)
                removed = true;
            else if (r.operation == CountLines)
                ++fileCounts[static_cast<size_t>(r.index)];
        }
        std::string_view current = line;
        bool copied = false;
        for (const LineRule &r : rules.changes) {
            if (r.textAbsent || r.text.empty() || current.find(r.text) == std::string_view::npos)
                continue;
            if (!copied) {
                changed.assign(current);
                copied = true;
            }
            replaceAll(changed, r.text, r.word);
            current = changed;
        }
        if (!removed)
            writeLine(current);
        for (const LineRule &r : rules.afterLine) {
            if (conditionHolds(current, r.test))
                writeLine(r.text);
        }
        if (newLines_) {
            std::string old(line);
            old += reader.ending();
            diff.add(old, newLines);
        }
    }
    newLines_ = nullptr;
    out_ = nullptr;

    bool ok = !reader.failed();
    if (!ok)
        reason = QStringLiteral("cannot read: ") + systemErrorText(errno);
    if (ok && !options_.dryRun) {
        ok = out.flush() && replacement.commit(st.st_mode, st.st_uid, st.st_gid, reason);
        if (!out.errorText().isEmpty())
            reason = QStringLiteral("cannot write: ") + out.errorText();
    }
    if (!ok) {
        // The file keeps its old content; its lines leave the results file and the figures.
        if (results_)
            results_->rewind(resultsStart);
        return false;
    }
    result_.linesBefore += fileLinesBefore;
    result_.linesAfter += fileLinesAfter_;
    for (size_t r = 0; r < fileCounts.size(); ++r)
        result_.counts[r][static_cast<size_t>(fileIndex)] = fileCounts[r];
    if (options_.dryRun && diff.changed() && hooks_.diff)
        hooks_.diff(result_.files[fileIndex], diff.text(QFile::encodeName(result_.files[fileIndex])));
    return true;
}

} // namespace

RunResult runTransformation(const RunOptions &options, const RunHooks &hooks)
{
    Run run(options, hooks);
    return run.run();
}

} // namespace orvala::transform
