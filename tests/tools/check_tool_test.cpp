// kelvoro-check run as a player runs it: the samples are accepted and written back byte for
// byte, refused files name the place of the fault, and the exit codes tell the three outcomes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kelvoro_version.h"
#include "tool_runner.h"

namespace {

const std::string kCheck = KELVORO_CHECK_TOOL;
// The order matters: strings at namespace scope are built in the order they are defined within a
// file, and kLayout1 and kLayout2 are made from this one.
const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples/";
const std::string kLayout1 = kSamples + "league_layout1.txt";
const std::string kLayout2 = kSamples + "league_layout2.txt";

// Error 1 is expected for a fault in a file of layout 1 and error 2 for one of layout 2. Error 3
// is for a file that is missing, too large or wrong in the comment that must match exactly.
constexpr char kReadError1[] = "読み込みエラー1: 不正なデータファイルです。";
constexpr char kReadError2[] = "読み込みエラー2: 不正なデータファイルです。";
constexpr char kReadError3[] =
    "読み込みエラー3: ファイルが存在しないか、不正なデータファイルです。";

// Line numbers (from 1) of a team's records in a file the writer made: every block has 42 lines.
constexpr int kBlockLines = 42;
int BlockStart(int team) {
    return (team - 1) * kBlockLines + 1;
}
int TeamLine(int team) {
    return BlockStart(team) + 2;
}
int SecondLine(int team) {  // stadium (layout 1) or uniform (layout 2)
    return BlockStart(team) + 5;
}
int ManagerLine(int team) {
    return BlockStart(team) + 8;
}
int FielderLine(int team, int slot) {
    return BlockStart(team) + 10 + slot;
}
int PitcherLine(int team, int slot) {
    return BlockStart(team) + 28 + slot;
}

TEST(CheckTool, AcceptsBothSamplesAndWritesThemBackByteForByte) {
    const ScratchFolder folder;
    for (const auto& [sample, layout] :
         {std::pair{kLayout1, "layout 1\n"}, std::pair{kLayout2, "layout 2\n"}}) {
        SCOPED_TRACE(sample);
        const ToolRun check = RunTool(kCheck, {sample});
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.out, layout);

        // Both ways of writing must give back the same bytes. With --arrange this holds because
        // the samples are already in the order that it makes.
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{}, std::vector<std::string>{"--arrange"}}) {
            const std::string written = (folder / "written.txt").string();
            std::vector<std::string> arguments = {sample, "--write", written};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const ToolRun write = RunTool(kCheck, arguments);
            EXPECT_EQ(write.exitCode, 0) << write.err;
            EXPECT_EQ(write.out, layout);
            EXPECT_EQ(ReadBytes(written), ReadBytes(sample));
        }
    }
}

TEST(CheckTool, ReadsLineEndsAsTheGameDoes) {
    const ScratchFolder folder;
    const std::string crLf = ReadBytes(kLayout2);
    for (const std::string& lineEnd : {std::string("\n"), std::string("\r")}) {
        std::string bytes;
        // The sample has CR LF line ends, and TextLines leaves the CR on each line, so the last
        // character is cut before the other line end is added. Whatever end is read, the tool
        // writes CR LF, so the result must equal the sample itself.
        for (const std::string& line : TextLines(crLf)) {
            bytes += line.substr(0, line.size() - 1) + lineEnd;  // drop the CR of CR LF
        }
        WriteBytes(folder / "other_ends.txt", bytes);
        const std::string written = (folder / "written.txt").string();
        const ToolRun run =
            RunTool(kCheck, {(folder / "other_ends.txt").string(), "--write", written});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "layout 2\n");
        EXPECT_EQ(ReadBytes(written), crLf);
    }
}

struct Fault {
    const char* what;
    std::string sample;
    int line;  // 1-based line of the sample to change
    // Counted from 1, as in the report. Taking a column out moves the later ones one place to the
    // left, so the gap shows up at the end: symbol_missing removes column 3, and the report names
    // column 4 as empty.
    int column;
    std::string value;  // "" removes the column
    std::string readError;
    std::string report;  // the line that names the fault
};

