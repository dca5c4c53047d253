#include "draft/rookie_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <random>
#include <set>

#include "data/ratings.h"
#include "data/sjis.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "data/text_utils.h"
#include "draft/draft.h"
#include "draft_fixture.h"
#include "draft_player.h"
#include "flow/load_verdict.h"
#include "flow/user_actions.h"
#include "game/game_end.h"
#include "league_notation.h"
#include "retirement/retirement.h"
#include "steps.h"
#include "uniform_league.h"

namespace {

TEST(RookieFileTest, FielderFieldsAreCutAtTheirByteColumns) {
    // batSide and batType are full-width (two bytes each); trust starts at byte 40, right after
    // power; arm is written one byte late and loses its space.
    const std::string line = "右 パ C 1 2 3 S O   A  r  e  j  s  k  p 5 vL 1234";
    const FielderRecord f = RookieFielderFromLine(EncodeShiftJis(line));
    EXPECT_EQ(f.batSide, "右");
    EXPECT_EQ(f.batType, "パ");
    EXPECT_EQ(f.posC, "C");
    EXPECT_EQ(f.pos1B, "1");
    EXPECT_EQ(f.pos2B, "2");
    EXPECT_EQ(f.pos3B, "3");
    EXPECT_EQ(f.posSS, "S");
    EXPECT_EQ(f.posOF, "O");
    EXPECT_EQ(f.arm, "A");
    EXPECT_EQ(f.run, "r");
    EXPECT_EQ(f.eye, "e");
    EXPECT_EQ(f.jitsu, "j");
    EXPECT_EQ(f.su, "s");
    EXPECT_EQ(f.skill, "k");
    EXPECT_EQ(f.power, "p");
    EXPECT_EQ(f.trust, " 5");  // kept with its space
    EXPECT_EQ(f.vsLeft, "vL");
    EXPECT_EQ(f.index, "1234");
    EXPECT_EQ(f.name, "");
    EXPECT_EQ(f.slotMark, "");
    EXPECT_FALSE(f.isRookie);
}

TEST(RookieFileTest, PitcherFieldsAreCutAtTheirByteColumns) {
    const std::string line = "上 速 148   a  b  c  d  e  f  g  201";
    const PitcherRecord p = RookiePitcherFromLine(EncodeShiftJis(line));
    EXPECT_EQ(p.delivery, "上");
    EXPECT_EQ(p.pitchType, "速");
    EXPECT_EQ(p.speed, "148");
    EXPECT_EQ(p.sharpness, "a");
    EXPECT_EQ(p.control, "b");
    EXPECT_EQ(p.stability, "c");
    EXPECT_EQ(p.quality, "d");
    EXPECT_EQ(p.technique, "e");
    EXPECT_EQ(p.stamina, "f");
    EXPECT_EQ(p.recovery, "g");
    EXPECT_EQ(p.index, "201");
    // A short line gives what is there: an index cut short, then nothing.
    const std::string bytes = EncodeShiftJis(line);
    EXPECT_EQ(RookiePitcherFromLine(bytes.substr(0, 35)).index, "20");
    EXPECT_EQ(RookiePitcherFromLine(bytes.substr(0, 30)).index, "");
    EXPECT_EQ(RookiePitcherFromLine(bytes.substr(0, 30)).recovery, "");
}

// A game on a rookie file of the given lines, drawing 0 each time: rookie fielder k is then name
// line k with fielder line k, rookie pitcher k name line 12 + k with pitcher line k.
struct RookieTable {
    explicit RookieTable(const std::vector<std::string>& lines)
        : game(screen, random.Source(), ProgramFolderWithRookies(lines)) {
        game.teams = UniformLeague();
        game.userTeam = 1;
    }
    ScriptedScreen screen;
    ScriptedRandom random;
    Game game;
};

TEST(RookieFileTest, LinesAreTrimmedBeforeTheColumnsAreCut) {
    std::vector<std::string> lines = DesignedRookieLines();
    lines[0] = "　 新人甲  ";
    lines[380] =
        "   " +
        FielderRatingLine("D-----", {" A", "B", "C", "D", "E", "S", "-"}, " 5", "3 ", "330") + "  ";
    lines[480] = "\t" + PitcherRatingLine("151", {"A", "B", "C", "D", "E", "S"}, "A", "310");
    RookieTable table(lines);
    ASSERT_TRUE(ReadRookieFile(table.game));
    const FielderRecord& f = table.game.draft.rookieFielders[1].player;
    EXPECT_EQ(f.name, "新人甲");
    EXPECT_EQ(f.batSide, "右");
    EXPECT_EQ(f.arm, "A");
    EXPECT_EQ(f.power, "-");
    EXPECT_EQ(f.trust, " 5");
    EXPECT_EQ(f.vsLeft, "3 ");
    EXPECT_EQ(f.index, "330");
    const PitcherRecord& p = table.game.draft.rookiePitchers[1].player;
    EXPECT_EQ(p.name, "新人投手01");
    EXPECT_EQ(p.speed, "151");
    EXPECT_EQ(p.stamina, "S");
    EXPECT_EQ(p.index, "310");
}

TEST(RookieFileTest, LinesAfterThe630thAreIgnored) {
    std::vector<std::string> lines = DesignedRookieLines();
    RookieTable plain(lines);
    ASSERT_TRUE(ReadRookieFile(plain.game));
    lines.push_back("余分な行");
    lines.push_back("");
    RookieTable longer(lines);
    ASSERT_TRUE(ReadRookieFile(longer.game));
    EXPECT_EQ(plain.game.draft.rookieFielders, longer.game.draft.rookieFielders);
    EXPECT_EQ(plain.game.draft.rookiePitchers, longer.game.draft.rookiePitchers);
}

// Lines end at CR LF, LF or CR, mixed in one file; the last line needs no end, and an empty line
// between two ends is a line.
TEST(RookieFileTest, LinesEndAtCrLfLfOrCr) {
    struct Case {
        const char* what;
        std::string head;  // the file's first bytes, then 627 lines "x" ending in CR LF
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"LF", "a\nb\nc\n", {"a", "b", "c"}},
        {"CR", "a\rb\rc\r", {"a", "b", "c"}},
        {"mixed", "a\rb\nc\r\n", {"a", "b", "c"}},
        {"LF CR is two ends", "a\n\rb\r\n", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb\r\n", {"a", "", "b"}},
        {"empty lines", "\n\r\n\r", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.head;
        for (int i = 0; i < kRookieFileLines - static_cast<int>(c.lines.size()); ++i) {
            bytes += i + 1 < kRookieFileLines - static_cast<int>(c.lines.size()) ? "x\r\n" : "x";
        }
        const std::string folder = ProgramFolderWithRookies({});
        const std::string path = folder + "/Data/Rookie.dat";
        std::ofstream(path, std::ios::binary) << bytes;
        const std::optional<RookieFile> file = LoadRookieFile(path);
        ASSERT_TRUE(file);
        ASSERT_EQ(file->lines.size(), static_cast<std::size_t>(kRookieFileLines));
        auto text = [&file](std::size_t n) {
            return file->bytes.substr(file->lines[n].start, file->lines[n].length);
        };
        for (std::size_t n = 0; n < c.lines.size(); ++n) {
            EXPECT_EQ(text(n), c.lines[n]) << "line " << n + 1;
        }
        EXPECT_EQ(text(c.lines.size()), "x");
        EXPECT_EQ(text(kRookieFileLines - 1), "x");
        std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);
        EXPECT_FALSE(LoadRookieFile(path)) << "the last line emptied away";
    }
}

// Each name line and each rating line serves at most once per class, even with the same text in
// several name lines; the draws come from the whole of each section.
TEST(RookieFileTest, ClassIsDrawnWithoutReplacementFromEachSection) {
    std::vector<std::string> lines = DesignedRookieLines();
    for (int i = 0; i < 380; ++i) {
        lines[static_cast<std::size_t>(i)] = i % 2 == 0 ? "同名" : "名" + std::to_string(i + 1);
    }
    for (int k = 0; k < 100; ++k) {
        lines[static_cast<std::size_t>(380 + k)] = FielderRatingLine(
            "D-----", {"E", "E", "E", "E", "E", "E", "E"}, " 1", " 1", std::to_string(1000 + k));
    }
    for (int k = 0; k < 150; ++k) {
        lines[static_cast<std::size_t>(480 + k)] =
            PitcherRatingLine("140", {"E", "E", "E", "E", "E", "E"}, "E", std::to_string(1000 + k));
    }
    const std::string folder = ProgramFolderWithRookies(lines);
    std::set<std::string> namesSeen;
    std::set<std::string> fielderLinesSeen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ScriptedScreen screen;
        Game game(screen, SeededRandom(seed), folder);
        ASSERT_TRUE(ReadRookieFile(game));
        std::set<std::string> fielderIndexes;
        std::set<std::string> pitcherIndexes;
        int sameName = 0;
        std::set<std::string> otherNames;
        for (int k = 1; k <= kRookieClassSize; ++k) {
            for (const std::string& name : {game.draft.rookieFielders[k].player.name,
                                            game.draft.rookiePitchers[k].player.name}) {
                namesSeen.insert(name);
                sameName += name == "同名" ? 1 : 0;
                if (name != "同名") {
                    EXPECT_TRUE(otherNames.insert(name).second) << name;
                }
            }
            fielderIndexes.insert(game.draft.rookieFielders[k].player.index);
            pitcherIndexes.insert(game.draft.rookiePitchers[k].player.index);
            fielderLinesSeen.insert(game.draft.rookieFielders[k].player.index);
            EXPECT_EQ(game.draft.rookieFielders[k].joiningTeam, 0);
        }
        EXPECT_EQ(fielderIndexes.size(), 12u);
        EXPECT_EQ(pitcherIndexes.size(), 12u);
        EXPECT_EQ(sameName + otherNames.size(), 24u);
    }
    EXPECT_TRUE(namesSeen.count("同名"));     // one text on 190 lines: drawn many times over
    EXPECT_GT(fielderLinesSeen.size(), 90u);  // 480 draws reach nearly all 100 lines
    EXPECT_TRUE(fielderLinesSeen.count("1099"));
}

