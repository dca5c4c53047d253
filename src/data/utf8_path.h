#pragma once

// File names are UTF-8 strings inside the program. Windows reads a narrow name in its own code
// page, so every name goes to the system as a path made from its UTF-8 form, and comes back
// from a path the same way: on POSIX systems both are the bytes themselves.

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);
