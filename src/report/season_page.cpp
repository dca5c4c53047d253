/*
 * Puts a season's record into a report page as JSON script blocks, seals it with SHA-256 digits in
 * the page's meta tags, and later reads the blocks back and judges what has changed since. A page
 * needs the text of SealPlaceholder in its head and then the blocks of AppendSeasonRecordBlocks
 * before SealPage can fill in the digits. Reading goes through RecordOfPageHead, which sets the
 * state, and then ReadCarriedSeasons, which can only lower Valid to PageEdited. Writer and reader
 * find the hashed text with the same helpers, so both hash the same bytes.
 */
#include "report/season_page.h"

#include <optional>

#include "data/sha256.h"
#include "data/text_utils.h"
#include "report/json.h"
#include "report/season_json.h"

namespace {

// Each start mark is both the text written and the text searched for, and ends right before the
// first digit or JSON byte. A changed mark makes the pages already saved unreadable.
constexpr char kSealStart[] = "<meta name=\"kelvoro-seal\" content=\"";
constexpr char kRecordSealStart[] = "<meta name=\"kelvoro-record-seal\" content=\"";
constexpr char kCarriedSealStart[] = "<meta name=\"kelvoro-earlier-seal\" content=\"";
constexpr char kBlockStart[] = "<script type=\"application/json\" id=\"kelvoro-season\">\n";
constexpr char kCarriedStart[] = "<script type=\"application/json\" id=\"kelvoro-earlier\">";
constexpr char kFolderStart[] = "<script type=\"application/json\" id=\"kelvoro-folder\">\n";
// The newline belongs to the mark, so the hashed JSON text ends before it. The first such mark
// after a block's start ends the block, so the JSON must not hold this sequence.
constexpr char kBlockEnd[] = "\n</script>";
// What follows the carried seasons, the end of the page.
constexpr char kPageEnd[] = "\n</script>\n</body>\n</html>\n";
// A SHA-256 in hex is 64 digits, as long as its placeholder, so filling in a seal moves nothing
// and offsets found earlier stay right.
constexpr std::size_t kDigits = 64;

const std::string kZeros(kDigits, '0');

// Where the digits of the seal that starts so begin, npos for a page without one.
template <std::size_t N>
std::size_t SealAt(std::string_view page, const char (&sealStart)[N]) {
    const std::size_t start = page.find(sealStart);
    // N counts the mark's terminating null, hence N - 1; the 2 is the quote and bracket that close
    // the tag. A page cut short inside the seal counts as having none, so callers can take 64
    // digits at the result without a range check.
    if (start == std::string_view::npos || page.size() < start + N - 1 + kDigits + 2) {
        return std::string_view::npos;
    }
    return start + N - 1;
}

std::size_t SealAt(std::string_view page) {
    return SealAt(page, kSealStart);
}

// The record's JSON text in the page, npos where there is none.
struct RecordSpan {
    // With npos as the start, SealOf leaves nothing out of its hash, which is how the page's seal
    // also covers a record that has no seal of its own.
    std::size_t at = std::string_view::npos;
    std::size_t size = 0;
};

RecordSpan RecordIn(std::string_view page) {
    const std::size_t block = FindMark(page, kBlockStart);
    if (block == std::string_view::npos) {
        return {};
    }
    const std::size_t json = block + sizeof kBlockStart - 1;
    const std::size_t end = FindMark(page, kBlockEnd, json);
    return end == std::string_view::npos ? RecordSpan{} : RecordSpan{json, end - json};
}

// The seal's 64 digits, or "" where the page has no such seal.
template <std::size_t N>
std::string_view SealIn(std::string_view page, const char (&sealStart)[N]) {
    // Stricter than SealAt: the closing quote and bracket must follow the digits too. The result
    // is a view into the page.
    const std::size_t at = SealAt(page, sealStart);
    return at == std::string_view::npos || page.substr(at + kDigits, 2) != "\">"
               ? std::string_view{}
               : page.substr(at, kDigits);
}

// The carried seasons' JSON text of a page, after its head; npos where there is none.
RecordSpan CarriedIn(std::string_view page) {
    const std::size_t head = HeadOf(page).size();
    // HeadOf gives back the whole page when the carried block's mark is missing; otherwise the
    // head's length is the offset of that mark.
    if (head == page.size()) {
        return {};
    }
    const std::size_t json = head + sizeof kCarriedStart - 1;
    const std::size_t end = FindMark(page, kBlockEnd, json);
    return end == std::string_view::npos ? RecordSpan{} : RecordSpan{json, end - json};
}

// The seal that belongs at `at`, before the record: the hash of the page with the seal's digits
// zeroed and the record's text `record` left out, which the record's own seal covers, so that
// each byte is hashed once.
std::string SealOf(std::string_view page, std::size_t at, RecordSpan record) {
    std::string outside(page.substr(0, record.at));
    if (record.at < page.size()) {
        outside.append(page.substr(record.at + record.size));
    }
    // Once the record is cut out, only offsets before it still fit. A record at 5000 allows a seal
    // at 300, which ends at 364. The empty result equals no 64 digits, so such a seal fails the
    // check.
    if (at + kDigits > record.at) {
        return {};  // a seal inside or after the record seals nothing
    }
    // A seal cannot contain its own hash, so it is hashed with zeros in its place, as the
    // placeholder had them.
    outside.replace(at, kDigits, kZeros);
    return Sha256Hex(outside);
}

// As many reports as one reading of a folder takes.
constexpr std::size_t kMostKnownReports = 4096;

std::string FolderJson(const std::vector<KnownReport>& folder) {
    std::string json = "[";
    const char* separator = "\n  ";
    // Entries past the limit are dropped here because KnownReportsIn refuses a longer list as a
    // whole.
    for (std::size_t i = 0; i < folder.size() && i < kMostKnownReports; ++i) {
        const KnownReport& known = folder[i];
        json += separator;
        // The keys and kinds must match what KnownReportsIn asks for; that is why the flag is
        // written as 1 or 0, an integer, and not as true or false.
        json += "{\"name\": " + JsonString(known.name) + ", \"stamp\": " + JsonString(known.stamp) +
                ", \"season\": " + std::to_string(known.season) +
                ", \"saved\": " + JsonString(known.savedSha256) +
                ", \"edited\": " + (known.pageEdited ? "1" : "0") + "}";
        separator = ",\n  ";
    }
    return json + "\n]";
}

}  // namespace

