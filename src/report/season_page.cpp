/*
 * Embeds a season record in a report page and seals the page with a hash of itself. The writer
 * puts SealPlaceholder in the head and SeasonRecordBlock after it, and calls SealPage once the
 * page is otherwise complete, since a later edit makes RecordOfPage report Altered. Writing and
 * checking both go through SealAt and SealOf, so they agree on where the digits are and what is
 * hashed.
 */
#include "report/season_page.h"

#include <optional>

#include "data/sha256.h"
#include "report/season_json.h"

namespace {

constexpr char kSealStart[] = "<meta name=\"kelvoro-seal\" content=\"";
constexpr char kBlockStart[] = "<script type=\"application/json\" id=\"kelvoro-season\">\n";
constexpr char kBlockEnd[] = "\n</script>";
constexpr std::size_t kDigits = 64;

const std::string kZeros(kDigits, '0');

// Where the seal's digits begin, npos for a page without one.
std::size_t SealAt(std::string_view page) {
    // The size check leaves room for the 64 digits and the two characters that close the tag, so
    // callers can replace or compare them without running past the end.
    const std::size_t start = page.find(kSealStart);
    if (start == std::string_view::npos ||
        page.size() < start + sizeof kSealStart - 1 + kDigits + 2) {
        return std::string_view::npos;
    }
    return start + sizeof kSealStart - 1;
}

// The seal that belongs at `at`: the hash of the page with the seal's digits zeroed.
std::string SealOf(std::string page, std::size_t at) {
    // A hash cannot cover its own digits, so they are zeroed in this by-value copy; the caller's
    // page stays as it is.
    page.replace(at, kDigits, kZeros);
    return Sha256Hex(page);
}

}  // namespace

std::string SealPlaceholder() {
    return kSealStart + kZeros + "\">\n";
}

std::string SeasonRecordBlock(const SeasonRecord& record) {
    return kBlockStart + SeasonRecordJson(record) + kBlockEnd + "\n";
}

void SealPage(std::string& page) {
    const std::size_t at = SealAt(page);
    if (at != std::string::npos) {
        page.replace(at, kDigits, SealOf(page, at));
    }
}

PageRecord RecordOfPage(std::string_view page) {
    PageRecord found;
    const std::size_t block = page.find(kBlockStart);
    const std::size_t seal = SealAt(page);
    if (block == std::string_view::npos) {
        // A seal with no record block is a damaged report, not a foreign page.
        found.state = seal == std::string_view::npos ? PageRecord::State::None
                                                     : PageRecord::State::Unreadable;
        return found;
    }
    const std::size_t json = block + sizeof kBlockStart - 1;
    const std::size_t end = page.find(kBlockEnd, json);
    const std::optional<SeasonRecord> record =
        end == std::string_view::npos ? std::nullopt
                                      : SeasonRecordFromJson(page.substr(json, end - json));
    if (!record) {
        found.state = PageRecord::State::Unreadable;
        return found;
    }
    found.record = *record;
    // A readable record with no seal at all also counts as Altered.
    const bool sealed = seal != std::string_view::npos &&
                        page.substr(seal, kDigits) == SealOf(std::string(page), seal) &&
                        page.substr(seal + kDigits, 2) == "\">";
    found.state = sealed ? PageRecord::State::Valid : PageRecord::State::Altered;
    return found;
}