// googletest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Fault. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.what;
}

// The fixture holds no state. Each case makes its own folder and breaks a fresh copy of the
// sample, so the cases can run in any order.
class RefusedFile : public testing::TestWithParam<Fault> {};

TEST_P(RefusedFile, NamesTheTeamLineSlotColumnAndValue) {
    const Fault& fault = GetParam();
    const ScratchFolder folder;
    std::vector<std::string> lines = SplitLines(ReadBytes(fault.sample));
    // at throws when the line number lies past the end of the sample, so a wrong number in a case
    // ends that test instead of writing outside the vector.
    std::string& line = lines.at(static_cast<std::size_t>(fault.line - 1));
    line = WithColumn(line, fault.column, fault.value);
    WriteBytes(folder / "broken.txt", JoinLines(lines));

    const ToolRun run = RunTool(kCheck, {(folder / "broken.txt").string()});
    EXPECT_EQ(run.exitCode, 1);
    // The output must be exactly these two lines. One broken value may not bring further reports
    // about the rest of its line or the lines after it.
    EXPECT_EQ(TextLines(run.out), (std::vector<std::string>{fault.readError, fault.report}));
}

// The line to break and the line number in the expected report come from the same function, so
// they agree. Letters must match exactly: a lower-case c and a full-width Ｓ are refused. An escape
// character must appear as the visible text \x1B, so that it cannot act on the terminal. The last
// argument turns what into the test's name, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    CheckTool, RefusedFile,
    testing::Values(Fault{"fielder_letter", kLayout1, FielderLine(3, 7), 14, "X", kReadError1,
                          "チーム3「白砂タートルズ」 " + std::to_string(FielderLine(3, 7)) +
                              "行目 野手7 14列目(実): \"X\""},
                    Fault{"fielder_letter_lower_case", kLayout2, FielderLine(9, 16), 5, "c",
                          kReadError2,
                          "チーム9「霜月ムーンライツ」 " + std::to_string(FielderLine(9, 16)) +
                              "行目 野手16 5列目(C): \"c\""},
                    Fault{"pitcher_letter", kLayout2, PitcherLine(5, 2), 6, "Ｓ", kReadError2,
                          "チーム5「翠湖カワセミズ」 " + std::to_string(PitcherLine(5, 2)) +
                              "行目 投手2 6列目(切): \"Ｓ\""},
                    Fault{"manager_rating_missing", kLayout1, ManagerLine(12), 10, "", kReadError1,
                          "チーム12「赤峰ボルケーノズ」 " + std::to_string(ManagerLine(12)) +
                              "行目 監督 10列目(抑): (空)"},
                    Fault{"symbol_missing", kLayout2, SecondLine(1), 3, "", kReadError2,
                          "チーム1「東雲ハミングバーズ」 " + std::to_string(SecondLine(1)) +
                              "行目 UNIFORM行 4列目(BGM): (空)"},
                    Fault{"control_characters_shown_escaped", kLayout1, FielderLine(2, 1), 16,
                          "\x1B[2J", kReadError1,
                          "チーム2「霧ヶ丘オウルズ」 " + std::to_string(FielderLine(2, 1)) +
                              "行目 野手1 16列目(巧): \"\\x1B[2J\""},
                    Fault{"bgm_missing", kLayout1, TeamLine(6), 6, "", kReadError1,
                          "チーム6「星見コメッツ」 " + std::to_string(TeamLine(6)) +
                              "行目 チーム行 6列目(BGM): (空)"}),
    [](const testing::TestParamInfo<Fault>& param) { return std::string(param.param.what); });