std::string_view CarriedSeasonsStart() {
    return kCarriedStart;
}

std::string_view HeadOf(std::string_view page) {
    return page.substr(0, FindMark(page, kCarriedStart));
}

std::string SealPlaceholder() {
    return kRecordSealStart + kZeros + "\">\n" + kCarriedSealStart + kZeros + "\">\n" + kSealStart +
           kZeros + "\">\n";
}

void AppendSeasonRecordBlocks(std::string& page, const SeasonRecord& own,
                              const std::vector<SeasonRecord>& earlier,
                              const std::vector<KnownReport>& folder) {
    // An empty list writes no block, which KnownReportsIn reads back as an empty list.
    if (!folder.empty()) {
        page.append(kFolderStart).append(FolderJson(folder)).append(kBlockEnd).append("\n");
    }
    page.append(kBlockStart).append(SeasonRecordJson(own)).append(kBlockEnd).append("\n");
    // This block comes last because HeadOf cuts the page at its mark. Its end and newline are the
    // first part of kPageEnd, so the caller must add exactly the rest of kPageEnd for the page to
    // be read as Valid.
    page.append(kCarriedStart).append(EarlierSeasonsJson(earlier)).append(kBlockEnd).append("\n");
}

void SealPage(std::string& page) {
    // The order matters: the page's seal hashes the head, which holds the digits of the other two
    // seals, so those must be final before it is computed.
    const std::size_t carriedSeal = SealAt(page, kCarriedSealStart);
    if (carriedSeal != std::string::npos) {
        const RecordSpan carried = CarriedIn(page);
        page.replace(carriedSeal, kDigits,
                     Sha256Hex(std::string_view(page).substr(carried.at, carried.size)));
    }
    const std::size_t recordSeal = SealAt(page, kRecordSealStart);
    const RecordSpan record = RecordIn(page);
    if (recordSeal != std::string::npos && record.at != std::string::npos) {
        page.replace(recordSeal, kDigits,
                     Sha256Hex(std::string_view(page).substr(record.at, record.size)));
    }
    const std::size_t at = SealAt(page);
    if (at != std::string::npos) {
        // The head is a prefix of the page, so the offset holds in both. The record is left out
        // only where its own seal covers it, the same choice RecordOfPageHead makes when it
        // checks.
        page.replace(
            at, kDigits,
            SealOf(HeadOf(page), at, recordSeal != std::string::npos ? record : RecordSpan{}));
    }
}

