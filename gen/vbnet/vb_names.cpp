#include "gen/vbnet/vb_names.h"

#include <QSet>

namespace orvala::gen::vbnet {

bool isVbKeyword(QStringView word)
{
    // Visual Basic's reserved words: as names they must be bracketed.
    static const QSet<QString> keywords = [] {
        const char *const words[] = {
            "addhandler", "addressof", "alias", "and", "andalso", "as", "boolean", "byref", "byte", "byval",
            "call", "case", "catch", "cbool", "cbyte", "cchar", "cdate", "cdbl", "cdec", "char", "cint",
            "class", "clng", "cobj", "const", "continue", "csbyte", "cshort", "csng", "cstr", "ctype",
            "cuint", "culng", "cushort", "date", "decimal", "declare", "default", "delegate", "dim",
            "directcast", "do", "double", "each", "else", "elseif", "end", "endif", "enum", "erase",
            "error", "event", "exit", "false", "finally", "for", "friend", "function", "get", "gettype",
            "getxmlnamespace", "global", "gosub", "goto", "handles", "if", "implements", "imports", "in",
            "inherits", "integer", "interface", "is", "isnot", "let", "lib", "like", "long", "loop", "me",
            "mod", "module", "mustinherit", "mustoverride", "mybase", "myclass", "nameof", "namespace",
            "narrowing", "new", "next", "not", "nothing", "notinheritable", "notoverridable", "object",
            "of", "on", "operator", "option", "optional", "or", "orelse", "out", "overloads",
            "overridable", "overrides", "paramarray", "partial", "private", "property", "protected",
            "public", "raiseevent", "readonly", "redim", "rem", "removehandler", "resume", "return",
            "sbyte", "select", "set", "shadows", "shared", "short", "single", "static", "step", "stop",
            "string", "structure", "sub", "synclock", "then", "throw", "to", "true", "try", "trycast",
            "typeof", "uinteger", "ulong", "ushort", "using", "variant", "wend", "when", "while",
            "widening", "with", "withevents", "writeonly", "xor"};
        QSet<QString> set;
        for (const char *w : words)
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return keywords.contains(word.toString().toLower());
}

QString vbNamePart(const QString &name)
{
    QString part;
    part.reserve(name.size() + 1);
    for (const QChar c : name) {
        const bool allowed = c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark()
                             || c.category() == QChar::Punctuation_Connector;
        part.append(allowed ? c : QLatin1Char('_'));
    }
    if (!part.isEmpty() && part.front().isDigit())
        part.prepend(QLatin1Char('_'));
    return part;
}

QString vbStringText(const QString &text)
{
    return QString(text).replace(QLatin1Char('"'), QLatin1String("\"\""));
}

VbName vbName(const QString &name, const QString &part)
{
    return {part, isVbKeyword(part) ? QLatin1Char('[') + part + QLatin1Char(']') : part, vbStringText(name)};
}

QHash<QString, VbName> distinctVbNames(const QStringList &names)
{
    QHash<QString, VbName> result;
    QSet<QString> own;
    for (const QString &name : names)
        own.insert(vbNamePart(name).toLower());
    QSet<QString> taken;
    for (const QString &name : names) {
        if (result.contains(name))
            continue;
        const QString base = vbNamePart(name);
        QString part = base;
        for (int n = 2; taken.contains(part.toLower()) || (part != base && own.contains(part.toLower())); ++n)
            part = base + QLatin1Char('_') + QString::number(n);
        taken.insert(part.toLower());
        result.insert(name, vbName(name, part));
    }
    return result;
}

Navigations navigationNames(const QStringList &columnParts, const QList<std::pair<QString, QString>> &parents,
                            const QList<std::pair<QString, QString>> &children)
{
    QSet<QString> taken;
    for (const QString &part : columnParts)
        taken.insert(part.toLower());
    const auto name = [&](const QList<std::pair<QString, QString>> &tables) {
        QList<Navigation> result;
        for (const auto &[table, base] : tables) {
            QString part = base;
            for (int n = 2; taken.contains(part.toLower()); ++n)
                part = base + QLatin1Char('_') + QString::number(n);
            taken.insert(part.toLower());
            result.append({table, vbName(table, part)});
        }
        return result;
    };
    Navigations result;
    result.parents = name(parents);
    result.children = name(children);
    return result;
}

NameVariables::NameVariables(QStringView variable)
    : part(variable),
      id(QLatin1String("[") + variable.toString() + QLatin1String("]")),
      text(QLatin1String("text:") + variable.toString())
{
}

NameScope::NameScope(LineTableWriter &w, const NameVariables &variables, const VbName &name)
    : LineTableWriter::Scope(w), name_(name)
{
    bind(variables.part, name_.part);
    bind(variables.id, name_.id);
    bind(variables.text, name_.text);
}

} // namespace orvala::gen::vbnet
