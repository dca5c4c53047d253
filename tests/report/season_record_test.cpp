// The season record a report carries: written and read back the same, and refused, never
// half-read, wherever the page or its JSON was edited. The moment of the save, from
// SOURCE_DATE_EPOCH or the clock, in the forms the pages show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sha256.h"
#include "file_text.h"
#include "report/json.h"
#include "report/off_season_report.h"
#include "report/save_time.h"
#include "report/season_json.h"
#include "report/season_page.h"
#include "test_league.h"

namespace {

SeasonRecord FullRecord() {
    SeasonRecord record;
    record.season = 7;
    record.read = {"リーグ 6年目.txt", Sha256Hex("read")};
    record.saved = {"リーグ 7年目.txt", Sha256Hex("saved")};
    record.savedAt = {1740000000, 9 * 60};
    record.userTeam = 12;
    for (int t = 1; t <= kTeamCount; ++t) {
        record.teams[t] = {TestTeamName(t), 300 + t, 310 + t, 250 - t, 255 - t};
    }
    record.teams[3].name = "</script><b>\"名\"\\";
    record.rookies = {{"新人甲", false, 1, RookieWay::Lottery, 31},
                      {"新人乙", true, 2, RookieWay::Substitute, 24}};
    record.leavers = {{"退団甲", false, 12}, {"退団乙", true, 14}};
    record.trades = {{true, "出した", "来た", 5, 28}};
    record.raises = {{false, "選手", "肩", "C", "B"}, {true, "投手", "制", "B", "A"}};
    record.continues = record.read.sha256;
    record.joined = {SeasonJoin::How::SamePlayers, 330, 336};
    record.roster = RosterOf(UniformLeague());
    record.roster[2].players[27] = "\"名\"</script>";
    // The two seasons before, as the chain proved them: season 5 read "league 4" and saved
    // "league 5", which season 6 read; season 6 saved the league this one read.
    for (int season = 5; season <= 6; ++season) {
        SeasonRecord& earlier = record.earlier.emplace_back(record);
        earlier.earlier.clear();
        earlier.roster.clear();  // the carried seasons have none
        earlier.joined = {SeasonJoin::How::SameFile};
        earlier.season = season;
        earlier.read = {"リーグ.txt", Sha256Hex("league " + std::to_string(season - 1))};
        earlier.saved = {"リーグ.txt", Sha256Hex("league " + std::to_string(season))};
        earlier.continues = earlier.read.sha256;
        earlier.rookies.pop_back();
        earlier.trades.clear();
    }
    record.earlier.back().saved = record.read;
    return record;
}

TEST(SeasonRecordJson, ReadsBackWhatItWrites) {
    const SeasonRecord record = FullRecord();
    const std::string json = SeasonRecordJson(record);
    EXPECT_EQ(json.find("</"), std::string::npos);  // it can stand in a <script> block
    const std::optional<SeasonRecord> read = SeasonRecordFromJson(json);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);

    SeasonRecord quiet = record;  // no events nor seasons before, and a league from no file
    quiet.earlier.clear();
    quiet.read = {};
    quiet.rookies.clear();
    quiet.leavers.clear();
    quiet.trades.clear();
    quiet.raises.clear();
    quiet.continues.clear();
    quiet.joined = {SeasonJoin::How::OtherTeams};
    EXPECT_EQ(SeasonRecordFromJson(SeasonRecordJson(quiet)), quiet);

    // Texts longer than the reader takes (a long file name) are cut at a character's start.
    SeasonRecord longName = quiet;
    longName.saved.name = "x" + std::string(250, 'y') + "名前.txt";  // 前 ends at byte 257
    const std::optional<SeasonRecord> cut = SeasonRecordFromJson(SeasonRecordJson(longName));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->saved.name, longName.saved.name.substr(0, 254));
}

