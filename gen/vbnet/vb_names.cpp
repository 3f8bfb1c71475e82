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

VbName vbName(const QString &name, const QString &part)
{
    QString text = name;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return {part, isVbKeyword(part) ? QLatin1Char('[') + part + QLatin1Char(']') : part, text};
}

} // namespace orvala::gen::vbnet
