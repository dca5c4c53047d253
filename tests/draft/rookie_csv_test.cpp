#include "draft/rookie_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sjis.h"
#include "draft/rookie_file.h"
#include "draft_fixture.h"
#include "file_text.h"

namespace {

std::string ShippedBytes() {
    return ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat");
}

// The file of these lines (UTF-8).
RookieFile FileOf(const std::vector<std::string>& lines) {
    std::vector<std::string> bytes;
    for (const std::string& line : lines) {
        bytes.push_back(EncodeShiftJis(line));
    }
    return RookieFileOfLines(bytes);
}

// A class of one's own: the first 24 names, 12 fielder and 12 pitcher lines of the designed file.
std::vector<std::string> ClassLines() {
    const std::vector<std::string> lines = DesignedRookieLines();
    std::vector<std::string> own(lines.begin(), lines.begin() + 24);
    own.insert(own.end(), lines.begin() + 380, lines.begin() + 392);
    own.insert(own.end(), lines.begin() + 480, lines.begin() + 492);
    return own;
}

// The shipped file's CSV without its byte order mark, in UTF-8.
std::string ShippedCsvText() {
    return RookieCsvBytes(SplitRookieFile(ShippedBytes())).substr(3);
}

// The CSV with row n (its line n + 1) replaced.
std::string WithRow(const std::string& csv, int n, const std::string& row) {
    std::size_t begin = 0;
    for (int line = 1; line <= n; ++line) {
        begin = csv.find("\r\n", begin) + 2;
    }
    return csv.substr(0, begin) + row + csv.substr(csv.find("\r\n", begin));
}

// The CSV with the first occurrence of `from` replaced.
std::string Replaced(std::string csv, const std::string& from, const std::string& to) {
    const std::size_t at = csv.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return csv.replace(at, from.size(), to);
}

// The shipped file is written back as it ships; through its CSV and back it is the same file,
// whose CSV is again the same; a class of one's own too, and whatever the CSV's encoding or line
// ends.
TEST(RookieCsvTest, FilesAndTheirCsvRoundTrip) {
    const std::string shipped = ShippedBytes();
    ASSERT_EQ(RookieFileBytes(SplitRookieFile(shipped)), shipped);
    // Lines after the file's shape are not the draft's, so not written.
    EXPECT_EQ(RookieFileBytes(SplitRookieFile(shipped + "余り\r\n")), shipped);

    const std::string csv = RookieCsvBytes(SplitRookieFile(shipped));
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF区分,名前,野手 席,野手 タ,"));
    const std::string text = csv.substr(3);
    std::string lf = text;
    std::erase(lf, '\r');
    for (const std::string& form : {csv, text, EncodeShiftJis(text), lf}) {
        const RookieCsvImport import = RookieFileFromCsv(form);
        ASSERT_TRUE(import.file) << DescribeCsvFault(import.fault);
        EXPECT_EQ(RookieFileBytes(*import.file), shipped);
        EXPECT_EQ(RookieCsvBytes(*import.file), csv);
        EXPECT_EQ(import.csvLines.front(), 2);
        EXPECT_EQ(import.csvLines.back(), 631);
    }

    const RookieFile own = FileOf(ClassLines());
    const std::string ownCsv = RookieCsvBytes(own, kRookieClassShape);
    const RookieCsvImport import = RookieFileFromCsv(ownCsv, kRookieClassShape);
    ASSERT_TRUE(import.file) << DescribeCsvFault(import.fault);
    EXPECT_EQ(RookieFileBytes(*import.file), RookieFileBytes(own));
    EXPECT_FALSE(RookieFileFromCsv(ownCsv).file) << "a class is not a whole rookie file";
}

// A hand-edited line, shifted or short, comes back laid out at its columns, with the values the
// draft cut from it; trust and vsLeft keep their spaces, quoted so that a spreadsheet keeps them.
TEST(RookieCsvTest, ValuesAreThoseTheDraftCuts) {
    std::vector<std::string> lines = ClassLines();
    lines[24] = "  " + lines[24];
    lines[25] = FielderRatingLine("D-----", {"A", "B", "C", "D", "E", "S", "-"}, " 5", "○", "");
    lines[36] = lines[36].substr(0, 33);
    const RookieFile file = FileOf(lines);
    const std::string csv = RookieCsvBytes(file, kRookieClassShape);
    EXPECT_NE(csv.find("\r\n野手,,右,普,D,-,-,-,-,-,A,B,C,D,E,S,-,\" 5\",○,,,,"), std::string::npos)
        << csv;
    const RookieCsvImport import = RookieFileFromCsv(csv, kRookieClassShape);
    ASSERT_TRUE(import.file) << DescribeCsvFault(import.fault);
    for (int n = 25; n <= 48; ++n) {
        const std::string_view was = TrimShiftJisBlanks(RookieFileLine(file, n));
        const std::string_view is = RookieFileLine(*import.file, n);
        if (n <= 36) {
            EXPECT_EQ(RookieFielderFromLine(is), RookieFielderFromLine(was)) << n;
        } else {
            EXPECT_EQ(RookiePitcherFromLine(is), RookiePitcherFromLine(was)) << n;
        }
    }
    EXPECT_EQ(RookieFileLine(*import.file, 25), TrimShiftJisBlanks(RookieFileLine(file, 25)));
    EXPECT_EQ(RookieCsvBytes(*import.file, kRookieClassShape), csv);
}

// A spreadsheet sorted on a column mixes the sections: each keeps its rows' order. Rows of empty
// cells, which spreadsheets leave, and quoted values are read as written.
TEST(RookieCsvTest, SectionsMayBeMixedAndValuesQuoted) {
    const RookieFile own = FileOf(ClassLines());
    std::string csv = RookieCsvBytes(own, kRookieClassShape).substr(3);
    // The last fielder row moved first; a quoted name; an empty row.
    const std::size_t firstRow = csv.find("\r\n") + 2;
    const std::size_t lastFielder = csv.rfind("\r\n野手,") + 2;
    const std::size_t end = csv.find("\r\n", lastFielder) + 2;
    const std::string row = csv.substr(lastFielder, end - lastFielder);
    csv.erase(lastFielder, end - lastFielder);
    csv.insert(firstRow, row + ",,,\r\n");
    csv = Replaced(csv, "名前,新人野手01,", "\"名前\",\"新人\"\"野手\"\"01\",");
    const RookieCsvImport import = RookieFileFromCsv(csv, kRookieClassShape);
    ASSERT_TRUE(import.file) << DescribeCsvFault(import.fault);
    EXPECT_EQ(DecodeShiftJis(RookieFileLine(*import.file, 1)), "新人\"野手\"01");
    for (int n = 2; n <= 48; ++n) {
        const int was = n == 25             ? 36
                        : n > 25 && n <= 36 ? n - 1
                                            : n;  // the moved row first of its kind
        EXPECT_EQ(RookieFileLine(*import.file, n), RookieFileLine(own, was)) << n;
    }
    EXPECT_EQ(import.csvLines[0], 4);
    EXPECT_EQ(import.csvLines[24], 2);
    EXPECT_EQ(import.csvLines[25], 28);
}

// Every refusal names the CSV's line and column; nothing is imported.
TEST(RookieCsvTest, ABadCsvIsRefusedWithItsLineAndColumn) {
    const std::string csv = ShippedCsvText();
    const std::string fielder = "\r\n野手,";
    const std::size_t fielderAt = csv.find(fielder) + 2;
    const std::string fielderRow =
        csv.substr(fielderAt, csv.find("\r\n", fielderAt) + 2 - fielderAt);
    const std::string commas(29, ',');
    const struct {
        const char* what;
        std::string csv;
        std::string fault;
    } cases[] = {
        {"no heading", csv.substr(csv.find("\r\n") + 2),
         "1行目 1列目(区分): 見出しの行が違います: この列は \"区分\" です(\"名前\" があります)"},
        {"a heading moved", Replaced(csv, "野手 席,野手 タ", "野手 タ,野手 席"),
         "1行目 3列目(野手 席): 見出しの行が違います: この列は \"野手 席\" です(\"野手 タ\" "
         "があります)"},
        {"an unknown section", Replaced(csv, "\r\n名前,", "\r\n選手,"),
         "2行目 1列目(区分): 区分は 名前、野手、投手 のどれかです"},
        {"a quote inside a value", Replaced(csv, "\r\n名前,", "\r\n名前,a\"b"),
         "2行目 2列目(名前): \" を含む値は全体を \" で囲み、\" を \"\" と書きます"},
        {"text after a closing quote", Replaced(csv, "\r\n名前,", "\r\n名前,\"a\"b"),
         "2行目 2列目(名前): 閉じる \" のあとに , か改行がありません"},
        {"a quote never closed", csv + "名前,\"abc\r\n,,\r\n",
         "632行目 2列目(名前): \" で始まった値が \" で閉じられていません"},
        {"a line break in a name", WithRow(csv, 1, "名前,\"a\r\nb\"" + commas),
         "2行目 2列目(名前): 値の中で改行はできません"},
        {"a character Shift-JIS has not", Replaced(csv, "\r\n名前,", "\r\n名前,😀"),
         "2行目 2列目(名前): Shift-JIS にない文字があります"},
        {"a name row with a rating", WithRow(csv, 1, "名前,甲,R" + commas.substr(1)),
         "2行目 3列目(野手 席): この列は名前の行のものではありません(値 \"R\")"},
        {"a cell past the headings", WithRow(csv, 1, "名前,甲" + commas + ",x"),
         "2行目 32列目: 見出しのない列です(値 \"x\")"},
        {"a rating too long", Replaced(csv, fielder + ",", fielder + ",RR"),
         "382行目 3列目(野手 席): \"RRR\" は長すぎます(2バイトまで)"},
        {"a blank first value", Replaced(csv, fielder + ",R", fielder + ","),
         "382行目 3列目(野手 席): "
         "評価の行に書くと別の値に読まれます(行の最初の値は空にできません)"},
        {"a fielder too many", csv.substr(0, fielderAt) + fielderRow + csv.substr(fielderAt),
         "482行目 1列目(区分): 野手の行は100行です(101行あります)"},
        {"a pitcher too few", csv.substr(0, csv.rfind("\r\n投手,") + 2),
         "631行目 1列目(区分): 投手の行は150行です(149行しかありません)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RookieCsvImport import = RookieFileFromCsv(c.csv);
        EXPECT_FALSE(import.file);
        EXPECT_EQ(DescribeCsvFault(import.fault), c.fault);
    }
}

// A value the draft cannot use is imported, and found where the CSV holds it.
TEST(RookieCsvTest, APlaceTheDraftCannotUseIsFoundInTheCsv) {
    std::vector<std::string> lines = ClassLines();
    lines[30] = FielderRatingLine("D-----", {"E", "X", "E", "E", "E", "E", "E"}, " 3", " 1", "300");
    lines[3] = "漢字漢字漢字漢字x";
    const RookieCsvImport import =
        RookieFileFromCsv(RookieCsvBytes(FileOf(lines), kRookieClassShape), kRookieClassShape);
    ASSERT_TRUE(import.file);
    const std::vector<RookieFault> faults = ListRookieFaults(*import.file, kRookieClassShape);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(DescribeCsvFault(CsvPlaceOf(import, faults[0])),
              "5行目 2列目(名前): ゲームで使えない値です: \"漢字漢字漢字漢字x\" (16バイトまで)");
    EXPECT_EQ(DescribeCsvFault(CsvPlaceOf(import, faults[1])),
              "32行目 12列目(野手 走): ゲームで使えない値です: \"X\"");
}

}  // namespace