// Each edit of the written JSON that must make it refused.
TEST(SeasonRecordJson, RefusesAnythingButWhatItWrites) {
    const std::string json = SeasonRecordJson(FullRecord());
    const std::string hash = Sha256Hex("saved");
    const struct {
        std::string from, to;
    } edits[] = {
        {"\"kelvoro2Season\": 3", "\"kelvoro2Season\": 4"},
        {"\"kelvoro2Season\": 3", "\"kelvoro2Season\": 1"},  // the first version carried none
        {"\"kelvoro2Season\": 3", "\"kelvoro2Season\": 2"},  // nor how seasons were joined
        {"\"how\": \"players\"", "\"how\": \"bytes\""},
        {"\"shared\": 330", "\"shared\": 337"},
        {"\"continues\": \"" + Sha256Hex("read"), "\"continues\": \"x" + Sha256Hex("read")},
        {"\"players\": [\"野手0101\", ", "\"players\": ["},  // a player missing
        {"{\"team\": ", "{\"team\": \"\", \"x\": "},
        {"\"roster\": [\n  {", "\"roster\": [\n  1, {"},
        {"\"season\": 7,\n", ""},                           // a field missing
        {"\"season\": 7", "\"season\": 7, \"more\": 1"},    // a field it does not write
        {"\"season\": 7", "\"season\": 7, \"season\": 8"},  // a field twice
        {"\"season\": 7", "\"season\": 0"},                 // out of range
        {"\"season\": 7", "\"season\": 07"},                // not a JSON number
        {"\"season\": 7", "\"season\": \"7\""},             // of another kind
        {"\"season\": 7", "\"season\": 7.5"},
        {"\"season\": 7", "\"season\": 1234567890123456789"},
        {"\"userTeam\": 12", "\"userTeam\": 13"},
        {hash, hash.substr(1)},  // not a hash
        {hash, "A" + hash.substr(1)},
        {"+09:00", "+9:00"},                       // not the time's form
        {"2025-02-20T06:20", "2025-02-30T06:20"},  // no such day
        {"\"fielders\": [301, 311]", "\"fielders\": [301, 311], \"x\": 1"},
        {"\"fielders\": [301, 311]", "\"fielders\": [301]"},
        {"\"fielders\": [301, 311]", "\"fielders\": [301, -311]"},
        {"\"kind\": \"fielder\"", "\"kind\": \"catcher\""},
        {"\"way\": \"lottery\"", "\"way\": \"trade\""},
        {"\"round\": 1", "\"round\": 3"},
        {"\"partnerTeam\": 5", "\"partnerTeam\": 0"},
        {"\"新人甲\"", "\"新人\x01甲\""},          // a raw control character
        {"\"新人甲\"", "\"新人\xC0\x80甲\""},      // an overlong form
        {"\"新人甲\"", "\"新人\xED\xA0\x80甲\""},  // a surrogate
        {"\"新人甲\"", "\"新人\x80甲\""},          // a lone continuation byte
        {"\"新人甲\"", "\"新人\\ud800甲\""},
        {"\"新人甲\"", "\"新人\\x甲\""},
        {"\"新人甲\"", "\"" + std::string(300, 'x') + "\""},  // too long for any name
        {"\n}", "\n} x"},                                     // more after the object
        {"\n}", "\n},"},
        {"\"raises\": [", "\"raises\": [[[[[[[[[[]]]]]]]]], "},  // nested too deep
        // The seasons carried: each must chain to the next, numbered one after it, and have
        // the fields of a season and no others.
        {",\n\"earlier\": [", ",\n\"earlier\": {}, \"x\": ["},
        {"\"season\": 6", "\"season\": 4"},
        {"\"season\": 5", "\"season\": 6"},
        {"\"sha256\": \"" + Sha256Hex("league 5") + "\"},\n\"continues",
         "\"sha256\": \"" + Sha256Hex("league 9") + "\"},\n\"continues"},
        {"\"continues\": \"" + Sha256Hex("league 5"), "\"continues\": \"" + Sha256Hex("league 9")},
        {"\n{\n\"season\": 5", "\n{\n\"kelvoro2Season\": 2,\n\"season\": 5"},
        {"\n{\n\"season\": 5", "\n{\n\"earlier\": [],\n\"season\": 5"},
        {"\n{\n\"season\": 5,\n", "\n{\n"},
        {"\n{\n\"season\": 5", "\n1, {\n\"season\": 5"},
    };
    for (const auto& edit : edits) {
        const std::size_t at = json.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        std::string edited = json;
        edited.replace(at, edit.from.size(), edit.to);
        EXPECT_FALSE(SeasonRecordFromJson(edited).has_value()) << edit.to;
    }
}

