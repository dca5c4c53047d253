#pragma once

// The two ways a game ends the program. Neither returns to the game: no step runs after them.

#include <string>

#include "game/game.h"

// What the bad-game-file exit says.
inline constexpr char kBadGameFileText[] =
    "ゲームのファイルが、不正または見つかりません。終了します。";

// The regular end after saving: the last step of the off-season.
void EndGame(Game& game);
// The end when a file the game needs is missing or invalid; `place`, when given, says where the
// file is wrong, under the message.
void BadGameFileExit(Game& game, const std::string& place = "");
