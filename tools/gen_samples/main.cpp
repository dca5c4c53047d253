// kelvoro-gen-samples FOLDER: draws the two sample leagues and writes them into FOLDER, the
// first in layout 1 and the second in layout 2. The seed is fixed, so the files come out the
// same every time. Tests of the phases take these files as fixtures, so a change to the draw
// changes their expected results too.

#include <iostream>
#include <string>

#include "data/team_data_writer.h"
#include "data/text_utils.h"
#include "sample_league.h"

namespace {

constexpr std::uint32_t kSeed = 20260418;
constexpr int kLongestName = 16;  // bytes the baseball game keeps of a name

// Names longer than the game allows would push the following columns out of place.
bool NamesFit(const League& teams) {
    for (const TeamRecord& team : teams) {
        for (const FielderRecord& fielder : team.fielders) {
            if (ByteLength(fielder.name) > kLongestName) {
                std::cerr << "name too long: " << fielder.name << '\n';
                return false;
            }
        }
        for (const PitcherRecord& pitcher : team.pitchers) {
            if (ByteLength(pitcher.name) > kLongestName) {
                std::cerr << "name too long: " << pitcher.name << '\n';
                return false;
            }
        }
    }
    return true;
}

bool WriteLeague(League teams, const std::string& path) {
    if (!NamesFit(teams)) {
        return false;
    }
    ArrangePitchingStaff(teams);
    const WriteResult result = WriteTeamData(teams, 1, path);
    if (!result.ok) {
        std::cerr << path << ": " << result.reason << '\n';
    }
    return result.ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kelvoro-gen-samples FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    SampleRandom random(kSeed);
    PlayerNames names(random);
    const League coast = DrawSampleLeague(kCoastLeague, false, random, names);
    const League highland = DrawSampleLeague(kHighlandLeague, true, random, names);
    const bool written = WriteLeague(coast, MakePathFile(folder, "league_layout1.txt")) &&
                         WriteLeague(highland, MakePathFile(folder, "league_layout2.txt"));
    return written ? 0 : 1;
}
