/*
 * Builds pages around the real writer's output: PageWith wraps given blocks in a small HTML
 * document and seals it, PageWithJson first swaps the JSON inside a written block, and SeasonOf
 * fills whole records for the writer to lay out. Sealing follows the last change to the text, so
 * PaddedReport, which alters a finished page, seals once more. RecordBlockOf takes the block's
 * text back out.
 */
#include "hostile_reports.h"

#include "data/sha256.h"
#include "report/season_page.h"
#include "report/season_record.h"
#include "test_league.h"

namespace {

// Values nested at most this deep and at most this many in all (the reader's limits).
constexpr int kDeepest = 8;
constexpr int kMostValues = 1 << 18;
constexpr int kMostEvents = 64;

std::string PageWith(const std::string& block) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n" + SealPlaceholder() +
                       "</head>\n<body>\n" + block + "</body>\n</html>\n";
    SealPage(page);
    return page;
}

// A record block with `json` in place of a record.
std::string PageWithJson(const std::string& json) {
    std::string block;
    AppendSeasonRecordBlocks(block, SeasonRecord{}, {});
    // Only the text between the block's first line break and the one before its closing tag is
    // replaced, so the tags stay as the writer put them.
    const std::size_t start = block.find('\n') + 1;
    block.replace(start, block.find("\n</script>") - start, json);
    return PageWith(block);
}

SeasonRecord SeasonOf(int season, int events) {
    SeasonRecord record;
    record.season = season;
    // Season 3 reads the hash of "2" that season 2 saved, which links the seasons into one chain;
    // season 1 has nothing to continue.
    record.read = {"league.txt", Sha256Hex(std::to_string(season - 1))};
    record.saved = {"league.txt", Sha256Hex(std::to_string(season))};
    record.continues = season > 1 ? record.read.sha256 : "";
    record.joined.how = season > 1 ? SeasonJoin::How::SameFile : SeasonJoin::How::First;
    record.savedAt = {1740000000, 9 * 60};
    for (int t = 1; t <= kTeamCount; ++t) {
        record.teams[t] = {TestTeamName(t), 300 + t, 310 + t, 250 - t, 255 - t};
    }
    for (int n = 0; n < events; ++n) {
        const std::string name = "選手" + std::to_string(n);
        record.rookies.push_back({name, n % 2 == 1, 1 + n % 2, RookieWay::Lottery, 30});
        record.leavers.push_back({name, n % 2 == 1, 12});
        record.trades.push_back({n % 2 == 1, name, name + "'", 1 + n % kTeamCount, 28});
        record.raises.push_back({n % 2 == 1, name, "肩", "C", "B"});
    }
    return record;
}

}  // namespace

std::string ReportOfManyKeys(int keys) {
    std::string json = "{";
    for (int n = 0; n < keys; ++n) {
        json += (n == 0 ? "\"k" : ",\"k") + std::to_string(n) + "\":0";
    }
    return PageWithJson(json + "}");
}

std::string ReportOfDeepestValues() {
    const std::string open(kDeepest, '[');
    const std::string close(kDeepest, ']');
    std::string json = open;
    // The eight opened arrays count as values themselves, so zeros are added only from the ninth
    // value on: 262144 - 8 = 262136 of them, all in the innermost array.
    for (int n = kDeepest; n < kMostValues; ++n) {
        json += n == kDeepest ? "0" : ",0";
    }
    return PageWithJson(json + close);
}

std::string ReportOfLargestRecord() {
    constexpr int kSeasons = static_cast<int>(kMostEarlierSeasons);
    // Numbered one past the earlier seasons, so it continues the last of them.
    SeasonRecord record = SeasonOf(kSeasons + 1, kMostEvents);
    record.roster = RosterOf(UniformLeague());
    std::vector<SeasonRecord> earlier;
    for (int season = 1; season <= kSeasons; ++season) {
        earlier.push_back(SeasonOf(season, season > kSeasons - 100 ? 8 : 2));
    }
    std::string blocks;
    AppendSeasonRecordBlocks(blocks, record, earlier);
    return PageWith(blocks);
}

std::string PaddedReport(const std::string& page, std::size_t bytes) {
    const std::string open = "<!--";
    const std::string close = "-->\n";
    const std::size_t at = page.find("<body>");
    // `bytes` must be at least the page's size plus 8 for the two comment marks, as the
    // subtraction is unsigned. A page of 1000 bytes padded to 5000 gets 3992 spaces.
    const std::size_t room = bytes - page.size() - open.size() - close.size();
    std::string padded = page;
    padded.insert(at, open + std::string(room, ' ') + close);
    SealPage(padded);
    return padded;
}

std::string RecordBlockOf(const std::string& page) {
    const std::string block = "id=\"kelvoro-season\">\n";
    const std::size_t start = page.find(block) + block.size();
    return page.substr(start, page.find("\n</script>", start) - start);
}
