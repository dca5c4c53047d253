// libFuzzer target over the season record a report carries, since the history reads it from
// files anybody may edit: whatever the bytes, reading must not crash, hang or leak, and a record
// it accepts must write back to JSON that reads as the same record. The same bytes as a whole
// page go through the page's reader too.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "report/season_json.h"
#include "report/season_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    RecordOfPage(input);
    const std::optional<SeasonRecord> record = SeasonRecordFromJson(input);
    if (record && SeasonRecordFromJson(SeasonRecordJson(*record)) != record) {
        std::abort();
    }
    return 0;
}
