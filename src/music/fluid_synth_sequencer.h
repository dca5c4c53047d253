#pragma once

// The sequencer on FluidSynth, opened at run time: one synthesizer with a General MIDI soundfont,
// one of the library's players per open file, and PulseAudio or ALSA for the sound device.

#include <memory>

#include "music/midi_sequencer.h"

// Null when the library is not installed, no soundfont loads or, with a sound device wanted, no
// device opens.
std::unique_ptr<MidiSequencer> CreateFluidSynthSequencer(const SequencerSetup& setup);