TEST(CheckTool, RefusesWithReadError3AndSaysWhy) {
    const ScratchFolder folder;
    std::vector<std::string> lines = SplitLines(ReadBytes(kLayout1));
    lines.at(1) += " ";  // the first team comment must match exactly
    WriteBytes(folder / "trailing_space.txt", JoinLines(lines));

    const ToolRun trailing = RunTool(kCheck, {(folder / "trailing_space.txt").string()});
    EXPECT_EQ(trailing.exitCode, 1);
    ASSERT_EQ(TextLines(trailing.out).size(), 2u);
    EXPECT_EQ(TextLines(trailing.out)[0], kReadError3);
    // The search text includes the added space, so the report must quote the faulty line whole,
    // without trimming it.
    EXPECT_NE(TextLines(trailing.out)[1].find(lines.at(1)), std::string::npos) << trailing.out;

    std::string huge = ReadBytes(kLayout1);
    // 17 << 20 is 17,825,792 bytes, over the limit of 16,777,216. The file still begins with a
    // sound league and only spaces follow, and the message must be about the size, not the
    // content.
    huge.resize(17u << 20, ' ');  // the reader does not take files of more than 16 MB
    WriteBytes(folder / "huge.txt", huge);
    const ToolRun tooLarge = RunTool(kCheck, {(folder / "huge.txt").string()});
    EXPECT_EQ(tooLarge.exitCode, 1);
    EXPECT_EQ(tooLarge.out, std::string(kReadError3) + "\nファイルが大きすぎます(16MBまで)\n");

    const std::string missing = (folder / "missing.txt").string();
    const ToolRun absent = RunTool(kCheck, {missing});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.out, std::string(kReadError3) + "\nファイルを開けません: " + missing + "\n");
}

