// libFuzzer target over the team data text: whatever the bytes, reading, checking and writing
// must not crash, hang or leak, and a league the game accepts must round-trip: the text the
// writer makes reads back to the same league (every text field unchanged), and writing that
// league again gives the same bytes. Everything happens in memory, so any number of fuzzing
// processes can share a folder.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/team_data_reader.h"
#include "data/team_data_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int layout = HeaderLayout(FirstHeaderLineOfBytes(input));
    if (layout == 0) {
        return 0;
    }
    League teams;
    ReadTrace trace;
    ReadTeamDataBytes(teams, input, layout, &trace);
    const bool accepted = CheckTeamData(teams) == layout;
    if (ListCheckFailures(teams, layout, &trace).empty() != accepted) {
        std::abort();  // the detailed check must agree with the loader's check
    }
    if (!accepted) {
        return 0;
    }

    const std::string written = TeamDataText(teams, layout);
    if (HeaderLayout(FirstHeaderLineOfBytes(written)) != layout) {
        std::abort();
    }
    League again;  // fresh, as teams was: the flags and draft state are not in the file
    ReadTeamDataBytes(again, written, layout);
    if (CheckTeamData(again) != layout || !(again == teams)) {
        std::abort();
    }
    if (TeamDataText(again, layout) != written) {
        std::abort();
    }
    return 0;
}
