#pragma once

// A Standard MIDI File laid out in time: every channel message of every track, merged in the order
// they sound, with the tempo changes already applied. The system's MIDI output plays this, since
// it takes messages and not files.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TimedMidiMessage {
    std::chrono::microseconds time{0};
    // Status byte in the lowest byte, then the data bytes: the layout of a short MIDI message.
    std::uint32_t message = 0;
};

struct MidiTimeline {
    std::vector<TimedMidiMessage> messages;
    // The time of the file's last event (the end of its longest track).
    std::chrono::microseconds length{0};
};

// Nothing when the bytes are no Standard MIDI File or any chunk or event in them is cut short.
// System exclusive and meta events other than the tempo are left out.
std::optional<MidiTimeline> ReadMidiTimeline(std::span<const std::uint8_t> bytes);
