#pragma once

// The program's own music, composed here.

#include "smf_writer.h"

// "Game29_2.mid": the background music, a cheerful ballpark tune of about a minute and a half that
// ends on the tonic, so starting over from its fanfare sounds like the next round.
MidiSong ComposeBackgroundMusic();

// "tn_midi01.mid": the short fanfare played when the program starts.
MidiSong ComposeStartupPhrase();
