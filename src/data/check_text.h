#pragma once

// How the checks of the game's files show the player what they found: a value as found, safe to
// print, and a place shortened to the room a message has for it.

#include <string>

#include "data/team_data_reader.h"

// The text with its control characters written as \xNN, so that a file's bytes cannot move the
// cursor or recolour the player's terminal.
std::string Printable(const std::string& text);

// The value as found, Printable between quotes; an empty value is named, since it would not show.
std::string QuotedValue(const std::string& value);
// The same, with the team-data reader's end-of-file marker named too.
std::string ShownValue(const std::string& value);

// What two lines of the message box hold of a place, in Shift-JIS bytes.
inline constexpr int kMessagePlaceBytes = 96;

// The text, or as much of it as `bytes` Shift-JIS bytes hold with "…" at the end.
std::string Shortened(const std::string& text, int bytes);

// Why a file read whole gives no line to check: it is unreadable (named by fileName), too large
// or empty; "" when it was read.
std::string UnreadReason(const WholeFile& file, const std::string& fileName);
