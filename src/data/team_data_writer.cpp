#include "data/team_data_writer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "data/file_replace.h"
#include "data/ratings.h"
#include "data/sjis.h"
#include "data/team_data_format.h"
#include "data/text_utils.h"

namespace {

// The written form of every data line, as tables of items below, one table per kind of line.
// An item is a field followed by padding to a width (W: the next item starts `width` bytes after
// this one) or by a fixed gap of spaces (G); the last item of a line has neither. A value that
// fills or overflows its width still gets one space, so two values never run together into one
// column. Team, stadium, uniform and manager lines start with two spaces, pitcher lines with
// "P ", fielder lines with their slot mark.
//
// With one-byte letters and two-byte trust and vsLeft, a fielder line puts batSide at byte 19,
// batType at 22, the positions at 25..35, the abilities at 38..56, trust at 58, vsLeft at 61 and
// index at 65; a pitcher line puts its letters at 31..46, recovery at 49 and index at 52: the
// places of the labels of the comment lines.
enum class Spacing { width, gap, last };

template <typename Record>
struct Item {
    std::function<const std::string&(const Record&)> field;
    Spacing spacing;
    int spaces;  // the width or the gap
};

template <typename Record>
Item<Record> W(const std::string Record::*member, int width) {
    return {[member](const Record& r) -> const std::string& { return r.*member; }, Spacing::width,
            width};
}
template <typename Record>
Item<Record> G(const std::string Record::*member, int gap) {
    return {[member](const Record& r) -> const std::string& { return r.*member; }, Spacing::gap,
            gap};
}
template <typename Record>
Item<Record> Last(const std::string Record::*member) {
    return {[member](const Record& r) -> const std::string& { return r.*member; }, Spacing::last,
            0};
}
Item<TeamRecord> Uniform(int n, Spacing spacing, int spaces) {
    return {[n](const TeamRecord& t) -> const std::string& { return t.uniform[n]; }, spacing,
            spaces};
}
Item<ManagerRecord> Rating(int n, Spacing spacing, int spaces) {
    return {[n](const ManagerRecord& m) -> const std::string& { return m.ratings[n]; }, spacing,
            spaces};
}

using T = TeamRecord;
using M = ManagerRecord;
using F = FielderRecord;
using P = PitcherRecord;

const std::vector<Item<T>> kLayout1TeamLine = {
    W(&T::name, 26),
    W(&T::abbreviation, 13),
    W(&T::mark, 6),
    Uniform(1, Spacing::width, 4),
    Uniform(2, Spacing::width, 7),
    Last(&T::bgm),
};
const std::vector<Item<T>> kStadiumLine = {Last(&T::stadium)};
const std::vector<Item<T>> kLayout2TeamLine = {W(&T::name, 26), W(&T::abbreviation, 13),
                                               W(&T::mark, 6), Last(&T::stadium)};
const std::vector<Item<T>> kUniformLine = {Uniform(1, Spacing::width, 13),
                                           Uniform(2, Spacing::width, 13), W(&T::symbol, 13),
                                           Last(&T::bgm)};

std::vector<Item<M>> ManagerLine() {
    std::vector<Item<M>> items = {W(&M::name, 17)};
    for (int n = 1; n < kManagerRatingCount; ++n) {
        items.push_back(Rating(n, Spacing::width, 3));
    }
    items.push_back(Rating(kManagerRatingCount, Spacing::last, 0));
    return items;
}
const std::vector<Item<M>> kManagerLine = ManagerLine();

const std::vector<Item<F>> kFielderLine = {
    G(&F::slotMark, 1), W(&F::name, 17), G(&F::batSide, 2), G(&F::batType, 2), G(&F::posC, 1),
    G(&F::pos1B, 1),    G(&F::pos2B, 1), G(&F::pos3B, 1),   G(&F::posSS, 1),   G(&F::posOF, 2),
    G(&F::arm, 2),      G(&F::run, 2),   G(&F::eye, 2),     G(&F::jitsu, 2),   G(&F::su, 2),
    G(&F::skill, 2),    G(&F::power, 1), G(&F::trust, 1),   G(&F::vsLeft, 2),  Last(&F::index),
};
const std::vector<Item<P>> kPitcherLine = {
    W(&P::name, 17),     W(&P::delivery, 3), W(&P::pitchType, 4), W(&P::speed, 5),
    G(&P::sharpness, 2), G(&P::control, 2),  G(&P::stability, 2), G(&P::quality, 2),
    G(&P::technique, 2), G(&P::stamina, 2),  G(&P::recovery, 2),  Last(&P::index),
};

// A value is one column of the file: blanks inside it would split it in two on reading, so they
// are dropped. A value of one column is written as stored, trailing space included.
std::string AsOneColumn(const std::string& value) {
    const std::vector<std::string> parts = SplitColumns(value);
    if (parts.size() <= 1) {
        return value;
    }
    std::string column;
    for (const std::string& part : parts) {
        column += part;
    }
    return column;
}

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view lineText) {
    out += EncodeShiftJis(lineText);
    out += kLineEnd;
}

