#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvala::cli {

// The one description of the command line. `orvala --help`, the manual page and
// the bash completion are all rendered from it, so they cannot drift apart.

// What an option's value is, for completion.
enum class ValueKind { None, Text, File, Folder, Rowset, Variable };

struct OptionHelp {
    QString name;  // "--rowset"
    QString value; // "NAME|CODE", empty for a switch
    ValueKind kind = ValueKind::None;
    QString text;
};

struct CommandHelp {
    QString name;          // "schema"
    QStringList synopsis;  // the usage lines after the command word
    QString summary;       // what the command does
    QList<OptionHelp> options;
    bool takesConnection = false; // CONNECTION is one of its arguments
    bool takesFiles = false;      // FILE... arguments
};

struct ExitStatusHelp {
    int status;
    QString text;
};

// One section of plain text (a heading and its paragraphs).
struct TextSection {
    QString heading;
    QStringList paragraphs;
};

const QList<CommandHelp> &commandHelp();
const QList<OptionHelp> &connectionHelp();
const QList<OptionHelp> &generalOptionHelp();
const QList<ExitStatusHelp> &exitStatusHelp();
// Settings and files, for the manual page.
const QList<TextSection> &fileHelp();

// What the program is, in one line and in a paragraph.
QString programSummary();
QString programDescription();

// The rowset names `schema --rowset` takes.
QStringList rowsetNames();

// `orvala --help`.
QString helpText();

} // namespace orvala::cli
