#include "gen/line_table_writer.h"

namespace orvala::gen {

QString LineTableWriter::expand(QStringView text) const
{
    QString out;
    out.reserve(text.size() + 32);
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
            const QString name = text.mid(dollar + 1, end - dollar - 1).toString();
            const auto it = vars_.constFind(name);
            if (it == vars_.constEnd())
                throw UnknownTemplateVariable(name);
            out.append(*it);
        }
        i = end + 1;
    }
    return out;
}

void LineTableWriter::line(int indent, QStringView text)
{
    sink_.writeLine(QString(indent, QLatin1Char(' ')) + expand(text));
}

void LineTableWriter::raw(int indent, const QString &text)
{
    sink_.writeLine(QString(indent, QLatin1Char(' ')) + text);
}

LineTableWriter::Scope::Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values)
    : writer_(w), saved_(w.vars_)
{
    for (const auto &[name, value] : values)
        writer_.vars_.insert(name, value);
}

LineTableWriter::Scope::~Scope()
{
    writer_.vars_ = std::move(saved_);
}

} // namespace orvala::gen
