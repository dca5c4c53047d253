/*
 * Checks which branch a click on a list cell is sent to, given the phase of the game, the list's
 * kind and index, the column and the cell's lock. RouterTable builds a game with its lists already
 * shown; a test then sets the phase and a lock and asks RouteOfClick for the branch. Single clicks
 * are rows of one parameter table run by RouteTest, while the tests at the end compare two teams'
 * rosters and try cells beyond a list's edge. RouteOfClick only names a branch, so no offer, pick
 * or camp raise is carried out by these checks.
 */
#include "flow/table_click.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "draft/draft_lists.h"
#include "game/list_views.h"
#include "game/roster_views.h"
#include "phase_names.h"
#include "scripted_screen.h"
#include "test_league.h"
#include "trade/trade.h"

namespace {

// One click and the branch expected for it. The row is not a field, because RouteTest clicks row 2
// throughout. The lock is written into the view's cell instead of being passed to the router,
// which has to find it there. The parameter table fills the fields by position, so their order
// must not change alone.
struct Route {
    TableKind kind;
    int index;
    GamePhase phase;
    int column;
    bool locked;
    ClickBranch branch;
};

// Every list a click can land on, built as the phases build them: team 3's rosters (16 fielders,
// 12 pitchers), the rookie lists (12 rows), the tradeable lists (12 candidates) and the draft
// information.
struct RouterTable {
    // The teams and the user's team are set first, since the lists shown after them are built from
    // the league.
    RouterTable() : game(screen, SeededRandom(1), "") {
        game.teams = UniformLeague();
        game.userTeam = 3;
        ShowFielderRoster(game, 3);
        ShowPitcherRoster(game, 3);
        ShowRookieFielderList(game);
        ShowRookiePitcherList(game);
        ShowDraftInfo(game);
        // The two vectors run in parallel: each entry pairs team 2 with one of its slots. The
        // slots stop at 12, the pitcher count, so that the same numbers still name players once
        // the kind is switched to pitcher below; fielder slots 13 to 16 would have no counterpart.
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            game.trade.candidateTeam.push_back(2);
            game.trade.candidatePlayer.push_back(PlayerRef::Fielder(slot));
        }
        game.trade.offered = PlayerRef::Fielder(1);
        ShowTradeableFielders(game);
        // The fielder list has been shown by now, so the same candidates can be turned into
        // pitchers for the second list, with the offered player changed to match.
        for (PlayerRef& candidate : game.trade.candidatePlayer) {
            candidate.kind = PlayerKind::Pitcher;
        }
        game.trade.offered = PlayerRef::Pitcher(1);
        ShowTradeablePitchers(game);
    }
    // The information lists are all of one kind; the draft information stands for them.
    TableView& ViewOf(TableKind kind) {
        // The 3 is the team whose rosters the constructor shows. A roster route with another index
        // would have its lock set on team 3's view and not on the one clicked.
        TableView* view = ViewOfList(game, kind, 3);
        return view != nullptr ? *view : game.draft.infoView;
    }
    // Declared before the game because members are initialised in this order and the game is
    // constructed with the screen.
    ScriptedScreen screen;
    Game game;
};

std::string KindName(TableKind kind) {
    switch (kind) {
        case TableKind::FielderRoster:
            return "FielderRoster";
        case TableKind::PitcherRoster:
            return "PitcherRoster";
        case TableKind::RookieFielderList:
            return "RookieFielders";
        case TableKind::RookiePitcherList:
            return "RookiePitchers";
        case TableKind::InfoList:
            return "InfoList";
        case TableKind::TradeableFielderList:
            return "TradeableFielders";
        case TableKind::TradeablePitcherList:
            return "TradeablePitchers";
    }
    return "Kind" + std::to_string(static_cast<int>(kind));
}

