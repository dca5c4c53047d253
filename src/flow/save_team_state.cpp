#include "flow/save_team_state.h"

// Placeholder body until the save phase lands.
void SaveTeamState(Game&) {}
