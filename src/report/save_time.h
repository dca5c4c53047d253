#pragma once

// When a league was saved, as its report and history show it. A run that must give the same
// bytes every time (a reproducible build, the comparison of the Windows tools with the Linux
// ones) sets SOURCE_DATE_EPOCH, as reproducible builds do: the time is then that moment, in UTC.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "game/off_season_log.h"

// The moment SOURCE_DATE_EPOCH names (seconds since 1970, digits only) in UTC when it is given
// and valid, else `now` at the local time's offset.
SaveTime SaveTimeFrom(const char* sourceDateEpoch, std::time_t now);
// The same from the environment and the clock.
SaveTime CurrentSaveTime();
// Whether SOURCE_DATE_EPOCH gives that time: the run is to write the same bytes every time.
bool SaveTimeIsFixed();

// "2025-03-01T14:05:09+09:00"
std::string IsoTimeText(const SaveTime& time);
// The time of such a text, exactly in that form; nullopt for any other text.
std::optional<SaveTime> SaveTimeFromIso(std::string_view text);
// "2025年3月1日 14:05"; " UTC" follows a time at offset 0.
std::string JapaneseTimeText(const SaveTime& time);
