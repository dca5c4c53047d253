#pragma once

// The season record in the page of a report, and the seal over the whole page by which the
// history knows a report as it was written. A browser shows neither: the record is a JSON data
// block (<script type="application/json">, never run), the seal a <meta> of the head.

#include <string>
#include <string_view>

#include "report/season_record.h"

// The <meta> that the seal of the page fills in; it goes into the page's head.
std::string SealPlaceholder();
// The block that carries the record.
std::string SeasonRecordBlock(const SeasonRecord& record);
// Fills in the seal: the SHA-256 of the page as it stands with the seal's digits all zero.
void SealPage(std::string& page);

struct PageRecord {
    enum class State {
        Valid,       // sealed as written, with a record of this program
        None,        // no record: not a report of a season of this program
        Altered,     // the page is no longer as it was written; `record` is what it now says
        Unreadable,  // a record that is not as this program writes it
    };
    State state = State::None;
    SeasonRecord record;
};

// The record of a page and whether the page is as it was written.
PageRecord RecordOfPage(std::string_view page);