// A rookie takes a name that no player of the league and no rookie of his class holds, however
// the name lines repeat, while the file has such a name; only then any line not drawn yet. A
// name's blanks, which the save drops, do not make it another name.
TEST(RookieFileTest, NoNameIsDrawnTwiceWhileTheFileHasAnother) {
    const League league = UniformLeague();
    std::vector<std::string> held;
    for (const TeamRecord& team : league) {
        for (const FielderRecord& fielder : team.fielders) {
            held.push_back(fielder.name);
        }
        for (const PitcherRecord& pitcher : team.pitchers) {
            held.push_back(pitcher.name);
        }
    }
    // 366 lines name the league's 336 players, some twice; 4 more one free name; 10 are free.
    std::vector<std::string> lines = DesignedRookieLines();
    for (std::size_t i = 0; i < 380; ++i) {
        lines[i] = i < 366   ? held[i % held.size()]
                   : i < 370 ? "同名 新人"
                             : "新人" + std::to_string(i);
    }
    lines[0].insert(6, " ");  // 野手 0101
    const std::string folder = ProgramFolderWithRookies(lines);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ScriptedScreen screen;
        Game game(screen, SeededRandom(seed), folder);
        game.teams = league;
        ASSERT_TRUE(ReadRookieFile(game));
        std::set<std::string> free;
        for (int k = 1; k <= 11; ++k) {
            const std::string& name = game.draft.rookieFielders[k].player.name;
            EXPECT_TRUE(name.starts_with("新人") || name == "同名 新人") << name;
            free.insert(name);
        }
        EXPECT_EQ(free.size(), 11u);
        std::vector<std::string> others = {game.draft.rookieFielders[12].player.name};
        for (int k = 1; k <= kRookieClassSize; ++k) {
            others.push_back(game.draft.rookiePitchers[k].player.name);
        }
        for (const std::string& name : others) {  // any line not drawn yet
            EXPECT_FALSE(name.starts_with("新人")) << name;
        }
    }
}

