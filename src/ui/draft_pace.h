#pragma once

// The pace of the draft conference, chosen in the game menu: the pauses the rules ask for between
// the teams' turns and rounds, whole, a quarter of each, or none. The events and their texts are
// the same at every pace. The choice is kept in the program's own settings (program_settings.h).

enum class DraftPace { Normal, Fast, NoWait };

// How long the program pauses at this pace where the rules ask for `milliseconds`.
int PacedMilliseconds(DraftPace pace, int milliseconds);

// The pace kept in the settings; 通常 where none is kept or the file cannot be read.
DraftPace KeptDraftPace();
void KeepDraftPace(DraftPace pace);