PageRecord RecordOfPageHead(std::string_view page) {
    page = HeadOf(page);
    PageRecord found;
    const RecordSpan span = RecordIn(page);
    const std::size_t seal = SealAt(page);
    if (span.at == std::string_view::npos) {
        // None needs both marks to be missing. A seal without a record, or a record block without
        // its end, is a damaged report and so Unreadable.
        found.state =
            seal == std::string_view::npos && FindMark(page, kBlockStart) == std::string_view::npos
                ? PageRecord::State::None
                : PageRecord::State::Unreadable;
        return found;
    }
    const std::string_view json = page.substr(span.at, span.size);
    const std::optional<SeasonRecord> record = SeasonRecordFromJson(json);
    if (!record) {
        found.state = PageRecord::State::Unreadable;
        return found;
    }
    found.record = *record;
    const auto sealed = [&page](std::size_t at, const std::string& expected) {
        return at != std::string_view::npos && page.substr(at, kDigits) == expected &&
               page.substr(at + kDigits, 2) == "\">";
    };
    // Reports of before the record had a seal of its own are known by the page's alone, which
    // covers the record too.
    const std::size_t recordSeal = SealAt(page, kRecordSealStart);
    const bool pageSealed =
        seal != std::string_view::npos &&
        sealed(seal,
               SealOf(page, seal, recordSeal != std::string_view::npos ? span : RecordSpan{}));
    // With a record seal, changing a heading gives PageEdited and changing a number in the record
    // gives Altered. Without one, both answers are the page seal's, so the state is Valid or
    // Altered and not PageEdited.
    const bool recordSealed =
        recordSeal == std::string_view::npos ? pageSealed : sealed(recordSeal, Sha256Hex(json));
    found.state = !recordSealed ? PageRecord::State::Altered
                  : pageSealed  ? PageRecord::State::Valid
                                : PageRecord::State::PageEdited;
    found.carriedSeal = SealIn(page, kCarriedSealStart);
    // ReadEarlierSeasons needs a record that carries no seasons yet, so a page with both forms is
    // refused whatever its seals say.
    if (!found.carriedSeal.empty() && !found.record.earlier.empty()) {
        found.state = PageRecord::State::Unreadable;  // seasons carried twice
    }
    return found;
}

std::vector<KnownReport> KnownReportsIn(std::string_view page) {
    page = HeadOf(page);
    const std::size_t block = FindMark(page, kFolderStart);
    if (block == std::string_view::npos) {
        return {};
    }
    const std::size_t json = block + sizeof kFolderStart - 1;
    const std::size_t end = FindMark(page, kBlockEnd, json);
    const std::optional<JsonDocument> list =
        end == std::string_view::npos ? std::nullopt : ParseJson(page.substr(json, end - json));
    // The list is taken whole or not at all: one item with a missing member, a wrong kind or a
    // season out of range empties the result.
    if (!list || list->Root().kind != JsonKind::Array || list->Root().count > kMostKnownReports) {
        return {};
    }
    std::vector<KnownReport> folder;
    for (const JsonNode& item : list->Root().Each()) {
        const auto member = [&item](std::string_view key, JsonKind kind) {
            const JsonNode* value = item.Member(key);
            return value != nullptr && value->kind == kind ? value : nullptr;
        };
        const JsonNode* name = member("name", JsonKind::String);
        const JsonNode* stamp = member("stamp", JsonKind::String);
        const JsonNode* season = member("season", JsonKind::Integer);
        const JsonNode* saved = member("saved", JsonKind::String);
        const JsonNode* edited = member("edited", JsonKind::Integer);
        // The range is checked before the cast below, so the number fits an int.
        if (name == nullptr || stamp == nullptr || season == nullptr || saved == nullptr ||
            edited == nullptr || season->integer < 1 || season->integer > kMostSeasons) {
            return {};
        }
        folder.push_back({std::string(name->text), std::string(stamp->text),
                          static_cast<int>(season->integer), std::string(saved->text),
                          edited->integer != 0});
    }
    return folder;
}

void ReadCarriedSeasons(PageRecord& found, std::string_view page) {
    // `found` must come from the head of this same page. A page without a carried seal has nothing
    // to read, and a second call does nothing, even after a failed first one.
    if (found.carriedSeal.empty() || found.carriedRead) {
        return;
    }
    found.carriedRead = true;
    const RecordSpan carried = CarriedIn(page);
    const std::string_view json = carried.at == std::string_view::npos
                                      ? std::string_view{}
                                      : page.substr(carried.at, carried.size);
    // The hash is compared first, so text that is not as sealed is not parsed.
    const bool intact = carried.at != std::string_view::npos &&
                        Sha256Hex(json) == found.carriedSeal &&
                        ReadEarlierSeasons(json, found.record);
    if (!intact) {
        found.record.earlier.clear();  // its own season still counts
    }
    // Whatever follows the carried seasons is the page's end as written.
    const bool ends = intact && page.substr(carried.at + carried.size) == kPageEnd;
    // The page's seal stops at the head, so this comparison is what notices a change in or after
    // the carried seasons. Only Valid is lowered; PageEdited already says as much.
    if (!ends && found.state == PageRecord::State::Valid) {
        found.state = PageRecord::State::PageEdited;
    }
}

PageRecord RecordOfPage(std::string_view page) {
    PageRecord found = RecordOfPageHead(page);
    // In the other states the record does not count as written, so the carried text is neither
    // hashed nor parsed.
    if (found.state == PageRecord::State::Valid || found.state == PageRecord::State::PageEdited) {
        ReadCarriedSeasons(found, page);
    }
    return found;
}
