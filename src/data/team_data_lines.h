#pragma once

// Every data line of the team data text, described once for the reader, the check and the
// writer: per line its comment, how it starts and where the check reports it; per column, in file
// order, the field it holds, how the writer spaces it, what the check wants of it, its label in
// the comment line, and how the reader stores it. Moving a column is moving its row; a new
// column is a row here and its field in the record (with the record's column count, which
// team_data.cpp checks against these rows).

#include <span>
#include <string>
#include <string_view>

#include "data/team_data.h"
#include "data/team_data_format.h"
#include "data/team_data_reader.h"

// A text that may differ between the two layouts.
struct ByLayout {
    std::string_view layout1;
    std::string_view layout2;

    constexpr ByLayout(const char* both) : layout1(both), layout2(both) {}
    constexpr ByLayout(std::string_view both) : layout1(both), layout2(both) {}
    constexpr ByLayout(std::string_view one, std::string_view two) : layout1(one), layout2(two) {}
    constexpr std::string_view Of(int layout) const { return layout == 2 ? layout2 : layout1; }
};

// The field of a record that a column holds, for reading and for writing: a string member of the
// record, or an element of one of its lists through an access type (below).
template <typename Record>
class FieldRef {
  public:
    constexpr FieldRef(std::string Record::*member) : member_(member) {}
    template <typename Access>
    constexpr FieldRef(Access) : element_(&Access::Of), constElement_(&Access::Of) {}

    std::string& operator()(Record& record) const {
        return member_ != nullptr ? record.*member_ : element_(record);
    }
    constexpr bool Holds(std::string Record::*member) const { return member_ == member; }
    const std::string& operator()(const Record& record) const {
        return member_ != nullptr ? record.*member_ : constElement_(record);
    }

  private:
    std::string Record::*member_ = nullptr;
    std::string& (*element_)(Record&) = nullptr;
    const std::string& (*constElement_)(const Record&) = nullptr;
};

template <int n>
struct Uniform {
    static std::string& Of(TeamRecord& team) { return team.uniform[n]; }
    static const std::string& Of(const TeamRecord& team) { return team.uniform[n]; }
};
template <int n>
struct ManagerRating {
    static std::string& Of(ManagerRecord& manager) { return manager.ratings[n]; }
    static const std::string& Of(const ManagerRecord& manager) { return manager.ratings[n]; }
};

// What follows a value when writing: spaces up to a width (the next column starts that many
// bytes after this one, with at least one space between), a gap of a fixed number of spaces, or
// nothing for the last column of the line.
struct Spacing {
    enum Kind { Width, Gap, Last } kind;
    int spaces;
};
constexpr Spacing Width(int width) {
    return {Spacing::Width, width};
}
constexpr Spacing Gap(int spaces) {
    return {Spacing::Gap, spaces};
}
inline constexpr Spacing kLast = {Spacing::Last, 0};

// What the check wants of a column: filled, a rating letter, or, for the symbol, filled in a file
// of layout 2 and absent from one of layout 1 (checked for the whole league).
enum class Wanted { Filled, Letter, Symbol };

// How the reader stores a value: as read; a one-byte value with a space added; the fielder index
// rounded (RoundFielderIndex); or "200", whatever the file says.
enum class Stored { AsRead, TwoBytes, RoundedIndex, Always200 };

template <typename Record>
struct ColumnFormat {
    FieldRef<Record> field;
    Spacing spacing;
    Wanted wanted;
    ByLayout label;
    Stored stored = Stored::AsRead;
};

template <typename Record>
struct LineFormat {
    ByLayout comment;       // the comment line that opens the section
    std::string_view lead;  // what the line starts with; a non-blank lead is a column of its own
    CheckSection section;
    std::span<const ColumnFormat<Record>> columns;

    constexpr std::size_t LeadColumns() const {
        return lead.find_first_not_of(' ') == lead.npos ? 0 : 1;
    }
};

