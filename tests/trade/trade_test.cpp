/*
 * Plays the trade phase on a small league, with a scripted screen that gives the queued answers
 * and records messages, windows and a log. Starting the phase opens the user's rosters, a click
 * there offers a player and searches the other teams for equal strength, and a click on the found
 * list exchanges the two records. The phase then asks whether to go on, until a No, a cancel or
 * the second trade ends it. The tests set up records first and queue answers before the call that
 * asks for them, then compare the game's state with what the screen holds.
 */
#include "trade/trade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/text_utils.h"
#include "flow/table_click.h"
#include "list_cells.h"
#include "player_refs.h"
#include "scripted_screen.h"
#include "steps.h"
#include "test_league.h"

namespace {

// The user's team as an index into game.teams; the other teams in these tests have higher ones.
constexpr int kUser = 1;

// Every player of the small league has strength 21; each test raises the players it pairs.
class TradeTest : public ::testing::Test {
  protected:
    // The league's names tell where a player started: F2-16 is the fielder in slot 16 of team 2,
    // P4-5 the pitcher in slot 5 of team 4. A name found elsewhere after a trade thus shows who
    // moved.
    void SetUp() override {
        game.teams = SmallLeague();
        game.userTeam = kUser;
    }

    // A reference to the slot, not to the player: after an exchange it shows whoever arrived
    // there. Tests that compare across a trade copy the record first.
    FielderRecord& Fielder(int team, int slot) { return game.teams[team].fielders[slot]; }
    PitcherRecord& Pitcher(int team, int slot) { return game.teams[team].pitchers[slot]; }

    // Yes to the start question: the user's rosters are open for an offer.
    void BeginOffer() {
        // Queued before the steps run, because the question is asked and answered inside RunSteps.
        screen.answers.push_back(MessageResult::Yes);
        RunSteps(game, {StartTrade});
    }
    // Yes to the confirmation, then the given answers to the questions that follow.
    void Offer(PlayerRef player, const std::vector<MessageResult>& laterAnswers = {}) {
        // Answers are used in the order they are queued, so the confirmation's Yes has to go in
        // ahead of the later ones. The table kind follows from the player, as a click on the
        // matching roster would give it.
        screen.answers.push_back(MessageResult::Yes);
        screen.answers.insert(screen.answers.end(), laterAnswers.begin(), laterAnswers.end());
        OfferPlayerClick(game, player.slot,
                         player.IsPitcher() ? TableKind::PitcherRoster : TableKind::FielderRoster);
    }
    // The row counts from 1 in the list of candidates and is not a slot: row 1 is the first entry
    // of candidateTeam and candidatePlayer.
    void TakePartner(int row, TableKind kind, const std::vector<MessageResult>& laterAnswers = {}) {
        screen.answers.push_back(MessageResult::Yes);
        screen.answers.insert(screen.answers.end(), laterAnswers.begin(), laterAnswers.end());
        TradePartnerClick(game, row, kind);
    }

    // In the order shown, so a comparison checks the sequence of messages as well as their titles.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& message : screen.messages) {
            titles.push_back(message.title);
        }
        return titles;
    }
    // Needs at least one message, as back() of an empty list is undefined.
    ScriptedScreen::Message LastMessage() const { return screen.messages.back(); }
    // The trade step is over and has closed every window it opened.
    bool TradesEnded() const { return StepsDone(game) && screen.openTables.empty(); }
    // A view with window 0 has none. A number alone is not enough either: the screen must still
    // have that window among its open ones.
    bool IsOpen(const TableView& view) const {
        return view.window != 0 && screen.openTables.count(view.window) == 1;
    }
    // Reads the table the screen holds for the window, not the game's own view, so a change that
    // was not sent to the screen shows up as a failure. It throws when the window is not open.
    const TableView& Shown(const TableView& view) const {
        return screen.openTables.at(view.window);
    }

    // Declared ahead of game, which is constructed from it: members are initialized in order of
    // declaration.
    ScriptedScreen screen;
    // The fixed seed gives every test the same random sequence.
    Game game{screen, SeededRandom(1), ""};
};

