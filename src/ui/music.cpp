#include "ui/music.h"

// Placeholder until the sequencer lands: silence.
struct Music::State {
    bool repeat = false;
};

Music::Music() : state_(std::make_unique<State>()) {}
Music::~Music() = default;
void Music::RunStartupMIDI(const std::string&) {}
void Music::PlayMusic(const std::string&, bool repeat) {
    state_->repeat = repeat;
}
void Music::StopMusic() {
    state_->repeat = false;
}
void Music::RestartMusic() {}
bool Music::RepeatTimerEnabled() const {
    return state_->repeat;
}
void Music::RepeatTimerTick() {}
