#include "camp/camp.h"

// Placeholder bodies until the camp lands.
void StartCamp(Game&) {}
void CampCellClick(Game&, int, int, TableKind, int) {}
void CampExecutionClick(Game&) {}