TEST_F(TradeTest, NoToTheStartQuestionEndsTheTradesAtOnce) {
    screen.answers.push_back(MessageResult::No);
    RunSteps(game, {StartTrade});
    const std::vector<ScriptedScreen::Message>& messages = screen.messages;
    // Ends the test on a wrong count, since the lines below index both messages.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "トレードを行いますか?\rトレードは2回まで行うことができます。");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages[0].title, "トレードの開始");
    EXPECT_EQ(messages[1].text, "トレードを終了します。");
    EXPECT_EQ(messages[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages[1].title, "トレードの終了");
    // The trades set their caption and cleared the explanation last.
    EXPECT_EQ(screen.log.front(), "state トレード");
    EXPECT_EQ(screen.log.back(), "explanation ");
    EXPECT_TRUE(TradesEnded());
    // The refusal leaves this false, where BeginOffer's Yes sets it, so the two ways through the
    // start question can be told apart afterwards.
    EXPECT_FALSE(game.trade.offerOpened);
    EXPECT_EQ(game.trade.done, 0);
}

TEST_F(TradeTest, OfferOpensTheRostersWithRookiesAndTradedPlayersLocked) {
    // One rookie and one traded player in each roster, in different slots, so that a lock on the
    // wrong table or for only one of the two reasons is noticed.
    Fielder(kUser, 2).isRookie = true;
    Fielder(kUser, 7).isTraded = true;
    Pitcher(kUser, 5).isRookie = true;
    Pitcher(kUser, 9).isTraded = true;
    BeginOffer();

    EXPECT_EQ(game.gamePhase, GamePhase::TradeOffer);
    EXPECT_TRUE(game.trade.offerOpened);
    EXPECT_EQ(game.trade.done, 0);
    EXPECT_TRUE(screen.cancelEnabled);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"トレードの開始", "トレードに出す選手の選択"}));
    EXPECT_EQ(LastMessage().text, "放出する選手を選択してください。");
    EXPECT_EQ(screen.gameExplanation,
              "選手一覧ウィンドウから、トレードに出したい選手の名前をクリックしてください。\r"
              "青色で表示されている選手は、新人選手またはトレード済み選手であるため、選択できませ"
              "ん。\r"
              "トレードを終了したい場合は、取消ボタンを押してください。");

    // The windows as last refreshed.
    const TableView& fielders = Shown(game.fielderRosterViews[kUser]);
    const TableView& pitchers = Shown(game.pitcherRosterViews[kUser]);
    // Rows and columns count from 1. The whole row has to be locked, and blue for fielders, not
    // just the name that is clicked.
    for (int row = 1; row <= kFielderCount; ++row) {
        const bool untradeable = row == 2 || row == 7;
        for (int column = 1; column <= fielders.columnCount; ++column) {
            EXPECT_EQ(fielders.Cell(row, column).locked, untradeable) << row << "," << column;
            EXPECT_EQ(fielders.Cell(row, column).textColor, untradeable ? kColorBlue : kColorBlack);
        }
    }
    for (int row = 1; row <= kPitcherCount; ++row) {
        const bool untradeable = row == 5 || row == 9;
        for (int column = 1; column <= pitchers.columnCount; ++column) {
            EXPECT_EQ(pitchers.Cell(row, column).locked, untradeable) << row << "," << column;
        }
    }
}

TEST_F(TradeTest, NoToTheOfferQuestionKeepsTheRostersOpen) {
    BeginOffer();
    // The click is made directly, as Offer would queue a Yes.
    screen.answers.push_back(MessageResult::No);
    OfferPlayerClick(game, 4, TableKind::FielderRoster);
    EXPECT_EQ(LastMessage().text, "F1-4選手でよろしいですか?");
    EXPECT_EQ(LastMessage().buttons, MessageButtons::YesNo);
    EXPECT_EQ(LastMessage().title, "放出する選手の選択");
    EXPECT_TRUE(game.trade.offered.IsNobody());
    EXPECT_EQ(game.gamePhase, GamePhase::TradeOffer);
    EXPECT_TRUE(IsOpen(game.fielderRosterViews[kUser]));
    EXPECT_TRUE(IsOpen(game.pitcherRosterViews[kUser]));
}

