/*
 * Converts between the remembered connection lists and the lines of their text file, and loads and
 * saves that file. Parsing first drops empty and repeated lines and caps the count, then files
 * each remaining line under the kind its leading digit names; writing reverses this in kind order
 * and strips passwords from other connection strings. Loading and saving both refuse a file that
 * exists but cannot be read, so a save never overwrites lists that a load could not see.
 */
#include "data/connection_list.h"

#include "app/program_paths.h"
#include "app/text_file.h"
#include "data/connection_strings.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

namespace orvala::data {

ConnectionLists parseConnectionLists(const QStringList &lines)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &line : lines) {
        if (line.isEmpty() || seen.contains(line))
            continue;
        // The cap is checked after empty lines and repeats are skipped, so it counts distinct
        // lines; the first distinct line past the cap ends the loop.
        if (kept.size() >= ConnectionLists::kMaxLines)
            break;
        seen.insert(line);
        kept.append(line);
    }

    ConnectionLists lists;
    for (const QString &line : kept) {
        const QChar first = line.front();
        const bool digit = first >= QLatin1Char('0') && first <= QLatin1Char('9');
        // The front() call is safe because empty lines were skipped above. Example: "Xabc" goes to
        // kind 0 as "abc", its first character dropped; "7abc" gives kind 7 and is skipped below.
        const int kind = digit ? first.unicode() - '0' : 0;
        if (kind < 0 || kind >= ConnectionLists::kKinds)
            continue;
        lists.entries[kind].append(line.mid(1).trimmed());
    }
    return lists;
}

QStringList connectionListLines(const ConnectionLists &lists)
{
    QStringList lines;
    for (int kind = 0; kind < ConnectionLists::kKinds; ++kind) {
        for (const QString &entry : lists.entries[kind]) {
            if (entry.trimmed().isEmpty())
                continue;
            const QString stored = kind == ConnectionLists::OtherStrings ? withoutPasswords(entry) : entry;
            // Example: kind 2 entry "DSN=x;PWD=s" is written as "2DSN=x;PWD=".
            lines.append(QString::number(kind) + stored);
        }
    }
    return lines;
}

QString connectionListPath()
{
    return programFileForWriting(QStringLiteral("Velmora.ini"));
}

namespace {

// Something is at the path (a broken link counts) that cannot be read.
bool unreadableFileAt(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a link whose target is missing counts only through isSymLink().
    return (info.exists() || info.isSymLink()) && !readTextFile(path);
}

QString unreadableText(const QString &path)
{
    return QStringLiteral("The connection list %1 cannot be read; it is left as it is").arg(path);
}

} // namespace

ConnectionLists loadConnectionLists(const QString &path, QString *problem)
{
    if (unreadableFileAt(path)) {
        qWarning().noquote() << unreadableText(path);
        if (problem)
            *problem = unreadableText(path);
        return ConnectionLists{};
    }
    std::optional<QStringList> lines = readTextFile(path);
    // The unreadable case returned above, so a failed read here means no file was there; if it
    // cannot be created either, the lists come back empty.
    if (!lines) {
        writeTextFile(path, {});
        lines = readTextFile(path);
    }
    return lines ? parseConnectionLists(*lines) : ConnectionLists{};
}

bool saveConnectionLists(const QString &path, const ConnectionLists &lists)
{
    if (unreadableFileAt(path)) {
        qWarning().noquote() << unreadableText(path);
        return false;
    }
    return writeTextFile(path, connectionListLines(lists));
}

} // namespace orvala::data