// "FielderRoster3_TradeOffer_Column1_Locked": the click, readable in the test's name.
std::string RouteName(const Route& route) {
    // GoogleTest needs parameter names that are unique and made of letters, digits and
    // underscores. The expected branch is left out, so two rows for the same click would collide
    // even if they expected different branches.
    return KindName(route.kind) + std::to_string(route.index) + "_" + PhaseName(route.phase) +
           "_Column" + std::to_string(route.column) + (route.locked ? "_Locked" : "");
}

std::string BranchName(ClickBranch branch) {
    switch (branch) {
        case ClickBranch::None:
            return "None";
        case ClickBranch::OfferPlayer:
            return "OfferPlayer";
        case ClickBranch::CampCell:
            return "CampCell";
        case ClickBranch::Draft:
            return "Draft";
        case ClickBranch::TradePartner:
            return "TradePartner";
    }
    return "Branch" + std::to_string(static_cast<int>(branch));
}

// GoogleTest finds this by argument lookup and prints it when a case fails, adding the expected
// branch that the test's name lacks.
void PrintTo(const Route& route, std::ostream* out) {
    *out << RouteName(route) << " -> " << BranchName(route.branch);
}

class RouteTest : public ::testing::TestWithParam<Route> {};

TEST_P(RouteTest, ClickGoesToTheWaitingBranchOrNowhere) {
    const Route& r = GetParam();
    // Built anew for each case, so a lock set for one route cannot reach the next.
    RouterTable table;
    table.game.gamePhase = r.phase;
    // Written for false as well as true, so the case does not depend on how the list was built.
    // The cell is taken from the view before the router is asked, so a route's column has to exist
    // in its list.
    table.ViewOf(r.kind).Cell(2, r.column).locked = r.locked;
    EXPECT_EQ(RouteOfClick(table.game, 2, r.column, r.kind, r.index), r.branch);
}

using K = TableKind;
using B = ClickBranch;
// Neighbouring rows mostly differ in one field, so a failure points at the condition that broke.
// The camp ranges are tried at both ends and one step outside: 3, 4, 16 and 17 for fielders, 4, 5,
// 10 and 11 for pitchers.
INSTANTIATE_TEST_SUITE_P(
    Routing, RouteTest,
    ::testing::Values(
        // Trade offer: the name of an unlocked row of the user's roster.
        Route{K::FielderRoster, 3, GamePhase::TradeOffer, 1, false, B::OfferPlayer},
        Route{K::FielderRoster, 3, GamePhase::TradeOffer, 1, true, B::None},
        Route{K::FielderRoster, 3, GamePhase::TradeOffer, 2, false, B::None},
        Route{K::PitcherRoster, 3, GamePhase::TradeOffer, 1, false, B::OfferPlayer},
        Route{K::PitcherRoster, 3, GamePhase::TradeOffer, 1, true, B::None},
        // Camp: fielder columns 4..16, pitcher columns 5..10, unlocked.
        Route{K::FielderRoster, 3, GamePhase::Camp, 4, false, B::CampCell},
        Route{K::FielderRoster, 3, GamePhase::Camp, 16, false, B::CampCell},
        Route{K::FielderRoster, 3, GamePhase::Camp, 16, true, B::None},
        Route{K::FielderRoster, 3, GamePhase::Camp, 1, false, B::None},
        Route{K::FielderRoster, 3, GamePhase::Camp, 3, false, B::None},
        Route{K::FielderRoster, 3, GamePhase::Camp, 17, false, B::None},
        Route{K::PitcherRoster, 3, GamePhase::Camp, 5, false, B::CampCell},
        Route{K::PitcherRoster, 3, GamePhase::Camp, 10, false, B::CampCell},
        Route{K::PitcherRoster, 3, GamePhase::Camp, 4, false, B::None},
        Route{K::PitcherRoster, 3, GamePhase::Camp, 11, false, B::None},
        Route{K::FielderRoster, 3, GamePhase::TradePartner, 1, false, B::None},
        // Draft: the name of a free rookie while the user's choice is awaited.
        Route{K::RookieFielderList, 0, GamePhase::DraftNomination, 1, false, B::Draft},
        Route{K::RookieFielderList, 0, GamePhase::DraftSubstitute, 1, false, B::Draft},
        Route{K::RookiePitcherList, 0, GamePhase::DraftNomination, 1, false, B::Draft},
        Route{K::RookiePitcherList, 5, GamePhase::DraftSubstitute, 1, false, B::Draft},
        Route{K::RookieFielderList, 0, GamePhase::DraftNomination, 1, true, B::None},
        Route{K::RookieFielderList, 0, GamePhase::DraftNomination, 2, false, B::None},
        Route{K::RookiePitcherList, 0, GamePhase::DraftRunning, 1, false, B::None},
        Route{K::RookiePitcherList, 0, GamePhase::SubstituteRunning, 1, false, B::None},
        Route{K::RookieFielderList, 0, GamePhase::NoGame, 1, false, B::None},
        // Trade partner: column 2 of a tradeable list; these lists lock nothing.
        Route{K::TradeableFielderList, 2, GamePhase::TradePartner, 2, false, B::TradePartner},
        Route{K::TradeableFielderList, 2, GamePhase::TradePartner, 2, true, B::TradePartner},
        Route{K::TradeablePitcherList, 2, GamePhase::TradePartner, 2, false, B::TradePartner},
        Route{K::TradeableFielderList, 2, GamePhase::TradePartner, 1, false, B::None},
        Route{K::TradeablePitcherList, 2, GamePhase::TradeOffer, 2, false, B::None},
        // Information lists never react, not even on a name.
        Route{K::InfoList, 0, GamePhase::DraftNomination, 1, false, B::None},
        Route{K::InfoList, 0, GamePhase::Camp, 2, false, B::None},
        // The offered player's own line beside a tradeable list.
        Route{K::InfoList, 0, GamePhase::TradePartner, 2, false, B::None}),
    [](const ::testing::TestParamInfo<Route>& param) { return RouteName(param.param); });

