/*
 * Runs the rookie draft as a chain of calls that stops whenever the user has to choose. Each round
 * goes from nominations to lotteries to substitute picks, and NextDraftRound then starts the
 * second round or ends the draft. On the user's turn the running function sets a waiting phase in
 * game.gamePhase and returns; DraftTableClick takes the choice and calls the same function again.
 * The turn counters in game.draft carry the position across that gap, so they are raised before a
 * turn is played and set back to 0 only when a pass is complete.
 */
#include "draft/draft.h"

#include <string>
#include <vector>

#include "draft/draft_lists.h"
#include "draft/rookie_file.h"
#include "game/random_source.h"
#include "table/list_columns.h"

namespace {

// Both are handed to screen.Wait: kTurnPause around single turns and decisions, kRoundPause before
// the next round or the results.
constexpr int kTurnPause = 1000;
constexpr int kRoundPause = 1500;

std::string RoundText(const Game& game) {
    return std::to_string(game.draft.round);
}

// Looks at the first-round pick, so the answer counts only from round 2 on, when it decides which
// kind of rookie the user may still take.
bool UserHoldsPitcher(const Game& game) {
    return game.teams[game.userTeam].draftPick[1].IsPitcher();
}

// Returns a reference into the rookie's own record, so that DecideRookie can assign the team
// through it.
int& JoiningTeam(Game& game, PlayerRef rookie) {
    return rookie.IsPitcher() ? game.draft.rookiePitchers[rookie.slot].joiningTeam
                              : game.draft.rookieFielders[rookie.slot].joiningTeam;
}

// The rookie joins the team as its pick of this round, and his row turns blue.
void DecideRookie(Game& game, PlayerRef rookie, int team) {
    JoiningTeam(game, rookie) = team;
    // The pick is filed under the current round. RunSubstituteNominations reads this entry to see
    // whether a team still needs a rookie, so it must be set before that pass reaches the team.
    game.teams[team].draftPick[game.draft.round] = rookie;
    LockRow(RookieListOf(game, rookie), rookie.slot);
}

// Only records the wish: several teams may name the same rookie, and neither his record nor the
// team's pick changes until DecideNominees.
void Nominate(Game& game, int team, PlayerRef rookie) {
    game.draft.nominations[team][game.draft.round] = rookie;
    game.offSeasonLog.nominations.push_back({game.draft.round, team, RookieName(game, rookie)});
}

// A team that lost its lottery takes a free rookie at once.
void NameSubstitute(Game& game, int team, PlayerRef rookie) {
    DecideRookie(game, rookie, team);
    game.offSeasonLog.substitutes.push_back({game.draft.round, team, RookieName(game, rookie)});
}

// Shows the request only; the answer comes later as a click handled by DraftTableClick. Round 1
// allows either list, later rounds only the kind the user does not hold yet, and the texts must
// agree with what DraftTableClick refuses.
void PromptUserNomination(Game& game) {
    const std::string round = RoundText(game);
    const std::string title = "ドラフト会議　" + round + "位指名";
    if (game.draft.round == 1) {
        game.screen.ShowMessage(
            "野手・投手新人選手一覧ウィンドウから、" + round + "位指名選手を選択してください。",
            MessageButtons::Ok, title);
        game.screen.SetGameExplanation("新人選手一覧ウィンドウから、" + round +
                                       "位指名したい選手の名前をクリックしてください。");
    } else if (UserHoldsPitcher(game)) {
        game.screen.ShowMessage(
            "新人野手一覧ウィンドウから、" + round + "位指名選手を選択してください。",
            MessageButtons::Ok, title);
        game.screen.SetGameExplanation(
            "新人野手一覧ウィンドウから、" + round +
            "位指名したい選手の名前をクリックしてください。" + "\r" +
            "1位指名で投手を獲得しているので、投手を選択することは出来ません。" + "\r" +
            "青色で表示されている選手は、既に入団するチームが決定しているので指名できません。");
    } else {
        game.screen.ShowMessage(
            "新人投手一覧ウィンドウから、" + round + "位指名選手を選択してください。",
            MessageButtons::Ok, title);
        game.screen.SetGameExplanation(
            "新人投手一覧ウィンドウから、" + round +
            "位指名したい選手の名前をクリックしてください。" + "\r" +
            "1位指名で野手を獲得しているので、野手を選択することは出来ません。" + "\r" +
            "青色で表示されている選手は、既に入団するチームが決定しているので指名できません。");
    }
}

// The counterpart of PromptUserNomination for the substitute pass, with the same split by round
// and by the kind already held.
void PromptUserSubstitute(Game& game) {
    const std::string title = RoundText(game) + "位指名の結果";
    if (game.draft.round == 1) {
        // The first piece is made a std::string because two string literals cannot be joined with
        // +.
        game.screen.ShowMessage(std::string("抽選の結果、交渉権を逃しました。") + "\r" +
                                    "代わりの選手を選択してください。",
                                MessageButtons::Ok, title);
        game.screen.SetGameExplanation(
            "新人選手一覧ウィンドウから、代わりの選手の名前をクリックしてください。");
    } else if (UserHoldsPitcher(game)) {
        game.screen.ShowMessage(std::string("抽選の結果、交渉権を逃しました。") + "\r" +
                                    "代わりの新人野手を選択してください。",
                                MessageButtons::Ok, title);
        game.screen.SetGameExplanation(
            std::string(
                "新人野手一覧ウィンドウから、代わりの新人野手の名前をクリックしてください。") +
            "\r" + "1位指名で投手を獲得しているので、投手を選択することは出来ません。" + "\r" +
            "青色で表示されている選手は、既に入団するチームが決定しているので選択できません。");
    } else {
        game.screen.ShowMessage(std::string("抽選の結果、交渉権を逃しました。") + "\r" +
                                    "代わりの新人投手を選択してください。",
                                MessageButtons::Ok, title);
        game.screen.SetGameExplanation(
            std::string(
                "新人投手一覧ウィンドウから、代わりの新人投手の名前をクリックしてください。") +
            "\r" + "1位指名で野手を獲得しているので、野手を選択することは出来ません。" + "\r" +
            "青色で表示されている選手は、既に入団するチームが決定しているので選択できません。");
    }
}

// Decides every rookie of one kind named in this round's nomination pass, in index order: a sole
// nominee gets him, several draw lots.
void DecideNominees(Game& game, PlayerKind kind) {
    std::vector<int> candidates;
    candidates.reserve(kTeamCount);
    // Walking the rookies rather than the teams brings all rivals for one rookie together, so each
    // is decided once. Only this round's nominations are compared; those of round 1 play no part
    // in round 2.
    for (int i = 1; i <= kRookieClassSize; ++i) {
        const PlayerRef rookie{kind, i};
        candidates.clear();
        for (int team = 1; team <= kTeamCount; ++team) {
            if (game.draft.nominations[team][game.draft.round] == rookie) {
                candidates.push_back(team);
            }
        }
        // A rookie nobody named costs no message and no pause.
        if (candidates.empty()) {
            continue;
        }
        const std::string name = RookieName(game, rookie);
        if (candidates.size() == 1) {
            DecideRookie(game, rookie, candidates.front());
            game.screen.SetGameExplanation(name + "選手は、" + "\r" +
                                           game.teams[candidates.front()].name +
                                           "に入団が決定しました。");
        } else {
            game.screen.SetGameExplanation(name + "選手の抽選を行います…");
            game.screen.Wait(kTurnPause);
            const int drawn = DrawFrom(game.random, static_cast<int>(candidates.size()));
            // The draw counts from 1 and the vector from 0: with candidates 3, 7 and 9, a draw of
            // 2 takes index 1, team 7.
            const int winner = candidates[static_cast<std::size_t>(drawn) - 1];
            // Only the winner gets a pick. The losers' entries for this round stay empty, and that
            // is what gives them a turn in the substitute pass.
            DecideRookie(game, rookie, winner);
            game.offSeasonLog.lotteries.push_back({game.draft.round, name, candidates, winner});
            game.screen.SetGameExplanation(name + "選手の抽選を行います…" + "\r" +
                                           game.teams[winner].name + "が獲得しました。");
        }
        game.screen.RefreshTable(RookieListOf(game, rookie));
        game.screen.Wait(kTurnPause);
    }
}

// The clicked list also tells which kind the user already holds, since DraftTableClick asks for
// this text only when the two are the same.
std::string RefusalText(bool pitcherList, bool substitute) {
    if (pitcherList) {
        return substitute ? "1位指名で既に投手を獲得しているので、選択できません。"
                          : "1位指名で既に投手を獲得しているので、指名できません。";
    }
    return substitute ? "1位指名で既に野手を獲得しているので、選択できません。"
                      : "1位指名で既に野手を獲得しているので、指名できません。";
}

}  // namespace

