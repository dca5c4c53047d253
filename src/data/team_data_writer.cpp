#include "data/team_data_writer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/file_replace.h"
#include "data/ratings.h"
#include "data/sha256.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/text_utils.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The bytes of a text line, its line end included.
void AppendLine(std::string& out, std::string_view lineText) {
    const std::size_t start = out.size();
    out.resize(start + lineText.size());
    out.resize(static_cast<std::size_t>(PutShiftJis(out.data() + start, lineText) - out.data()));
    out += kLineEnd;
}

// A value is one column of the file: blanks inside it would split it in two on reading, so they
// are dropped. A value of one column is written as stored, trailing space included.
char* PutAsOneColumn(char* out, const std::string& value) {
    if (IsOneColumn(value)) {
        return PutShiftJis(out, value);
    }
    for (const std::string& part : SplitColumns(value)) {
        out = PutShiftJis(out, part);
    }
    return out;
}

}  // namespace

int WrittenByteLength(const std::string& value) {
    if (IsOneColumn(value)) {
        return ShiftJisByteCount(value);
    }
    int length = 0;
    for (const std::string& part : SplitColumns(value)) {
        length += ShiftJisByteCount(part);
    }
    return length;
}

namespace {

// A data line as its format spaces it. A value that fills or overflows its width still gets one
// space, so two values never run together into one column.
template <typename Record>
void AppendDataLine(std::string& out, const LineFormat<Record>& format, const Record& record) {
    // Room for the line: encoding never lengthens a value, and no value is followed by more
    // spaces than its width or gap, or than one.
    std::size_t room = format.lead.size() + kLineEnd.size();
    for (const ColumnFormat<Record>& column : format.columns) {
        room += column.field(record).size() + static_cast<std::size_t>(column.spacing.spaces) + 1;
    }
    const std::size_t start = out.size();
    out.resize(start + room);
    char* at = std::copy(format.lead.begin(), format.lead.end(), out.data() + start);
    for (const ColumnFormat<Record>& column : format.columns) {
        char* const value = at;
        at = PutAsOneColumn(at, column.field(record));
        const int length = static_cast<int>(at - value);
        const Spacing spacing = column.spacing;
        const int spaces =
            spacing.kind == Spacing::Width ? std::max(spacing.spaces - length, 1) : spacing.spaces;
        at = std::fill_n(at, spaces, ' ');
    }
    at = std::copy(kLineEnd.begin(), kLineEnd.end(), at);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

template <typename Record>
void AppendSection(std::string& out, const LineFormat<Record>& format, int layout,
                   const Record& record) {
    AppendLine(out, format.comment.Of(layout));
    AppendDataLine(out, format, record);
    AppendLine(out, "");
}

template <typename Record, std::size_t count>
void AppendSection(std::string& out, const LineFormat<Record>& format, int layout,
                   const OneBased<Record, count>& players) {
    AppendLine(out, format.comment.Of(layout));
    for (const Record& player : players) {
        AppendDataLine(out, format, player);
    }
    AppendLine(out, "");
}

void AppendTeamBlock(std::string& out, const TeamRecord& team, int layout) {
    const TeamLines& lines = TeamLinesOf(layout);
    AppendLine(out, kSeparatorLine);
    AppendSection(out, lines.teamLine, layout, team);
    AppendSection(out, lines.secondLine, layout, team);
    AppendSection(out, kManagerLine, layout, team.manager);
    AppendSection(out, kFielderLine, layout, team.fielders);
    AppendSection(out, kPitcherLine, layout, team.pitchers);
}

// The new position of each pitcher slot: the six of best stamina take 1..6 (equal stamina by the
// lower slot), the two relief aces 12 and 11, the other four 7..10 in stamina order.
std::array<int, kPitcherCount + 1> StaffPositions(
    const OneBased<PitcherRecord, kPitcherCount>& pitchers) {
    std::array<int, kPitcherCount + 1> stamina{};
    std::array<int, kPitcherCount + 1> relief{};  // strength with the speed counted twice
    std::array<int, kPitcherCount> byStamina{};
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        const PitcherRecord& pitcher = pitchers[slot];
        stamina[static_cast<std::size_t>(slot)] = RatingValue(pitcher.stamina);
        relief[static_cast<std::size_t>(slot)] =
            PitcherStrength(pitcher) + SpeedPoints(pitcher.speed);
        byStamina[static_cast<std::size_t>(slot) - 1] = slot;
    }
    std::stable_sort(byStamina.begin(), byStamina.end(), [&stamina](int a, int b) {
        return stamina[static_cast<std::size_t>(a)] > stamina[static_cast<std::size_t>(b)];
    });

    std::array<int, kPitcherCount + 1> position{};
    for (int place = 0; place < 6; ++place) {
        position[static_cast<std::size_t>(byStamina[static_cast<std::size_t>(place)])] = place + 1;
    }
    // Relief aces: equal values by the higher slot.
    for (const int ace : {12, 11}) {
        int best = 0;
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            if (position[static_cast<std::size_t>(slot)] == 0 &&
                (best == 0 || relief[static_cast<std::size_t>(slot)] >=
                                  relief[static_cast<std::size_t>(best)])) {
                best = slot;
            }
        }
        position[static_cast<std::size_t>(best)] = ace;
    }
    int next = 7;
    for (const int slot : byStamina) {
        if (position[static_cast<std::size_t>(slot)] == 0) {
            position[static_cast<std::size_t>(slot)] = next++;
        }
    }
    return position;
}

}  // namespace

std::string TeamDataText(const League& teams, int layout) {
    std::string out;
    out.reserve(32 * 1024);
    for (const TeamRecord& team : teams) {
        AppendTeamBlock(out, team, layout);
    }
    return out;
}

WriteResult WriteTeamData(const League& teams, int userTeam, const std::string& fileName) {
    const SaveLock lock(fileName);
    return lock.Held() ? WriteTeamData(lock, teams, userTeam, fileName)
                       : WriteResult{false, lock.Reason(), {}};
}

WriteResult WriteTeamData(const SaveLock& lock, const League& teams, int userTeam,
                          const std::string& fileName) {
    if (userTeam < 1 || userTeam > kTeamCount) {
        return {false, "チームが選ばれていません (" + std::to_string(userTeam) + ")", {}};
    }
    const int layout = teams[userTeam].symbol.empty() ? 1 : 2;
    const std::string text = TeamDataText(teams, layout);
    const FileReplaceResult replaced = ReplaceFileContents(lock, fileName, text);
    return {replaced.ok, replaced.reason, replaced.ok ? Sha256Hex(text) : std::string()};
}

void ArrangePitchingStaff(League& teams) {
    for (TeamRecord& team : teams) {
        auto& pitchers = team.pitchers;
        std::array<int, kPitcherCount + 1> position = StaffPositions(pitchers);
        // Each place takes its pitcher from the slot assigned to it, at or after the place; the
        // displaced pitcher goes to that slot and takes its assignment along.
        for (int place = 1; place <= kPitcherCount; ++place) {
            int slot = place;
            while (position[static_cast<std::size_t>(slot)] != place) {
                ++slot;
            }
            if (slot != place) {
                std::swap(pitchers[place], pitchers[slot]);
                std::swap(position[static_cast<std::size_t>(place)],
                          position[static_cast<std::size_t>(slot)]);
            }
        }
    }
}
