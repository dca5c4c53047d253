#pragma once

// The season record in the page of a report, with a seal over the record by which the history
// knows the record as it was written, and one over the whole page by which it knows whether the
// page was edited since. A browser shows none of them: the record is a JSON data block
// (<script type="application/json">, never run), the seals <meta>s of the head.

#include <string>
#include <string_view>

#include "report/season_record.h"

// The <meta>s that the seals fill in; they go into the page's head.
std::string SealPlaceholder();
// The block that carries the record.
std::string SeasonRecordBlock(const SeasonRecord& record);
// Fills in the seals: the SHA-256 of the record's JSON text, then the SHA-256 of the page as it
// stands with the page seal's digits all zero.
void SealPage(std::string& page);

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
};

// The record of a page and whether the page is as it was written.
PageRecord RecordOfPage(std::string_view page);