TEST_F(TradeTest, SearchListsExactlyEqualFieldersOfOtherTeamsByTeamThenSlot) {
    // One letter up adds one to the strength of 21. The players below reach 22 through different
    // abilities, since only the total has to match.
    Fielder(kUser, 4).arm = "B";  // 22
    Fielder(3, 7).run = "B";
    Fielder(2, 16).arm = "B";
    Fielder(2, 1).power = "B";
    Fielder(5, 2).arm = "B";
    // Also 22, but a rookie cannot be traded; the same goes for the player of team 6, who has been
    // traded already.
    Fielder(5, 2).isRookie = true;
    Fielder(6, 3).arm = "B";
    Fielder(6, 3).isTraded = true;
    Fielder(7, 5).arm = "A";  // 23
    Fielder(8, 5).arm = "D";  // 20
    Pitcher(9, 1).sharpness = "B";
    // Equal in strength too, but on the user's own team, which the search leaves out.
    Fielder(kUser, 9).arm = "B";
    // Full-width characters, which the list has to show narrowed, as "G2".
    game.teams[2].mark = "Ｇ２";
    BeginOffer();
    Offer(PlayerRef::Fielder(4));

    EXPECT_EQ(game.trade.offered, PlayerRef::Fielder(4));
    // Entry i of this list and of candidatePlayer together name one candidate: 2 with slot 1, 2
    // with slot 16, 3 with slot 7. Team 3's player was raised first above, so the order comes from
    // the search.
    EXPECT_EQ(game.trade.candidateTeam, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(game.trade.candidatePlayer,
              (std::vector<PlayerRef>{PlayerRef::Fielder(1), PlayerRef::Fielder(16),
                                      PlayerRef::Fielder(7)}));
    EXPECT_EQ(game.gamePhase, GamePhase::TradePartner);
    EXPECT_TRUE(screen.cancelEnabled);
    EXPECT_EQ(screen.gameExplanation,
              "トレード可能な選手一覧ウィンドウから、"
              "トレードしたい野手の名前をクリックしてください。\r"
              "トレードを取り消したい場合は、取消ボタンを押してください。");
    EXPECT_FALSE(IsOpen(game.fielderRosterViews[kUser]));
    EXPECT_FALSE(IsOpen(game.pitcherRosterViews[kUser]));
    ASSERT_TRUE(IsOpen(game.trade.fielderView));
    // Both rosters have closed, and the two windows left are the candidates and the offered
    // player's line.
    EXPECT_EQ(screen.openTables.size(), 2u);

    // Beside the list the offered player's own line, in the same columns, which no click reaches.
    ASSERT_TRUE(IsOpen(game.trade.offeredView));
    const TableView& offered = Shown(game.trade.offeredView);
    EXPECT_EQ(offered.caption, "トレードに出す選手");
    EXPECT_EQ(offered.kind, TableKind::InfoList);
    EXPECT_EQ(offered.rowCount, 1);
    EXPECT_EQ(offered.columnTitle, Shown(game.trade.fielderView).columnTitle);
    EXPECT_EQ(offered.columnWidth, Shown(game.trade.fielderView).columnWidth);
    EXPECT_EQ(NameCell(offered, 1).text, "F1-4");
    EXPECT_EQ(CellShowing<&FielderRecord::arm>(offered, 1).text, "B");
    EXPECT_EQ(CellOfRole(offered, 1, ColumnRole::TeamMark).text,
              NarrowFullWidthAscii(game.teams[kUser].mark));
    EXPECT_EQ(CellOfRole(offered, 1, ColumnRole::TeamMark).tip, game.teams[kUser].name);
    EXPECT_EQ(NameCell(offered, 1).tip, "野手力 22");

    const TableView& list = Shown(game.trade.fielderView);
    EXPECT_EQ(list.kind, TableKind::TradeableFielderList);
    EXPECT_EQ(list.index, 2);
    EXPECT_EQ(list.rowCount, 3);
    EXPECT_EQ(list.caption, "トレード可能な野手一覧");
    EXPECT_EQ(list.rowTitleWidth, 0);
    EXPECT_EQ(list.titleRowHeight, 20);
    ExpectColumnsOf(list, WithTeamMark(FielderColumns()), kNameColumnWidth);
    const auto mark = [&list](int row) { return CellOfRole(list, row, ColumnRole::TeamMark); };
    EXPECT_EQ(mark(1).text, "G2");
    EXPECT_EQ(mark(1).tip, game.teams[2].name);  // the one-character mark, named in full
    EXPECT_EQ(NameCell(list, 1).tip, "野手力 22");
    EXPECT_EQ(NameCell(list, 1).text, "F2-1");
    EXPECT_EQ(CellShowing<&FielderRecord::power>(list, 1).text, "B");
    EXPECT_EQ(CellShowing<&FielderRecord::arm>(list, 2).text, "B");
    EXPECT_EQ(mark(3).text, "M3");
    EXPECT_EQ(NameCell(list, 3).text, "F3-7");
    EXPECT_EQ(CellShowing<&FielderRecord::run>(list, 3).text, "B");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(list.rowHeight[row], 20);
        // Rows count from 1 and the candidate lists from 0, so row 1 is compared with entry 0.
        const FielderRecord& candidate =
            game.teams[game.trade.candidateTeam[static_cast<std::size_t>(row) - 1]]
                .fielders[game.trade.candidatePlayer[static_cast<std::size_t>(row) - 1].slot];
        for (int column = 1; column <= list.columnCount; ++column) {
            // A column with 0 here has no field of the record to compare with, so only its font
            // and lock are checked.
            if (list.recordColumn[column] != 0) {
                EXPECT_EQ(list.Cell(row, column).text,
                          FielderColumn(candidate, list.recordColumn[column]));
            }
            EXPECT_EQ(list.Cell(row, column).fontSize, 15);
            EXPECT_FALSE(list.Cell(row, column).locked);
        }
    }
}

