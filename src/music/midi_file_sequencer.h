#pragma once

// What every sequencer shares: the files open under their paths, one mutex over them, and the
// commands of MidiSequencer that find a file and keep it playing or not. A back end says only
// what opening, starting, stopping, rewinding and closing a file are for it.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "music/midi_sequencer.h"

// The bytes of a Standard MIDI File, or none when the file cannot be read or is no such file. A
// path written with backslashes that does not exist as such is tried with slashes.
std::vector<std::uint8_t> ReadMidiFile(const std::string& file);

// OpenFile is the back end's record of one open file, with a member `bool playing`.
template <typename OpenFile>
class MidiFileSequencer : public MidiSequencer {
  public:
    void OpenMIDI(const std::string& file) final {
        std::vector<std::uint8_t> bytes = ReadMidiFile(file);
        const std::lock_guard lock(mutex_);
        if (bytes.empty() || files_.contains(file)) {
            return;
        }
        if (std::optional<OpenFile> open = Load(std::move(bytes))) {
            files_.emplace(file, std::move(*open));
        }
    }
    void PlayMIDI(const std::string& file) final {
        const std::lock_guard lock(mutex_);
        if (OpenFile* open = Opened(file); open != nullptr && !open->playing) {
            Start(*open);
        }
    }
    void StopMIDI(const std::string& file) final {
        const std::lock_guard lock(mutex_);
        OpenedAndStopped(file);
    }
    void SeekMIDIToStart(const std::string& file) final {
        const std::lock_guard lock(mutex_);
        if (OpenFile* open = OpenedAndStopped(file)) {
            Rewind(*open);
        }
    }
    void CloseMIDI(const std::string& file) final {
        const std::lock_guard lock(mutex_);
        if (OpenFile* open = OpenedAndStopped(file)) {
            Release(*open);
            files_.erase(file);
        }
    }
    bool IsMIDIPlaying(const std::string& file) final {
        const std::lock_guard lock(mutex_);
        const OpenFile* open = Opened(file);
        return open != nullptr && open->playing && StillPlaying(*open);
    }

  protected:
    // Each runs with the mutex held. Load makes the record of a file just read, at its start, or
    // none when the back end cannot play it.
    virtual std::optional<OpenFile> Load(std::vector<std::uint8_t> bytes) = 0;
    // Plays a file that is not playing; sets playing when it does.
    virtual void Start(OpenFile& open) = 0;
    // Pauses a playing file where it is, silences every note and clears playing.
    virtual void Stop(OpenFile& open) = 0;
    // Goes back to the start of a file that is not playing.
    virtual void Rewind(OpenFile& open) = 0;
    // Lets go of what a file that is not playing holds, before it is forgotten.
    virtual void Release(OpenFile&) {}
    // Whether a playing file has not reached its last event.
    virtual bool StillPlaying(const OpenFile& open) = 0;

    std::mutex mutex_;  // over files_, between the commands and the back end's own thread
    std::map<std::string, OpenFile> files_;

  private:
    OpenFile* Opened(const std::string& file) {
        const auto found = files_.find(file);
        return found != files_.end() ? &found->second : nullptr;
    }
    OpenFile* OpenedAndStopped(const std::string& file) {
        OpenFile* open = Opened(file);
        if (open != nullptr && open->playing) {
            Stop(*open);
        }
        return open;
    }
};
