#pragma once

// The MIDI sequencer device behind modMIDISqc's commands: a General MIDI synthesizer with one
// player per open file. As with a sequencer addressed by file name, the file's path names it in
// every command, so the same path string must be used from open to close. No command reports an
// error: a file that cannot be opened simply never plays.

#include <map>
#include <memory>
#include <mutex>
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
    // Null when no soundfont loads or, with a sound device wanted, when none can be opened.
    static std::unique_ptr<MidiSequencer> Create(const SequencerSetup& setup);
    ~MidiSequencer();
    MidiSequencer(const MidiSequencer&) = delete;
    MidiSequencer& operator=(const MidiSequencer&) = delete;

    void OpenMIDI(const std::string& file);
    // Plays from the current position; at the end of the file there is nothing left to play.
    void PlayMIDI(const std::string& file);
    // Pauses where the file is and silences every note.
    void StopMIDI(const std::string& file);
    // Stops and goes back to the start.
    void SeekMIDIToStart(const std::string& file);
    void CloseMIDI(const std::string& file);
    // True from play until the file's last event, or until stopped.
    bool IsMIDIPlaying(const std::string& file);

    // Synthesizes the next frames. The sound device's thread calls this; without one, the tests.
    void Render(std::span<float> left, std::span<float> right);

  private:
    struct Synth;
    struct OpenFile;
    explicit MidiSequencer(std::unique_ptr<Synth> synth);
    bool OpenSoundDevice();
    void Rewind(OpenFile& open);
    void Silence();

    std::mutex mutex_;  // between the sound device's thread and the commands
    std::unique_ptr<Synth> synth_;
    std::map<std::string, OpenFile> files_;
};