namespace team_data_lines {

using T = TeamRecord;
using M = ManagerRecord;
using F = FielderRecord;
using P = PitcherRecord;
using enum Wanted;
using enum Stored;

// One row a column, in file order: field, spacing, what the check wants, label, how it is stored.
// clang-format off
inline constexpr ColumnFormat<T> kLayout1Team[] = {
    {&T::name,         Width(26), Filled, "チーム名"},
    {&T::abbreviation, Width(13), Filled, "略称"},
    {&T::mark,         Width(6),  Filled, "記"},
    {Uniform<1>{},     Width(4),  Filled, "UNIFORM"},
    {Uniform<2>{},     Width(7),  Filled, "UNIFORM"},
    {&T::bgm,          kLast,     Filled, "BGM"},
};
inline constexpr ColumnFormat<T> kStadium[] = {
    {&T::stadium,      kLast,     Filled, "球場"},
};
inline constexpr ColumnFormat<T> kLayout2Team[] = {
    {&T::name,         Width(26), Filled, "チーム名"},
    {&T::abbreviation, Width(13), Filled, "略称"},
    {&T::mark,         Width(6),  Filled, "記"},
    {&T::stadium,      kLast,     Filled, "球場"},
};
inline constexpr ColumnFormat<T> kUniform[] = {
    {Uniform<1>{},     Width(13), Filled, "UNIFORM"},
    {Uniform<2>{},     Width(13), Filled, "UNIFORM"},
    {&T::symbol,       Width(13), Symbol, "SYMBOL"},
    {&T::bgm,          kLast,     Filled, "BGM"},
};
inline constexpr ColumnFormat<M> kManager[] = {
    {&M::name,           Width(17), Filled, "監督"},
    {ManagerRating<1>{}, Width(3),  Filled, "タ"},
    {ManagerRating<2>{}, Width(3),  Filled, "投"},
    {ManagerRating<3>{}, Width(3),  Filled, "選"},
    {ManagerRating<4>{}, Width(3),  Filled, "打"},
    {ManagerRating<5>{}, Width(3),  Filled, "バ"},
    {ManagerRating<6>{}, Width(3),  Filled, "エ"},
    {ManagerRating<7>{}, Width(3),  Filled, "盗"},
    {ManagerRating<8>{}, Width(3),  Filled, "Ａ"},
    {ManagerRating<9>{}, kLast,     Filled, "抑"},
};
// With one-byte letters and two-byte trust and vsLeft, a fielder line puts batSide at byte 19,
// batType at 22, the positions at 25..35, the abilities at 38..56, trust at 58, vsLeft at 61 and
// index at 65, under the labels of its comment line.
inline constexpr ColumnFormat<F> kFielder[] = {
    {&F::slotMark, Gap(1),    Filled, ""},
    {&F::name,     Width(17), Filled, "野手"},
    {&F::batSide,  Gap(2),    Filled, "席"},
    {&F::batType,  Gap(2),    Filled, "タ"},
    {&F::posC,     Gap(1),    Letter, "C"},
    {&F::pos1B,    Gap(1),    Letter, "1"},
    {&F::pos2B,    Gap(1),    Letter, "2"},
    {&F::pos3B,    Gap(1),    Letter, "3"},
    {&F::posSS,    Gap(1),    Letter, "S"},
    {&F::posOF,    Gap(2),    Letter, "O"},
    {&F::arm,      Gap(2),    Letter, "肩"},
    {&F::run,      Gap(2),    Letter, {"足", "走"}},
    {&F::eye,      Gap(2),    Letter, "眼"},
    {&F::jitsu,    Gap(2),    Letter, "実"},
    {&F::su,       Gap(2),    Letter, "ス"},
    {&F::skill,    Gap(2),    Letter, "巧"},
    {&F::power,    Gap(1),    Letter, "長"},
    {&F::trust,    Gap(1),    Filled, "信", TwoBytes},
    {&F::vsLeft,   Gap(2),    Filled, {"対", "左"}, TwoBytes},
    {&F::index,    kLast,     Filled, "指数", RoundedIndex},
};
// With the usual values a pitcher line puts its letters at 31..46, recovery at 49 and index at 52.
inline constexpr ColumnFormat<P> kPitcher[] = {
    {&P::name,      Width(17), Filled, "投手"},
    {&P::delivery,  Width(3),  Filled, "投"},
    {&P::pitchType, Width(4),  Filled, "タ"},
    {&P::speed,     Width(5),  Filled, "球速"},
    {&P::sharpness, Gap(2),    Letter, "切"},
    {&P::control,   Gap(2),    Letter, "制"},
    {&P::stability, Gap(2),    Letter, "安"},
    {&P::quality,   Gap(2),    Letter, {"球", "質"}},
    {&P::technique, Gap(2),    Letter, {"技", "術"}},
    {&P::stamina,   Gap(2),    Letter, "ス"},
    {&P::recovery,  Gap(2),    Filled, "回"},
    {&P::index,     kLast,     Filled, "指数", Always200},
};
// clang-format on

}  // namespace team_data_lines

