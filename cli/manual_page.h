#pragma once

#include <QString>

namespace orvala::cli {

// The manual page orvala(1) in roff (man macros), rendered from the command
// line's help so that it says what `orvala --help` says.
QString manualPage(const QString &version);

} // namespace orvala::cli
