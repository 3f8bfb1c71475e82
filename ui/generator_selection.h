#pragma once

#include <QString>
#include <QStringList>

namespace orvala::ui {

// What the ASPX window copies from the VB.NET generator window when it is activated.
struct GeneratorSelection {
    QStringList tables;  // the selected tables, in list order
    QString projectName; // the web project name
};

} // namespace orvala::ui
