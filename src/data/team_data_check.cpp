// The validity check of a loaded league, as a yes/no answer for the loader and as a list of
// every failed check for players whose file is refused.

#include <string>
#include <string_view>
#include <vector>

#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "data/text_utils.h"

namespace {

// A column the file really gave: a section that ran into the end of the file takes the end marker
// as its data line, and that must not pass as a value (it would be written back as a NUL byte).
inline bool IsFileValue(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    const char first = value[0];
    if (first != ' ' && first != '\t' && first != '\xE3') {  // no blank can start here
        return value != kEndMarker;
    }
    return IsFilled(value);
}

bool Passes(Wanted wanted, const std::string& value) {
    return wanted == Wanted::Letter ? IsRatingLetter(value)
                                    : wanted == Wanted::Symbol || IsFileValue(value);
}

// Where the uniform line holds the symbol.
constexpr std::size_t SymbolIndex() {
    std::size_t n = 0;
    while (kUniformLine.columns[n].wanted != Wanted::Symbol) {
        ++n;
    }
    return n;
}
constexpr const ColumnFormat<TeamRecord>& kSymbol = kUniformLine.columns[SymbolIndex()];
constexpr int kSymbolColumn = static_cast<int>(kUniformLine.LeadColumns() + SymbolIndex() + 1);

// Walks every check of one team and records, when asked, each one that does not pass.
struct TeamChecker {
    const TeamRecord& team;
    int teamNumber;
    int layout;
    const TeamReadTrace* trace;
    std::vector<CheckFailure>* failures;  // null: only whether all checks pass

    bool passed = true;

    void Fail(CheckSection section, int slot, int column, std::string_view label,
              const std::string& value, int line) {
        passed = false;
        if (failures != nullptr) {
            failures->push_back(
                {teamNumber, team.name, section, slot, column, std::string(label), value, line});
        }
    }

    int LineOf(int TeamReadTrace::*line) const { return trace != nullptr ? trace->*line : 0; }

    // The columns of one line against what its format wants; slot 0 for the team-level lines.
    template <typename Record>
    void CheckLine(const LineFormat<Record>& format, const Record& record, int slot, int line) {
        const std::size_t lead = format.LeadColumns();
        for (std::size_t n = 0; n < format.columns.size(); ++n) {
            const ColumnFormat<Record>& column = format.columns[n];
            const std::string& value = column.field(record);
            if (!Passes(column.wanted, value)) {
                Fail(format.section, slot, static_cast<int>(lead + n + 1), column.label.Of(layout),
                     value, line);
            }
        }
    }

    // A symbol is wanted in every team of layout 2 and in none of layout 1.
    void CheckSymbol() {
        const bool wanted = layout == 2;
        if (IsFileValue(team.symbol) != wanted) {
            Fail(CheckSection::Symbol, 0, wanted ? kSymbolColumn : 0, kSymbol.label.Of(2),
                 team.symbol, LineOf(&TeamReadTrace::secondLine));
        }
    }

    void CheckAll() {
        const TeamLines& lines = TeamLinesOf(layout);
        CheckLine(lines.teamLine, team, 0, LineOf(&TeamReadTrace::teamLine));
        CheckLine(lines.secondLine, team, 0, LineOf(&TeamReadTrace::secondLine));
        CheckLine(kManagerLine, team.manager, 0, LineOf(&TeamReadTrace::managerLine));
        for (int slot = 1; slot <= kFielderCount; ++slot) {
            CheckLine(kFielderLine, team.fielders[slot], slot,
                      trace != nullptr ? trace->fielderLines[slot] : 0);
        }
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            CheckLine(kPitcherLine, team.pitchers[slot], slot,
                      trace != nullptr ? trace->pitcherLines[slot] : 0);
        }
    }
};

// The column's rule, and the room a width leaves its value before the next column.
template <typename Record>
ValueFault ValueFaultOf(const LineFormat<Record>& format, const Record& record, int column) {
    const ColumnFormat<Record>& rule = format.columns[static_cast<std::size_t>(column) - 1];
    const std::string& value = rule.field(record);
    if (!Passes(rule.wanted, value)) {
        return {ValueFault::Refused};
    }
    const int room = rule.spacing.spaces - 1;
    if (rule.spacing.kind == Spacing::Width && WrittenByteLength(value) > room) {
        return {ValueFault::TooLong, room};
    }
    return {};
}

}  // namespace

ValueFault SavedValueFault(const FielderRecord& fielder, int column) {
    return ValueFaultOf(kFielderLine, fielder, column);
}

ValueFault SavedValueFault(const PitcherRecord& pitcher, int column) {
    return ValueFaultOf(kPitcherLine, pitcher, column);
}

int CheckTeamData(const League& teams) {
    int withSymbol = 0;
    for (int team = 1; team <= kTeamCount; ++team) {
        TeamChecker checker{teams[team], team, 1, nullptr, nullptr};
        checker.CheckAll();
        if (!checker.passed) {
            return 0;
        }
        withSymbol += IsFileValue(teams[team].symbol) ? 1 : 0;
    }
    if (withSymbol == kTeamCount) {
        return 2;
    }
    return withSymbol == 0 ? 1 : 0;
}

std::vector<CheckFailure> ListCheckFailures(const League& teams, int layout,
                                            const ReadTrace* trace) {
    std::vector<CheckFailure> failures;
    for (int team = 1; team <= kTeamCount; ++team) {
        const TeamReadTrace* teamTrace = trace != nullptr ? &(*trace)[team] : nullptr;
        std::vector<CheckFailure> teamFailures;
        TeamChecker checker{teams[team], team, layout, teamTrace, &teamFailures};
        checker.CheckAll();
        checker.CheckSymbol();
        // A team whose block the file lacks fails every check: say so once instead.
        if (!teamFailures.empty() && teamTrace != nullptr && teamTrace->blockLine == 0) {
            failures.push_back({team, teams[team].name, CheckSection::Block, 0, 0, "", "", 0});
            continue;
        }
        failures.insert(failures.end(), teamFailures.begin(), teamFailures.end());
    }
    return failures;
}
