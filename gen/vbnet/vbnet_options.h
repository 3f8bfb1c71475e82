#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace orvala::gen::vbnet {

// Everything a VB.NET generation run reads, gathered by the window or the command line.
struct VbNetOptions {
    QStringList tables;         // tdn1: the selected tables, in list order
    QString prefix;             // dbn
    QString projectName;        // png
    QString path;               // pn: output base folder, ends with the native separator
    bool joinClasses = false;   // gcfk
    bool webConfig = false;     // gwcf
    QString connectionText;     // cnxstr: written into Web.config and the head comment
    QString dbTypeValue;        // DbTypeValue
    QString selectedSchema;     // SelectedSchema: filter of the foreign-key rows
    QString sampleQuerySuffix;  // SampleQuerySuffix: appended to the column probe
    QString templateFolder;     // the Ressources folder beside the program

    // ppg: pn + png + separator.
    QString projectFolder() const { return path + projectName + QDir::separator(); }
};

} // namespace orvala::gen::vbnet
