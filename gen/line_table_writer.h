#pragma once

#include "gen/line_sink.h"

#include <QHash>
#include <QString>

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
// like the line tables it must produce. Text may hold $name$ variables filled
// from the writer's variables; "$$" writes one '$'. An unknown variable throws.
class LineTableWriter {
public:
    using Vars = QHash<QString, QString>;

    explicit LineTableWriter(LineSink &sink, Vars vars = {}) : sink_(sink), vars_(std::move(vars)) {}

    // Writes indent blanks, then text, with variables filled in.
    void line(int indent, QStringView text);
    // Writes text exactly as given (no variables): for values that may hold '$'.
    void raw(int indent, const QString &text);
    void blank() { sink_.writeLine(QString()); }

    void set(const QString &name, const QString &value) { vars_.insert(name, value); }
    const Vars &vars() const { return vars_; }
    QString expand(QStringView text) const;

    // Sets variables for the life of the scope (a loop body), then restores them.
    class Scope {
    public:
        Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        LineTableWriter &writer_;
        Vars saved_;
    };

    LineSink &sink() { return sink_; }

private:
    LineSink &sink_;
    Vars vars_;
};

} // namespace orvala::gen
