#pragma once

#include <QString>

namespace orvala::cli {

// A bash completion script for `orvala` (commands, each command's options, file
// and folder names where an option takes one, the rowset names after --rowset),
// rendered from the command line's help.
QString bashCompletion();

} // namespace orvala::cli
