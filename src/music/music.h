#pragma once

// Background music: one MIDI file at a time, looped by a repeat timer that, every 3000 ms while
// armed, starts the piece over once it has ended. Every failure (no sound device, no soundfont,
// no file) is silence.
//
// The synthesizer loads its soundfont on a thread of its own, so creating Music never waits;
// the operations called meanwhile are carried out in order once it is ready, and the music
// begins a moment later. All members are called from the user-interface thread.

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "music/midi_sequencer.h"

// The General MIDI soundfonts that may be installed, best first.
std::vector<std::string> InstalledSoundfonts();

// How often the repeat timer looks whether the piece has ended.
inline constexpr std::chrono::milliseconds kMusicRepeatInterval{3000};

struct MusicSetup {
    std::vector<std::string> soundfonts = InstalledSoundfonts();
    // Off: no sound device is opened and the music sounds only through Render (tests).
    bool soundDevice = true;
    // Off: nothing loads until Start, so that a program's first window is drawn without the
    // loading beside it.
    bool loadAtOnce = true;
    // Where the sequencer comes from: the machine's back end, or a stand-in in tests.
    std::function<std::unique_ptr<MidiSequencer>(const SequencerSetup&)> createSequencer =
        MidiSequencer::Create;
    // Zero: the timer ticks only through RepeatTimerTick (tests on a clock of their own).
    std::chrono::milliseconds repeatInterval = kMusicRepeatInterval;
};

class Music {
  public:
    explicit Music(MusicSetup setup = {});
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // With loadAtOnce off: lets the loading begin.
    void Start();

    // Opens, plays, stops and closes the start-up phrase in one go. The phrase is heard to its
    // end before the music played after it begins.
    void RunStartupMIDI(const std::string& file);
    void PlayMusic(const std::string& file, bool repeat);
    void StopMusic();
    void RestartMusic();
    // PlayMusic with repeat arms the repeat timer, StopMusic disarms it.
    bool RepeatTimerEnabled() const;
    // What the repeat timer does on each tick: restarts the piece once it has ended.
    void RepeatTimerTick();

    // Whether the music file is sounding now. False until the synthesizer is ready.
    bool IsMusicPlaying() const;
    // Waits until the soundfont has loaded (or failed to) and every operation called so far has
    // been carried out; false when the time ran out first.
    bool WaitUntilSettled(std::chrono::milliseconds timeout) const;
    // Without a sound device: synthesizes the next frames of the music (silence while loading).
    void Render(std::span<float> left, std::span<float> right);

    // Ends the music for good: the music thread carries out what was asked of it, then closes
    // the sequencer and its sound device. False when that has not finished within the timeout
    // (a soundfont still loading, a sound server holding the device's last block for a second or
    // two); Close may then be called again, or the process may end without destroying this
    // object and leave the device to the system. From the first call on, IsMusicPlaying and
    // Render answer as for silence.
    bool Close(std::chrono::milliseconds timeout);

  private:
    struct State;
    std::unique_ptr<State> state_;
};