// Reports written before records carried the seasons before them are read as they are.
TEST(SeasonRecordJson, ReadsARecordOfTheFirstVersion) {
    SeasonRecord record = FullRecord();
    record.earlier.clear();
    record.joined = {SeasonJoin::How::SameFile};  // as they were joined then
    std::string json = SeasonRecordJson(record);
    record.roster.clear();
    json.replace(json.find("\"kelvoro2Season\": 3"), 19, "\"kelvoro2Season\": 1");
    json.erase(json.find(",\n\"earlier\": []"), 15);
    json.erase(json.find(",\n\"roster\": "), json.rfind("\n}") - json.find(",\n\"roster\": "));
    json.erase(json.find("\"continues\": "),
               json.find("\"savedAt\"") - json.find("\"continues\": "));
    EXPECT_EQ(SeasonRecordFromJson(json), record);
    json.replace(json.find("\n}"), 2, ",\n\"earlier\": []\n}");
    EXPECT_FALSE(SeasonRecordFromJson(json).has_value());
}

// Cut anywhere or with any byte changed, the JSON is read whole or refused.
TEST(SeasonRecordJson, ACutOrChangedRecordIsReadWholeOrRefused) {
    const SeasonRecord record = FullRecord();
    const std::string json = SeasonRecordJson(record);
    for (std::size_t length = 0; length < json.size(); ++length) {
        EXPECT_FALSE(SeasonRecordFromJson(json.substr(0, length)).has_value()) << length;
    }
    for (std::size_t at = 0; at < json.size(); ++at) {
        for (const char byte : {'"', '{', ']', '0', '\\', '\xFF'}) {
            std::string changed = json;
            changed[at] = byte;
            if (const std::optional<SeasonRecord> read = SeasonRecordFromJson(changed)) {
                EXPECT_EQ(read->teams.size(), kTeamCount);
            }
        }
    }
}

TEST(Json, StringsAreEscapedForAScriptBlock) {
    EXPECT_EQ(JsonString("a\"b\\c</script>&\n"),
              "\"a\\\"b\\\\c\\u003c/script\\u003e\\u0026\\u000a\"");
    const std::optional<JsonDocument> value = ParseJson(" [\"\\u00e9\\u3042\\n\", -12] ");
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->Root().count, 2u);
    EXPECT_EQ(value->nodes[1].text, "éあ\n");
    EXPECT_EQ(value->nodes[2].integer, -12);
    for (const char* refused : {"", "[", "[1,]", "{\"a\" 1}", "{1: 2}", "tru", "null", "--1"}) {
        EXPECT_FALSE(ParseJson(refused).has_value()) << refused;
    }
    // At most 2^18 values in all, however they nest.
    std::string values = "[[]";
    for (int i = 2; i < (1 << 18); ++i) {
        values += i % 2 == 0 ? ",1" : ",[]";
    }
    EXPECT_TRUE(ParseJson(values + "]").has_value());
    EXPECT_FALSE(ParseJson(values + ",2]").has_value());
}

// Every limit of the reader just within and just beyond its edge.
TEST(Json, KeepsEachLimitAtItsEdge) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    const auto objectOfKeys = [](int count) {
        std::string json = "{";
        for (int i = 0; i < count; ++i) {
            json += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": 1";
        }
        return json + "}";
    };
    const struct {
        std::string json;
        bool read;
    } cases[] = {
        {nested(8), true},  // the deepest nesting
        {nested(9), false},
        {"{\"a\": " + nested(7) + "}", true},
        {"{\"a\": " + nested(8) + "}", false},
        {objectOfKeys(64), true},  // the most keys
        {objectOfKeys(65), false},
        {"{\"ab\": 1, \"ab\": 2}", false},  // a key twice, however written
        {"{\"a\": 1, \"\\u0061\": 2}", false},
        {"{\"abc\": 1, \"axc\": 2, \"\": 3, \"ac\": 4}", true},
        {"[{\"a\": 1}, {\"a\": 1}, {\"b\": {\"a\": 1}, \"a\": 2}]", true},
        {"[999999999999999, -999999999999999, 0, -0]", true},  // the longest integers
        {"1000000000000000", false},
        {"-1000000000000000", false},
        {"01", false},
        {"-", false},
        {"[1.5]", false},
        {"\"\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\x7F\"", true},  // UTF-8 of 2 to 4 bytes
        {"\"\xC0\xAF\"", false},                                 // overlong
        {"\"\xED\xA0\x80\"", false},                             // a surrogate
        {"\"\xF4\x90\x80\x80\"", false},                         // beyond U+10FFFF
        {"\"\xE3\x81\"", false},                                 // cut short
        {"\"\x80\"", false},
        {"\"\x1F\"", false},
        {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0000\\uFFFF\"", true},  // every escape
        {"\"\\uD800\"", false},
        {"\"\\uDFFF\"", false},
        {"\"\\u12\"", false},
        {"\"\\x41\"", false},
        {"\"\\", false},
        {"\"a", false},
        {" \t\r\n[1]\n", true},  // blanks around the value, and no others
        {"\f[1]", false},
        {"[1] [2]", false},
    };
    for (const auto& edge : cases) {
        EXPECT_EQ(ParseJson(edge.json).has_value(), edge.read) << edge.json;
    }
}

