#pragma once

#include "game/game.h"

// The title of the save's questions and of its failures, and of the message that tells it is done.
inline constexpr char kSaveTitle[] = "チームの状態の保存";
inline constexpr char kSaveDoneTitle[] = "チームの状態の保存完了";
// The lines of the completion message that say the report or the history beside the league
// could not be written; the reason follows on the next line.
inline constexpr char kReportNotWritten[] = "シーズンオフの記録は保存できませんでした。";
inline constexpr char kHistoryNotWritten[] = "リーグの歴史は保存できませんでした。";

// The save phase: asks for a file name, arranges the pitching staffs, writes the league in the
// layout it was read in. Cancelling asks first whether to leave without saving.
void SaveTeamState(Game& game);
