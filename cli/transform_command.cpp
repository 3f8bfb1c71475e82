/*
 * Runs `orvala transform`. It parses and checks the options, reads the rule file, builds
 * transform::RunOptions and calls transform::runTransformation with a diff hook. Afterwards it
 * reports skipped files and failed outputs on err, writes the counts workbook if asked, and prints
 * the totals either as text or as one JSON document. A parse or check failure or an unreadable
 * rule file returns kExitUsage before anything runs; after the run, any skip or unwritable output
 * downgrades kExitDone to kExitIncomplete.
 */
#include "cli/transform_command.h"

#include "cli/command_options.h"
#include "cli/commands.h"
#include "tools/transform/counts_sheet.h"
#include "tools/transform/source_list.h"
#include "tools/transform/transform_run.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvala::cli {

namespace {

// The usage lines a usage error repeats.
const char kTransformUsage[] =
    "  transform --rules FILE --dir DIR [--pattern \"*.frm;*.bas\"] [--ltrim] [--rtrim]\n"
    "            [--results NAME] [--counts OUT.xlsx] [--dry-run] [--json]\n"
    "      applies the rule file to the files directly in DIR that match one of the\n"
    "      \";\"-separated patterns (default \"*.frm\"); --results NAME (relative to DIR)\n"
    "      receives all new lines, --counts writes the Count Lines grid; --dry-run changes\n"
    "      nothing and prints a unified diff per file that would change; exit status 1\n"
    "      when a file was skipped\n";

int usageError(std::FILE *err, const QString &text)
{
    // The message is followed by the full usage block, so every usage error shows the command's
    // syntax.
    printText(err, QStringLiteral("orvala transform: %1\nUsage:\n%2").arg(text, QString::fromLatin1(kTransformUsage)));
    return kExitUsage;
}

void writeBytes(std::FILE *f, const QByteArray &bytes)
{
    // Diffs and JSON are already encoded bytes, so they are written raw rather than through
    // printText.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

// Builds the --json object from the run's totals, its Count Lines figures and its skipped files.
QJsonObject jsonResult(const transform::RunResult &r, const QList<transform::Rule> &rules)
{
    QJsonArray counts;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // Only Count Lines rules get an entry, numbered by their position in the whole rule list:
        // if rules 1 and 3 count lines, the entries carry "rule" 1 and 3.
        if (transform::leadingNumber(rules[i].operation) != transform::CountLines)
            continue;
        QJsonObject perFile;
        for (qsizetype f = 0; f < r.files.size(); ++f)
            perFile.insert(r.files[f], double(r.counts[size_t(i)][size_t(f)]));
        counts.append(QJsonObject{{QStringLiteral("rule"), int(i + 1)},
                                  {QStringLiteral("word"), rules[i].word},
                                  {QStringLiteral("perFile"), perFile}});
    }
    QJsonArray skipped;
    for (const transform::SkippedFile &s : r.skipped)
        skipped.append(QJsonObject{{QStringLiteral("file"), s.file}, {QStringLiteral("reason"), s.reason}});
    return QJsonObject{{QStringLiteral("files"), r.fileCount},
                       {QStringLiteral("linesBefore"), double(r.linesBefore)},
                       {QStringLiteral("linesAfter"), double(r.linesAfter)},
                       {QStringLiteral("averageBefore"), r.averageBefore()},
                       {QStringLiteral("averageAfter"), r.averageAfter()},
                       {QStringLiteral("counts"), counts},
                       {QStringLiteral("skipped"), skipped}};
}

} // namespace