// A roster click is read from the roster of the team the window shows: a lock on team 3's
// roster does not stop a click on team 4's.
TEST(TableClickTest, RosterClicksLookAtTheRosterOfTheirTeam) {
    RouterTable table;
    table.game.gamePhase = GamePhase::TradeOffer;
    // The constructor shows team 3's roster only, so team 4's has to be filled before it can be
    // clicked.
    ShowFielderRoster(table.game, 4);
    table.game.fielderRosterViews[3].Cell(2, 1).locked = true;
    EXPECT_EQ(RouteOfClick(table.game, 2, 1, K::FielderRoster, 3), B::None);
    EXPECT_EQ(RouteOfClick(table.game, 2, 1, K::FielderRoster, 4), B::OfferPlayer);
    // Index 0 lies below the first team and 13 tries the upper end; neither may be answered from
    // some other team's roster.
    EXPECT_EQ(RouteOfClick(table.game, 2, 1, K::FielderRoster, 0), B::None);
    EXPECT_EQ(RouteOfClick(table.game, 2, 1, K::FielderRoster, 13), B::None);
}

TEST(TableClickTest, CellsOutsideTheViewAreNoClick) {
    RouterTable table;
    table.game.gamePhase = GamePhase::DraftNomination;
    // In this phase column 1 of a free row goes to the draft, so the row alone decides here: 13 is
    // one past the twelve rookies and 0 is one before the first.
    EXPECT_EQ(RouteOfClick(table.game, 13, 1, K::RookieFielderList, 0), B::None);
    EXPECT_EQ(RouteOfClick(table.game, 0, 1, K::RookieFielderList, 0), B::None);
    EXPECT_EQ(RouteOfClick(table.game, 1, 20, K::RookieFielderList, 0), B::None);
    // Building the lists has already used this screen, so the log is compared with its length
    // before the click and not with an empty log.
    const std::size_t shown = table.screen.log.size();
    TableClick(table.game, 1, 0, K::RookieFielderList, 0);
    EXPECT_EQ(table.screen.log.size(), shown);
}

}  // namespace
