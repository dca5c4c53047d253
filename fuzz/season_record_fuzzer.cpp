// libFuzzer target over the season record a report carries, since the history reads it from
// files anybody may edit: whatever the bytes, reading must not crash, hang or leak, and a record
// it accepts must write back to JSON that reads as the same record. The same bytes as a whole
// page go through the page's readers too. A record accepted is also followed as the one report of
// a folder: its chain holds its own season after the seasons it carries, numbered one after
// another, and the history draws them.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>

#include "report/league_history.h"
#include "report/season_chain.h"
#include "report/season_json.h"
#include "report/season_page.h"

namespace {

// Whether the chain of the record alone is as it carries it: every season, the newest told by the
// report itself. Seasons that saved the same league twice end it early, as any ring of hashes
// does, and may leave the newest to the season carried that saved it too.
bool ChainsAsCarried(const SeasonRecord& record, const SeasonChain& chain) {
    std::set<std::string> saved = {record.saved.sha256};
    for (const SeasonRecord& earlier : record.earlier) {
        saved.insert(earlier.saved.sha256);
    }
    const std::size_t carried = record.earlier.size() + 1;
    if (chain.seasons.empty() || chain.seasons.size() > carried) {
        return false;
    }
    const ChainedSeason& newest = chain.seasons.back();
    const bool ring = saved.size() != carried;
    if (ring ? newest.record.saved.sha256 != record.saved.sha256
             : newest.record.saved != record.saved || chain.seasons.size() != carried ||
                   newest.reports.empty()) {
        return false;
    }
    for (std::size_t i = 1; i < chain.seasons.size(); ++i) {
        if (chain.seasons[i].number != chain.seasons[i - 1].number + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    RecordOfPage(input);
    KnownReportsIn(input);
    const std::optional<SeasonRecord> record = SeasonRecordFromJson(input);
    if (!record) {
        return 0;
    }
    if (SeasonRecordFromJson(SeasonRecordJson(*record)) != record) {
        std::abort();
    }
    const SeasonChain chain =
        ChainOf({{"season.report.html", {PageRecord::State::Valid, *record, "", false}, ""}},
                record->saved.sha256);
    if (!ChainsAsCarried(*record, chain)) {
        std::abort();
    }
    LeagueHistoryHtml(chain);
    return 0;
}
