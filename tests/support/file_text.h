#pragma once

// Whole files as bytes, and placeholders in texts, for the tests.

#include <filesystem>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
