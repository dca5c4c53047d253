#pragma once

// Background music: one MIDI file at a time, looped by a repeat timer that the window side ticks
// every 3000 ms. Every failure (no sound device, no soundfont, no file) is silence.
//
// The synthesizer loads its soundfont on a thread of its own, so creating Music never waits;
// the operations called meanwhile are carried out in order once it is ready, and the music
// begins a moment later. All members are called from the user-interface thread.

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The General MIDI soundfonts that may be installed, best first.
std::vector<std::string> InstalledSoundfonts();

struct MusicSetup {
    std::vector<std::string> soundfonts = InstalledSoundfonts();
    // Off: no sound device is opened and the music sounds only through Render (tests).
    bool soundDevice = true;
};

class Music {
  public:
    explicit Music(MusicSetup setup = {});
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Opens, plays, stops and closes the start-up phrase in one go. The phrase is heard to its
    // end before the music played after it begins.
    void RunStartupMIDI(const std::string& file);
    void PlayMusic(const std::string& file, bool repeat);
    void StopMusic();
    void RestartMusic();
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

  private:
    struct State;
    std::unique_ptr<State> state_;
};
