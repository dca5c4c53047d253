/*
 * Answers a request for the version, which counts as one when --version is the sole argument.
 */
#include <iostream>

#include "command_line.h"
#include "kelvoro_version.h"

bool PrintVersionIfAsked(const std::vector<std::string>& arguments, std::string_view tool) {
    if (arguments.size() != 1 || arguments.front() != "--version") {
        return false;
    }
    std::cout << tool << " (The Kelvoro 2) " << kKelvoroVersion << '\n';
    return true;
}
