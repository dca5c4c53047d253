#pragma once

#include "game/game.h"

// The camp's growth: the user's chosen cells and every computer team's weakest ability rise one
// rating step; the camp is then over.

void ExecuteCamp(Game& game);
void RaiseSelectedFielders(Game& game);
void RaiseSelectedPitchers(Game& game);
void TrainComputerFielders(Game& game);
void TrainComputerPitchers(Game& game);
void EndCamp(Game& game);

// The record column a computer team trains: the lowest team total among eye .. power (fielders)
// or sharpness .. stamina (pitchers); on a tie the later one.
int FielderTrainingItem(const League& teams, int team);
int PitcherTrainingItem(const League& teams, int team);