inline constexpr LineFormat<TeamRecord> kLayout1TeamLine = {
    kLayout1TeamComment, "  ", CheckSection::TeamLine, team_data_lines::kLayout1Team};
inline constexpr LineFormat<TeamRecord> kStadiumLine = {
    kStadiumComment, "  ", CheckSection::StadiumLine, team_data_lines::kStadium};
inline constexpr LineFormat<TeamRecord> kLayout2TeamLine = {
    kLayout2TeamComment, "  ", CheckSection::TeamLine, team_data_lines::kLayout2Team};
inline constexpr LineFormat<TeamRecord> kUniformLine = {
    kUniformComment, "  ", CheckSection::UniformLine, team_data_lines::kUniform};
inline constexpr LineFormat<ManagerRecord> kManagerLine = {
    kManagerComment, "  ", CheckSection::Manager, team_data_lines::kManager};
inline constexpr LineFormat<FielderRecord> kFielderLine = {
    {kLayout1FielderComment, kLayout2FielderComment},
    "",
    CheckSection::Fielder,
    team_data_lines::kFielder};
inline constexpr LineFormat<PitcherRecord> kPitcherLine = {
    {kLayout1PitcherComment, kLayout2PitcherComment},
    "P ",
    CheckSection::Pitcher,
    team_data_lines::kPitcher};

// The two team-level lines of a block: the team line, then the stadium line (layout 1) or the
// uniform line (layout 2). The manager, fielder and pitcher lines follow in both layouts.
struct TeamLines {
    const LineFormat<TeamRecord>& teamLine;
    const LineFormat<TeamRecord>& secondLine;
};
inline constexpr TeamLines kLayout1TeamLines = {kLayout1TeamLine, kStadiumLine};
inline constexpr TeamLines kLayout2TeamLines = {kLayout2TeamLine, kUniformLine};
constexpr const TeamLines& TeamLinesOf(int layout) {
    return layout == 2 ? kLayout2TeamLines : kLayout1TeamLines;
}

// The record column (from 1) of a field of a player's line, found in the line's description, so
// that every number of a column follows its row. A field no column holds does not compile.
template <typename Record>
consteval int RecordColumnOf(const LineFormat<Record>& line, std::string Record::*field) {
    for (std::size_t i = 0; i < line.columns.size(); ++i) {
        if (line.columns[i].field.Holds(field)) {
            return static_cast<int>(i) + 1;
        }
    }
    throw "no column of the line holds the field";
}
consteval int RecordColumnOf(std::string FielderRecord::*field) {
    return RecordColumnOf(kFielderLine, field);
}
consteval int RecordColumnOf(std::string PitcherRecord::*field) {
    return RecordColumnOf(kPitcherLine, field);
}
