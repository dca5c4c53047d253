#pragma once

// The system's MIDI synthesizer on Windows, the MIDI mapper's device, through winmm.

#include <optional>

#include "music/midi_out_sequencer.h"

// Nothing when the system has no MIDI output device or it cannot be opened; never waits.
std::optional<MidiOutput> OpenSystemMidiOutput();
