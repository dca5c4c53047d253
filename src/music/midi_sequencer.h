#pragma once

// The MIDI sequencer device the music plays on: a General MIDI synthesizer with one
// player per open file. As with a sequencer addressed by file name, the file's path names it in
// every command, so the same path string must be used from open to close. No command reports an
// error: a file that cannot be opened simply never plays.
//
// Each platform's sound system is a back end behind this interface: FluidSynth on Linux, the
// system's MIDI synthesizer on Windows.

#include <memory>
#include <span>
#include <string>
#include <vector>

struct SequencerSetup {
    // Soundfonts to try, best first; the first that loads is used.
    std::vector<std::string> soundfonts;
    // Off: the synthesizer is driven only by Render (tests); on: by the machine's sound device.
    bool soundDevice = true;
};

class MidiSequencer {
  public:
    // Null when no back end can play: its library, a soundfont or, with a sound device wanted,
    // a device is missing (on Windows: without a sound device, or without a MIDI output). May
    // take a moment (a soundfont loads).
    static std::unique_ptr<MidiSequencer> Create(const SequencerSetup& setup);
    virtual ~MidiSequencer() = default;

    virtual void OpenMIDI(const std::string& file) = 0;
    // Plays from the current position; at the end of the file there is nothing left to play.
    virtual void PlayMIDI(const std::string& file) = 0;
    // Pauses where the file is and silences every note.
    virtual void StopMIDI(const std::string& file) = 0;
    // Stops and goes back to the start.
    virtual void SeekMIDIToStart(const std::string& file) = 0;
    virtual void CloseMIDI(const std::string& file) = 0;
    // True from play until the file's last event, or until stopped.
    virtual bool IsMIDIPlaying(const std::string& file) = 0;

    // Synthesizes the next frames. The sound device's thread calls this; without one, the tests.
    virtual void Render(std::span<float> left, std::span<float> right) = 0;
};
