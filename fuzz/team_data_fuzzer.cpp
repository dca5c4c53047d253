// libFuzzer target over the team data text: whatever the bytes, reading, checking and writing
// must not crash, hang or leak, and a league the game accepts must read back from the file the
// writer made with every text field unchanged.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/team_data_reader.h"
#include "data/team_data_writer.h"

namespace {

// Each input and the file written from it, in the current folder (the test runs the fuzzer in the
// build tree). Fixed names: libFuzzer may end the process in the middle of an input, and a file
// of its own per input would then be left behind.
constexpr char kInputFile[] = "fuzz-input.txt";
constexpr char kOutputFile[] = "fuzz-output.txt";

void WriteBytes(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = kInputFile;
    const std::string output = kOutputFile;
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
