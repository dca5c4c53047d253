// kelvoro-autoplay run as a player runs it: both samples played to files the game accepts,
// the same bytes for the same seed, and the refusals with their exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/sha256.h"
#include "data/team_data_reader.h"
#include "kelvoro_version.h"
#include "report/season_page.h"
#include "tool_runner.h"

namespace {

// The samples are read in place in the source tree, and the tests write their own files to a
// ScratchFolder. A test that changes or overwrites a league copies it there first, so these files
// stay the same for the other tests.
const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples/";

// layout is the number that HeaderLayout and CheckTeamData must give for the file a run saves, so
// a save that turned one layout into the other fails.
struct Sample {
    std::string file;
    int layout;
};
const std::vector<Sample> kSampleLeagues = {{"league_layout1.txt", 1}, {"league_layout2.txt", 2}};

// The arguments go to the tool as they are, so a test can also pass none, too many or empty ones.
ToolRun Autoplay(const std::vector<std::string>& arguments) {
    return RunTool(KELVORO_AUTOPLAY_TOOL, arguments);
}

// Names are compared as whole strings, so the name read from a draft line must have the same bytes
// as the name in the saved team.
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
    // Teams count from 1 in the league and from 0 in the draft lines: team 12 is saved[12] and
    // draftLines[11]. The caller must pass at least kTeamCount lines, because the index is not
    // checked here.
    for (int t = 1; t <= kTeamCount; ++t) {
        const std::string& line = draftLines[static_cast<std::size_t>(t - 1)];
        // The text after ": " splits at white space into five words: a kind, a name, the slash, a
        // kind, a name. This holds while no rookie's name has a space in it.
        std::istringstream picks(line.substr(line.find(": ") + 2));
        std::string kind1, name1, slash, kind2, name2;
        picks >> kind1 >> name1 >> slash >> kind2 >> name2;
        // Each team gets one fielder and one pitcher, so two picks of one kind fail even when the
        // team has both names.
        EXPECT_NE(kind1, kind2) << line;
        for (const auto& [kind, name] : {std::pair{kind1, name1}, {kind2, name2}}) {
            // A kind that is neither 野手 nor 投手 gives false instead of being looked up among the
            // pitchers, so a misspelled or misread line fails here.
            EXPECT_TRUE(kind == "野手" ? HasFielder(saved[t], name)
                                       : kind == "投手" && HasPitcher(saved[t], name))
                << line;
        }
    }
}

TEST(Autoplay, PlaysBothSamplesForAnyTeamToFilesTheGameAccepts) {
    const ScratchFolder folder;
    for (const Sample& sample : kSampleLeagues) {
        // These are both ends and the middle of the range 1 to 12, which --team accepts.
        for (const int team : {1, 6, 7, 12}) {
            SCOPED_TRACE(sample.file + " team " + std::to_string(team));
            // All eight runs save to this one path, so each run after the first replaces a league,
            // once with one of the other layout. The ASSERT on the exit code ends the test before
            // a file left by an earlier run could be taken for the new one.
            const std::string out = (folder / "out.txt").string();
            const ToolRun run = Autoplay(
                {kSamples + sample.file, out, "--team", std::to_string(team), "--seed", "3"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::string saved = ReadBytes(out);
            // The layout is checked on two grounds: HeaderLayout goes by the first header line
            // alone, CheckTeamData by the league that ReadTeamDataBytes filled from the whole
            // file.
            EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(saved)), sample.layout);
            League teams;
            ReadTeamDataBytes(teams, saved, sample.layout);
            EXPECT_EQ(CheckTeamData(teams), sample.layout);

            // seed, three headings, 12 draft lines, 12 leaving lines, 11 computer camps.
            const std::vector<std::string> report = TextLines(run.out);
            // The 39 lines have fixed places: 0 is the seed, 1, 14 and 27 are the headings, 2 to
            // 13 the draft, 15 to 26 the leaving players and 28 to 38 the camps, one for each team
            // but the player's. It is an ASSERT because the lines below index into the report.
            ASSERT_EQ(report.size(), 1u + 3u + 12u + 12u + 11u) << run.out;
            EXPECT_EQ(report[0], "seed 3");
            EXPECT_EQ(report[1], "ドラフト結果");
            EXPECT_EQ(report[14], "退団選手");
            EXPECT_EQ(report[27], "キャンプ");
            ExpectPicksUnderTheirKind(teams, {report.begin() + 2, report.begin() + 14});
        }
    }
}

