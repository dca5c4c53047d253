#pragma once

// The season record as the JSON a report carries (the README describes its fields), and back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/season_record.h"

// The record as one JSON object, one team or event a line, the earlier seasons it carries last.
std::string SeasonRecordJson(const SeasonRecord& record);

// The record the JSON holds; nullopt unless it is one such object with every field present, of
// its kind and within its range, and no other, and its earlier seasons chain up to it (each read
// the league the one before saved, numbered one after it). A record of the first version, which
// carried no earlier seasons, is read too.
std::optional<SeasonRecord> SeasonRecordFromJson(std::string_view json);

// The seasons a record carries as the JSON array a report carries apart from its record, so that
// a reader who needs only the record's own season reads no more; and back, into `record`, which
// must carry none yet: false unless the array is as written and its seasons chain up to it.
std::string EarlierSeasonsJson(const std::vector<SeasonRecord>& earlier);
bool ReadEarlierSeasons(std::string_view json, SeasonRecord& record);