// The file is read anew at every opening: both pools are replaced and nobody's.
TEST(RookieFileTest, EveryReadReplacesBothPools) {
    RookieTable table(DesignedRookieLines());
    ASSERT_TRUE(ReadRookieFile(table.game));
    table.game.draft.rookieFielders[3].joiningTeam = 4;
    table.random.PushDraw(380, 380);  // the first name now comes from the last name line
    ASSERT_TRUE(ReadRookieFile(table.game));
    EXPECT_EQ(table.game.draft.rookieFielders[1].player.name, "予備380");
    EXPECT_EQ(table.game.draft.rookieFielders[3].joiningTeam, 0);
}

// A file the draft cannot use ends the program through the bad-game-file exit before any
// window opens, and no step after the draft runs. A file with a place the draft cannot use has
// the first such place under the message.
void ExpectBadGameFileExit(const std::string& programFolder, const std::string& place = "",
                           const std::string& file = kRookieFilePath) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(1), programFolder);
    game.teams = UniformLeague();
    game.userTeam = 1;
    game.gameLoaded = true;
    RunSteps(game, {StartDraft, StartRetirement});
    std::string message = "ゲームのファイルが、不正または見つかりません。終了します。";
    if (!place.empty()) {
        message += "\\r" + file + " " + place + "\\rすべての箇所は kelvoro-check " +
                   (file == kRookieFilePath ? "--rookies" : "--rookie-class") +
                   " で確かめられます。";
    }
    const std::vector<std::string> expected = {
        "state ドラフト会議",
        "message 0 [The Kelvoro 2] " + message + " -> 1",
        "stop music",
        "end program",
    };
    EXPECT_EQ(screen.log, expected);
    EXPECT_TRUE(screen.programEnded);
    EXPECT_FALSE(game.gameLoaded);
    EXPECT_EQ(game.gamePhase, GamePhase::NoGame);
    EXPECT_TRUE(game.offSeason.steps.empty());
}

