#pragma once

#include "gen/line_sink.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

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
//
// A generated file runs to millions of lines, so the machinery is kept off the
// per-line path: each row's text is split at its variables once per writer, and
// a variable name is turned once per process into a number that indexes the
// values now bound.
class LineTableWriter {
public:
    using Vars = QHash<QString, QString>;

    // A variable's name, looked up once: scopes of hot loops keep them in statics.
    class Variable {
    public:
        explicit Variable(QStringView name);
        int id() const { return id_; }

    private:
        int id_;
    };

    // The text of a row: a string literal, which stays at one address with the same
    // text for the life of the program, so that a writer splits it only once.
    class Row {
    public:
        template <std::size_t N>
        consteval Row(const char16_t (&text)[N]) : text_(text), size_(N - 1)
        {
        }
        const char16_t *data() const { return text_; }
        QStringView text() const { return QStringView(text_, size_); }

    private:
        const char16_t *text_;
        qsizetype size_;
    };

    explicit LineTableWriter(LineSink &sink, const Vars &vars = {});
    LineTableWriter(const LineTableWriter &) = delete;
    LineTableWriter &operator=(const LineTableWriter &) = delete;

    // Writes indent blanks, then text, with variables filled in.
    void line(int indent, Row text);
    // Writes text exactly as given (no variables): for values that may hold '$'.
    void raw(int indent, const QString &text);
    void blank() { sink_.writeLine(QString()); }

    // A copy of the variables now bound.
    Vars vars() const;
    QString expand(QStringView text) const;

    // Binds variables for the life of the scope (a loop body), then restores them.
    // Scopes nest and end in reverse order: the innermost binding of a name is the
    // one a line sees.
    class Scope {
    public:
        // Binds copies of the values.
        Scope(LineTableWriter &w, std::initializer_list<std::pair<QString, QString>> values);
        ~Scope() { writer_.unbindTo(depth_); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    protected:
        // Binds nothing yet: a derived scope binds with bind().
        explicit Scope(LineTableWriter &w) : writer_(w), depth_(w.undo_.size()) {}
        // Binds a value that lives at least as long as the scope (it is not copied).
        Q_ALWAYS_INLINE void bind(const Variable &variable, const QString &value)
        {
            writer_.bind(variable.id(), &value);
        }

    private:
        LineTableWriter &writer_;
        std::size_t depth_; // how many bindings there were before this scope's
        QVarLengthArray<QString, 2> owned_;
    };

    LineSink &sink() { return sink_; }

private:
    // A row's text split at its variables: literal text, or the number of a variable.
    struct Piece {
        int variable; // -1 for literal text
        qsizetype size;
        const QChar *text;  // literal text, in the row's text
        const char *bytes; // the same in Windows-1252, in the row's bytes
    };
    struct Compiled {
        std::vector<Piece> pieces;
        QByteArray bytes; // the row's text in Windows-1252, one byte per unit
    };

    const Compiled &compiled(Row row);
    static Compiled compile(QStringView text);
    const QString *value(int id) const { return id < static_cast<int>(values_.size()) ? values_[id] : nullptr; }
    Q_ALWAYS_INLINE void bind(int id, const QString *value)
    {
        if (id >= static_cast<int>(values_.size()))
            values_.resize(static_cast<std::size_t>(id) + 1, nullptr);
        undo_.emplace_back(id, values_[id]);
        values_[id] = value;
    }
    Q_ALWAYS_INLINE void unbindTo(std::size_t depth)
    {
        while (undo_.size() > depth) {
            const auto &[id, shadowed] = undo_.back();
            values_[id] = shadowed;
            undo_.pop_back();
        }
    }
    // How many characters a row's pieces make; throws on an unbound variable.
    qsizetype measure(const Compiled &row) const;
    // Copies a measured row's pieces to `at`, as text or as Windows-1252 bytes.
    void copy(const Compiled &row, QChar *at) const;
    void encode(const Compiled &row, char *at) const;

    LineSink &sink_;
    std::vector<const QString *> values_;             // by variable number; null when unbound
    std::vector<std::pair<int, const QString *>> undo_; // each binding and what it shadowed
    std::vector<QString> base_;                        // the values given to the constructor
    // Split rows by the address of their text, with the most recent ones in a
    // small table in front.
    std::unordered_map<const char16_t *, Compiled> rows_;
    struct Recent {
        const char16_t *text = nullptr;
        const Compiled *row = nullptr;
    };
    std::array<Recent, 1024> recent_{};
    QString line_; // buffer of the line being written
};

} // namespace orvala::gen
