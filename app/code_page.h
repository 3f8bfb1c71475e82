#pragma once

#include <QByteArray>
#include <QString>

namespace orvala {

// Windows-1252, the 8-bit code page of every text file the program writes or
// reads. Characters without a place in it are written as '?'.
QByteArray toWindows1252(const QString &text);
QString fromWindows1252(const QByteArray &bytes);

} // namespace orvala
