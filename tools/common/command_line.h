#pragma once

// What a command-line tool takes from the system, the same way on every system.

#include <string>
#include <vector>

// The arguments after the program's name, as UTF-8 whatever the system's code page. On Windows
// the standard output and error are also set to pass the tools' UTF-8 and LF line ends through
// unchanged, and the console to show UTF-8.
std::vector<std::string> ToolArguments(int argc, char** argv);

// The folder of the running executable (UTF-8), or "" when the system cannot tell.
std::string ExecutableFolder(const char* argv0);
