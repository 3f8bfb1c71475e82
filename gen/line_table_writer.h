#pragma once

#include "gen/line_sink.h"

#include <QHash>
#include <QString>

#include <QList>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace orvala::gen {

// A template named a variable that was not given.
class UnknownTemplateVariable : public std::runtime_error {
public:
    explicit UnknownTemplateVariable(const QString &name)
        : std::runtime_error("unknown template variable $" + name.toStdString() + "$"), name_(name) {}
    QString name() const { return name_; }

private:
    QString name_;
};

// Writes generated text as (indent, text) rows, so that generator code reads
// like the text it must produce. Text may hold $name$ variables filled
// from the writer's variables; "$$" writes one '$'. An unknown variable throws.
class LineTableWriter {
public:
    using Vars = QHash<QString, QString>;

    explicit LineTableWriter(LineSink &sink, const Vars &vars = {});

    // Writes indent blanks, then text, with variables filled in.
    void line(int indent, QStringView text);
    // Writes text exactly as given (no variables): for values that may hold '$'.
    void raw(int indent, const QString &text);
    void blank() { sink_.writeLine(QString()); }

    void set(const QString &name, const QString &value);
    // A copy of the variables now set.
    Vars vars() const;
    QString expand(QStringView text) const;

    // Sets variables for the life of the scope (a loop body), then restores them.
    // Scopes nest: the innermost binding of a name is the one a line sees.
    class Scope {
    public:
        Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        LineTableWriter &writer_;
        qsizetype depth_; // how many bindings there were before this scope's
    };

    LineSink &sink() { return sink_; }

private:
    using Var = std::pair<QString, QString>;
    const QString *find(QStringView name) const;
    QString *find(QStringView name) { return const_cast<QString *>(std::as_const(*this).find(name)); }

    LineSink &sink_;
    // A handful of names at a time, bound once per loop body and looked up several
    // times per line: a stack searched from the top (innermost, most used) beats
    // hashing here, and a scope's end is a truncation.
    QList<Var> vars_;
    QString line_; // buffer of the line being written
};

} // namespace orvala::gen