void StartDraft(Game& game) {
    game.screen.SetGameState("ドラフト会議");
    // When the rookies cannot be read, the draft stops before a round, a table or a phase is set;
    // only the state text has changed.
    if (!ReadRookieFile(game)) {
        return;
    }
    game.draft.round = 1;
    // Clears both rounds at once. A team that names nobody writes no entry, so an old one would
    // otherwise enter it in a lottery.
    for (auto& team : game.draft.nominations) {
        team = {};
    }
    ShowRookieFielderList(game);
    ShowRookiePitcherList(game);
    ShowDraftInfo(game);
    game.screen.ShowMessage(std::string("ドラフト会議に出席します。") + "\r" +
                                "ドラフト会議で獲得できる選手は、野手1名・投手1名です。" + "\r" +
                                "各チームがドラフト候補選手を指名していきます。" + "\r" +
                                "自分のチームの順番になったら、希望選手を選択してください。",
                            MessageButtons::Ok, "ドラフト会議の開始");
    RunNominations(game);
}

void RunNominations(Game& game) {
    // While this phase is set DraftTableClick ignores clicks, so the lists can stay on screen
    // during the computer teams' turns.
    game.gamePhase = GamePhase::DraftRunning;
    while (game.draft.turn < kTeamCount) {
        game.screen.Wait(kTurnPause);
        // Raised before the turn is played, so that a call after the user's choice goes on with
        // the next team instead of asking the user again.
        ++game.draft.turn;
        const int team = TeamOfDraftTurn(game.draft.turn);
        if (team == game.userTeam) {
            PromptUserNomination(game);
            // Set only after the prompt, so a click on a list counts from here on. The return
            // leaves the loop half done, with draft.turn holding the user's place.
            game.gamePhase = GamePhase::DraftNomination;
            return;
        }
        const PlayerRef rookie =
            ChooseComputerRookie(game, team, game.draft.round, DraftPass::Nomination);
        // A team without a choice is passed over: its cell in the table stays empty, and it gets
        // another turn in the substitute pass.
        if (rookie.IsNobody()) {
            continue;
        }
        Nominate(game, team, rookie);
        // Rows of this table stand in draft turn order, so the turn number is the row.
        NameCell(game.draft.infoView, game.draft.turn).text = RookieName(game, rookie);
        game.screen.SetGameExplanation(game.teams[team].name + "は、" + "\r" +
                                       RookieName(game, rookie) + "を指名しました。");
        game.screen.RefreshTable(game.draft.infoView);
    }
    // Reached only when all teams have had their turn. Nothing else here sets the counter back,
    // and without this the next round's loop would end at once.
    game.draft.turn = 0;
    game.screen.Wait(kTurnPause);
    game.screen.SetGameExplanation("");
    game.screen.ShowMessage("各選手の抽選に移ります。", MessageButtons::Ok,
                            "ドラフト会議　" + RoundText(game) + "位指名　抽選の開始");
    game.screen.Wait(kTurnPause);
    RunLottery(game);
}

