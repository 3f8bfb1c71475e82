#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace orvala {

// Windows-1252, the 8-bit code page of every text file the program writes or
// reads. Characters without a place in it are written as '?'.
QByteArray toWindows1252(const QString &text);
// Appends the encoded text to `out`, without a temporary of its own.
void appendWindows1252(QByteArray &out, QStringView text);
// Writes the encoded text, one byte per UTF-16 unit, at `to`; returns its end.
char *encodeWindows1252(QStringView text, char *to);
QString fromWindows1252(const QByteArray &bytes);

} // namespace orvala