// A class of the player's own in the Data folder of --data is drafted as given, in place of the
// rookie file's draw: the draft results name exactly its 24 rookies, fielders as fielders.
TEST(Autoplay, DraftsAClassOfOnesOwn) {
    const ScratchFolder folder;
    const std::vector<std::string> shipped =
        SplitLines(ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat"));
    std::vector<std::string> own;
    for (int k = 1; k <= 24; ++k) {
        // The number makes the 24 names distinct, so the sets below count each rookie once.
        own.push_back("自作選手" + std::to_string(k));
    }
    // A class file is 48 lines: 24 names, 12 fielder lines, 12 pitcher lines. The shipped file has
    // 380 names, then 100 fielder lines, then 150 pitcher lines, so its fielder lines start at
    // index 380 and its pitcher lines at 480. The first 12 of each are borrowed here.
    own.insert(own.end(), shipped.begin() + 380, shipped.begin() + 392);
    own.insert(own.end(), shipped.begin() + 480, shipped.begin() + 492);
    std::filesystem::create_directory(folder / "Data");
    WriteBytes(folder / "Data/RookieClass.dat", JoinLines(own));
    const ToolRun run = Autoplay({kSamples + "league_layout1.txt", (folder / "out.txt").string(),
                                  "--team", "2", "--seed", "5", "--data", folder.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> report = TextLines(run.out);
    std::set<std::string> fielders;
    std::set<std::string> pitchers;
    for (std::size_t line = 2; line < 14; ++line) {
        std::istringstream picks(report[line].substr(report[line].find(": ") + 2));
        std::string kind, name, slash;
        for (int pick = 1; pick <= 2; ++pick) {
            // After the second pick no slash follows, so that last read fails. kind and name are
            // filled by then, and the stream is not read again.
            picks >> kind >> name >> slash;
            (kind == "野手" ? fielders : pitchers).insert(name);
        }
    }
    // Twelve distinct names on each side mean that no rookie was drafted twice. Together with the
    // lookups below, which find 12 names in each set, they leave no room for a rookie from outside
    // the class.
    ASSERT_EQ(fielders.size(), 12u);
    ASSERT_EQ(pitchers.size(), 12u);
    // The names stand in the order of the lines they belong to, fielders first: k = 1 looks up
    // own[0] and own[12], k = 12 looks up own[11] and own[23].
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(fielders.contains(own[static_cast<std::size_t>(k - 1)])) << k;
        EXPECT_TRUE(pitchers.contains(own[static_cast<std::size_t>(11 + k)])) << k;
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameBytes) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout2.txt";
    const std::string first = (folder / "first.txt").string();
    const std::string second = (folder / "second.txt").string();
    const std::string other = (folder / "other.txt").string();
    // The first two runs differ only in the output path, so equal text and equal bytes also show
    // that the path gets into neither. The third run has the next seed, and its different file
    // shows that the seed is really used.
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
    // Three games from seed 5 have the seeds 5, 6 and 7, and each starts from the league given,
    // not from the one before. The third is therefore the same as a single game with seed 7, in
    // its printed text as well as its file.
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
    // rfind with position 0 can match only at the very start, so this asks whether the page begins
    // with the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(page, ReadBytes(out + ".report.html"));

    // The folder "gone" is never made, while the league's own path can be written. The exit code 1
    // is therefore due to the report alone, and the message must give the missing folder as the
    // reason.
    const ToolRun unwritable = Autoplay({kSamples + "league_layout2.txt", out, "--team", "8",
                                         "--report", (folder / "gone" / "r.html").string()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("保存先のフォルダーがありません。"), std::string::npos);
}

// A report or history beside the league that cannot be written leaves the league saved; the tool
// says so and why, as the game's message does, and exits with 1.
TEST(Autoplay, APageThatCannotBeWrittenIsSaidAndFails) {
    const ScratchFolder folder;
    // name is the file name the league is saved under, which decides what goes wrong beside it.
    // notWritten and reason must stand in the error text as two whole lines, one right after the
    // other.
    struct Case {
        std::string name;
        std::string notWritten;
        std::string reason;
    };
    std::vector<Case> cases = {{"league.txt", "シーズンオフの記録は保存できませんでした。",
                                "同じ名前のフォルダーがあります。"},
                               {"history.txt", "リーグの歴史は保存できませんでした。",
                                "同じ名前のフォルダーがあります。"}};
#ifndef _WIN32  // a name that fits the folder, though not with .report.html added
    // Common Linux file systems allow 255 bytes in a name. The league's 250 fit, but .report.html
    // adds 12 and makes 262.
    cases.push_back({std::string(250, 'a'), "シーズンオフの記録は保存できませんでした。",
                     "ファイル名が長すぎます。"});
#endif
    // A folder that already has a page's name keeps the file from being put there. The first
    // blocks the report of league.txt, the second the history of history.txt, so both must exist
    // before the runs start.
    std::filesystem::create_directory(folder / "league.txt.report.html");
    std::filesystem::create_directory(folder / "history.txt.history.html");
    for (const Case& page : cases) {
        const std::string out = (folder / page.name).string();
        const ToolRun run =
            Autoplay({kSamples + "league_layout1.txt", out, "--team", "2", "--seed", "1"});
        // The length is enough to tell the cases apart in a failure: 10 for league.txt, 11 for
        // history.txt, 250 for the long name.
        EXPECT_EQ(run.exitCode, 1) << page.name.size();
        EXPECT_EQ(run.err.rfind("チームの状態の保存完了: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("\n" + page.notWritten + "\n" + page.reason + "\n"),
                  std::string::npos)
            << run.err;
        // Exit code 1 does not mean here that the league was lost: the file must be there with the
        // layout of the league that was read.
        EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(ReadBytes(out))), 1);
    }
}

// Two runs saving one name at the same moment, as two players' games in one folder: they take
// turns, so both succeed, and the league and the report beside it are each the file of one run
// with the other run's as its backup.
TEST(Autoplay, TwoSavesOfOneNameTakeTurns) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout2.txt";
    const std::vector<std::string> seeds = {"1", "2"};
    std::vector<std::string> leagues;
    std::vector<std::string> reports;
    // Each seed is first played alone, to get the bytes that the runs at the same moment must
    // produce. The file is called league.txt here too, because a report records the name of the
    // saved league and another name would change its bytes.
    for (const std::string& seed : seeds) {
        const std::filesystem::path alone = folder / ("alone" + seed);
        std::filesystem::create_directory(alone);
        const std::string out = (alone / "league.txt").string();
        ASSERT_EQ(Autoplay({in, out, "--team", "4", "--seed", seed}).exitCode, 0);
        leagues.push_back(ReadBytes(out));
        reports.push_back(ReadBytes(out + ".report.html"));
    }
    const std::string out = (folder / "league.txt").string();
    // For a string that is neither of the two this gives pair[0]; the check that the file is one
    // of the pair has then already failed.
    const auto otherOf = [](const std::vector<std::string>& pair, const std::string& one) {
        return pair[0] == one ? pair[1] : pair[0];
    };
    // From the second round on, the files of the round before are in the way. The two saves of a
    // round push them out of both the file and its backup, so the same check holds in every round.
    // The first failing round ends the loop.
    for (int round = 0; round < 10 && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::future<ToolRun>> runs;
        for (const std::string& seed : seeds) {
            // std::launch::async puts each run on a thread of its own. With a deferred launch they
            // would run one after the other inside get(), and the saves would never meet.
            runs.push_back(std::async(std::launch::async, [&, seed] {
                return Autoplay({in, out, "--team", "4", "--seed", seed});
            }));
        }
        // get() waits for its run, so after this loop both have ended and no file is read while it
        // is still being written.
        for (std::future<ToolRun>& run : runs) {
            const ToolRun ran = run.get();
            EXPECT_EQ(ran.exitCode, 0) << ran.err;
        }
        for (const auto& [name, made] :
             {std::pair{out, &leagues}, std::pair{out + ".report.html", &reports}}) {
            const std::string now = ReadBytes(name);
            // Either run may save last, so either content is right. The backup must then hold the
            // other one complete, which shows that the later save found a finished file to set
            // aside.
            EXPECT_TRUE(now == (*made)[0] || now == (*made)[1]) << name;
            EXPECT_EQ(ReadBytes(name + ".bak"), otherOf(*made, now)) << name;
        }
    }
    // The seven are the two "alone" folders, the league and its report, a backup of each, and the
    // league's history page. Any further file left behind by saving would raise the count; what is
    // inside the two folders is not counted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 7);
}

// Ten off-seasons, each from the league the one before saved: ten leagues with their reports,
// each report's record naming the league it read and the one it saved by their hashes, and a
// history of all ten. Each season is the one a single run from the league before plays.
TEST(Autoplay, SeasonsFollowOneAnotherAndLeaveTheirHistory) {
    const ScratchFolder folder;
    const std::string in = kSamples + "league_layout2.txt";
    const ToolRun run = Autoplay(
        {in, (folder / "league.txt").string(), "--team", "5", "--seed", "30", "--seasons", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // read holds the league the season started from: the sample at first, then what the season
    // before saved. Comparing its hash with the one in the report proves the chain link by link.
    std::string read = ReadBytes(in);
    for (int season = 1; season <= 10; ++season) {
        // With --seasons the number goes in before the extension, so league.txt becomes
        // league-1.txt to league-10.txt.
        const std::string name = "league-" + std::to_string(season) + ".txt";
        SCOPED_TRACE(name);
        const std::string saved = ReadBytes(folder / name);
        ASSERT_FALSE(saved.empty());
        const PageRecord report = RecordOfPage(ReadBytes(folder / (name + ".report.html")));
        ASSERT_EQ(report.state, PageRecord::State::Valid);
        EXPECT_EQ(report.record.season, season);
        EXPECT_EQ(report.record.userTeam, 5);
        EXPECT_EQ(report.record.read.sha256, Sha256Hex(read));
        EXPECT_EQ(report.record.saved.sha256, Sha256Hex(saved));
        // The seed goes up by one each season from 30, so season 2 must print "season 2
        // league-2.txt", then "seed 31", then the draft heading, with nothing between them.
        EXPECT_NE(run.out.find("season " + std::to_string(season) + " " + name + "\nseed " +
                               std::to_string(29 + season) + "\nドラフト結果\n"),
                  std::string::npos);
        read = saved;
    }
    const std::string history = ReadBytes(folder / "league-10.txt.history.html");
    for (int season = 1; season <= 10; ++season) {
        const std::string report = "league-" + std::to_string(season) + ".txt.report.html";
        EXPECT_NE(history.find("<a href=\"" + report + "\">"), std::string::npos) << report;
    }
    EXPECT_EQ(history.find("class=\"break\""), std::string::npos);

    const std::string third = (folder / "third.txt").string();
    // Season 3 read league-2.txt and had seed 32, which is 30 + 2. Playing just that season again
    // must give league-3.txt byte for byte, so nothing but the league, the team and the seed
    // carries over into the saved league.
    const ToolRun single =
        Autoplay({(folder / "league-2.txt").string(), third, "--team", "5", "--seed", "32"});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    EXPECT_EQ(ReadBytes(third), ReadBytes(folder / "league-3.txt"));
}

// Thirty off-seasons of either sample: every saved league has a name for each of its players,
// since the rookie file always has names that nobody in the league holds.
TEST(Autoplay, ThirtySeasonsLeaveNoNameTwice) {
    for (const Sample& sample : kSampleLeagues) {
        SCOPED_TRACE(sample.file);
        // Each sample needs a folder of its own, as both runs save under the names league-1.txt to
        // league-30.txt.
        const ScratchFolder folder;
        const ToolRun run = Autoplay({kSamples + sample.file, (folder / "league.txt").string(),
                                      "--team", "5", "--seed", "1", "--seasons", "30"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (int season = 1; season <= 30; ++season) {
            League league;
            const std::string name = "league-" + std::to_string(season) + ".txt";
            ASSERT_EQ(LoadLeague(league, ReadBytes(folder / name)).readError, 0) << name;
            // One set serves the whole league, so a name also counts as taken when a fielder and a
            // pitcher share it, or players of two teams. insert gives false in second when the
            // name is already there.
            std::set<std::string> names;
            for (const TeamRecord& team : league) {
                for (const FielderRecord& fielder : team.fielders) {
                    EXPECT_TRUE(names.insert(fielder.name).second) << name << " " << fielder.name;
                }
                for (const PitcherRecord& pitcher : team.pitchers) {
                    EXPECT_TRUE(names.insert(pitcher.name).second) << name << " " << pitcher.name;
                }
            }
        }
    }
}

// Ten off-seasons each saved over the league it read, as a player who keeps one file plays: each
// report replaces the one before, and still the last one and the history tell all ten seasons,
// each by the league it saved.
TEST(Autoplay, SeasonsSavedOverOneNameKeepTheirHistory) {
    const ScratchFolder folder;
    const std::string league = (folder / "league.txt").string();
    WriteBytes(league, ReadBytes(kSamples + "league_layout2.txt"));
    std::vector<std::string> savedHashes;
    for (int season = 1; season <= 10; ++season) {
        const ToolRun run =
            Autoplay({league, league, "--team", "5", "--seed", std::to_string(29 + season)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The hash is taken at once, because the next run replaces this file. The list is the only
        // trace of the earlier leagues that the test can compare the records with.
        savedHashes.push_back(Sha256Hex(ReadBytes(league)));
    }
    const PageRecord report = RecordOfPage(ReadBytes(folder / "league.txt.report.html"));
    ASSERT_EQ(report.state, PageRecord::State::Valid);
    EXPECT_EQ(report.record.season, 10);
    ASSERT_EQ(report.record.earlier.size(), 9u);
    // The earlier seasons are listed oldest first without the report's own, so earlier[0] is
    // season 1 and earlier[8] is season 9.
    for (int season = 1; season <= 9; ++season) {
        const SeasonRecord& earlier = report.record.earlier[static_cast<std::size_t>(season - 1)];
        EXPECT_EQ(earlier.season, season);
        EXPECT_EQ(earlier.saved, (LeagueFileStamp{"league.txt", savedHashes[season - 1]}));
    }
    const std::string history = ReadBytes(folder / "league.txt.history.html");
    // Only the tenth season still has its report in the folder. The sentence must therefore say
    // that the other 9 of the 10 seasons come from the records of later years, and the page links
    // to the one report there is.
    EXPECT_NE(
        history.find("1年目から10年目までの 10 シーズン（うち 9 シーズンは後の年の記録から）"),
        std::string::npos);
    EXPECT_NE(history.find("<a href=\"league.txt.report.html\">"), std::string::npos);
    EXPECT_EQ(history.find("class=\"break\""), std::string::npos);
}

TEST(Autoplay, ARefusedLeagueIsReportedAsTheLoaderReportsIt) {
    const ScratchFolder folder;
    const std::string out = (folder / "out.txt").string();
    std::vector<std::string> lines = SplitLines(ReadBytes(kSamples + "league_layout1.txt"));
    lines[4] = "  壊れた行";  // the first team line loses its columns
    WriteBytes(folder / "broken.txt", JoinLines(lines));

    // Both refusals are compared as whole error texts, so nothing else may be printed there.
    // Neither may leave an output file, which means the league is loaded before anything is
    // written.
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
    // Only the start of the message is compared, as more text may follow it.
    const ToolRun unwritable =
        Autoplay({in, (folder / "gone" / "out.txt").string(), "--team", "2", "--seed", "1"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err.rfind("チームの状態の保存: ファイルを保存できませんでした。", 0), 0u)
        << unwritable.err;

    // The scratch folder has no Data folder in it. The tool must end with the game's message
    // instead of falling back to a rookie file from another place.
    const ToolRun noRookies = Autoplay(
        {in, (folder / "out.txt").string(), "--team", "2", "--data", (folder / "").string()});
    EXPECT_EQ(noRookies.exitCode, 1);
    EXPECT_EQ(noRookies.err,
              "The Kelvoro 2: ゲームのファイルが、不正または見つかりません。終了します。\n");
}

TEST(Autoplay, BadArgumentsExitWithTwo) {
    // in.txt is not a file the test makes. A case that got past the argument check would fail to
    // load and exit with 1, so the 2 shows that the arguments themselves were refused. Team 0 and
    // team 13 are the nearest numbers outside the range, and --seasons and --games exclude each
    // other.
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
        {"in.txt", "out.txt", "--team", "1", "--seasons", "0"},
        {"in.txt", "out.txt", "--team", "1", "--seasons", "3", "--games", "2"},
        {"in.txt", "out.txt", "--team", "1", "--version"},
    };
    for (const auto& arguments : cases) {
        const ToolRun run = Autoplay(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("usage: kelvoro-autoplay"), std::string::npos);
    }
}

TEST(Autoplay, VersionPrintsTheProgramsVersion) {
    // --version works only on its own; after a full set of arguments it is refused, as the last of
    // the bad cases shows.
    const ToolRun run = Autoplay({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("kelvoro-autoplay (The Kelvoro 2) ") + kKelvoroVersion + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
