/*
 * Turns catalogue names into the forms VB.NET code needs: characters VB refuses become '_',
 * keywords are bracketed, and quotes are doubled for string literals. distinctVbNameList first
 * works out every name's plain part, then walks the list in order and adds numeric suffixes until
 * no two names match when case is ignored. distinctVbNames returns the same result keyed by name.
 * navigationNames applies the same suffix rule against a class's column parts. NameScope binds a
 * VbName's three forms as writer variables.
 */
#include "gen/vbnet/vb_names.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace orvala::gen::vbnet {

namespace {

// Visual Basic's reserved words: as names they must be bracketed.
constexpr const char *kVbKeywords[] = {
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

bool isAsciiIdentifierCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

bool isVbKeyword(QStringView word)
{
    // Names are nearly always ASCII: those are compared without building a string.
    static const std::unordered_set<std::string_view> ascii(std::begin(kVbKeywords), std::end(kVbKeywords));
    // This is at least as long as the longest keyword in the table, "getxmlnamespace" at 15
    // characters, so the buffer holds any ASCII word that could match.
    constexpr qsizetype kLongest = 16;
    if (word.size() <= kLongest) {
        char lower[kLongest];
        bool isAscii = true;
        // The loop stops at the first character of 0x80 or above, which sends the word to the
        // Unicode path below.
        for (qsizetype i = 0; i < word.size() && isAscii; ++i) {
            const char16_t c = word[i].unicode();
            isAscii = c < 0x80;
            // Only A–Z are folded; other ASCII characters are copied unchanged, so "DiM" is looked
            // up as "dim".
            lower[i] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
        }
        if (isAscii)
            return ascii.count(std::string_view(lower, static_cast<std::size_t>(word.size()))) > 0;
    } else if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        // Only an all-ASCII word this long is rejected here; a long word with any non-ASCII
        // character still reaches the full lower-casing below.
        return false; // longer than any keyword
    }
    // Elsewhere in Unicode a letter may lower-case to an ASCII one (the Kelvin sign to k).
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char *w : kVbKeywords)
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return keywords.contains(word.toString().toLower());
}

QString vbNamePart(const QString &name)
{
    // A plain identifier (the usual name) is its own part.
    if (!name.isEmpty() && !name.front().isDigit()
        && std::all_of(name.begin(), name.end(), [](QChar c) { return isAsciiIdentifierCharacter(c.unicode()); }))
        return name;
    // This slow path keeps non-ASCII letters. For example, "2nd price" becomes "2nd_price" in the
    // loop and then "_2nd_price". An empty name gives an empty part.
    QString part;
    // The extra slot is for a '_' that may be put before a leading digit.
    part.reserve(name.size() + 1);
    for (const QChar c : name) {
        // Letters, digits, marks and connector punctuation are kept from any script, so a name
        // like "Größe" keeps its form.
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
    // A name without quotes, the usual case, is returned as it is.
    if (!text.contains(QLatin1Char('"')))
        return text;
    // For example, a"b becomes a""b.
    return QString(text).replace(QLatin1Char('"'), QLatin1String("\"\""));
}

VbName vbName(const QString &name, const QString &part)
{
    // Only id differs from part, and only for a keyword: "Date" gives part "Date" and id "[Date]".
    // The text comes from the original name, so "my col" has part "my_col" but text "my col".
    return {part, isVbKeyword(part) ? QLatin1Char('[') + part + QLatin1Char(']') : part, vbStringText(name)};
}

QList<VbName> distinctVbNameList(const QStringList &names)
{
    QList<VbName> result;
    result.reserve(names.size());
    QList<QString> lowerBases;
    lowerBases.reserve(names.size());
    QSet<QString> own;
    // The first pass collects every entry's unsuffixed part in `own`, so that a suffix made later
    // cannot take a name another entry holds as its own.
    for (const QString &name : names) {
        result.append({vbNamePart(name), {}, {}});
        lowerBases.append(result.back().part.toLower());
        own.insert(lowerBases.back());
    }
    QHash<QString, qsizetype> first; // a name listed before, by its place
    QSet<QString> taken;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        // A repeated name copies its first entry's result rather than getting a suffix of its own.
        if (const auto it = first.constFind(name); it != first.constEnd()) {
            result[i] = result[*it];
            continue;
        }
        first.insert(name, i);
        const QString base = result[i].part;
        QString part = base;
        QString lower = lowerBases[i];
        // A plain part is kept unless an earlier entry has taken it. A suffixed one must also
        // avoid every part in the list. For example, "A", "a", "a_2" give "A", then "a_3" (because
        // "a_2" belongs to the third entry), then "a_2".
        for (int n = 2; taken.contains(lower) || (part != base && own.contains(lower)); ++n) {
            part = base + QLatin1Char('_') + QString::number(n);
            lower = part.toLower();
        }
        taken.insert(lower);
        result[i] = vbName(name, part);
    }
    return result;
}

QHash<QString, VbName> distinctVbNames(const QStringList &names)
{
    const QList<VbName> list = distinctVbNameList(names);
    QHash<QString, VbName> result;
    result.reserve(names.size());
    // A name that appears twice inserts the same value twice, so the hash holds one entry for it.
    for (qsizetype i = 0; i < names.size(); ++i)
        result.insert(names[i], list[i]);
    return result;
}

Navigations navigationNames(const QStringList &columnParts, const QList<std::pair<QString, QString>> &parents,
                            const QList<std::pair<QString, QString>> &children)
{
    // The column parts are reserved first, so a navigation member yields to a column with the same
    // name.
    QSet<QString> taken;
    for (const QString &part : columnParts)
        taken.insert(part.toLower());
    // The lambda shares `taken`, so children avoid both the columns and every parent name.
    const auto name = [&](const QList<std::pair<QString, QString>> &tables) {
        QList<Navigation> result;
        for (const auto &[table, base] : tables) {
            QString part = base;
            // Unlike distinctVbNameList, the base is used as given, and a suffix only avoids names
            // taken so far.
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

// For example, the variable "T" binds "T", "[T]" and "text:T".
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