TEST_F(TradeTest, PitcherSearchCountsSpeedPointsAndListsPitcherCodes) {
    Pitcher(kUser, 3).speed = "141";  // 3 points
    // The offer totals 22: the 21 of every player, where 141 earns the same 3 points as the usual
    // 140, and one for sharpness.
    Pitcher(kUser, 3).sharpness = "B";
    Pitcher(4, 2).speed = "142";  // 4 points: one more
    // 21, one for the faster ball and one for sharpness make 23, so this pitcher must stay out of
    // the list although only 1 km/h separates the two speeds.
    Pitcher(4, 2).sharpness = "B";
    Pitcher(4, 5).speed = "141";
    // 22 by way of control, and so a match for the offer's sharpness.
    Pitcher(4, 5).control = "B";
    Pitcher(6, 12).stamina = "B";  // 140 km/h is 3 points as well
    Fielder(2, 1).arm = "B";       // a fielder of the same number
    BeginOffer();
    Offer(PlayerRef::Pitcher(3));

    EXPECT_EQ(game.trade.candidateTeam, (std::vector<int>{4, 6}));
    EXPECT_EQ(game.trade.candidatePlayer,
              (std::vector<PlayerRef>{PlayerRef::Pitcher(5), PlayerRef::Pitcher(12)}));
    EXPECT_EQ(screen.gameExplanation,
              "トレード可能な選手一覧ウィンドウから、"
              "トレードしたい投手の名前をクリックしてください。\r"
              "トレードを取り消したい場合は、取消ボタンを押してください。");
    ASSERT_TRUE(IsOpen(game.trade.pitcherView));
    const TableView& list = Shown(game.trade.pitcherView);
    EXPECT_EQ(list.kind, TableKind::TradeablePitcherList);
    EXPECT_EQ(list.index, 2);
    EXPECT_EQ(list.rowCount, 2);
    EXPECT_EQ(list.caption, "トレード可能な投手一覧");
    ExpectColumnsOf(list, WithTeamMark(PitcherColumns()), kNameColumnWidth);
    EXPECT_EQ(CellOfRole(list, 1, ColumnRole::TeamMark).text, "M4");
    EXPECT_EQ(NameCell(list, 1).text, "P4-5");
    EXPECT_EQ(CellShowing<&PitcherRecord::speed>(list, 1).text, "141");
    EXPECT_EQ(CellShowing<&PitcherRecord::control>(list, 1).text, "B");
    EXPECT_EQ(NameCell(list, 2).text, "P6-12");
    EXPECT_EQ(CellShowing<&PitcherRecord::stamina>(list, 2).text, "B");
    EXPECT_EQ(CellShowing<&PitcherRecord::index>(list, 2).text, "200");

    // Row 2 is P6-12. The No has to leave the list open and the phase as it was, so that another
    // candidate can still be clicked.
    screen.answers.push_back(MessageResult::No);
    TradePartnerClick(game, 2, TableKind::TradeablePitcherList);
    EXPECT_EQ(LastMessage().text, "P6-12選手でよろしいですか?");
    EXPECT_EQ(LastMessage().title, "トレードする投手の選択");
    EXPECT_EQ(game.gamePhase, GamePhase::TradePartner);
    EXPECT_TRUE(IsOpen(game.trade.pitcherView));
    // The offered pitcher is still in his slot, so the question alone exchanged nobody.
    EXPECT_EQ(Pitcher(kUser, 3).name, "P1-3");
}

