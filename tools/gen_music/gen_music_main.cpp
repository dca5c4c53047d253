// Writes the program's two music files into the folder given on the command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "compositions.h"

namespace {

void WriteFile(const std::filesystem::path& path, const MidiSong& song) {
    // The bytes are built before the file is opened, so a song the writer rejects leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> bytes = WriteStandardMidiFile(song);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so it is caught here too.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_music OUTPUT-FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Creates missing parent folders as well, and a folder that exists is no error.
        std::filesystem::create_directories(folder);
        WriteFile(folder / "Game29_2.mid", ComposeBackgroundMusic());
        WriteFile(folder / "tn_midi01.mid", ComposeStartupPhrase());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gen_music: %s\n", error.what());
        return 1;
    }
    return 0;
}
