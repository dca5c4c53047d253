#pragma once

// The sequencer on a MIDI output that takes one short message at a time, such as the system's
// synthesizer on Windows: each open file is read into a timeline that a thread of the sequencer's
// own sends out as its messages fall due.

#include <cstdint>
#include <functional>
#include <memory>

#include "music/midi_sequencer.h"

struct MidiOutput {
    // Sends one message, packed as a short MIDI message.
    std::function<void(std::uint32_t message)> send;
    // Ends every sounding note on every channel.
    std::function<void()> silence;
};

// Owns the output from here on; it is released with the sequencer.
std::unique_ptr<MidiSequencer> CreateMidiOutSequencer(MidiOutput output);