int runTransform(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    // With ParseAsLongOptions, "-rules FILE" is read like "--rules FILE".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {QStringLiteral("rules"), QStringLiteral("Rule file."), QStringLiteral("FILE")},
        {QStringLiteral("dir"), QStringLiteral("Source folder."), QStringLiteral("DIR")},
        {QStringLiteral("pattern"), QStringLiteral("File patterns."), QStringLiteral("PATTERNS"),
         QStringLiteral("*.frm")},
        {QStringLiteral("ltrim"), QStringLiteral("Remove spaces on the left.")},
        {QStringLiteral("rtrim"), QStringLiteral("Remove spaces on the right.")},
        {QStringLiteral("results"), QStringLiteral("Results file name."), QStringLiteral("NAME")},
        {QStringLiteral("counts"), QStringLiteral("Counts workbook."), QStringLiteral("OUT.xlsx")},
        {QStringLiteral("dry-run"), QStringLiteral("Change nothing.")},
        {QStringLiteral("json"), QStringLiteral("Print JSON.")},
    });
    // The parser treats its first element as the program name, so "orvala transform" is put in
    // front and none of the user's arguments are lost as that name.
    if (!parser.parse(QStringList{QStringLiteral("orvala transform")} + arguments))
        return usageError(err, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    // An empty value is refused as well as a missing option, so "--dir=" fails here rather than at
    // the folder check.
    for (const char *required : {"rules", "dir"}) {
        if (parser.value(QLatin1String(required)).isEmpty())
            return usageError(err, QStringLiteral("--%1 is required").arg(QLatin1String(required)));
    }
    const QString dir = parser.value(QStringLiteral("dir"));
    if (!QFileInfo(dir).isDir())
        return usageError(err, QStringLiteral("no such folder '%1'").arg(dir));
    // Patterns name files directly in DIR: a path in one would reach elsewhere, or nothing.
    const QString patterns = parser.value(QStringLiteral("pattern"));
    // Only '/' is tested, on the whole ";"-separated string, and the message quotes the whole
    // string.
    if (patterns.contains(QLatin1Char('/')))
        return usageError(err, QStringLiteral("a pattern names files in DIR and holds no '/': '%1'").arg(patterns));
    const QString rulesPath = parser.value(QStringLiteral("rules"));
    QString rulesError;
    // On failure readRuleFile returns an empty optional and rulesError receives the reason, which
    // is then reported with exit status 2.
    const auto rules = transform::readRuleFile(rulesPath, &rulesError);
    if (!rules) {
        printText(err,
                  QStringLiteral("orvala transform: cannot read the rule file '%1': %2\n").arg(rulesPath, rulesError));
        return kExitUsage;
    }

    transform::RunOptions options;
    options.rules = *rules;
    options.folder = dir;
    // The file list is fixed here, before the run, from DIR and the pattern string.
    options.files = transform::matchingFiles(dir, patterns);
    options.resultsName = parser.value(QStringLiteral("results"));
    options.ltrim = parser.isSet(QStringLiteral("ltrim"));
    options.rtrim = parser.isSet(QStringLiteral("rtrim"));
    options.dryRun = parser.isSet(QStringLiteral("dry-run"));
    const bool json = parser.isSet(QStringLiteral("json"));

    // With --json the diffs of a dry run go into the object, so that the output stays one JSON document.
    QJsonObject diffs;
    transform::RunHooks hooks;
    // The hook captures diffs, json and out by reference and is called during the run. In text
    // mode each diff is printed immediately, so all diffs come before the summary; with --json
    // they are collected by file name.
    hooks.diff = [&](const QString &file, const QByteArray &diff) {
        if (json)
            diffs.insert(file, QString::fromUtf8(diff));
        else
            writeBytes(out, diff);
    };
    const transform::RunResult result = transform::runTransformation(options, hooks);

    int status = kExitDone;
    // An empty rule file only prints a note; the status stays kExitDone.
    if (result.noRules)
        printText(err, QStringLiteral("orvala transform: the rule file holds no rules: nothing to do\n"));
    // Each skipped file gets its own line on err, and any skip makes the exit status
    // kExitIncomplete.
    for (const transform::SkippedFile &s : result.skipped) {
        printText(err, QStringLiteral("orvala transform: skipped %1: %2\n").arg(s.file, s.reason));
        status = kExitIncomplete;
    }
    if (!result.resultsError.isEmpty()) {
        printText(err, QStringLiteral("orvala transform: cannot write the results file '%1': %2\n")
                           .arg(options.resultsName, result.resultsError));
        status = kExitIncomplete;
    }
    const QString countsPath = parser.value(QStringLiteral("counts"));
    // The workbook is written from result.counts whenever --counts is given; no dry-run test
    // stands in the way.
    if (!countsPath.isEmpty()) {
        const auto sheet = transform::writeCountsSheet(countsPath, result.files, options.rules, &result.counts);
        if (!sheet.written) {
            printText(err, QStringLiteral("orvala transform: %1\n").arg(sheet.error));
            status = kExitIncomplete;
        }
    }

    if (json) {
        QJsonObject object = jsonResult(result, options.rules);
        // The "diffs" key appears only in a dry run, and is then present even when it is empty.
        if (options.dryRun)
            object.insert(QStringLiteral("diffs"), diffs);
        writeBytes(out, QJsonDocument(object).toJson(QJsonDocument::Indented));
    } else {
        // The two averages go through figureText; the counts are printed as plain integers.
        printText(out, QStringLiteral("Nb Files : %1\n"
                                      "Nb Lines before changes : %2\n"
                                      "Nb Lines after changes : %3\n"
                                      "Average Lines / File before changes : %4\n"
                                      "Average Lines / File after changes : %5\n")
                           .arg(result.fileCount)
                           .arg(result.linesBefore)
                           .arg(result.linesAfter)
                           .arg(transform::figureText(result.averageBefore()),
                                transform::figureText(result.averageAfter())));
    }
    return status;
}

} // namespace orvala::cli
