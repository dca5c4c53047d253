/*
 * Loads a whole file into memory, settling its path first and checking its header last, and
 * answers failure with an empty vector, which OpenMIDI takes as nothing to open.
 */
#include "music/midi_file_sequencer.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/utf8_path.h"

namespace {

// The path as given, or, for a path written with backslashes that does not exist as such, the
// same path with slashes.
std::filesystem::path PathOnDisk(const std::string& file) {
    std::error_code error;
    const std::filesystem::path given = PathFromUtf8(file);
    // With the error code, a check that fails counts as not existing instead of throwing, so the
    // slashed path is tried.
    if (file.find('\\') == std::string::npos || std::filesystem::exists(given, error)) {
        return given;
    }
    std::string slashed = file;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return PathFromUtf8(slashed);
}

}  // namespace

std::vector<std::uint8_t> ReadMidiFile(const std::string& file) {
    try {
        const std::filesystem::path path = PathOnDisk(file);
        if (!std::filesystem::is_regular_file(path)) {
            return {};
        }
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
        std::ifstream in(path, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        constexpr std::uint8_t kHeader[] = {'M', 'T', 'h', 'd'};
        // A short read fails the stream. The size test must precede the comparison, which reads
        // four bytes; 14 is a whole header chunk: 4 of tag, 4 of length, 6 of data.
        if (!in || bytes.size() < 14 || !std::equal(kHeader, kHeader + 4, bytes.begin())) {
            return {};
        }
        return bytes;
    } catch (const std::exception&) {
        return {};
    }
}