TEST(RookieFileTest, AFileOf629LinesEndsTheProgram) {
    std::vector<std::string> lines = DesignedRookieLines();
    lines.pop_back();
    ExpectBadGameFileExit(ProgramFolderWithRookies(lines));
}

TEST(RookieFileTest, AMissingFileOrFolderEndsTheProgram) {
    const std::string folder = ProgramFolderWithRookies(DesignedRookieLines());
    std::filesystem::remove(std::filesystem::path(folder) / "Data" / "Rookie.dat");
    ExpectBadGameFileExit(folder);
    std::filesystem::remove(std::filesystem::path(folder) / "Data");
    ExpectBadGameFileExit(folder);
}

// Whatever stands in place of the file, the program ends through the bad-game-file exit within a
// second, without an exception or a wait. A reader stuck on a pipe is let go after that second,
// so that the test reports it instead of hanging.
TEST(RookieFileTest, AFileThatCannotBeReadEndsTheProgramAtOnce) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
#ifndef _WIN32  // Windows has no named pipes among files, nor a file its owner cannot read
        {"a named pipe",
         [](const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }},
        {"an unreadable file",
         [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
#endif
        // A usable class in front does not save a file far larger than any rookie file.
        {"a huge file", [](const fs::path& file) { fs::resize_file(file, kMaxFileBytes + 1); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
#ifndef _WIN32
        if (what == "an unreadable file" && ::geteuid() == 0) {
            continue;  // the superuser reads it all the same
        }
#endif
        const std::string folder = ProgramFolderWithRookies(DesignedRookieLines());
        const fs::path file = fs::path(folder) / "Data" / "Rookie.dat";
        make(file);
        auto opening = std::async(std::launch::async, [&] { ExpectBadGameFileExit(folder); });
        if (opening.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
            ADD_FAILURE() << "still reading after a second";
#ifndef _WIN32
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));  // lets a pipe's reader go
#endif
        }
        opening.get();
    }
}