// A failed offer, then two completed trades: the second trade's search no longer sees the player
// who left in the first, and the phase ends without a third question.
TEST_F(TradeTest, TwoCompletedTradesEndThePhaseAndFailedOffersDoNotCount) {
    Pitcher(kUser, 6).sharpness = "A";  // 23: nobody matches
    Fielder(kUser, 4).arm = "B";
    // A second offer worth 22 for the second trade, with matches in team 2 and team 5 set up
    // below.
    Fielder(kUser, 8).skill = "B";
    Fielder(2, 16).arm = "B";
    Fielder(5, 3).eye = "B";
    // Copies, because the exchange overwrites the records that Fielder() refers to.
    const FielderRecord first = Fielder(kUser, 4);
    const FielderRecord partner = Fielder(2, 16);
    BeginOffer();

    // The Yes after the confirmation answers the question whether to go on, which follows a failed
    // offer as well. The phase returns to the rosters with done still at 0.
    Offer(PlayerRef::Pitcher(6), {MessageResult::Yes});
    EXPECT_EQ(game.trade.done, 0);
    EXPECT_TRUE(screen.cancelEnabled);
    EXPECT_EQ(game.gamePhase, GamePhase::TradeOffer);
    EXPECT_FALSE(IsOpen(game.trade.pitcherView));

    Offer(PlayerRef::Fielder(4));
    EXPECT_EQ(game.trade.candidateTeam, (std::vector<int>{2, 5}));
    // Row 1 is team 2's F2-16. The further Yes opens the rosters again for the second trade.
    TakePartner(1, TableKind::TradeableFielderList, {MessageResult::Yes});
    EXPECT_EQ(game.trade.done, 1);
    // The newcomer counts as traded at once, so the reopened roster already locks him against a
    // second exchange.
    EXPECT_TRUE(NameCell(Shown(game.fielderRosterViews[kUser]), 4).locked);
    EXPECT_EQ(NameCell(Shown(game.fielderRosterViews[kUser]), 4).text, "F2-16");
    FielderRecord arrived = partner;
    // The mark belongs to the place in the roster, not to the player: the record arriving in slot
    // 4 gets m4 and the one arriving in slot 16 gets m16. Everything else but the traded flag
    // moves unchanged.
    arrived.slotMark = "m4";
    arrived.isTraded = true;
    FielderRecord left = first;
    left.slotMark = "m16";
    left.isTraded = true;
    EXPECT_EQ(Fielder(kUser, 4), arrived);
    EXPECT_EQ(Fielder(2, 16), left);

    Offer(PlayerRef::Fielder(8));
    // Team 2's slot 16 now holds the former F1-4, whose strength is still 22, but his traded flag
    // keeps him out. Only team 5 is left.
    EXPECT_EQ(game.trade.candidateTeam, (std::vector<int>{5}));
    EXPECT_EQ(game.trade.candidatePlayer, (std::vector<PlayerRef>{PlayerRef::Fielder(3)}));
    // No later answer is queued: with done at 2 the phase closes without asking whether to go on.
    TakePartner(1, TableKind::TradeableFielderList);
    EXPECT_EQ(game.trade.done, 2);
    EXPECT_TRUE(Fielder(5, 3).isTraded);
    EXPECT_EQ(Fielder(5, 3).slotMark, "m3");

    // Title and text of every message of the phase, in order. The question whether to go on stands
    // after the failed offer and the first trade, but not after the second.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"トレードの開始", "トレードを行いますか?\rトレードは2回まで行うことができます。"},
        {"トレードに出す選手の選択", "放出する選手を選択してください。"},
        {"放出する選手の選択", "P1-6選手でよろしいですか?"},
        {"トレード不成立", "トレード可能な選手がいませんでした。"},
        {"トレード", "さらに、トレードを行いますか?"},
        {"トレードに出す選手の選択", "放出する選手を選択してください。"},
        {"放出する選手の選択", "F1-4選手でよろしいですか?"},
        {"トレードする野手の選択", "F2-16選手でよろしいですか?"},
        {"トレード成立", "F1-4選手とF2-16選手のトレードが成立しました。"},
        {"トレード", "さらに、トレードを行いますか?"},
        {"トレードに出す選手の選択", "放出する選手を選択してください。"},
        {"放出する選手の選択", "F1-8選手でよろしいですか?"},
        {"トレードする野手の選択", "F5-3選手でよろしいですか?"},
        {"トレード成立", "F1-8選手とF5-3選手のトレードが成立しました。"},
        {"トレードの終了", "トレードを終了します。"},
    };
    const std::vector<ScriptedScreen::Message>& messages = screen.messages;
    // The counts have to agree before the loop indexes both lists.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].title, expected[i].first) << "message " << i + 1;
        EXPECT_EQ(messages[i].text, expected[i].second) << "message " << i + 1;
    }
    // Together with the empty queue below this shows that the phase asked exactly as many
    // questions as were answered, none more and none fewer.
    EXPECT_EQ(screen.unansweredQuestions, 0);
    EXPECT_TRUE(screen.answers.empty());
    EXPECT_FALSE(screen.cancelEnabled);
    EXPECT_TRUE(TradesEnded());
}

