#pragma once

// Writes the league back as a team data text, and orders each pitching staff before saving.

#include <string>

#include "data/file_replace.h"
#include "data/team_data.h"

struct WriteResult {
    bool ok = false;
    std::string reason;  // why the file could not be written, in plain words; empty when ok
    std::string sha256;  // of the bytes written, when ok
};

// Writes all 12 teams in layout 2 when the user's team has a symbol, else layout 1, in Shift-JIS
// with CR LF line ends, replacing the file as ReplaceFileContents does: a failed save leaves an
// existing file untouched, a successful one keeps the replaced league as NAME.bak.
WriteResult WriteTeamData(const League& teams, int userTeam, const std::string& fileName);
// The same under the turn `lock` holds at the file (SaveLock), so that more can be written in it.
WriteResult WriteTeamData(const SaveLock& lock, const League& teams, int userTeam,
                          const std::string& fileName);

// The bytes a value takes in a written line: blanks inside a value would split it in two on
// reading, so the writer drops them.
int WrittenByteLength(const std::string& value);

// The file text WriteTeamData writes, as Shift-JIS bytes.
std::string TeamDataText(const League& teams, int layout);

// Per team: the six pitchers of best stamina take slots 1..6, the two relief aces 12 and 11,
// the other four 7..10 in stamina order. Whole records move, flags included.
void ArrangePitchingStaff(League& teams);