template <typename Record>
void AppendDataLine(std::string& out, std::string_view lead, const std::vector<Item<Record>>& items,
                    const Record& record) {
    out += EncodeShiftJis(lead);
    for (const Item<Record>& item : items) {
        const std::string value = EncodeShiftJis(AsOneColumn(item.field(record)));
        out += value;
        const int length = static_cast<int>(value.size());
        const int spaces =
            item.spacing == Spacing::width ? std::max(item.spaces - length, 1) : item.spaces;
        out.append(static_cast<std::size_t>(spaces), ' ');
    }
    out += kLineEnd;
}

void AppendTeamBlock(std::string& out, const TeamRecord& team, int layout) {
    AppendLine(out, kSeparatorLine);
    if (layout == 2) {
        AppendLine(out, kLayout2TeamComment);
        AppendDataLine(out, "  ", kLayout2TeamLine, team);
        AppendLine(out, "");
        AppendLine(out, kUniformComment);
        AppendDataLine(out, "  ", kUniformLine, team);
    } else {
        AppendLine(out, kLayout1TeamComment);
        AppendDataLine(out, "  ", kLayout1TeamLine, team);
        AppendLine(out, "");
        AppendLine(out, kStadiumComment);
        AppendDataLine(out, "  ", kStadiumLine, team);
    }
    AppendLine(out, "");
    AppendLine(out, kManagerComment);
    AppendDataLine(out, "  ", kManagerLine, team.manager);
    AppendLine(out, "");
    AppendLine(out, layout == 2 ? kLayout2FielderComment : kLayout1FielderComment);
    for (const FielderRecord& fielder : team.fielders) {
        AppendDataLine(out, "", kFielderLine, fielder);
    }
    AppendLine(out, "");
    AppendLine(out, layout == 2 ? kLayout2PitcherComment : kLayout1PitcherComment);
    for (const PitcherRecord& pitcher : team.pitchers) {
        AppendDataLine(out, "P ", kPitcherLine, pitcher);
    }
    AppendLine(out, "");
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
    if (userTeam < 1 || userTeam > kTeamCount) {
        return {false, "チームが選ばれていません (" + std::to_string(userTeam) + ")"};
    }
    const int layout = teams[userTeam].symbol.empty() ? 1 : 2;
    const FileReplaceResult replaced = ReplaceFileContents(fileName, TeamDataText(teams, layout));
    return {replaced.ok, replaced.reason};
}

void ArrangePitchingStaff(League& teams) {
    for (TeamRecord& team : teams) {
        auto& pitchers = team.pitchers;
        // Stamina order: best first, equal stamina by the lower slot.
        std::array<int, kPitcherCount> byStamina{};
        std::array<bool, kPitcherCount + 1> placed{};
        for (int place = 0; place < kPitcherCount; ++place) {
            int best = 0;
            for (int slot = 1; slot <= kPitcherCount; ++slot) {
                if (!placed[static_cast<std::size_t>(slot)] &&
                    (best == 0 ||
                     RatingValue(pitchers[slot].stamina) > RatingValue(pitchers[best].stamina))) {
                    best = slot;
                }
            }
            placed[static_cast<std::size_t>(best)] = true;
            byStamina[static_cast<std::size_t>(place)] = best;
        }

        std::array<int, kPitcherCount + 1> position{};  // new position of each slot
        for (int place = 0; place < 6; ++place) {
            position[static_cast<std::size_t>(byStamina[static_cast<std::size_t>(place)])] =
                place + 1;
        }
        // Relief aces: strength with the speed counted twice; equal values by the higher slot.
        for (const int ace : {12, 11}) {
            int best = 0;
            int bestValue = 0;
            for (int slot = 1; slot <= kPitcherCount; ++slot) {
                if (position[static_cast<std::size_t>(slot)] != 0) {
                    continue;
                }
                const int value =
                    PitcherStrength(pitchers[slot]) + SpeedPoints(pitchers[slot].speed);
                if (best == 0 || value >= bestValue) {
                    best = slot;
                    bestValue = value;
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

        OneBased<PitcherRecord, kPitcherCount> arranged;
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            arranged[position[static_cast<std::size_t>(slot)]] = std::move(pitchers[slot]);
        }
        pitchers = std::move(arranged);
    }
}
