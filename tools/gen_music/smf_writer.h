#pragma once

// A small Standard MIDI File (format 1) writer: tracks of timed events, one tempo for the song.

#include <cstdint>
#include <string>
#include <vector>

using Tick = std::uint32_t;

struct MidiEvent {
    Tick tick = 0;
    // At the same tick: settings first, then note-offs, then note-ons, so a repeated note
    // is released before it sounds again.
    int rank = 0;
    std::vector<std::uint8_t> bytes;
};

struct MidiTrack {
    std::string name;
    std::vector<MidiEvent> events;
};

struct MidiSong {
    int ticksPerQuarter = 480;
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    // Every track ends here, so the file's length is exactly the music's.
    Tick length = 0;
    std::vector<MidiTrack> tracks;
};

void AddNote(MidiTrack& track, int channel, int key, int velocity, Tick start, Tick duration);
void AddProgram(MidiTrack& track, int channel, int program, Tick at = 0);
void AddControl(MidiTrack& track, int channel, int controller, int value, Tick at = 0);

double SongSeconds(const MidiSong& song);

// The file's bytes: a conductor track (tempo, metre) followed by the song's tracks.
std::vector<std::uint8_t> WriteStandardMidiFile(const MidiSong& song);