TEST_F(TradeTest, FailedOfferThenNoEndsTheTradesWithCancelDisabled) {
    Fielder(kUser, 4).arm = "S";  // 24: nobody matches
    BeginOffer();
    // The No answers the question whether to go on, after the search has found nobody.
    Offer(PlayerRef::Fielder(4), {MessageResult::No});
    const std::vector<ScriptedScreen::Message>& messages = screen.messages;
    // Counted from the end: the failed offer, the question whether to go on, then the closing
    // message.
    EXPECT_EQ(messages[messages.size() - 3].title, "トレード不成立");
    EXPECT_EQ(messages[messages.size() - 2].title, "トレード");
    EXPECT_EQ(LastMessage().text, "トレードを終了します。");
    EXPECT_EQ(game.trade.done, 0);
    EXPECT_FALSE(screen.cancelEnabled);
    EXPECT_TRUE(TradesEnded());
    // Compares the whole league with a fresh one that has only the raised arm, so a flag, mark or
    // record changed by the failed offer would show in any team.
    EXPECT_EQ(game.teams, [] {
        League unchanged = SmallLeague();
        unchanged[kUser].fielders[4].arm = "S";
        return unchanged;
    }());
}

TEST_F(TradeTest, PitchersAreExchangedWhole) {
    // A field that plays no part in the names or the messages, to show that it moves along with
    // the rest of the record.
    Pitcher(4, 10).delivery = "横手";
    const PitcherRecord own = Pitcher(kUser, 3);
    const PitcherRecord other = Pitcher(4, 10);
    // Called directly, without an offer or any queued answer: the exchange itself only reports and
    // asks nothing.
    ExchangePlayers(game, kUser, PlayerRef::Pitcher(3), 4, PlayerRef::Pitcher(10));
    PitcherRecord arrived = other;
    // The traded flag is the one difference expected. Unlike fielders, pitchers get no mark fitted
    // to the new slot.
    arrived.isTraded = true;
    PitcherRecord left = own;
    left.isTraded = true;
    EXPECT_EQ(Pitcher(kUser, 3), arrived);
    EXPECT_EQ(Pitcher(4, 10), left);
    EXPECT_EQ(LastMessage().text, "P1-3投手とP4-10投手のトレードが成立しました。");
    EXPECT_EQ(LastMessage().buttons, MessageButtons::Ok);
    EXPECT_EQ(LastMessage().title, "トレード成立");
}

