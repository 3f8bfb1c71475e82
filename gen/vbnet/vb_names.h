#pragma once

#include "gen/line_table_writer.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvala::gen::vbnet {

// A catalogue name in the three places generated code puts it. For a name that is
// already a plain VB identifier all three are the name itself.
struct VbName {
    QString part; // inside a longer identifier or after a dot: characters VB refuses become '_'
    QString id;   // an identifier on its own: part, bracketed when it is a keyword
    QString text; // inside a string literal (SQL, reader fields): the name, quotes doubled
};

bool isVbKeyword(QStringView word);
// Text as it stands inside a VB string literal: its quotes doubled.
QString vbStringText(const QString &text);
// The name with every character that cannot be in a VB identifier replaced by '_',
// and '_' put before a leading digit.
QString vbNamePart(const QString &name);
VbName vbName(const QString &name, const QString &part);
inline VbName vbName(const QString &name) { return vbName(name, vbNamePart(name)); }

// Names in order, each made a VB name that no earlier one equals but for case
// (VB does not tell case apart): the later ones get "_2", "_3", ... A suffix
// never takes the name of another entry of the list.
QHash<QString, VbName> distinctVbNames(const QStringList &names);
// The same, one a name in list order (a name listed twice gets the same VB name).
QList<VbName> distinctVbNameList(const QStringList &names);

// A member of a table class that leads along a foreign key: the table it leads
// to and the member's own name.
struct Navigation {
    QString table;
    VbName member;
};
struct Navigations {
    QList<Navigation> parents;
    QList<Navigation> children;
};

// The navigation members of a table class, named for the tables they lead to
// (given with their class names), parents first, then children; one whose name
// a column of the class (given by `columnParts`) or an earlier member already
// has, but for case, gets "_2", "_3", ... so that the class compiles.
Navigations navigationNames(const QStringList &columnParts, const QList<std::pair<QString, QString>> &parents,
                            const QList<std::pair<QString, QString>> &children);

// The three variables a name binds: $X$ (part), $[X]$ (identifier) and $text:X$
// (string text). Loops that bind a name per element keep theirs in a static.
struct NameVariables {
    explicit NameVariables(QStringView variable);
    LineTableWriter::Variable part;
    LineTableWriter::Variable id;
    LineTableWriter::Variable text;
};

// Binds $X$, $[X]$ and $text:X$ for the rows of one name.
class NameScope : public LineTableWriter::Scope {
public:
    NameScope(LineTableWriter &w, const NameVariables &variables, const VbName &name);
    NameScope(LineTableWriter &w, const QString &variable, const VbName &name)
        : NameScope(w, NameVariables(variable), name)
    {
    }

private:
    VbName name_; // bound by the scope, so that a name made for the call lives long enough
};

} // namespace orvala::gen::vbnet
