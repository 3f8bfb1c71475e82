#include "cli/help_text.h"
#include "cli_run.h"

#include <gtest/gtest.h>

using namespace orvala;

namespace {

// A command given only this option (with a value where it takes one) fails for
// what is still missing, or does nothing; what the parser said about the option.
QString parserComplaint(const QString &command, const QString &option, const QString &value)
{
    QStringList arguments{command, option};
    if (!value.isEmpty())
        arguments.append(option == QLatin1String("--connection") ? QStringLiteral("-") : QStringLiteral("x"));
    if (option == QLatin1String("--connection-env"))
        arguments.last() = QStringLiteral("ORVALA_NO_SUCH_VARIABLE");
    const test::CliRun run = test::runCli(arguments);
    for (const char *complaint : {"Unknown option", "Missing value", "unknown command or option"})
        if (run.err.contains(QLatin1String(complaint)))
            return run.err;
    return QString();
}

// The help documents only options the commands take: the manual page and the
// completion are made from it and would otherwise offer what fails.
TEST(HelpText, EveryDocumentedOptionIsOneItsCommandTakes)
{
    int checked = 0;
    for (const cli::CommandHelp &c : cli::commandHelp()) {
        QList<cli::OptionHelp> options = c.options;
        if (c.takesConnection)
            options += cli::connectionHelp();
        for (const cli::OptionHelp &o : options) {
            EXPECT_EQ(parserComplaint(c.name, o.name, o.value), QString())
                << c.name.toStdString() << " " << o.name.toStdString();
            ++checked;
        }
        // The check itself tells an option the command does not take (and an
        // unknown command fails every documented option above).
        EXPECT_NE(parserComplaint(c.name, QStringLiteral("--no-such-option"), QString()), QString()) << c.name.toStdString();
    }
    EXPECT_GE(checked, 50);
}

} // namespace
