/*
 * Holds two independent checks of saved player data. ValuesOutsideNotation compares chosen fields
 * of one record with their allowed values. MisplacedPlayerLines works on the raw Shift-JIS bytes:
 * it cuts the text into lines, waits for a fielder or pitcher comment line, then compares the
 * column starts of a fixed number of lines after it with the table for that section.
 */
#include "league_notation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/sjis.h"
#include "data/team_data_notation.h"

namespace {

template <std::size_t N>
void Check(std::vector<std::string>& outside, const char* field, const std::string& value,
           const std::array<std::string_view, N>& allowed) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        outside.push_back(std::string(field) + " \"" + value + "\"");
    }
}

// Where each column of a line starts, in bytes from 0. No byte of a Shift-JIS character but the
// space itself is 0x20, so the columns are the runs between spaces.
std::vector<int> ColumnStarts(const std::string& line) {
    std::vector<int> starts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A column starts at the line's start or after a space: "+ AB C" gives 0, 2 and 5.
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) {
            starts.push_back(static_cast<int>(i));
        }
    }
    return starts;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// Slot mark, name, batSide .. index; "P", name, delivery .. index.
const std::vector<int> kFielderStarts = {0,  2,  19, 22, 25, 27, 29, 31, 33, 35,
                                         38, 41, 44, 47, 50, 53, 56, 58, 61, 65};
// The name has bytes 2 to 17 and a space at 18, which is room for eight two-byte characters.
const std::vector<int> kPitcherStarts = {0, 2, 19, 22, 26, 31, 34, 37, 40, 43, 46, 49, 52};

}  // namespace

std::vector<std::string> ValuesOutsideNotation(const FielderRecord& fielder) {
    std::vector<std::string> outside;
    Check(outside, "batSide", fielder.batSide, notation::kBatSides);
    Check(outside, "batType", fielder.batType, notation::kBatTypes);
    Check(outside, "trust", fielder.trust, notation::kTrusts);
    Check(outside, "vsLeft", fielder.vsLeft, notation::kVsLefts);
    return outside;
}

std::vector<std::string> ValuesOutsideNotation(const PitcherRecord& pitcher) {
    std::vector<std::string> outside;
    Check(outside, "delivery", pitcher.delivery, notation::kDeliveries);
    Check(outside, "pitchType", pitcher.pitchType, notation::kPitchTypes);
    Check(outside, "recovery", pitcher.recovery, notation::kRecoveries);
    return outside;
}

std::vector<std::string> MisplacedPlayerLines(const std::string& fileBytes) {
    // The comments are encoded because the lines they are matched against are undecoded bytes.
    const std::string fielderComment = EncodeShiftJis("; 野手 ");
    const std::string pitcherComment = EncodeShiftJis("; 投手 ");
    std::vector<std::string> misplaced;
    // Set together with `left`, so it is not null while player lines are due.
    const std::vector<int>* expected = nullptr;
    int left = 0;  // player lines still to come in the current section
    int number = 0;
    for (std::size_t begin = 0; begin < fileBytes.size(); ++number) {
        std::size_t end = fileBytes.find("\r\n", begin);
        // A last line without CR LF runs to the end of the text; begin then passes the size, which
        // stops the loop.
        end = end == std::string::npos ? fileBytes.size() : end;
        const std::string line = fileBytes.substr(begin, end - begin);
        begin = end + 2;
        // Lines are counted, not recognised, so an empty line inside a section is reported as
        // misplaced.
        if (left > 0) {
            --left;
            const std::vector<int> starts = ColumnStarts(line);
            // The whole lists are compared, so a missing or extra column is reported too.
            if (starts != *expected) {
                misplaced.push_back("line " + std::to_string(number + 1) + ": starts " +
                                    Joined(starts) + " [" + DecodeShiftJis(line) + "]");
            }
        } else if (line.starts_with(fielderComment)) {
            expected = &kFielderStarts;
            left = kFielderCount;
        } else if (line.starts_with(pitcherComment)) {
            expected = &kPitcherStarts;
            left = kPitcherCount;
        }
    }
    return misplaced;
}
