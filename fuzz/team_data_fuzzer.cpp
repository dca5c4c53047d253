// libFuzzer target over the team data text: whatever the bytes, reading, checking and writing
// must not crash, hang or leak, and a league the game accepts must read back from the file the
// writer made with every text field unchanged.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/team_data_reader.h"
#include "data/team_data_writer.h"

namespace {

// One folder per fuzzing process for the input and the written file, in memory where the system
// has such a folder: the writer flushes every file to disk, which would slow fuzzing down.
const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path parent = std::filesystem::is_directory(memory)
                                                 ? memory
                                                 : std::filesystem::temp_directory_path();
        std::string pattern = parent / "kelvoro-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteBytes(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkFolder() / "input.txt";
    const std::string output = WorkFolder() / "output.txt";
    WriteBytes(input, data, size);

    const int layout = HeaderLayout(FirstHeaderLine(input));
    if (layout == 0) {
        return 0;
    }
    League teams;
    ReadTrace trace;
    ReadTeamData(teams, input, layout, &trace);
    const bool accepted = CheckTeamData(teams) == layout;
    if (ListCheckFailures(teams, layout, &trace).empty() != accepted) {
        std::abort();  // the detailed check must agree with the loader's check
    }
    if (!accepted) {
        return 0;
    }

    const WriteResult written = WriteTeamData(teams, 1, output);
    if (!written.ok) {
        std::fprintf(stderr, "write failed: %s\n", written.reason.c_str());
        std::abort();
    }
    if (HeaderLayout(FirstHeaderLine(output)) != layout) {
        std::abort();
    }
    League again;  // fresh, as teams was: the flags and draft state are not in the file
    ReadTeamData(again, output, layout);
    if (CheckTeamData(again) != layout || !(again == teams)) {
        std::abort();
    }
    return 0;
}
