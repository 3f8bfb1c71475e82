#include "cli/command_options.h"

#include "app/settings_store.h"

namespace orvala::cli {

void printText(std::FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

bool parseCommandOptions(QCommandLineParser &parser, const QString &command, const QString &usage,
                         const QStringList &arguments, std::FILE *err)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("orvala ") + command} + arguments)) {
        printText(err, QStringLiteral("orvala %1: %2\nUsage: orvala %1 %3\n").arg(command, parser.errorText(), usage));
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printText(err, QStringLiteral("orvala %1: unexpected argument '%2'\nUsage: orvala %1 %3\n")
                           .arg(command, parser.positionalArguments().constFirst(), usage));
        return false;
    }
    if (parser.value(QStringLiteral("connection")).isEmpty()) {
        printText(err, QStringLiteral("orvala %1: --connection is required\nUsage: orvala %1 %2\n").arg(command, usage));
        return false;
    }
    return true;
}

std::unique_ptr<data::OdbcDatabase> openDatabase(const SettingsStore &settings, const QString &connection,
                                                 std::FILE *err)
{
    auto database = std::make_unique<data::OdbcDatabase>(settings);
    data::DataError error;
    if (!database->open(connection, &error)) {
        printText(err, QStringLiteral("orvala: cannot connect: %1\n").arg(error.text()));
        return nullptr;
    }
    return database;
}

} // namespace orvala::cli
