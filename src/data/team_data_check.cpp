// The validity check of a loaded league, as a yes/no answer for the loader and as a list of
// every failed check for players whose file is refused.

#include <array>
#include <utility>

#include "data/team_data_reader.h"
#include "data/text_utils.h"

namespace {

// The labels a comment line gives the columns of the data lines below it: the comment's own
// columns after the leading ";" (the fielder line's slot mark and the pitcher line's "P" have
// none).
std::vector<std::string> LabelsOf(std::string_view comment, bool unlabelledFirstColumn) {
    std::vector<std::string> labels = SplitColumns(std::string(comment));
    labels.erase(labels.begin());
    if (unlabelledFirstColumn) {
        labels.insert(labels.begin(), "");
    }
    return labels;
}

// A column the file really gave: a section that ran into the end of the file takes the end marker
// as its data line, and that must not pass as a value (it would be written back as a NUL byte).
bool IsFileValue(const std::string& value) {
    return value != kEndMarker && IsFilled(value);
}

std::string LabelAt(const std::vector<std::string>& labels, int column) {
    return column >= 1 && column <= static_cast<int>(labels.size())
               ? labels[static_cast<std::size_t>(column) - 1]
               : "";
}

// Walks every check of one team and records, when asked, each one that does not pass.
struct TeamChecker {
    const TeamRecord& team;
    int teamNumber;
    int layout;
    const TeamReadTrace* trace;
    std::vector<CheckFailure>* failures;  // null: only whether all checks pass

    bool passed = true;

    void Fail(CheckSection section, int slot, int column, std::string label,
              const std::string& value, int line) {
        passed = false;
        if (failures != nullptr) {
            failures->push_back(
                {teamNumber, team.name, section, slot, column, std::move(label), value, line});
        }
    }

    void Require(bool ok, CheckSection section, int slot, int column,
                 const std::vector<std::string>& labels, const std::string& value, int line) {
        if (!ok) {
            Fail(section, slot, column, LabelAt(labels, column), value, line);
        }
    }

    void CheckTeamFields() {
        // Each team field, where the layout puts it: line, column, label.
        struct Place {
            const std::string* value;
            CheckSection section;
            int column;
            const char* label;
        };
        const auto teamLine = trace != nullptr ? trace->teamLine : 0;
        const auto secondLine = trace != nullptr ? trace->secondLine : 0;
        const std::array<Place, 7> layout1 = {{
            {&team.name, CheckSection::teamLine, 1, "チーム名"},
            {&team.abbreviation, CheckSection::teamLine, 2, "略称"},
            {&team.mark, CheckSection::teamLine, 3, "記"},
            {&team.uniform[1], CheckSection::teamLine, 4, "UNIFORM"},
            {&team.uniform[2], CheckSection::teamLine, 5, "UNIFORM"},
            {&team.bgm, CheckSection::teamLine, 6, "BGM"},
            {&team.stadium, CheckSection::stadiumLine, 1, "球場"},
        }};
        const std::array<Place, 7> layout2 = {{
            {&team.name, CheckSection::teamLine, 1, "チーム名"},
            {&team.abbreviation, CheckSection::teamLine, 2, "略称"},
            {&team.mark, CheckSection::teamLine, 3, "記"},
            {&team.stadium, CheckSection::teamLine, 4, "球場"},
            {&team.uniform[1], CheckSection::uniformLine, 1, "UNIFORM"},
            {&team.uniform[2], CheckSection::uniformLine, 2, "UNIFORM"},
            {&team.bgm, CheckSection::uniformLine, 4, "BGM"},
        }};
        for (const Place& place : layout == 2 ? layout2 : layout1) {
            if (!IsFileValue(*place.value)) {
                Fail(place.section, 0, place.column, place.label, *place.value,
                     place.section == CheckSection::teamLine ? teamLine : secondLine);
            }
        }
    }

    void CheckManager() {
        static const std::vector<std::string> labels = LabelsOf(kManagerComment, false);
        const int line = trace != nullptr ? trace->managerLine : 0;
        const ManagerRecord& manager = team.manager;
        Require(IsFileValue(manager.name), CheckSection::manager, 0, 1, labels, manager.name, line);
        for (int rating = 1; rating <= kManagerRatingCount; ++rating) {
            Require(IsFileValue(manager.ratings[rating]), CheckSection::manager, 0, rating + 1,
                    labels, manager.ratings[rating], line);
        }
    }

    void CheckFielders() {
        static const std::vector<std::string> labels1 = LabelsOf(kLayout1FielderComment, true);
        static const std::vector<std::string> labels2 = LabelsOf(kLayout2FielderComment, true);
        const auto& labels = layout == 2 ? labels2 : labels1;
        for (int slot = 1; slot <= kFielderCount; ++slot) {
            const FielderRecord& fielder = team.fielders[slot];
            const int line = trace != nullptr ? trace->fielderLines[slot] : 0;
            for (int column = 1; column <= kFielderColumnCount; ++column) {
                const std::string& value = FielderColumn(fielder, column);
                const bool letter = column >= 5 && column <= 17;
                Require(letter ? IsRatingLetter(value) : IsFileValue(value), CheckSection::fielder,
                        slot, column, labels, value, line);
            }
        }
    }

    void CheckPitchers() {
        static const std::vector<std::string> labels1 = LabelsOf(kLayout1PitcherComment, true);
        static const std::vector<std::string> labels2 = LabelsOf(kLayout2PitcherComment, true);
        const auto& labels = layout == 2 ? labels2 : labels1;
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            const PitcherRecord& pitcher = team.pitchers[slot];
            const int line = trace != nullptr ? trace->pitcherLines[slot] : 0;
            for (int column = 1; column <= kPitcherColumnCount; ++column) {
                const std::string& value = PitcherColumn(pitcher, column);
                const bool letter = column >= 5 && column <= 10;
                // Pitcher column n is column n + 1 of the file line, after the "P".
                Require(letter ? IsRatingLetter(value) : IsFileValue(value), CheckSection::pitcher,
                        slot, column + 1, labels, value, line);
            }
        }
    }

    void CheckSymbol() {
        const bool wanted = layout == 2;
        if (IsFileValue(team.symbol) != wanted) {
            Fail(CheckSection::symbol, 0, wanted ? 3 : 0, "SYMBOL", team.symbol,
                 trace != nullptr ? trace->secondLine : 0);
        }
    }

    void CheckAll() {
        CheckTeamFields();
        CheckManager();
        CheckFielders();
        CheckPitchers();
    }
};

}  // namespace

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
            failures.push_back({team, teams[team].name, CheckSection::block, 0, 0, "", "", 0});
            continue;
        }
        failures.insert(failures.end(), teamFailures.begin(), teamFailures.end());
    }
    return failures;
}
