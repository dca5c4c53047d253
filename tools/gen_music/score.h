#pragma once

// The notation the pieces are written in, turned into timed notes and chords.
//
// A line is bars separated by '|'. In a melody each bar holds notes "C5:4" (pitch, octave and
// length: 1 whole, 2 half, 4 quarter, 8 eighth, 16 sixteenth; a trailing '.' dots it) and rests
// "r:8"; every bar must fill the metre exactly. In a chord line each bar holds one or more chord
// symbols ("C", "Am", "G7", "Dm7", "Fmaj7", "C#m") that share the bar equally.

#include <string_view>
#include <vector>

#include "smf_writer.h"

struct TimedNote {
    Tick start = 0;
    Tick duration = 0;
    int key = 0;
    // Where the note falls in its bar, in quarters from the downbeat, for accents.
    double beat = 0;
};

struct Chord {
    int root = 0;  // pitch class, C = 0
    std::vector<int> intervals;
};

struct TimedChord {
    Tick start = 0;
    Tick duration = 0;
    Chord chord;
};

struct Metre {
    int ticksPerQuarter = 480;
    int beatsPerBar = 4;
    Tick Bar() const { return static_cast<Tick>(ticksPerQuarter * beatsPerBar); }
};

// Both parsers throw std::invalid_argument on a malformed token or a bar of the wrong length.
std::vector<TimedNote> ParseMelody(std::string_view line, Metre metre, Tick start);
std::vector<TimedChord> ParseChords(std::string_view line, Metre metre, Tick start);
int BarCount(std::string_view line);

// The key of pitch class pitchClass in the octave starting at key lowest.
int KeyAtOrAbove(int pitchClass, int lowest);
