#include "flow/game_flow.h"

// Placeholder bodies until the game flow lands.
void ResetGame(Game&) {}
void NewGame(Game&) {}
void LoadGame(Game&) {}
void RaiseJitsuFloor(League&) {}
void EndGame(Game&) {}
void BadGameFileExit(Game&) {}
