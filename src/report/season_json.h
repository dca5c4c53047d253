#pragma once

// The season record as the JSON a report carries (the README describes its fields), and back.

#include <optional>
#include <string>
#include <string_view>

#include "report/season_record.h"

// The record as one JSON object, one team or event a line.
std::string SeasonRecordJson(const SeasonRecord& record);

// The record the JSON holds; nullopt unless it is one such object of this version with every
// field present, of its kind and within its range, and no other.
std::optional<SeasonRecord> SeasonRecordFromJson(std::string_view json);