// Every line of the file may be drawn, so a place of any line that the league's check would refuse
// once the rookie stands in a team, or that is longer than its saved line has room for, ends the
// program before the draft, naming the first such place: its line, field and value.
TEST(RookieFileTest, APlaceTheDraftCannotUseEndsTheProgramNamingIt) {
    const std::vector<std::string> e(7, "E");
    const struct {
        const char* what;
        std::size_t line;  // from 1
        std::string text;
        std::string place;
    } cases[] = {
        {"a blank name", 5, "　 ", "5行目 名前: (空)"},
        {"a name of 17 bytes", 10, "漢字漢字漢字漢字x",
         "10行目 名前: \"漢字漢字漢字漢字x\" (16バイトまで)"},
        {"a fielder line of NUL bytes", 381, std::string(49, '\0'),
         "381行目 野手 7バイト目(捕): \"\\x00\""},
        {"a rating that is no letter", 400,
         FielderRatingLine("D-----", {"E", "X", "E", "E", "E", "E", "E"}, " 3", " 1", "300"),
         "400行目 野手 23バイト目(走): \"X\""},
        {"a blank trust", 480, FielderRatingLine("D-----", e, "  ", " 1", "300"),
         "480行目 野手 40バイト目(信頼): \"  \""},
        {"a pitcher line of three bytes", 481, "abc", "481行目 投手 4バイト目(タイプ): (空)"},
        {"a pitcher without an index", 630, PitcherRatingLine("140", e, "C", ""),
         "630行目 投手 34バイト目(指数): (空)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = DesignedRookieLines();
        lines[c.line - 1] = c.text;
        ExpectBadGameFileExit(ProgramFolderWithRookies(lines), c.place);
    }
}

// The check is no stricter than the league's: what a team data text holds and the game saves as
// it was, a rookie file may hold too.
TEST(RookieFileTest, SoundEditsStillPlay) {
    std::vector<std::string> lines = DesignedRookieLines();
    lines[0] = "漢字漢字漢字漢字";  // 16 bytes
    lines[1] = "ﾊﾝｶｸ ﾅﾏｴ";          // saved without its blank, as a league's name is
    lines[380] = FielderRatingLine("SABCDE", {"S", "A", "B", "C", "D", "-", "-"}, "5 ", "-", "x");
    lines[381] = "\t　" + lines[381];
    lines[480] = PitcherRatingLine("9", {"S", "A", "B", "C", "D", "-"}, "-", "1");
    RookieTable table(lines);
    EXPECT_TRUE(ReadRookieFile(table.game));
    EXPECT_EQ(table.screen.messages.size(), 0u);
}

// A line of the shipped file as a careless edit or a damaged disk leaves it (Shift-JIS bytes).
std::string Damaged(std::string line, std::mt19937& random) {
    static const std::string kBytes = std::string(" \tXSA-5+\x81\x82\xA0", 11) + '\0';
    const auto any = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const std::size_t at = any(line.size() + 1);
    switch (any(8)) {
        case 0:
            return "";
        case 1:
            return std::string(1 + any(60), '\0');
        case 2:
            return line.substr(0, at);
        case 3:
            return line.substr(0, at) + kBytes[any(kBytes.size())] +
                   line.substr(std::min(at + 1, line.size()));
        case 4:
            return line.insert(at, 1, kBytes[any(kBytes.size())]);
        case 5:
            return "  " + line + " \t";
        case 6:
            return line + EncodeShiftJis(std::string(any(4) + 1, 'x') + "漢字漢字漢字");
        default:
            return "abc";
    }
}

std::vector<std::string> ShippedRookieLines() {
    const std::string bytes = ReadWholeFile(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat");
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", begin);
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// Over rating lines damaged at random, the check lets a line pass exactly when its rookie,
// standing in a team, passes the league's check; the league then saves and loads again.
TEST(RookieFileTest, ARatingLinePassesExactlyWhenItsRookieWouldInATeam) {
    const std::vector<std::string> shipped = ShippedRookieLines();
    std::mt19937 random(20);
    int passed = 0;
    for (int n = 0; n < 1200; ++n) {
        const bool pitcher = n % 2 == 1;
        const std::size_t line = pitcher ? 480 + n % 150 : 380 + n % 100;
        std::vector<std::string> lines = shipped;
        lines[line] = Damaged(lines[line], random);
        const std::vector<RookieFault> faults =
            ListRookieFaults(SplitRookieFile(JoinedLines(lines)));
        for (const RookieFault& fault : faults) {
            ASSERT_EQ(fault.line, static_cast<int>(line) + 1) << DescribeRookieFault(fault);
        }
        League league = UniformLeague();
        const std::string_view cut = TrimShiftJisBlanks(lines[line]);
        if (pitcher) {
            PitcherRecord& slot = league[7].pitchers[4];
            slot = RookiePitcherFromLine(cut);
            slot.name = "新人";
        } else {
            FielderRecord& slot = league[7].fielders[4];
            const std::string mark = slot.slotMark;
            slot = RookieFielderFromLine(cut);
            slot.name = "新人";
            slot.slotMark = mark;
        }
        const bool accepted = CheckTeamData(league) == 1;
        ASSERT_EQ(faults.empty(), accepted) << testing::PrintToString(lines[line]);
        if (accepted) {
            League saved;
            ASSERT_EQ(LoadLeague(saved, TeamDataText(league, 1)).readError, 0);
            ++passed;
        }
    }
    EXPECT_GT(passed, 120);
    EXPECT_LT(passed, 1080);
}

// A whole off-season on the first sample league and the rookie file of the program folder: the
// user's team takes the first free rookies, makes no trade, gives no camp point and saves to
// `out`. True when the game got to the save.
bool PlayedToTheSave(const std::string& programFolder, std::uint64_t seed, const std::string& out,
                     ScriptedScreen& screen) {
    static const League league = [] {
        League read;
        LoadLeague(read,
                   ReadWholeFile(std::string(KELVORO_SOURCE_DIR) + "/samples/league_layout1.txt"));
        return read;
    }();
    Game game(screen, SeededRandom(seed), programFolder);
    screen.copyTables = false;
    screen.teamChoices = {5};
    screen.savePaths = {out};
    StartNewGameOn(game, league, {"league_layout1.txt", ""});
    PlayFirstFreeRookies(game, screen);  // the trade's first question is answered No
    if (game.gamePhase == GamePhase::Camp) {
        screen.answers.push_back(MessageResult::Yes);
        PressExecution(game);
    }
    return screen.programEnded && screen.savePaths.empty();
}

// Whatever the rookie file holds, no off-season saves a league that kelvoro-check refuses: a file
// with a place the draft cannot use ends the game before the draft, any other is played and
// saved as the game's loader accepts it.
TEST(RookieFileTest, NoOffSeasonSavesALeagueTheCheckRefuses) {
    const std::vector<std::string> shipped = ShippedRookieLines();
    const std::string folder = ProgramFolderWithRookies({});
    const std::string out = folder + "/league.txt";
    std::mt19937 random(7);
    int refused = 0;
    int saved = 0;
    for (int n = 0; n < 300; ++n) {
        // One line in a few hundred damaged, one in twenty, or every line.
        const double damage = n % 3 == 0 ? 0.003 : n % 3 == 1 ? 0.05 : 1.0;
        std::vector<std::string> lines = shipped;
        for (std::string& line : lines) {
            if (std::bernoulli_distribution(damage)(random)) {
                line = Damaged(line, random);
            }
        }
        const std::string bytes = JoinedLines(lines);
        std::ofstream(folder + "/Data/Rookie.dat", std::ios::binary) << bytes;
        std::filesystem::remove(out);
        ScriptedScreen screen;
        if (PlayedToTheSave(folder, static_cast<std::uint64_t>(n), out, screen)) {
            ++saved;
            League read;
            const LoadVerdict verdict = LoadAsTheGameDoes(read, out);
            ASSERT_EQ(verdict.readError, 0) << testing::PrintToString(verdict.report);
        } else {
            ++refused;
            ASSERT_FALSE(ListRookieFaults(SplitRookieFile(bytes)).empty());
            ASSERT_EQ(screen.messages.back().text.rfind(kBadGameFileText, 0), 0u);
            ASSERT_FALSE(std::filesystem::exists(out));
        }
    }
    EXPECT_GT(refused, 100);
    EXPECT_GT(saved, 40);
}

// A class of the player's own (the first 24 names and 12 lines of each kind of the designed
// file), beside a rookie file that is not even there.
std::vector<std::string> OwnClassLines() {
    const std::vector<std::string> lines = DesignedRookieLines();
    std::vector<std::string> own;
    for (int k = 1; k <= 2 * kRookieClassSize; ++k) {
        own.push_back("自作" + std::to_string(k));
    }
    own.insert(own.end(), lines.begin() + 380, lines.begin() + 392);
    own.insert(own.end(), lines.begin() + 480, lines.begin() + 492);
    return own;
}

std::string FolderWithOwnClass(const std::vector<std::string>& lines) {
    const std::string folder = ProgramFolderWithRookies({});
    std::filesystem::remove(std::filesystem::path(folder) / "Data" / "Rookie.dat");
    std::ofstream file(folder + "/" + kRookieClassPath, std::ios::binary);
    for (const std::string& line : lines) {
        file << EncodeShiftJis(line) << "\r\n";
    }
    return folder;
}

// The draft takes the player's own class as given, says so as it opens, and every rookie of it
// joins the league with his name and ratings.
TEST(RookieFileTest, AClassOfOnesOwnIsDraftedAsGiven) {
    const std::vector<std::string> own = OwnClassLines();
    const std::string folder = FolderWithOwnClass(own);
    ScriptedScreen screen;
    ASSERT_TRUE(PlayedToTheSave(folder, 3, folder + "/league.txt", screen));
    const auto opening = std::find(screen.log.begin(), screen.log.end(), "state ドラフト会議");
    ASSERT_NE(opening, screen.log.end());
    EXPECT_EQ(opening[1],
              "explanation 今年の新人選手は、Data/RookieClass.dat の自作のクラスです。");
    League saved;
    ASSERT_EQ(LoadAsTheGameDoes(saved, folder + "/league.txt").readError, 0);
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const FielderRecord given =
            RookieFielderFromLine(EncodeShiftJis(own[static_cast<std::size_t>(23 + k)]));
        const PitcherRecord pitcher =
            RookiePitcherFromLine(EncodeShiftJis(own[static_cast<std::size_t>(35 + k)]));
        int fielders = 0;
        int pitchers = 0;
        for (const TeamRecord& team : saved) {
            for (const FielderRecord& f : team.fielders) {
                if (f.name == "自作" + std::to_string(k)) {
                    ++fielders;
                    EXPECT_EQ(f.arm, given.arm);
                    EXPECT_EQ(f.index, given.index);
                }
            }
            for (const PitcherRecord& p : team.pitchers) {
                if (p.name == "自作" + std::to_string(kRookieClassSize + k)) {
                    ++pitchers;
                    EXPECT_EQ(p.speed, pitcher.speed);
                    EXPECT_EQ(p.index, pitcher.index);
                }
            }
        }
        EXPECT_EQ(fielders, 1) << k;
        EXPECT_EQ(pitchers, 1) << k;
    }
}

// A class of one's own the draft cannot use ends the program before the draft, naming the file
// and the place, as the rookie file does; it is not drawn around.
TEST(RookieFileTest, AClassOfOnesOwnThatCannotBeUsedEndsTheProgram) {
    std::vector<std::string> own = OwnClassLines();
    own.pop_back();
    ExpectBadGameFileExit(FolderWithOwnClass(own), "47行しかありません(48行が必要です)",
                          kRookieClassPath);
    own = OwnClassLines();
    own[29] = FielderRatingLine("D-----", {"E", "X", "E", "E", "E", "E", "E"}, " 3", " 1", "300");
    ExpectBadGameFileExit(FolderWithOwnClass(own), "30行目 野手 23バイト目(走): \"X\"",
                          kRookieClassPath);
    own = OwnClassLines();
    own[0] = "";
    ExpectBadGameFileExit(FolderWithOwnClass(own), "1行目 名前: (空)", kRookieClassPath);
}

// The file that ships beside the program: 380 different names of at most 16 bytes and rating
// lines with the spread of a rookie class, in the league's own notation.
TEST(RookieFileTest, ShippedFileHoldsAPlausibleRookieClass) {
    std::ifstream file(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat", std::ios::binary);
    ASSERT_TRUE(file);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", begin);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(DecodeShiftJis(std::string_view(bytes).substr(begin, end - begin)));
        begin = end + 2;
    }
    ASSERT_EQ(lines.size(), 630u);
    EXPECT_EQ(EncodeShiftJis(DecodeShiftJis(bytes)), bytes);

    std::set<std::string> names;
    for (int i = 0; i < 380; ++i) {
        const std::string& name = lines[static_cast<std::size_t>(i)];
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_GE(ByteLength(name), 4) << name;
        EXPECT_LE(ByteLength(name), 16) << name;
        EXPECT_EQ(GetColumn(name, 1), name) << "no blank inside " << name;
    }
    int letters = 0;
    int low = 0;   // D and E
    int high = 0;  // A and S
    auto count = [&](const std::string& rating) {
        EXPECT_TRUE(IsRatingLetter(rating)) << rating;
        ++letters;
        low += rating == "D" || rating == "E" ? 1 : 0;
        high += rating == "A" || rating == "S" ? 1 : 0;
    };
    for (int i = 380; i < 480; ++i) {
        const FielderRecord f =
            RookieFielderFromLine(EncodeShiftJis(TrimBlanks(lines[static_cast<std::size_t>(i)])));
        for (int column = 5; column <= 10; ++column) {
            EXPECT_TRUE(IsRatingLetter(FielderColumn(f, column)));
        }
        for (int column = 11; column <= 17; ++column) {
            count(FielderColumn(f, column));
        }
        EXPECT_EQ(ValuesOutsideNotation(f), std::vector<std::string>{}) << i + 1;
        const int index = std::stoi(f.index);
        EXPECT_EQ(index % 10, 0);
        EXPECT_GE(index, 240);
        EXPECT_LE(index, 400);
    }
    for (int i = 480; i < 630; ++i) {
        const PitcherRecord p =
            RookiePitcherFromLine(EncodeShiftJis(TrimBlanks(lines[static_cast<std::size_t>(i)])));
        for (int column = 5; column <= 10; ++column) {
            count(PitcherColumn(p, column));
        }
        const int speed = std::stoi(p.speed);
        EXPECT_GE(speed, 135);
        EXPECT_LE(speed, 152);
        EXPECT_EQ(ValuesOutsideNotation(p), std::vector<std::string>{}) << i + 1;
        EXPECT_NE(p.index.find_first_of("0123456789"), std::string::npos);
    }
    EXPECT_EQ(ListRookieFaults(SplitRookieFile(bytes)).size(), 0u);
    EXPECT_GT(low * 100, letters * 65);
    EXPECT_LT(high * 100, letters * 3);
    EXPECT_GT(high, 0);
}

}  // namespace
