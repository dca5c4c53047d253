/*
 * Passes the arguments on unchanged and finds the tool's folder through /proc, or from argv[0]
 * where that fails.
 */
#include "command_line.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> ToolArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void HoldOwnConsoleWindow(std::string_view) {}

std::string ExecutableFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // Success clears the error left by the failed link read.
        exe = std::filesystem::absolute(argv0, error);
    }
    return error ? std::string() : exe.parent_path().string();
}
