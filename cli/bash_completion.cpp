/*
 * Renders a bash completion script from the command line's help tables, so the script follows
 * whatever commands and options the help lists. Option names are first grouped by the kind of
 * value they take, across every command and the connection options. Each kind becomes one arm of a
 * case on the previous word, its names joined by bars. A second case on the first word picks the
 * current command's options and whether plain words complete as file names.
 */
#include "cli/bash_completion.h"

#include "cli/help_text.h"

#include <QMap>

namespace orvala::cli {

namespace {

// Option names taking a value of each kind, across every command.
QMap<ValueKind, QStringList> optionsByKind()
{
    // Each name is kept once per kind even when several commands declare it, and options that take
    // no value get no arm.
    QMap<ValueKind, QStringList> kinds;
    auto add = [&](const OptionHelp &o) {
        if (o.kind != ValueKind::None && !kinds[o.kind].contains(o.name))
            kinds[o.kind].append(o.name);
    };
    for (const CommandHelp &c : commandHelp())
        for (const OptionHelp &o : c.options)
            add(o);
    for (const OptionHelp &o : connectionHelp())
        add(o);
    return kinds;
}

// Connection options come first, and only for commands that take a connection; the command's own
// options follow.
QStringList optionNames(const CommandHelp &c)
{
    QStringList names;
    if (c.takesConnection)
        for (const OptionHelp &o : connectionHelp())
            if (!names.contains(o.name))
                names.append(o.name);
    for (const OptionHelp &o : c.options)
        names.append(o.name);
    return names;
}

} // namespace

QString bashCompletion()
{
    const QMap<ValueKind, QStringList> kinds = optionsByKind();
    // Joined with bars so bash's case reads them as alternatives: options --in and --out of kind
    // File give the pattern --in|--out.
    auto pattern = [&](ValueKind kind) { return kinds.value(kind).join(QLatin1Char('|')); };
    QStringList commands;
    for (const CommandHelp &c : commandHelp())
        commands.append(c.name);
    QStringList general;
    // One general help entry can list several spellings separated by ", ", and each spelling is
    // offered as its own word.
    for (const OptionHelp &o : generalOptionHelp())
        general += o.name.split(QStringLiteral(", "));

    QString out;
    // At the first word only command names and general options are offered; _init_completion fills
    // cur, prev, words and cword.
    out += QStringLiteral("# bash completion for orvala, generated from its help\n\n"
                          "_orvala()\n{\n"
                          "    local cur prev words cword\n"
                          "    _init_completion || return\n\n"
                          "    if ((cword == 1)); then\n"
                          "        COMPREPLY=($(compgen -W '%1' -- \"$cur\"))\n"
                          "        return\n"
                          "    fi\n\n")
               .arg((commands + general).join(QLatin1Char(' ')));
    out += QStringLiteral("    case $prev in\n");
    out += QStringLiteral("        %1)\n            COMPREPLY=($(compgen -W '%2' -- \"$cur\"))\n            return\n"
                          "            ;;\n")
               .arg(pattern(ValueKind::Rowset), rowsetNames().join(QLatin1Char(' ')));
    // _filedir completes file names, and with -d only folder names; the Text arm returns with no
    // reply, so a free value gets no completions.
    out += QStringLiteral("        %1)\n            _filedir\n            return\n            ;;\n")
               .arg(pattern(ValueKind::File));
    out += QStringLiteral("        %1)\n            _filedir -d\n            return\n            ;;\n")
               .arg(pattern(ValueKind::Folder));
    out += QStringLiteral("        %1)\n            COMPREPLY=($(compgen -v -- \"$cur\"))\n            return\n"
                          "            ;;\n")
               .arg(pattern(ValueKind::Variable));
    out += QStringLiteral("        %1)\n            return\n            ;;\n").arg(pattern(ValueKind::Text));
    // files stays empty unless the command takes files; an unknown command ends completion in the
    // * arm.
    out += QStringLiteral("    esac\n\n    local options files=\n    case ${words[1]} in\n");
    for (const CommandHelp &c : commandHelp()) {
        out += QStringLiteral("        %1)\n            options='%2'\n").arg(c.name, optionNames(c).join(QLatin1Char(' ')));
        if (c.takesFiles)
            out += QStringLiteral("            files=1\n");
        out += QStringLiteral("            ;;\n");
    }
    // A word starting with a dash, or any word of a command without files, completes from that
    // command's options; otherwise it completes as a file name.
    out += QStringLiteral("        *)\n            return\n            ;;\n    esac\n\n"
                          "    if [[ $cur == -* || -z $files ]]; then\n"
                          "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
                          "    else\n"
                          "        _filedir\n"
                          "    fi\n"
                          "} &&\n"
                          "    complete -F _orvala orvala\n");
    return out;
}

} // namespace orvala::cli