// Escapes read wherever they stand in a string or a key, in a document of many such strings.
TEST(Json, ReadsEscapesWhereverTheyStand) {
    std::string json = "[{\"k\\u0065y\": \"\\\"a\\u00e9b\\n\"}";
    for (int i = 0; i < 1000; ++i) {
        json += ", \"x\\t" + std::to_string(i) + "\"";
    }
    const std::string text = json + "]";
    const std::optional<JsonDocument> value = ParseJson(text);
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->Root().count, 1001u);
    const JsonNode& object = value->nodes[1];
    ASSERT_NE(object.Member("key"), nullptr);
    EXPECT_EQ(object.Member("key")->text, "\"aéb\n");
    int i = 0;
    for (const JsonNode& item : value->Root().Each()) {
        if (&item != &object) {
            EXPECT_EQ(item.text, "x\t" + std::to_string(i++));
        }
    }
    EXPECT_EQ(i, 1000);
}

// A report's page made from a log by hand, as the save writes it.
std::string ReportPage() {
    const League teams = UniformLeague();
    OffSeasonLog log = StartOffSeasonLog(teams, {"read.txt", Sha256Hex("read")});
    log.saved = {"saved.txt", Sha256Hex("saved")};
    return OffSeasonReportHtml(teams, 4, log);
}

TEST(SeasonPage, KnowsAPageAsItWasWritten) {
    const std::string page = ReportPage();
    const PageRecord record = RecordOfPage(page);
    ASSERT_EQ(record.state, PageRecord::State::Valid);
    EXPECT_EQ(record.record.userTeam, 4);
    EXPECT_EQ(record.record.saved.name, "saved.txt");

    // A word changed where the browser shows it, a newline added: the record still counts.
    std::string edited = page;
    edited.replace(edited.find(TestTeamName(4)), TestTeamName(4).size(), TestTeamName(5));
    EXPECT_EQ(RecordOfPage(edited).state, PageRecord::State::PageEdited);
    EXPECT_EQ(RecordOfPage(page + "\n").state, PageRecord::State::PageEdited);
    std::string unsealed = page;
    unsealed.erase(unsealed.find("<meta name=\"kelvoro-seal\""), 20);
    EXPECT_EQ(RecordOfPage(unsealed).state, PageRecord::State::PageEdited);
    // The record itself changed, or its seal gone.
    std::string changed = page;
    changed.replace(changed.find("\"userTeam\": 4"), 13, "\"userTeam\": 5");
    EXPECT_EQ(RecordOfPage(changed).state, PageRecord::State::Altered);
    std::string recordUnsealed = page;
    recordUnsealed.erase(recordUnsealed.find("<meta name=\"kelvoro-record-seal\""), 20);
    EXPECT_EQ(RecordOfPage(recordUnsealed).state, PageRecord::State::Altered);
    std::string broken = page;
    broken.erase(broken.find("\"teams\""), 1);
    EXPECT_EQ(RecordOfPage(broken).state, PageRecord::State::Unreadable);
    EXPECT_EQ(RecordOfPage("<!DOCTYPE html><p>a page of another program</p>").state,
              PageRecord::State::None);
    EXPECT_EQ(RecordOfPage(page.substr(0, page.size() / 2)).state,
              PageRecord::State::Unreadable);  // cut before its record
}

