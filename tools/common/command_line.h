#pragma once

// What a command-line tool takes from the system and shows the player, the same way on every
// system.

#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's name, as UTF-8 whatever the system's code page. On Windows
// the standard output and error also pass the tools' UTF-8 and LF line ends unchanged to a file
// or a pipe, and go to a console as whole lines of UTF-16, which it shows whatever its code page.
std::vector<std::string> ToolArguments(int argc, char** argv);

// For a tool a player may start from Explorer, by a double click or by dropping a file on it,
// which gives it a console window of its own: prints the introduction (what the tool is and how
// it is used) and, when the tool ends, waits for Enter so that the window stays to be read. In a
// command prompt, in a console without a window and on other systems it does nothing. Called
// after ToolArguments.
void HoldOwnConsoleWindow(std::string_view introduction);

// When the arguments are just --version: prints the tool's name and the program's version, and
// returns true.
bool PrintVersionIfAsked(const std::vector<std::string>& arguments, std::string_view tool);

// The folder of the running executable (UTF-8), or "" when the system cannot tell.
std::string ExecutableFolder(const char* argv0);