TEST_F(TradeTest, CancelWhileChoosingTheOfferAsksThenEndsTheTrades) {
    BeginOffer();
    // The No has to keep both rosters open and cancel enabled, so that the second cancel below
    // starts from the same state.
    screen.answers.push_back(MessageResult::No);
    TradeCancelClick(game);
    EXPECT_EQ(LastMessage().text, "トレードを終了してよろしいですか？");
    EXPECT_EQ(LastMessage().buttons, MessageButtons::YesNo);
    EXPECT_EQ(LastMessage().title, "トレードの中止");
    EXPECT_TRUE(screen.cancelEnabled);
    EXPECT_EQ(screen.openTables.size(), 2u);

    screen.answers.push_back(MessageResult::Yes);
    TradeCancelClick(game);
    EXPECT_FALSE(screen.cancelEnabled);
    EXPECT_TRUE(TradesEnded());
    EXPECT_EQ(LastMessage().text, "トレードを終了します。");
    const auto closeFielders =
        std::find(screen.log.begin(), screen.log.end(), "close table 1 Team 1の野手一覧");
    // The log entry right after the fielders' window closes is the pitchers' one, so nothing comes
    // between the two.
    EXPECT_EQ(*(closeFielders + 1), "close table 2 Team 1の投手一覧");
}

TEST_F(TradeTest, CancelWhileChoosingThePartnerDropsTheOfferUncounted) {
    Fielder(kUser, 4).arm = "B";
    Fielder(3, 2).arm = "B";
    Pitcher(kUser, 1).control = "B";
    Pitcher(3, 2).control = "B";
    // Pointers to the game's own views, because the windows are opened only by the offers in the
    // loop; copies taken here would still have none.
    const std::vector<std::pair<PlayerRef, const TableView*>> offers = {
        {PlayerRef::Fielder(4), &game.trade.fielderView},
        {PlayerRef::Pitcher(1), &game.trade.pitcherView}};
    BeginOffer();
    // Both rounds run in one phase: the second offer starts from the rosters that the first cancel
    // brought back.
    for (const auto& [offer, list] : offers) {
        Offer(offer);
        ASSERT_TRUE(IsOpen(*list));
        // The only answer needed: cancelling at this point drops the offer without a confirmation,
        // unlike a cancel at the rosters.
        screen.answers.push_back(MessageResult::Yes);  // trade again
        TradeCancelClick(game);
        // Third from the end, as the question whether to go on and the prompt to choose a player
        // follow it.
        const auto& stopped = screen.messages[screen.messages.size() - 3];
        EXPECT_EQ(stopped.text, "トレードを中止します。");
        EXPECT_EQ(stopped.buttons, MessageButtons::Ok);
        EXPECT_EQ(stopped.title, "トレードの中止");
        EXPECT_EQ(screen.messages[screen.messages.size() - 2].text,
                  "さらに、トレードを行いますか?");
        EXPECT_FALSE(IsOpen(*list));
        EXPECT_EQ(game.trade.done, 0);
        EXPECT_EQ(game.gamePhase, GamePhase::TradeOffer);
        EXPECT_TRUE(screen.cancelEnabled);
        EXPECT_EQ(screen.openTables.size(), 2u);  // the rosters again
        EXPECT_EQ(Fielder(kUser, 4).name, "F1-4");
    }
}