// The record's own season is read and checked from the page before the seasons it carries; those
// are sealed apart, so one edited costs only them, and anything after them marks the page edited.
TEST(SeasonPage, CarriesTheSeasonsBeforeItsOwnApartAtTheEnd) {
    const League teams = UniformLeague();
    OffSeasonLog log = StartOffSeasonLog(teams, {"read.txt", Sha256Hex("read")});
    log.saved = {"saved.txt", Sha256Hex("saved")};
    log.season = 2;
    log.continues = log.read.sha256;
    SeasonRecord first = SeasonRecordOf(teams, 4, log);
    first.season = 1;
    first.saved = log.read;
    first.continues = "";
    first.roster.clear();
    const std::string page = OffSeasonReportHtml(teams, 4, log, {first});

    const std::string_view head = HeadOf(page);
    ASSERT_LT(head.size(), page.size());
    EXPECT_TRUE(page.substr(head.size()).starts_with(CarriedSeasonsStart()));
    PageRecord found = RecordOfPageHead(head);
    ASSERT_EQ(found.state, PageRecord::State::Valid);
    EXPECT_TRUE(found.record.earlier.empty());
    ReadCarriedSeasons(found, page);
    EXPECT_EQ(found.state, PageRecord::State::Valid);
    EXPECT_EQ(found.record.earlier, std::vector<SeasonRecord>{first});
    EXPECT_EQ(RecordOfPage(page).record, found.record);

    std::string carriedEdited = page;
    carriedEdited.replace(carriedEdited.rfind("\"season\": 1"), 12, "\"season\": 7");
    const PageRecord edited = RecordOfPage(carriedEdited);
    EXPECT_EQ(edited.state, PageRecord::State::PageEdited);
    EXPECT_EQ(edited.record.season, 2);
    EXPECT_TRUE(edited.record.earlier.empty());
    const PageRecord appended = RecordOfPage(page + "\n");
    EXPECT_EQ(appended.state, PageRecord::State::PageEdited);
    EXPECT_EQ(appended.record.earlier.size(), 1u);
    EXPECT_EQ(RecordOfPage(page.substr(0, page.size() - 30)).record.earlier.size(), 0u);
}

TEST(SaveTime, TakesSourceDateEpochWhereItIsSet) {
    constexpr std::time_t kNow = 1700000000;
    EXPECT_EQ(SaveTimeFrom("1740000000", kNow), (SaveTime{1740000000, 0}));
    EXPECT_EQ(SaveTimeFrom("0", kNow), (SaveTime{0, 0}));
    for (const char* ignored : {"", "12a", "-5", " 1", "253402300800"}) {
        EXPECT_EQ(SaveTimeFrom(ignored, kNow).unixSeconds, kNow) << ignored;
    }
    EXPECT_EQ(SaveTimeFrom(nullptr, kNow).unixSeconds, kNow);
}

TEST(SaveTime, IsShownAtItsOffsetAndReadBackFromItsText) {
    const struct {
        SaveTime time;
        const char* iso;
        const char* japanese;
    } cases[] = {
        {{1740000000, 0}, "2025-02-19T21:20:00+00:00", "2025年2月19日 21:20 UTC"},
        {{1740000000, 540}, "2025-02-20T06:20:00+09:00", "2025年2月20日 06:20"},
        {{1740000000, -330}, "2025-02-19T15:50:00-05:30", "2025年2月19日 15:50"},
        {{0, 0}, "1970-01-01T00:00:00+00:00", "1970年1月1日 00:00 UTC"},
        // Only an edited record holds a year before 1000: it is written back as it was read.
        {{-52038527926, 0}, "0320-12-19T05:21:14+00:00", "320年12月19日 05:21 UTC"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(IsoTimeText(example.time), example.iso);
        EXPECT_EQ(JapaneseTimeText(example.time), example.japanese);
        EXPECT_EQ(SaveTimeFromIso(example.iso), example.time) << example.iso;
    }
    for (const char* refused : {"2025-02-19T21:20:00Z", "2025-02-19 21:20:00+00:00",
                                "2025-13-01T00:00:00+00:00", "2025-02-19T24:00:00+00:00"}) {
        EXPECT_FALSE(SaveTimeFromIso(refused).has_value()) << refused;
    }
}

}  // namespace
