// The sample leagues a new player loads first: made again byte for byte by their generator, and
// with the spreads of a real season. The rookie file, too, is made again byte for byte.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ratings.h"
#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "data/text_utils.h"
#include "tool_runner.h"

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples/";

League ReadSample(const std::string& name, int layout) {
    League teams;
    ReadTeamData(teams, kSamples + name, layout);
    return teams;
}

TEST(SampleLeagues, AreMadeAgainByteForByteByTheirGenerator) {
    const ScratchFolder folder;
    // This generator takes a folder and chooses the file names itself, whereas the rookie
    // generator is given the full path of its file. Both must exit with 0 before their output is
    // compared.
    const ToolRun run = RunTool(KELVORO_GEN_SAMPLES_TOOL, {folder.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string name : {"league_layout1.txt", "league_layout2.txt"}) {
        EXPECT_EQ(ReadBytes(folder / name), ReadBytes(kSamples + name)) << name;
    }
}

TEST(ShippedRookieFile, IsMadeAgainByteForByteByItsGenerator) {
    const ScratchFolder folder;
    const ToolRun run = RunTool(KELVORO_GEN_ROOKIES_TOOL, {(folder / "Rookie.dat").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "Rookie.dat"),
              ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat"));
}

TEST(SampleLeagues, HaveThePlausibleSpreadsOfASeason) {
    for (const auto& [name, layout] :
         {std::pair{"league_layout1.txt", 1}, {"league_layout2.txt", 2}}) {
        SCOPED_TRACE(name);
        const League teams = ReadSample(name, layout);
        // The layout found in the teams must be the one they were read with; otherwise the
        // statistics below are not gathered.
        ASSERT_EQ(CheckTeamData(teams), layout);

        // Shared by fielders and pitchers of all teams, so a name may occur only once in a whole
        // league. Each file starts with a fresh set.
        std::set<std::string> names;
        OneBased<int, 7> letters{};  // how often each rating value occurs
        int lowJitsu = 0;
        for (const TeamRecord& team : teams) {
            for (const FielderRecord& fielder : team.fielders) {
                EXPECT_LE(ByteLength(fielder.name), 16) << fielder.name;
                EXPECT_TRUE(names.insert(fielder.name).second) << fielder.name;
                const int index = std::stoi(fielder.index);
                // Multiples of ten from 240 up: 240 and 250 pass, 230 and 245 do not. Text that
                // does not start with a number makes std::stoi throw, which fails the test too.
                EXPECT_TRUE(index >= 240 && index % 10 == 0) << fielder.index;
                EXPECT_EQ(ByteLength(fielder.trust), 2);
                EXPECT_EQ(ByteLength(fielder.vsLeft), 2);
                // Walks the columns from arm to power by number, so a column moved into or out of
                // that range changes what is counted.
                for (int column = RecordColumnOf(&FielderRecord::arm);
                     column <= RecordColumnOf(&FielderRecord::power); ++column) {
                    // Rating values start at 0 and the array at 1, hence the shift: the highest
                    // value, 6 for S, lands in letters[7].
                    ++letters[RatingValue(FielderColumn(fielder, column)) + 1];
                }
                lowJitsu += fielder.jitsu == "E" ? 1 : 0;
            }
            for (const PitcherRecord& pitcher : team.pitchers) {
                EXPECT_LE(ByteLength(pitcher.name), 16) << pitcher.name;
                EXPECT_TRUE(names.insert(pitcher.name).second) << pitcher.name;
                const int speed = std::stoi(pitcher.speed);
                EXPECT_TRUE(speed >= 130 && speed <= 155) << pitcher.speed;
            }
        }
        // Taken as seven abilities per fielder, which has to agree with the columns counted above
        // or the shares below lose their meaning. The divisions round down.
        const int abilities = kTeamCount * kFielderCount * 7;
        EXPECT_GT(letters[3] + letters[4], abilities / 2);   // mostly D and C
        EXPECT_GT(letters[5] + letters[6], abilities / 10);  // some B and A
        EXPECT_LT(letters[7], abilities / 100);              // S is rare
        EXPECT_GT(lowJitsu, 0);                              // the new game raises these to D

        // The arranging works in place, so it gets a copy. The entire league is compared
        // afterwards, which means that arranging must change nothing at all.
        League arranged = teams;
        ArrangePitchingStaff(arranged);
        EXPECT_EQ(arranged, teams) << "the staffs are saved already in the game's order";
    }
}

}  // namespace