TEST_F(TradeTest, CancelOutsideTheTradeDoesNothing) {
    for (GamePhase phase : {GamePhase::NoGame, GamePhase::DraftRunning, GamePhase::Camp}) {
        // The phase is set by hand and no trade was started, so an empty log means that cancel
        // neither asked nor changed a window.
        game.gamePhase = phase;
        TradeCancelClick(game);
    }
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(TradeTest, ClicksOnTheWindowsReachTheTrade) {
    Fielder(kUser, 2).isRookie = true;
    Fielder(kUser, 4).arm = "B";
    Fielder(3, 2).arm = "B";
    BeginOffer();
    const std::string fielders = "Team 1の野手一覧";
    const std::string candidates = "トレード可能な野手一覧";
    // Looks the window up by caption at each call, because windows close and reopen during the
    // trade. It throws when none with that caption is open.
    const auto list = [&](const std::string& caption) -> const TableView& {
        return screen.openTables.at(screen.FindTable(caption));
    };
    // Clicks the name cell, wherever the column stands in that table; the clicks on other columns
    // below are meant to do nothing.
    const auto clickName = [&](const std::string& caption, int row) {
        screen.ClickCell(game, caption, row, ColumnOf(list(caption), ColumnRole::Name));
    };
    const std::size_t shown = screen.messages.size();
    // A cell outside the name column of a player who could be offered. The count compared below
    // shows that no question came of it.
    screen.ClickCell(game, fielders, 4, ColumnShowing<&FielderRecord::batSide>(list(fielders)));
    clickName(fielders, 2);  // a rookie: blue and locked
    EXPECT_EQ(screen.messages.size(), shown);
    screen.answers.push_back(MessageResult::No);
    clickName("Team 1の投手一覧", 3);
    EXPECT_EQ(LastMessage().text, "P1-3選手でよろしいですか?");

    screen.answers.push_back(MessageResult::Yes);
    clickName(fielders, 4);
    ASSERT_EQ(game.gamePhase, GamePhase::TradePartner);
    // The candidates are open now. Neither a click on a team mark nor one meant for the closed
    // roster may add a message to this count.
    const std::size_t asked = screen.messages.size();
    screen.ClickCell(game, candidates, 1, ColumnOf(list(candidates), ColumnRole::TeamMark));
    TableClick(game, 5, 1, TableKind::FielderRoster, kUser);  // a late click on the closed roster
    EXPECT_EQ(screen.messages.size(), asked);

    // Replaces the queue: Yes to the exchange, then No to going on, which ends the phase after one
    // trade.
    screen.answers = {MessageResult::Yes, MessageResult::No};
    clickName(candidates, 1);
    // The names have changed places, so the click on the list went all the way through to the
    // exchange.
    EXPECT_EQ(Fielder(kUser, 4).name, "F3-2");
    EXPECT_EQ(Fielder(3, 2).name, "F1-4");
    EXPECT_EQ(LastMessage().text, "トレードを終了します。");
}

}  // namespace
