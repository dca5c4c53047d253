// kelvoro-autoplay run as a player runs it: both samples played to files the game accepts,
// the same bytes for the same seed, and the refusals with their exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "data/team_data_reader.h"
#include "kelvoro_version.h"
#include "tool_runner.h"

namespace {

const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples/";

struct Sample {
    std::string file;
    int layout;
};
const std::vector<Sample> kSampleLeagues = {{"league_layout1.txt", 1}, {"league_layout2.txt", 2}};

ToolRun Autoplay(const std::vector<std::string>& arguments) {
    return RunTool(KELVORO_AUTOPLAY_TOOL, arguments);
}

bool HasFielder(const TeamRecord& team, const std::string& name) {
    return std::any_of(team.fielders.begin(), team.fielders.end(),
                       [&](const FielderRecord& f) { return f.name == name; });
}

bool HasPitcher(const TeamRecord& team, const std::string& name) {
    return std::any_of(team.pitchers.begin(), team.pitchers.end(),
                       [&](const PitcherRecord& p) { return p.name == name; });
}

// The draft lines "NN team: kind name / kind name" name each team's two rookies under the kind
// they are in the saved league.
void ExpectPicksUnderTheirKind(const League& saved, const std::vector<std::string>& draftLines) {
    for (int t = 1; t <= kTeamCount; ++t) {
        const std::string& line = draftLines[static_cast<std::size_t>(t - 1)];
        std::istringstream picks(line.substr(line.find(": ") + 2));
        std::string kind1, name1, slash, kind2, name2;
        picks >> kind1 >> name1 >> slash >> kind2 >> name2;
        EXPECT_NE(kind1, kind2) << line;
        for (const auto& [kind, name] : {std::pair{kind1, name1}, {kind2, name2}}) {
            EXPECT_TRUE(kind == "野手" ? HasFielder(saved[t], name)
                                       : kind == "投手" && HasPitcher(saved[t], name))
                << line;
        }
    }
}

TEST(Autoplay, PlaysBothSamplesForAnyTeamToFilesTheGameAccepts) {
    const ScratchFolder folder;
    for (const Sample& sample : kSampleLeagues) {
        for (const int team : {1, 6, 7, 12}) {
            SCOPED_TRACE(sample.file + " team " + std::to_string(team));
            const std::string out = (folder / "out.txt").string();
            const ToolRun run = Autoplay(
                {kSamples + sample.file, out, "--team", std::to_string(team), "--seed", "3"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::string saved = ReadBytes(out);
            EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(saved)), sample.layout);
            League teams;
            ReadTeamDataBytes(teams, saved, sample.layout);
            EXPECT_EQ(CheckTeamData(teams), sample.layout);

            // seed, three headings, 12 draft lines, 12 leaving lines, 11 computer camps.
            const std::vector<std::string> report = TextLines(run.out);
            ASSERT_EQ(report.size(), 1u + 3u + 12u + 12u + 11u) << run.out;
            EXPECT_EQ(report[0], "seed 3");
            EXPECT_EQ(report[1], "ドラフト結果");
            EXPECT_EQ(report[14], "退団選手");
            EXPECT_EQ(report[27], "キャンプ");
            ExpectPicksUnderTheirKind(teams, {report.begin() + 2, report.begin() + 14});
        }
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameBytes) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout2.txt";
    const std::string first = (folder / "first.txt").string();
    const std::string second = (folder / "second.txt").string();
    const std::string other = (folder / "other.txt").string();
    const ToolRun a = Autoplay({in, first, "--team", "4", "--seed", "77"});
    const ToolRun b = Autoplay({in, second, "--team", "4", "--seed", "77"});
    const ToolRun c = Autoplay({in, other, "--team", "4", "--seed", "78"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_NE(ReadBytes(first), ReadBytes(other));
}

TEST(Autoplay, ManyGamesSaveOnlyTheLast) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout1.txt";
    const std::string many = (folder / "many.txt").string();
    const std::string single = (folder / "single.txt").string();
    const ToolRun three = Autoplay({in, many, "--team", "9", "--seed", "5", "--games", "3"});
    const ToolRun last = Autoplay({in, single, "--team", "9", "--seed", "7"});
    ASSERT_EQ(three.exitCode, 0) << three.err;
    EXPECT_EQ(three.out, last.out);
    EXPECT_EQ(ReadBytes(many), ReadBytes(single));
}

// The save writes the report beside the league; --report writes the same page where it is told.
TEST(Autoplay, WritesTheReportOfTheOffSeason) {
    const ScratchFolder folder;
    const std::string out = (folder / "out.txt").string();
    const std::string report = (folder / "report.html").string();
    const ToolRun run = Autoplay(
        {kSamples + "league_layout2.txt", out, "--team", "8", "--seed", "4", "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string page = ReadBytes(report);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(page, ReadBytes(out + ".report.html"));

    const ToolRun unwritable = Autoplay({kSamples + "league_layout2.txt", out, "--team", "8",
                                         "--report", (folder / "gone" / "r.html").string()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("保存先のフォルダーがありません。"), std::string::npos);
}

TEST(Autoplay, ARefusedLeagueIsReportedAsTheLoaderReportsIt) {
    const ScratchFolder folder;
    const std::string out = (folder / "out.txt").string();
    std::vector<std::string> lines = SplitLines(ReadBytes(kSamples + "league_layout1.txt"));
    lines[4] = "  壊れた行";  // the first team line loses its columns
    WriteBytes(folder / "broken.txt", JoinLines(lines));

    const ToolRun broken = Autoplay({(folder / "broken.txt").string(), out, "--team", "1"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "読み込みエラー1: 不正なデータファイルです。\n");
    const ToolRun missing = Autoplay({(folder / "none.txt").string(), out, "--team", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "読み込みエラー3: ファイルが存在しないか、不正なデータファイルです。\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(Autoplay, AFailedSaveOrAMissingRookieFileEndsWithItsMessage) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout1.txt";
    const ToolRun unwritable =
        Autoplay({in, (folder / "gone" / "out.txt").string(), "--team", "2", "--seed", "1"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err.rfind("チームの状態の保存: ファイルを保存できませんでした。", 0), 0u)
        << unwritable.err;

    const ToolRun noRookies = Autoplay(
        {in, (folder / "out.txt").string(), "--team", "2", "--data", (folder / "").string()});
    EXPECT_EQ(noRookies.exitCode, 1);
    EXPECT_EQ(noRookies.err,
              "The Kelvoro 2: ゲームのファイルが、不正または見つかりません。終了します。\n");
}

TEST(Autoplay, BadArgumentsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"in.txt"},
        {"in.txt", "out.txt"},
        {"in.txt", "out.txt", "--team", "0"},
        {"in.txt", "out.txt", "--team", "13"},
        {"in.txt", "out.txt", "--team", "x"},
        {"in.txt", "out.txt", "--team", "1", "--seed", "-1"},
        {"in.txt", "out.txt", "--team", "1", "--games", "0"},
        {"in.txt", "out.txt", "--team", "1", "--games"},
        {"in.txt", "out.txt", "extra", "--team", "1"},
        {"in.txt", "out.txt", "--team", "1", "--colour"},
        {"", "out.txt", "--team", "1"},
        {"in.txt", "", "--team", "1"},
        {"in.txt", "out.txt", "--team", "1", "--report"},
        {"in.txt", "out.txt", "--team", "1", "--report", ""},
        {"in.txt", "out.txt", "--team", "1", "--version"},
    };
    for (const auto& arguments : cases) {
        const ToolRun run = Autoplay(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("usage: kelvoro-autoplay"), std::string::npos);
    }
}

TEST(Autoplay, VersionPrintsTheProgramsVersion) {
    const ToolRun run = Autoplay({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("kelvoro-autoplay (The Kelvoro 2) ") + kKelvoroVersion + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
