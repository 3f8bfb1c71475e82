/*
 * A process-wide, mutex-guarded table turns variable names into small ids that index values_. Each
 * row is split once per writer into literal pieces, carrying their Windows-1252 bytes, and
 * variable pieces, and is cached by the address of its text behind a 1024-slot table of recent
 * rows. line() first measures a row against the bound values, then encodes it into bytes the sink
 * offers or fills a reused QString for writeLine. Scopes bind through undo_ and restore on exit.
 */
#include "gen/line_table_writer.h"

#include "app/code_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace orvala::gen {

namespace {

// The numbers of variable names, shared by every writer of the process (the
// generators may run on several threads).
class VariableNames {
public:
    // Ids are given in order of first sight, so an id is its name's index in names_: the first
    // name gets 0.
    int id(const QString &name)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = ids_.constFind(name);
        if (it != ids_.constEnd())
            return *it;
        names_.append(name);
        return *ids_.insert(name, static_cast<int>(names_.size() - 1));
    }
    QString name(int id)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return names_.value(id);
    }

private:
    std::mutex mutex_;
    QHash<QString, int> ids_;
    QStringList names_;
};

VariableNames &variableNames()
{
    static VariableNames names;
    return names;
}

} // namespace

LineTableWriter::Variable::Variable(QStringView name) : id_(variableNames().id(name.toString())) {}

LineTableWriter::LineTableWriter(LineSink &sink, const Vars &vars) : sink_(sink)
{
    // The reserve keeps base_ from reallocating, since bind keeps pointers to its elements.
    base_.reserve(static_cast<std::size_t>(vars.size()));
    for (auto it = vars.begin(); it != vars.end(); ++it) {
        base_.push_back(it.value());
        bind(variableNames().id(it.key()), &base_.back());
    }
}

LineTableWriter::Vars LineTableWriter::vars() const
{
    Vars copy;
    // Unbound (null) ids are skipped; each name maps to its innermost binding.
    for (std::size_t id = 0; id < values_.size(); ++id) {
        if (values_[id])
            copy.insert(variableNames().name(static_cast<int>(id)), *values_[id]);
    }
    return copy;
}

LineTableWriter::Compiled LineTableWriter::compile(QStringView text)
{
    Compiled row;
    // One byte per UTF-16 unit, so the bytes of a literal starting at offset `from` in the text
    // start at the same offset in row.bytes.
    appendWindows1252(row.bytes, text);
    const auto literal = [&](qsizetype from, qsizetype size) {
        if (size > 0)
            row.pieces.push_back({-1, size, text.data() + from, row.bytes.constData() + from});
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype dollar = text.indexOf(QLatin1Char('$'), i);
        if (dollar < 0) {
            literal(i, text.size() - i);
            break;
        }
        literal(i, dollar - i);
        const qsizetype end = text.indexOf(QLatin1Char('$'), dollar + 1);
        // An unclosed '$' throws, naming the rest of the text after it.
        if (end < 0)
            throw UnknownTemplateVariable(text.mid(dollar + 1).toString());
        // "a$x$b$$" gives literal "a", variable x, literal "b" and literal "$", the first '$' of
        // the pair.
        if (end == dollar + 1)
            literal(dollar, 1); // "$$" is one '$'
        else
            row.pieces.push_back(
                {variableNames().id(text.mid(dollar + 1, end - dollar - 1).toString()), 0, nullptr, nullptr});
        i = end + 1;
    }
    return row;
}

const LineTableWriter::Compiled &LineTableWriter::compiled(Row text)
{
    const auto address = reinterpret_cast<std::uintptr_t>(text.data());
    // The product's top 10 bits (64 − 54) pick one of the 1024 slots; a slot that holds another
    // row falls back to the map.
    Recent &recent = recent_[(address * 0x9E3779B97F4A7C15ull) >> 54];
    if (recent.text == text.data())
        return *recent.row;
    // Keyed by address, so equal texts at two addresses are split twice.
    auto it = rows_.find(text.data());
    if (it == rows_.end())
        it = rows_.emplace(text.data(), compile(text.text())).first;
    // The pointer stays valid: unordered_map never moves its elements when it rehashes.
    recent = {text.data(), &it->second};
    return it->second;
}

qsizetype LineTableWriter::measure(const Compiled &row) const
{
    qsizetype size = 0;
    for (const Piece &p : row.pieces) {
        if (p.variable < 0)
            size += p.size;
        else if (const QString *v = value(p.variable))
            size += v->size();
        else
            throw UnknownTemplateVariable(variableNames().name(p.variable));
    }
    return size;
}

void LineTableWriter::copy(const Compiled &row, QChar *at) const
{
    for (const Piece &p : row.pieces) {
        const QChar *from = p.text;
        qsizetype n = p.size;
        if (p.variable >= 0) {
            const QString *v = values_[p.variable];
            from = v->constData();
            n = v->size();
        }
        std::memcpy(static_cast<void *>(at), from, static_cast<std::size_t>(n) * sizeof(QChar));
        at += n;
    }
}

void LineTableWriter::encode(const Compiled &row, char *at) const
{
    for (const Piece &p : row.pieces) {
        if (p.variable < 0) {
            std::memcpy(at, p.bytes, static_cast<std::size_t>(p.size));
            at += p.size;
        } else {
            at = encodeWindows1252(*values_[p.variable], at);
        }
    }
}

QString LineTableWriter::expand(QStringView text) const
{
    const Compiled row = compile(text);
    QString out(measure(row), Qt::Uninitialized);
    copy(row, out.data());
    return out;
}

void LineTableWriter::line(int indent, Row text)
{
    const Compiled &row = compiled(text);
    // Measured in full before anything is written: an unknown variable writes nothing.
    const qsizetype size = measure(row);
    // A byte per unit, so the sink needs indent + size bytes: indent 4 with "Dim $n$" and n = "x"
    // gives 4 blanks and "Dim x", 9 bytes.
    if (char *bytes = sink_.lineBytes(indent + size)) {
        std::memset(bytes, ' ', static_cast<std::size_t>(indent));
        encode(row, bytes + indent);
        return;
    }
    line_.resize(indent + size); // keeps the buffer unless a sink still holds it
    QChar *at = std::fill_n(line_.data(), indent, QChar(u' '));
    copy(row, at);
    sink_.writeLine(line_);
}

void LineTableWriter::raw(int indent, const QString &text)
{
    // No split and no byte path: the text goes out as given.
    sink_.writeLine(QString(indent, QLatin1Char(' ')) + text);
}

LineTableWriter::Scope::Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values)
    : Scope(w)
{
    owned_.reserve(static_cast<qsizetype>(values.size())); // the bound values must not move
    for (const auto &[name, value] : values) {
        owned_.append(value);
        writer_.bind(variableNames().id(name), &owned_.back());
    }
}

} // namespace orvala::gen