void RunLottery(Game& game) {
    // Fielders come before pitchers in both rounds. The order decides which random draw each
    // lottery gets and how the lotteries are listed in the log.
    DecideNominees(game, PlayerKind::Fielder);
    DecideNominees(game, PlayerKind::Pitcher);
    game.screen.SetGameExplanation("");
    game.screen.ShowMessage("交渉権を逃したチームが、代わりの選手の指名を行います。",
                            MessageButtons::Ok,
                            "ドラフト会議　" + RoundText(game) + "位指名　代わりの選手指名の開始");
    RunSubstituteNominations(game);
}

void RunSubstituteNominations(Game& game) {
    game.gamePhase = GamePhase::SubstituteRunning;
    while (game.draft.substituteTurn < kTeamCount) {
        ++game.draft.substituteTurn;
        const int team = TeamOfDraftTurn(game.draft.substituteTurn);
        // An empty pick means a lost lottery or no nomination at all; both get a turn here.
        if (!game.teams[team].draftPick[game.draft.round].IsNobody()) {
            continue;  // won its nominee: no turn, no pause
        }
        game.screen.Wait(kTurnPause);
        if (team == game.userTeam) {
            PromptUserSubstitute(game);
            game.gamePhase = GamePhase::DraftSubstitute;
            return;
        }
        const PlayerRef rookie =
            ChooseComputerRookie(game, team, game.draft.round, DraftPass::Substitute);
        if (rookie.IsNobody()) {
            continue;
        }
        // Decided on the spot, without a lottery, so the rookie is already taken when the next
        // team chooses.
        NameSubstitute(game, team, rookie);
        game.screen.SetGameExplanation(game.teams[team].name + "は、" + "\r" +
                                       RookieName(game, rookie) + "を代わりに指名しました。");
        game.screen.RefreshTable(RookieListOf(game, rookie));
    }
    // Set back for the next round's pass, as draft.turn is in RunNominations.
    game.draft.substituteTurn = 0;
    NextDraftRound(game);
}

