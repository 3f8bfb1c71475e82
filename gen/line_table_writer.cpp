#include "gen/line_table_writer.h"

namespace orvala::gen {

LineTableWriter::LineTableWriter(LineSink &sink, const Vars &vars) : sink_(sink)
{
    for (auto it = vars.begin(); it != vars.end(); ++it)
        vars_.append({it.key(), it.value()});
}

const QString *LineTableWriter::find(QStringView name) const
{
    for (qsizetype i = vars_.size() - 1; i >= 0; --i) {
        if (vars_[i].first == name)
            return &vars_[i].second;
    }
    return nullptr;
}

void LineTableWriter::set(const QString &name, const QString &value)
{
    if (QString *current = find(name))
        *current = value;
    else
        vars_.append({name, value});
}

LineTableWriter::Vars LineTableWriter::vars() const
{
    Vars copy;
    for (const Var &v : vars_) // an inner binding replaces an outer one
        copy.insert(v.first, v.second);
    return copy;
}

namespace {

// Appends text with its $name$ variables filled in.
template <typename Lookup>
void expandInto(QString &out, QStringView text, const Lookup &lookup)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype dollar = text.indexOf(QLatin1Char('$'), i);
        if (dollar < 0) {
            out.append(text.mid(i));
            break;
        }
        out.append(text.mid(i, dollar - i));
        const qsizetype end = text.indexOf(QLatin1Char('$'), dollar + 1);
        if (end < 0)
            throw UnknownTemplateVariable(text.mid(dollar + 1).toString());
        if (end == dollar + 1) {
            out.append(QLatin1Char('$'));
        } else {
            const QStringView name = text.mid(dollar + 1, end - dollar - 1);
            const QString *value = lookup(name);
            if (!value)
                throw UnknownTemplateVariable(name.toString());
            out.append(*value);
        }
        i = end + 1;
    }
}

} // namespace

QString LineTableWriter::expand(QStringView text) const
{
    QString out;
    out.reserve(text.size() + 32);
    expandInto(out, text, [this](QStringView name) { return find(name); });
    return out;
}

void LineTableWriter::line(int indent, QStringView text)
{
    // The line is built in full before it is written: an unknown variable writes nothing.
    line_.fill(QLatin1Char(' '), indent); // keeps the buffer unless a sink still holds it
    expandInto(line_, text, [this](QStringView name) { return std::as_const(*this).find(name); });
    sink_.writeLine(line_);
}

void LineTableWriter::raw(int indent, const QString &text)
{
    sink_.writeLine(QString(indent, QLatin1Char(' ')) + text);
}

LineTableWriter::Scope::Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values)
    : writer_(w), depth_(w.vars_.size())
{
    for (const auto &value : values)
        writer_.vars_.append(value);
}

LineTableWriter::Scope::~Scope()
{
    writer_.vars_.resize(depth_);
}

} // namespace orvala::gen
