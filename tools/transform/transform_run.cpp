#include "tools/transform/transform_run.h"

#include "app/safe_file_writer.h"
#include "tools/transform/line_diff.h"
#include "tools/transform/line_rules.h"
#include "tools/transform/source_bytes.h"
#include "tools/transform/streamed_line.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <utility>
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

// The identity of a file, whatever name reaches it: device and inode.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// The new text of one file. It is held back while it is small and handed to a
// replacement beside the file once it grows: a file that no rule changes
// usually never gets a temporary at all. Without a writer (a dry run) the bytes
// are dropped.
class NewText {
public:
    explicit NewText(SafeFileWriter *writer) : writer_(writer) {}

    void append(std::string_view bytes)
    {
        if (bytes.size() >= kBlock) { // a long line goes straight through, without a copy
            spill();
            pass(bytes);
            return;
        }
        pending_.append(bytes);
        if (pending_.size() >= kBlock)
            spill();
    }
    // Writes what is held back and replaces the file.
    bool commit()
    {
        spill();
        if (!writer_)
            return false;
        if (!writer_->isOpen() && !writer_->failed()) // an empty new text has opened nothing yet
            writer_->open();
        return writer_->commit();
    }

private:
    static constexpr size_t kBlock = 1 << 20;

    void spill()
    {
        pass(pending_);
        pending_.clear();
    }
    void pass(std::string_view bytes)
    {
        if (!writer_ || bytes.empty() || writer_->failed())
            return;
        if (!writer_->isOpen() && !writer_->open())
            return;
        writer_->write(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    SafeFileWriter *writer_;
    std::string pending_;
};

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
    // One line too long to hold, starting at `start` in the file; false on a read
    // error. `resume` receives the offset after the line and its end.
    bool transformLongLine(int fd, long long start, char end, const RulePasses &rules,
                           std::vector<long long> &counts, bool &changed, long long &resume);
    // Writes a line of the new text; true when it is not the line `read` as it was.
    bool writeLine(std::string_view s, std::string_view read = {}, bool asRead = false);
    // A line of the new text in pieces: its bytes, as they are (trimmed already), then its end.
    void writePiece(std::string_view s);
    void endLine();

    const RunOptions &options_;
    const RunHooks &hooks_;
    const RulePasses windows1252_;
    const RulePasses utf8_;
    RunResult result_;
    std::optional<SafeFileWriter> results_;
    std::set<QString> replacedIn_; // folders whose entries changed

    // State of the file being transformed.
    NewText *out_ = nullptr;
    std::string_view eol_;
    long long fileLinesAfter_ = 0;
    std::vector<std::string> *newLines_ = nullptr; // dry run: lines written for the line read
};

RunResult Run::run()
{
    const QString folder = folderWithSeparator(options_.folder);
    const bool withResults = !options_.resultsName.trimmed().isEmpty();
    const QString resultsPath = QFileInfo(options_.resultsName).isAbsolute() ? options_.resultsName
                                                                             : folder + options_.resultsName;
    if (!options_.dryRun) {
        // What a killed run left behind here goes first.
        removeStaleTemporaries(folder);
        if (withResults && QFileInfo(resultsPath).absolutePath() != QFileInfo(folder).absolutePath())
            removeStaleTemporaries(QFileInfo(resultsPath).absolutePath());
    }

    // The results file is written by the run: it is never one of its sources,
    // whatever name reaches it. Nor is a file read twice under two names.
    std::set<FileIdentity> seen;
    if (withResults) {
        if (const auto results = identityOf(resultsPath))
            seen.insert(*results);
    }
    for (const QString &f : options_.files) {
        if (withResults && f == options_.resultsName)
            continue;
        if (const auto identity = identityOf(folder + f); identity && !seen.insert(*identity).second)
            continue;
        result_.files.append(f);
    }
    const int n = static_cast<int>(result_.files.size());
    result_.noRules = options_.rules.isEmpty();
    result_.counts.assign(static_cast<size_t>(options_.rules.size()),
                          std::vector<long long>(static_cast<size_t>(n), 0));

    if (withResults && !options_.dryRun) {
        results_.emplace(resultsPath);
        if (!results_->open()) {
            result_.resultsError = results_->reason();
            results_.reset();
        }
    }

    for (int i = 0; i < n; ++i) {
        const QString path = folder + result_.files[i];
        if (hooks_.progress)
            hooks_.progress(i, path + QLatin1Char(' ') + progressPercent(i, n) + QLatin1Char('%'));
        QString reason;
        if (transformFile(path, i, reason))
            ++result_.fileCount;
        else
            result_.skipped.append({result_.files[i], reason});
    }
    result_.divisor = result_.fileCount == 0 ? 1 : result_.fileCount;
    for (const QString &replaced : replacedIn_)
        syncFolder(replaced);
    if (results_ && !results_->commit())
        result_.resultsError = results_->reason();
    return std::move(result_);
}

void Run::writePiece(std::string_view s)
{
    out_->append(s);
    if (results_)
        results_->write(s.data(), static_cast<qsizetype>(s.size()));
}

void Run::endLine()
{
    writePiece(eol_);
    ++fileLinesAfter_;
}

bool Run::writeLine(std::string_view s, std::string_view read, bool asRead)
{
    if (options_.rtrim)
        s = trimRightSpaces(s);
    if (options_.ltrim)
        s = trimLeftSpaces(s);
    writePiece(s);
    endLine();
    if (newLines_) {
        std::string line(s);
        line += eol_;
        newLines_->push_back(std::move(line));
    }
    return !asRead || s != read;
}

bool Run::transformLongLine(int fd, long long start, char end, const RulePasses &rules,
                            std::vector<long long> &counts, bool &changed, long long &resume)
{
    constexpr size_t kPiece = size_t(1) << 20;
    std::string piece(kPiece, '\0');
    const auto readAt = [&](long long offset, size_t size) -> ssize_t {
        for (;;) {
            const ssize_t n = ::pread(fd, piece.data(), size, offset);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    };

    // First reading: where the line ends, and where each word tested on the
    // line as read first occurs.
    std::vector<FirstOccurrence> before;
    for (const LineRule &r : rules.beforeLine)
        before.emplace_back(r.test.word);
    long long length = 0;
    long long endingSize = 0;
    for (;;) {
        const ssize_t n = readAt(start + length, kPiece);
        if (n < 0)
            return false;
        if (n == 0)
            break; // the last line, without an end
        const auto *hit = static_cast<const char *>(std::memchr(piece.data(), end, static_cast<size_t>(n)));
        const std::string_view bytes(piece.data(), hit ? static_cast<size_t>(hit - piece.data()) : static_cast<size_t>(n));
        for (FirstOccurrence &f : before)
            f.feed(bytes);
        length += static_cast<long long>(bytes.size());
        if (hit) {
            endingSize = 1;
            if (end == '\r') {
                const ssize_t m = readAt(start + length + 1, 1);
                if (m < 0)
                    return false;
                if (m == 1 && piece[0] == '\n')
                    endingSize = 2;
            }
            break;
        }
    }
    resume = start + length + endingSize;

    bool removed = false;
    for (size_t k = 0; k < rules.beforeLine.size(); ++k) {
        const LineRule &r = rules.beforeLine[k];
        if (!conditionHoldsAt(before[k].position(), length, r.test))
            continue;
        if (r.operation == AddLine)
            changed |= writeLine(r.text);
        else if (r.operation == RemoveLine)
            removed = true;
        else if (r.operation == CountLines)
            ++counts[static_cast<size_t>(r.index)];
    }
    if (removed)
        changed = true;
    if (removed && rules.afterLine.empty())
        return true;

    // Second reading: the line through the changes, written as it comes, with
    // the words that after-line rules test sought in the changed line.
    std::vector<FirstOccurrence> after;
    for (const LineRule &r : rules.afterLine)
        after.emplace_back(r.test.word);
    bool leading = options_.ltrim;   // spaces not yet met by anything else
    long long heldSpaces = 0;        // trailing spaces kept back by rtrim
    long long compared = 0;          // bytes written so far, compared with the line as read
    bool differs = false;
    std::string original;
    static const std::string spaces(4096, ' ');
    const auto written = [&](std::string_view bytes) {
        writePiece(bytes);
        if (!differs) {
            original.resize(bytes.size());
            const ssize_t n = ::pread(fd, original.data(), bytes.size(), start + compared);
            differs = n != static_cast<ssize_t>(bytes.size()) || std::string_view(original) != bytes
                      || compared + static_cast<long long>(bytes.size()) > length;
        }
        compared += static_cast<long long>(bytes.size());
    };
    const ReplaceStage::Next sink = [&](std::string_view bytes) {
        for (FirstOccurrence &f : after)
            f.feed(bytes);
        if (removed)
            return;
        if (leading) {
            const size_t text = bytes.find_first_not_of(' ');
            if (text == std::string_view::npos)
                return;
            bytes.remove_prefix(text);
            leading = false;
        }
        if (!options_.rtrim) {
            written(bytes);
            return;
        }
        const size_t last = bytes.find_last_not_of(' ');
        if (last == std::string_view::npos) {
            heldSpaces += static_cast<long long>(bytes.size());
            return;
        }
        for (; heldSpaces > 0; heldSpaces -= std::min<long long>(heldSpaces, spaces.size()))
            written(std::string_view(spaces).substr(0, static_cast<size_t>(std::min<long long>(heldSpaces, spaces.size()))));
        written(bytes.substr(0, last + 1));
        heldSpaces = static_cast<long long>(bytes.size() - last - 1);
    };
    std::vector<std::unique_ptr<ReplaceStage>> stages(rules.changes.size());
    ReplaceStage::Next next = sink;
    for (size_t k = rules.changes.size(); k-- > 0;) {
        const LineRule &r = rules.changes[k];
        if (r.textAbsent || r.text.empty())
            continue;
        stages[k] = std::make_unique<ReplaceStage>(r.text, r.word, next);
        next = [stage = stages[k].get()](std::string_view bytes) { stage->feed(bytes); };
    }
    for (long long done = 0; done < length;) {
        const ssize_t n = readAt(start + done, static_cast<size_t>(std::min<long long>(kPiece, length - done)));
        if (n <= 0)
            return false;
        next(std::string_view(piece.data(), static_cast<size_t>(n)));
        done += n;
    }
    for (const std::unique_ptr<ReplaceStage> &stage : stages)
        if (stage)
            stage->finish();
    if (!removed) {
        endLine();
        changed |= differs || compared != length;
    }

    for (size_t k = 0; k < rules.afterLine.size(); ++k) {
        const LineRule &r = rules.afterLine[k];
        if (conditionHoldsAt(after[k].position(), after[k].length(), r.test))
            changed |= writeLine(r.text);
    }
    return true;
}

bool Run::transformFile(const QString &path, int fileIndex, QString &reason)
{
    // What the name leads to is looked at before it is opened: a link to a
    // FIFO or a device must not block the run.
    const QByteArray pathBytes = QFile::encodeName(path);
    struct stat named {};
    if (::stat(pathBytes.constData(), &named) != 0) {
        reason = ::lstat(pathBytes.constData(), &named) == 0 ? QStringLiteral("broken symbolic link")
                                                              : QStringLiteral("cannot read: ") + systemErrorText(errno);
        return false;
    }
    if (!S_ISREG(named.st_mode)) {
        reason = QStringLiteral("not a regular file");
        return false;
    }
    FileDescriptor in(::open(pathBytes.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0) {
        reason = QStringLiteral("cannot read: ") + systemErrorText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_ino != named.st_ino || st.st_dev != named.st_dev) {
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

    // The file a link names is the one replaced; the link stays. Its folder's
    // entry reaches the disk once, after the run.
    SafeFileWriter replacement(path, SafeFileWriter::Durability::FileSynced);
    NewText out(options_.dryRun ? nullptr : &replacement);
    out_ = &out;
    eol_ = kind.lfLines ? std::string_view("\n") : std::string_view("\r\n");
    fileLinesAfter_ = 0;
    const qint64 resultsStart = results_ ? results_->size() : 0;
    std::vector<long long> fileCounts(static_cast<size_t>(options_.rules.size()), 0);
    long long fileLinesBefore = 0;
    bool changed = false;
    LineDiff diff;
    std::vector<std::string> newLines;
    newLines_ = options_.dryRun ? &newLines : nullptr;

    const RulePasses &rules = kind.utf8 ? utf8_ : windows1252_;
    // A dry run shows each line in its diff, so it holds every line whole.
    LineReader reader(in.get(), kind.lfLines, options_.dryRun ? 0 : options_.longLine);
    if (kind.bom) {
        reader.skip(kBom.size());
        out.append(kBom);
    }
    std::string changedLine;
    std::string_view line;
    bool readFailed = false;
    for (;;) {
        const LineReader::Next got = reader.next(line);
        if (got == LineReader::Next::End)
            break;
        ++fileLinesBefore;
        if (got == LineReader::Next::LongLine) {
            long long resume = 0;
            if (!transformLongLine(in.get(), reader.longLineAt(), kind.lfLines ? '\n' : '\r', rules, fileCounts,
                                   changed, resume)
                || !reader.resumeAt(resume)) {
                readFailed = true;
                break;
            }
            continue;
        }
        newLines.clear();
        bool removed = false;
        for (const LineRule &r : rules.beforeLine) {
            if (!conditionHolds(line, r.test))
                continue;
            if (r.operation == AddLine)
                changed |= writeLine(r.text);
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
                changedLine.assign(current);
                copied = true;
            }
            replaceAll(changedLine, r.text, r.word);
            current = changedLine;
        }
        if (removed)
            changed = true;
        else
            changed |= writeLine(current, line, true);
        for (const LineRule &r : rules.afterLine) {
            if (conditionHolds(current, r.test))
                changed |= writeLine(r.text);
        }
        if (newLines_) {
            std::string old(line);
            old += reader.ending();
            diff.add(old, newLines);
        }
    }
    newLines_ = nullptr;
    out_ = nullptr;

    bool ok = !reader.failed() && !readFailed;
    if (!ok)
        reason = QStringLiteral("cannot read: ") + systemErrorText(errno);
    if (ok && changed && isReadOnlyFile(pathBytes, st.st_mode)) {
        ok = false;
        reason = QStringLiteral("read-only file");
    }
    if (ok && changed && options_.dryRun) {
        // What a real run would meet: a folder that takes no new file.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).canonicalPath());
        if (::access(folder.constData(), W_OK) != 0) {
            ok = false;
            reason = QStringLiteral("cannot write: ") + systemErrorText(errno);
        }
    }
    if (ok && changed && !options_.dryRun && !out.commit()) {
        ok = false;
        reason = QStringLiteral("cannot write: ") + replacement.reason();
    }
    if (!ok) {
        // The file keeps its old content; its lines leave the results file and the figures.
        if (results_)
            results_->truncate(resultsStart);
        return false;
    }
    // A file that no rule changes is left as it is, bytes and times.
    if (changed)
        ++result_.changedFiles;
    if (changed && !options_.dryRun)
        replacedIn_.insert(QFileInfo(replacement.targetPath()).absolutePath());
    result_.linesBefore += fileLinesBefore;
    result_.linesAfter += fileLinesAfter_;
    for (size_t r = 0; r < fileCounts.size(); ++r)
        result_.counts[r][static_cast<size_t>(fileIndex)] = fileCounts[r];
    if (options_.dryRun && changed && hooks_.diff)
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