void NextDraftRound(Game& game) {
    ++game.draft.round;
    // There are two rounds, one fielder and one pitcher for each team, so draft.round stands at 3
    // when EndDraft runs.
    if (game.draft.round > 2) {
        EndDraft(game);
        return;
    }
    game.screen.SetTableTitles(game.draft.rookieFielderView);
    game.screen.SetTableTitles(game.draft.rookiePitcherView);
    game.screen.Wait(kRoundPause);
    game.screen.SetGameExplanation("");
    const std::string round = RoundText(game);
    game.screen.ShowMessage("続いて、ドラフト会議　" + round + "位指名に移ります。",
                            MessageButtons::Ok, "ドラフト会議　" + round + "位指名の開始");
    // Takes the first round's names out, so that a team yet to choose, or one that names nobody,
    // does not show its old nominee.
    for (int row = 1; row <= game.draft.infoView.rowCount; ++row) {
        NameCell(game.draft.infoView, row).text = "";
    }
    game.screen.RefreshTable(game.draft.infoView);
    // This call is nested in the previous round's chain, but the depth is bounded: the second
    // round ends in EndDraft, and a user turn unwinds it all.
    RunNominations(game);
}

void EndDraft(Game& game) {
    game.screen.Wait(kRoundPause);
    game.screen.CloseTable(game.draft.infoView);
    ShowDraftResults(game);
    game.screen.ShowMessage(std::string("ドラフト会議の結果を表示します。") + "\r" +
                                "これでドラフト会議は終了です。" + "\r" + "お疲れ様でした。",
                            MessageButtons::Ok, "ドラフト会議の終了");
    game.screen.SetGameExplanation("");
    game.screen.CloseTable(game.draft.infoView);
    game.screen.CloseTable(game.draft.rookieFielderView);
    game.screen.CloseTable(game.draft.rookiePitcherView);
    // Comes last, once the results have been shown and the draft tables closed.
    MarkStepDone(game);
}

// Takes the user's choice from a click in a rookie list and resumes the pass that was waiting for
// it. In any phase but the two waiting ones the click does nothing.
void DraftTableClick(Game& game, int row, int column, TableKind kind) {
    const bool substitute = game.gamePhase == GamePhase::DraftSubstitute;
    if (!substitute && game.gamePhase != GamePhase::DraftNomination) {
        return;
    }
    const bool pitcherList = kind == TableKind::RookiePitcherList;
    // True when the clicked list is of the kind already held: pitcher list and pitcher, or fielder
    // list and fielder. Round 1 has no such limit.
    if (game.draft.round == 2 && pitcherList == UserHoldsPitcher(game)) {
        game.screen.ShowMessage(RefusalText(pitcherList, substitute), MessageButtons::Ok,
                                "ドラフト会議");
        return;
    }
    TableView& list = pitcherList ? game.draft.rookiePitcherView : game.draft.rookieFielderView;
    // The row number serves as the rookie's slot, so the lists must keep their rows in slot order.
    const PlayerRef rookie{pitcherList ? PlayerKind::Pitcher : PlayerKind::Fielder, row};
    const std::string name = list.Cell(row, column).text;
    const std::string question =
        substitute ? name + "選手でよろしいですか?"
                   : RoundText(game) + "位指名選手は、" + name + "選手でよろしいですか?";
    // Any answer but Yes leaves the phase as it was, so the user can click another name.
    if (game.screen.ShowMessage(question, MessageButtons::YesNo, "新人選手の指名") !=
        MessageResult::Yes) {
        return;
    }
    if (substitute) {
        NameSubstitute(game, game.userTeam, rookie);
        game.screen.FocusTable(game.draft.infoView);
        // The phase stops accepting clicks before the list is redrawn and the computer teams go
        // on.
        game.gamePhase = GamePhase::SubstituteRunning;
        game.screen.RefreshTable(list);
        RunSubstituteNominations(game);
    } else {
        Nominate(game, game.userTeam, rookie);
        // The same row RunNominations would use, as the user's draft turn is the one it stopped
        // at.
        NameCell(game.draft.infoView, DraftTurnOfTeam(game.userTeam)).text = name;
        game.screen.FocusTable(game.draft.infoView);
        game.gamePhase = GamePhase::DraftRunning;
        game.screen.RefreshTable(game.draft.infoView);
        RunNominations(game);
    }
}
