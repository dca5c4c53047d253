#include "table/list_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/ratings.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "file_text.h"

namespace {

using F = FielderRecord;
using P = PitcherRecord;

// The leagues the program ships: their values are what the lists show.
std::vector<League> SampleLeagues() {
    std::vector<League> leagues;
    for (int layout : {1, 2}) {
        League league;
        ReadTeamDataBytes(league,
                          ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/samples/league_layout" +
                                    std::to_string(layout) + ".txt"),
                          layout);
        leagues.push_back(league);
    }
    return leagues;
}

// The pixels a text takes in a cell at 15 points: a full-width character (two Shift-JIS bytes)
// is 15 pixels wide, a half-width one half that, with the cell's margin around them.
int CellWidthOf(const std::string& text) {
    constexpr int kMargin = 7;
    return (ShiftJisByteCount(text) * 15 + 1) / 2 + kMargin;
}

// The widest text a column of a roster (&TeamRecord::fielders or ::pitchers) shows in the leagues.
template <auto roster>
std::string WidestValue(const std::vector<League>& leagues, int recordColumn) {
    std::string widest;
    for (const League& league : leagues) {
        for (const TeamRecord& team : league) {
            for (const auto& player : team.*roster) {
                const std::string& value = PlayerColumn(player, recordColumn);
                if (CellWidthOf(value) > CellWidthOf(widest)) {
                    widest = value;
                }
            }
        }
    }
    return widest;
}

// The rules every column of a player list keeps.
template <auto roster>
void ExpectColumnRules(const std::vector<ListColumn>& columns, int firstColumn,
                       const ColumnRange& rated) {
    const std::vector<League> leagues = SampleLeagues();
    std::set<std::string> titles;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ListColumn& column = columns[i];
        SCOPED_TRACE(column.title);
        // A title of its own, as game scripts name a column, and a legend for pointing at it.
        EXPECT_NE(std::string(column.title), "");
        EXPECT_TRUE(titles.insert(column.title).second);
        EXPECT_NE(column.legend, "");
        // The record's fields in their order, none left out.
        EXPECT_EQ(column.recordColumn, firstColumn + static_cast<int>(i));
        // The name column alone is the list's to size; the rated fields alone take camp points.
        const bool name = column.role == ColumnRole::Name;
        EXPECT_EQ(name, i == 0);
        EXPECT_EQ(name, column.width == 0);
        EXPECT_EQ(column.role == ColumnRole::CampRating, rated.Contains(column.recordColumn));
        if (!name) {
            const std::string widest = WidestValue<roster>(leagues, column.recordColumn);
            EXPECT_NE(widest, "");
            EXPECT_GE(column.width, CellWidthOf(widest)) << widest;
            EXPECT_GE(column.width, CellWidthOf(column.title));
        }
    }
}

TEST(ListColumnsTest, FieldersShowTheirRecordFromTheNameOn) {
    ExpectColumnRules<&TeamRecord::fielders>(FielderColumns(), RecordColumnOf(&F::name),
                                             {kFielderPositions.first, kFielderAbilities.last});
    EXPECT_EQ(FielderColumns().back().recordColumn, kFielderColumnCount);
}

TEST(ListColumnsTest, PitchersShowTheirWholeRecord) {
    ExpectColumnRules<&TeamRecord::pitchers>(PitcherColumns(), 1, kPitcherAbilities);
    EXPECT_EQ(PitcherColumns().back().recordColumn, kPitcherColumnCount);
}

TEST(ListColumnsTest, TheTradeListsLeadWithTheTeamMark) {
    std::string widestMark;
    for (const League& league : SampleLeagues()) {
        for (const TeamRecord& team : league) {
            widestMark = std::max(widestMark, team.mark, [](const auto& a, const auto& b) {
                return CellWidthOf(a) < CellWidthOf(b);
            });
        }
    }
    for (const auto& columns : {FielderColumns(), PitcherColumns()}) {
        const std::vector<ListColumn> marked = WithTeamMark(columns);
        ASSERT_EQ(marked.size(), columns.size() + 1);
        EXPECT_STREQ(marked.front().title, "チーム");
        EXPECT_GE(marked.front().width, CellWidthOf(widestMark)) << widestMark;
        EXPECT_GE(marked.front().width, CellWidthOf(marked.front().title));
        EXPECT_EQ(marked.front().recordColumn, 0);
        EXPECT_EQ(marked.front().role, ColumnRole::TeamMark);
        EXPECT_EQ(marked.front().legend, "選手のチームの記号。指すとチームの名前");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_STREQ(marked[i + 1].title, columns[i].title);
            EXPECT_EQ(marked[i + 1].recordColumn, columns[i].recordColumn);
        }
    }
}

TEST(ListColumnsTest, ARecordColumnIsTitledAsTheListsShowIt) {
    // The flag picks the list, false for fielders and true for pitchers; each record counts its
    // own columns, so the number alone would not do.
    EXPECT_EQ(TitleOfRecordColumn(false, RecordColumnOf(&F::eye)), "眼");
    EXPECT_EQ(TitleOfRecordColumn(true, RecordColumnOf(&P::technique)), "術");
    // A record column that the list does not show gives an empty title, not a failure.
    EXPECT_EQ(TitleOfRecordColumn(false, RecordColumnOf(&F::slotMark)), "");
}

}  // namespace
