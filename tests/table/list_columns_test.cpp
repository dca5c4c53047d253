/*
 * Compares the column descriptions of the fielder and pitcher lists with full expected tables of
 * title, width, record column and role. Both tables go through ExpectDescription, which compares
 * position by position, so the order of the columns counts as much as their content. The other
 * tests build on the same descriptions: a team column put in front must shift the rest by one, and
 * a title must be found again from a record column alone. Columns of a record are written as
 * RecordColumnOf of a member, so the tables follow the record and not fixed numbers.
 */
#include "table/list_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team_data_lines.h"

namespace {

using enum ColumnRole;
using F = FielderRecord;
using P = PitcherRecord;

// A column as the player sees it: its title and width (0: the list's own name width), the field
// it shows and what it is for.
struct Expected {
    const char* title;
    int width;
    int recordColumn;
    ColumnRole role;
};

// The ASSERT on the sizes has to stay in front of the loop: it leaves the function before an index
// could run past the shorter vector. It ends this function alone, and the calling test goes on.
void ExpectDescription(const std::vector<ListColumn>& columns,
                       const std::vector<Expected>& expected) {
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Failures print values but not the index, so the expected title is what tells which
        // column went wrong.
        SCOPED_TRACE(expected[i].title);
        EXPECT_STREQ(columns[i].title, expected[i].title);
        EXPECT_EQ(columns[i].width, expected[i].width);
        EXPECT_EQ(columns[i].recordColumn, expected[i].recordColumn);
        EXPECT_EQ(columns[i].role, expected[i].role);
        EXPECT_FALSE(columns[i].legend.empty());  // pointing at every title says what it means
    }
}

// The one place the tests say what each list column is; the phase tests compare their lists
// with these descriptions and find cells by field and role.
TEST(ListColumnsTest, FieldersShowTheirRecordFromTheNameOn) {
    // 19 columns, without the slot mark, which is why the last test expects no title for it. The
    // role does not follow from the width: 席 and タ are 22 wide like the ratings from 捕 to 長, but
    // are just Shown.
    ExpectDescription(FielderColumns(), {
                                            {"名前", 0, RecordColumnOf(&F::name), Name},
                                            {"席", 22, RecordColumnOf(&F::batSide), Shown},
                                            {"タ", 22, RecordColumnOf(&F::batType), Shown},
                                            {"捕", 22, RecordColumnOf(&F::posC), CampRating},
                                            {"一", 22, RecordColumnOf(&F::pos1B), CampRating},
                                            {"二", 22, RecordColumnOf(&F::pos2B), CampRating},
                                            {"三", 22, RecordColumnOf(&F::pos3B), CampRating},
                                            {"遊", 22, RecordColumnOf(&F::posSS), CampRating},
                                            {"外", 22, RecordColumnOf(&F::posOF), CampRating},
                                            {"肩", 22, RecordColumnOf(&F::arm), CampRating},
                                            {"走", 22, RecordColumnOf(&F::run), CampRating},
                                            {"眼", 22, RecordColumnOf(&F::eye), CampRating},
                                            {"実", 22, RecordColumnOf(&F::jitsu), CampRating},
                                            {"ス", 22, RecordColumnOf(&F::su), CampRating},
                                            {"巧", 22, RecordColumnOf(&F::skill), CampRating},
                                            {"長", 22, RecordColumnOf(&F::power), CampRating},
                                            {"信頼", 45, RecordColumnOf(&F::trust), Shown},
                                            {"対左", 45, RecordColumnOf(&F::vsLeft), Shown},
                                            {"指数", 45, RecordColumnOf(&F::index), Shown},
                                        });
}

TEST(ListColumnsTest, PitchersShowTheirWholeRecord) {
    // Six of the 12 columns, 切 to ス, are CampRating. The title ス also stands in the fielder list,
    // there for another member, so a title alone does not identify a field.
    ExpectDescription(PitcherColumns(), {
                                            {"名前", 0, RecordColumnOf(&P::name), Name},
                                            {"投法", 45, RecordColumnOf(&P::delivery), Shown},
                                            {"タイプ", 55, RecordColumnOf(&P::pitchType), Shown},
                                            {"球速", 45, RecordColumnOf(&P::speed), Shown},
                                            {"切", 22, RecordColumnOf(&P::sharpness), CampRating},
                                            {"制", 22, RecordColumnOf(&P::control), CampRating},
                                            {"安", 22, RecordColumnOf(&P::stability), CampRating},
                                            {"質", 22, RecordColumnOf(&P::quality), CampRating},
                                            {"術", 22, RecordColumnOf(&P::technique), CampRating},
                                            {"ス", 22, RecordColumnOf(&P::stamina), CampRating},
                                            {"回復", 45, RecordColumnOf(&P::recovery), Shown},
                                            {"指数", 45, RecordColumnOf(&P::index), Shown},
                                        });
}

TEST(ListColumnsTest, TheTradeListsLeadWithTheTeamMark) {
    for (const auto& columns : {FielderColumns(), PitcherColumns()}) {
        const std::vector<ListColumn> marked = WithTeamMark(columns);
        // Checked before the loop, which reads marked[i + 1] up to the last column.
        ASSERT_EQ(marked.size(), columns.size() + 1);
        EXPECT_STREQ(marked.front().title, "チーム");
        EXPECT_EQ(marked.front().width, 70);
        // The mark is the symbol of the team and not a member of the player's record, hence 0
        // where other columns have a RecordColumnOf value.
        EXPECT_EQ(marked.front().recordColumn, 0);
        EXPECT_EQ(marked.front().role, TeamMark);
        EXPECT_EQ(marked.front().legend, "選手のチームの記号。指すとチームの名前");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // With the mark at index 0 each column moves up by one: for fielders 名前 goes from 0 to
            // 1 and 指数 from 18 to 19.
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
