/*
 * Finds and starts the windows program: the search starts from the real file of this process, a
 * file beside it wins, else a folder relative to it that can be set at build time; execv then
 * replaces the process.
 */
#include "app/windows_launcher.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#ifndef ORVALA_WINDOWS_PROGRAM_FROM_BIN
#define ORVALA_WINDOWS_PROGRAM_FROM_BIN "../libexec/orvala"
#endif

namespace orvala {

namespace {
constexpr char kWindowsProgramName[] = "orvala-windows";
}

std::string windowsProgramPath(const std::string &commandProgram)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(commandProgram).parent_path();
    const fs::path beside = folder / kWindowsProgramName;
    std::error_code error;
    if (fs::is_regular_file(beside, error))
        return beside.string();
    // For "/usr/bin/orvala" this gives "/usr/libexec/orvala/orvala-windows".
    return (folder / ORVALA_WINDOWS_PROGRAM_FROM_BIN / kWindowsProgramName).lexically_normal().string();
}

std::string startWindowsProgram(char *argv[])
{
    // The real file, not a link to it, decides where the windows program lies.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "cannot find the program's own file: " + error.message();
    const std::string program = windowsProgramPath(self.string());
    ::execv(program.c_str(), argv);
    // execv returns only on failure, leaving the reason in errno.
    return "cannot start " + program + ": " + std::strerror(errno);
}

} // namespace orvala
