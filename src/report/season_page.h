#pragma once

// The season record in the page of a report, with a seal over the record by which the history
// knows the record as it was written, and one over the whole page by which it knows whether the
// page was edited since. A browser shows none of them: the record is a JSON data block
// (<script type="application/json">, never run), the seals <meta>s of the head.

#include <string>
#include <string_view>
#include <vector>

#include "report/season_record.h"

// The <meta>s that the seals fill in; they go into the page's head.
std::string SealPlaceholder();
// A report of the folder as a save found it: the season of the chain it told, and its file's
// stamp then (FolderFile::stamp), by which the next save takes it unread while the file keeps
// that stamp, its season being one the new report carries.
struct KnownReport {
    std::string name;
    std::string stamp;
    int season = 0;  // as the chain numbered it
    std::string savedSha256;
    bool pageEdited = false;

    bool operator==(const KnownReport&) const = default;
};

// The blocks that carry the record: the reports its save found in the folder, its own season
// (`own`, whose `earlier` is empty), then the seasons it carries, which end the page (the rest of
// the page is its end, EndPage).
void AppendSeasonRecordBlocks(std::string& page, const SeasonRecord& own,
                              const std::vector<SeasonRecord>& earlier,
                              const std::vector<KnownReport>& folder = {});
// Fills in the seals: the SHA-256 of the carried seasons' JSON text, the SHA-256 of the record's,
// then the SHA-256 of the page's head (all before the carried seasons) without the record, with
// the page seal's digits all zero. A reader of the record's own season so reads and hashes only
// the head, however many seasons the page carries.
void SealPage(std::string& page);

// What starts the carried seasons of a page, and the page before it: the whole page for one
// that carries them in its record, as reports did before.
std::string_view CarriedSeasonsStart();
std::string_view HeadOf(std::string_view page);

struct PageRecord {
    enum class State {
        Valid,       // sealed as written, with a record of this program
        PageEdited,  // the record as written, the page around it edited since (an editor, a
                     // sync tool): the record still counts
        None,        // no record: not a report of a season of this program
        Altered,     // the record is no longer as it was written; `record` is what it now says
        Unreadable,  // a record that is not as this program writes it
    };
    State state = State::None;
    SeasonRecord record;
    // The seal of the seasons the page carries apart from its record; "" for a page that
    // carries them in its record.
    std::string carriedSeal;
    bool carriedRead = false;  // whether those seasons were read (into record.earlier)
};

// The record of a page and whether the page is as it was written, with the seasons it carries.
PageRecord RecordOfPage(std::string_view page);
// The same from the page's head alone (HeadOf), without the seasons carried apart.
PageRecord RecordOfPageHead(std::string_view page);
// The reports the save of a page found beside it, none where they are not as written; for a page
// whose record is Valid, which the page's seal then covers.
std::vector<KnownReport> KnownReportsIn(std::string_view page);
// Reads the seasons the page carries apart into its record, read from its head. Carried seasons
// not as sealed are left out (the record's own season still counts), and the page then counts as
// edited, as it does when anything follows them but the page's end.
void ReadCarriedSeasons(PageRecord& found, std::string_view page);
