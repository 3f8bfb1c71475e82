#pragma once

#include <string>

namespace orvala {

// The windows program that the command program `orvala` starts when it is given
// no command: beside it (a build tree, a portable copy), else in the installed
// helper folder. Commands thus never load a widget or web library.
std::string windowsProgramPath(const std::string &commandProgram);

// Replaces this process by the windows program with the same arguments. Returns
// only when that fails, with the reason.
std::string startWindowsProgram(char *argv[]);

} // namespace orvala
