#pragma once

// Background music: one MIDI file at a time, looped by a repeat timer that the window side ticks
// every 3000 ms. Every failure (no sound device, no soundfont, no file) is silence.

#include <memory>
#include <string>

class Music {
  public:
    Music();
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Opens, plays, stops and closes the start-up phrase in one go.
    void RunStartupMIDI(const std::string& file);
    void PlayMusic(const std::string& file, bool repeat);
    void StopMusic();
    void RestartMusic();
    bool RepeatTimerEnabled() const;
    // What the repeat timer does on each tick: restarts the piece once it has ended.
    void RepeatTimerTick();

  private:
    struct State;
    std::unique_ptr<State> state_;
};
