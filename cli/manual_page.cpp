/*
 * Renders the orvala(1) manual page as roff text from the same help tables that `--help` uses,
 * emitting NAME, SYNOPSIS, DESCRIPTION, COMMANDS, CONNECTION, OPTIONS, EXIT STATUS, FILES and SEE
 * ALSO in that order. Every piece of help text passes through roff() for escaping. appendOptions()
 * and optionTag() turn each OptionHelp entry into a tagged .TP paragraph: bold names, an italic
 * value, then the description.
 */
#include "cli/manual_page.h"

#include "cli/help_text.h"

namespace orvala::cli {

namespace {

// Text safe inside a roff line: backslashes kept, hyphens of options written as
// the minus sign that can be copied into a shell, no line taken for a request.
QString roff(const QString &text)
{
    QString out;
    const QStringList words = text.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        QString word = words[i];
        // Backslashes are escaped before any hyphen is touched, so the backslash written into "\-"
        // is not doubled into "\e-".
        word.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
        // Options (--x, -h), also inside brackets, parentheses or quotes.
        qsizetype first = 0;
        // Skips leading "[", "(", "|" and double quotes, so "[--rowset" and "(-h" still count as
        // options; an empty word from two adjacent spaces skips this and the test below.
        while (first < word.size() && QStringLiteral("[(|\"").contains(word[first]))
            ++first;
        // Only words whose first real character is '-' get all their hyphens escaped:
        // "[--dry-run]" becomes "[\-\-dry\-run]", while "non-empty" keeps its plain hyphen.
        if (first < word.size() && word[first] == QLatin1Char('-'))
            word.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        out += (i ? QStringLiteral(" ") : QString()) + word;
    }
    // A line starting with '.' or an apostrophe would be read as a roff request; the zero-width
    // "\&" makes it text. Only the start of the whole text is checked.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString optionTag(const OptionHelp &o)
{
    QString tag;
    // A name such as "-h, --help" is split on ", " so each form is bolded separately, giving
    // "\fB\-h\fR, \fB\-\-help\fR".
    for (const QString &name : o.name.split(QStringLiteral(", ")))
        tag += (tag.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("\\fB") + roff(name) +
               QStringLiteral("\\fR");
    // A switch has an empty value, so its tag is the names alone.
    if (!o.value.isEmpty())
        tag += QStringLiteral(" \\fI") + roff(o.value) + QStringLiteral("\\fR");
    return tag;
}

void appendOptions(QString &out, const QList<OptionHelp> &options)
{
    for (const OptionHelp &o : options)
        out += QStringLiteral(".TP\n") + optionTag(o) + QLatin1Char('\n') + roff(o.text) + QLatin1Char('\n');
}

} // namespace

QString manualPage(const QString &version)
{
    QString out;
    // The version fills the centre-footer argument of .TH; the date argument is left empty.
    out += QStringLiteral(".TH ORVALA 1 \"\" \"orvala %1\" \"User Commands\"\n").arg(version);
    out += QStringLiteral(".SH NAME\norvala \\- %1\n").arg(roff(programSummary()));
    out += QStringLiteral(".SH SYNOPSIS\n.B orvala\n.br\n.B orvala\n.I COMMAND\n[\\fIOPTIONS\\fR]\n");
    out += QStringLiteral(".SH DESCRIPTION\n") + roff(programDescription()) + QLatin1Char('\n');
    out += QStringLiteral(".SH COMMANDS\n");
    for (const CommandHelp &c : commandHelp()) {
        out += QStringLiteral(".SS %1\n.nf\n").arg(c.name);
        // The synopsis sits between .nf and .fi, so its line breaks are kept. Only the first line
        // is prefixed with bold "orvala NAME"; later lines are indented four spaces.
        for (int i = 0; i < c.synopsis.size(); ++i)
            out += (i == 0 ? QStringLiteral("\\fBorvala %1\\fR ").arg(c.name) : QStringLiteral("    ")) +
                   roff(c.synopsis[i]) + QLatin1Char('\n');
        out += QStringLiteral(".fi\n.PP\n") + roff(c.summary) + QLatin1Char('\n');
        appendOptions(out, c.options);
        // Only the schema command gets the list of rowset names after its options.
        if (c.name == QLatin1String("schema"))
            out += QStringLiteral(".PP\nRowsets: ") + rowsetNames().join(QStringLiteral(", ")) +
                   QStringLiteral(".\n");
    }
    out += QStringLiteral(".SH CONNECTION\nCONNECTION names the database in one of three ways; the last two keep "
                          "a password out of\n.BR ps (1)\nand the shell history.\n");
    appendOptions(out, connectionHelp());
    out += QStringLiteral(".SH OPTIONS\n");
    appendOptions(out, generalOptionHelp());
    out += QStringLiteral(".SH EXIT STATUS\n");
    for (const ExitStatusHelp &s : exitStatusHelp())
        out += QStringLiteral(".TP\n.B %1\n").arg(s.status) + roff(s.text) + QLatin1Char('\n');
    out += QStringLiteral(".SH FILES\n");
    for (const TextSection &section : fileHelp()) {
        out += QStringLiteral(".TP\n.I ") + roff(section.heading).replace(QLatin1Char(' '), QStringLiteral("\\ ")) +
               QLatin1Char('\n');
        // The section's paragraphs are joined with spaces into one filled paragraph under the tag.
        out += roff(section.paragraphs.join(QLatin1Char(' '))) + QLatin1Char('\n');
    }
    out += QStringLiteral(".SH SEE ALSO\nThe user guide,\n.IR /usr/share/orvala/help/help_orvl.html .\n");
    return out;
}

} // namespace orvala::cli
