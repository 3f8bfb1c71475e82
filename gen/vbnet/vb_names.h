#pragma once

#include "gen/line_table_writer.h"

#include <QString>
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
// The name with every character that cannot be in a VB identifier replaced by '_',
// and '_' put before a leading digit.
QString vbNamePart(const QString &name);
VbName vbName(const QString &name, const QString &part);
inline VbName vbName(const QString &name) { return vbName(name, vbNamePart(name)); }

// Binds $X$ (part), $[X]$ (identifier) and $text:X$ (string text) for the rows of
// one name.
class NameScope : public LineTableWriter::Scope {
public:
    NameScope(LineTableWriter &w, const QString &variable, const VbName &name)
        : LineTableWriter::Scope(w, {{variable, name.part},
                                     {QLatin1Char('[') + variable + QLatin1Char(']'), name.id},
                                     {QStringLiteral("text:") + variable, name.text}})
    {
    }
};

} // namespace orvala::gen::vbnet