TEST(CheckTool, NamesATeamWhoseBlockIsMissing) {
    const ScratchFolder folder;
    std::vector<std::string> lines = SplitLines(ReadBytes(kLayout2));
    // BlockStart(12) - 1 is 462, so eleven whole blocks of 42 lines remain. The name between the
    // brackets is empty in the report, because the team's line was never read.
    lines.resize(static_cast<std::size_t>(BlockStart(12) - 1));
    WriteBytes(folder / "eleven_teams.txt", JoinLines(lines));

    const ToolRun run = RunTool(kCheck, {(folder / "eleven_teams.txt").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(TextLines(run.out),
              (std::vector<std::string>{kReadError2,
                                        "チーム12「」 チームのブロックがファイルにありません"}));
}

TEST(CheckTool, SaysOnceForEachRecordThatTheFileEndedBeforeIt) {
    const ScratchFolder folder;
    std::string bytes = ReadBytes(kLayout1);
    bytes.resize(bytes.size() - 4);  // the last pitcher line loses its line end
    WriteBytes(folder / "no_last_line_end.txt", bytes);

    const ToolRun run = RunTool(kCheck, {(folder / "no_last_line_end.txt").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        TextLines(run.out),
        (std::vector<std::string>{kReadError1, "チーム12「赤峰ボルケーノズ」 " +
                                                   std::to_string(PitcherLine(12, 12)) +
                                                   "行目 投手12: ファイルが終わっています(行末の"
                                                   "ない最後の行は読まれません)"}));
}

TEST(CheckTool, ReportsAWriteFailureWithItsReason) {
    const ScratchFolder folder;
    const std::string target = (folder / "no_such_folder" / "out.txt").string();
    // The league is checked before it is written, so the layout is still printed to the normal
    // output, and the failed write goes to the error output.
    const ToolRun run = RunTool(kCheck, {kLayout1, "--write", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "layout 1\n");
    EXPECT_EQ(run.err.rfind(target + ": ", 0), 0u) << run.err;
    // The path is followed by ": " and a line end, which makes 3 more characters. Anything beyond
    // that is the reason, so this asks only that there is one.
    EXPECT_GT(run.err.size(), target.size() + 3);
}

// With --rookies the file is a rookie file, checked as the draft checks it: every place that the
// draft cannot use is listed, so that a player who edits the rookie class finds each mistake.
TEST(CheckTool, ChecksARookieFileAsTheDraftDoes) {
    const ScratchFolder folder;
    const std::string shipped = std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat";
    const ToolRun sound = RunTool(kCheck, {"--rookies", shipped});
    EXPECT_EQ(sound.exitCode, 0);
    EXPECT_EQ(sound.out, "rookie file: 380 names, 100 fielder lines, 150 pitcher lines\n");

    std::vector<std::string> lines;  // as Shift-JIS bytes, for the byte columns
    const std::string bytes = ReadBytes(shipped);
    // This splits at CR LF and steps over both bytes. It relies on the file ending with CR LF:
    // after the last line begin equals the size, and the loop stops.
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", begin);
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    // lines is captured by reference, so each call joins the lines as they are at that moment:
    // first with the three faults, later cut to 629.
    const auto written = [&lines] {
        std::string joined;
        for (const std::string& line : lines) {
            joined += line + "\r\n";
        }
        return joined;
    };
    lines[6] = "";
    lines[399][25] = 'X';                   // eye, at byte 26
    lines[599] = lines[599].substr(0, 30);  // no recovery, no index
    WriteBytes(folder / "Rookie.dat", written());
    const ToolRun broken = RunTool(kCheck, {"--rookies", (folder / "Rookie.dat").string()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(TextLines(broken.out),
              (std::vector<std::string>{
                  "ゲームのファイルが、不正または見つかりません。終了します。",
                  "7行目 名前: (空)",
                  "400行目 野手 26バイト目(眼): \"X\"",
                  "600行目 投手 31バイト目(回復): (空)",
                  "600行目 投手 34バイト目(指数): (空)",
              }));

    // The three faults are still in the lines, yet only the count may be reported. A file with
    // fewer than 630 lines is therefore refused before its values are looked at.
    lines.resize(629);
    WriteBytes(folder / "Rookie.dat", written());
    for (const auto& [file, reason] :
         {std::pair<std::string, std::string>{(folder / "Rookie.dat").string(),
                                              "629行しかありません(630行が必要です)"},
          {(folder / "none.dat").string(),
           "ファイルを開けません: " + (folder / "none.dat").string()}}) {
        const ToolRun run = RunTool(kCheck, {"--rookies", file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(TextLines(run.out),
                  (std::vector<std::string>{
                      "ゲームのファイルが、不正または見つかりません。終了します。", reason}));
    }
}

// A rookie file to CSV and back, as a player makes a class in a spreadsheet or a script: the file
// comes back byte for byte and passes the check; it is saved as the game saves, the old one kept
// as .bak with the file's mode; a CSV that is refused, or holds a value the draft cannot use,
// names its line and column and writes nothing.
TEST(CheckTool, WritesRookieFilesToCsvAndBack) {
    const ScratchFolder folder;
    const std::string shipped = ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat");
    const std::string dat = (folder / "Rookie.dat").string();
    const std::string csv = (folder / "rookies.csv").string();
    WriteBytes(dat, shipped);
    const ToolRun out = RunTool(kCheck, {"--rookies-to-csv", dat, csv});
    ASSERT_EQ(out.exitCode, 0) << out.out;
    EXPECT_EQ(out.out, csv + " を書きました(630行)\n");
    const std::string exported = ReadBytes(csv);
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. The heading row after it makes every line number in the CSV one higher than in the
    // rookie file.
    EXPECT_TRUE(exported.starts_with("\xEF\xBB\xBF区分,名前,"));

    // Other content goes in first, so the next checks can tell that the file was really replaced
    // and that the old content went to the backup.
    WriteBytes(dat, "古い中身");
#ifndef _WIN32
    // Mode 0640 differs from what a new file usually gets, so a save that made a new file without
    // copying the mode would be noticed.
    std::filesystem::permissions(dat, std::filesystem::perms(0640));
#endif
    const ToolRun in = RunTool(kCheck, {"--rookies-from-csv", csv, dat});
    ASSERT_EQ(in.exitCode, 0) << in.out;
    EXPECT_EQ(in.out, dat + " を書きました\n");
    EXPECT_EQ(ReadBytes(dat), shipped);
    EXPECT_EQ(ReadBytes(dat + ".bak"), "古い中身");
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(dat).permissions(), std::filesystem::perms(0640));
#endif
    EXPECT_EQ(RunTool(kCheck, {"--rookies", dat}).exitCode, 0);

    const std::size_t firstFielder = exported.find("\r\n野手,,R,ｼ,-,") + 2;
    for (const auto& [edit, said] : {
             std::pair<std::string, std::string>{
                 "野手,,R,ｼ,X", "382行目 5列目(野手 捕): ゲームで使えない値です: \"X\""},
             {"野手,,\"R\"x,ｼ,-",
              "382行目 3列目(野手 席): 閉じる \" のあとに , か改行がありません"},
         }) {
        // Each case edits a fresh copy of the export, so the two faults never meet in one file.
        // The first is a sound CSV with a value the game cannot use, the second breaks the quoting
        // of the CSV itself.
        std::string bad = exported;
        bad.replace(firstFielder, std::string("野手,,R,ｼ,-").size(), edit);
        WriteBytes(csv, bad);
        const ToolRun refused = RunTool(kCheck, {"--rookies-from-csv", csv, dat});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.out, csv + " " + said + "\n");
        // The rookie file must still hold the shipped bytes after a refusal, so the whole CSV is
        // checked before anything is saved.
        EXPECT_EQ(ReadBytes(dat), shipped);
    }

    // A class of one's own: the first 24 names, 12 fielder and 12 pitcher lines.
    std::vector<std::string> lines = SplitLines(shipped);
    std::vector<std::string> own(lines.begin(), lines.begin() + 24);
    own.insert(own.end(), lines.begin() + 380, lines.begin() + 392);
    own.insert(own.end(), lines.begin() + 480, lines.begin() + 492);
    const std::string classDat = (folder / "RookieClass.dat").string();
    WriteBytes(classDat, JoinLines(own));
    const ToolRun sound = RunTool(kCheck, {"--rookie-class", classDat});
    EXPECT_EQ(sound.exitCode, 0);
    EXPECT_EQ(sound.out, "自作の新人クラス: 野手12人、投手12人\n");
    // The export also replaces the refused CSV that the loop above left under this name.
    ASSERT_EQ(RunTool(kCheck, {"--rookie-class-to-csv", classDat, csv}).exitCode, 0);
    // With the class file gone, what is compared below can only have come from the CSV.
    std::filesystem::remove(classDat);
    ASSERT_EQ(RunTool(kCheck, {"--rookie-class-from-csv", csv, classDat}).exitCode, 0);
    EXPECT_EQ(ReadBytes(classDat), JoinLines(own));
    // The CSV now holds a class of 48 lines, which is sound as a class but may not be taken for a
    // whole rookie file.
    EXPECT_EQ(RunTool(kCheck, {"--rookies-from-csv", csv, dat}).exitCode, 1) << "not 630 lines";
    own.pop_back();
    WriteBytes(classDat, JoinLines(own));
    EXPECT_EQ(
        TextLines(RunTool(kCheck, {"--rookie-class", classDat}).out),
        (std::vector<std::string>{"ゲームのファイルが、不正または見つかりません。終了します。",
                                  "47行しかありません(48行が必要です)"}));
}

TEST(CheckTool, BadArgumentsPrintTheUsageAndExit2) {
    // kLayout1 is a file the tool accepts, so the cases that name it show that the arguments are
    // judged first: not even the layout may be printed. --arrange is refused without --write, and
    // --version when anything stands beside it.
    const std::vector<std::vector<std::string>> badArguments = {
        {},
        {kLayout1, kLayout2},
        {kLayout1, "--write"},
        {kLayout1, "--arrange"},
        {kLayout1, "--verbose"},
        {"--write", "out.txt"},
        {"--rookies"},
        {"--rookies", kLayout1, "--write", "out.txt"},
        {"--rookie-class"},
        {"--rookies-to-csv", "Rookie.dat"},
        {"--rookie-class-from-csv", "a.csv", "b.dat", "c.dat"},
        {kLayout1, "--version"},
    };
    for (const std::vector<std::string>& arguments : badArguments) {
        const ToolRun run = RunTool(kCheck, arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("usage: kelvoro-check FILE", 0), 0u) << run.err;
    }
}

TEST(CheckTool, VersionPrintsTheProgramsVersion) {
    // The version goes to the normal output and nothing to the error output, unlike the usage text
    // above.
    const ToolRun run = RunTool(kCheck, {"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("kelvoro-check (The Kelvoro 2) ") + kKelvoroVersion + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
