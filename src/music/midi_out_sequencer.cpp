#include "music/midi_out_sequencer.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "data/utf8_path.h"
#include "music/midi_timeline.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The file's timeline, or nothing when it cannot be read or is no Standard MIDI File.
std::optional<MidiTimeline> ReadTimeline(const std::string& file) {
    try {
        const std::filesystem::path path = PathFromUtf8(file);
        if (!std::filesystem::is_regular_file(path)) {
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
        std::ifstream in(path, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return in ? ReadMidiTimeline(bytes) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class MidiOutSequencer final : public MidiSequencer {
  public:
    explicit MidiOutSequencer(MidiOutput output)
        : output_(std::move(output)), thread_([this] { Run(); }) {}

    ~MidiOutSequencer() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void OpenMIDI(const std::string& file) override;
    void PlayMIDI(const std::string& file) override;
    void StopMIDI(const std::string& file) override;
    void SeekMIDIToStart(const std::string& file) override;
    void CloseMIDI(const std::string& file) override;
    bool IsMIDIPlaying(const std::string& file) override;
    void Render(std::span<float> left, std::span<float> right) override;

  private:
    struct OpenFile {
        MidiTimeline timeline;
        std::size_t next = 0;  // the first message not sent yet
        bool playing = false;
        SteadyClock::time_point start;     // while playing: when the file's beginning was
        std::chrono::microseconds paused;  // while not: where it stands
    };

    // The file open under that path, or null; the caller holds the mutex.
    OpenFile* Opened(const std::string& file);
    // The same, stopped where it is, with every note silenced if it was playing.
    OpenFile* OpenedAndStopped(const std::string& file);
    // Tells the thread that the files changed; the caller holds the mutex.
    void Changed();
    // Sends every message that has fallen due, then sleeps until the next one, a change or the
    // end.
    void Run();

    MidiOutput output_;
    std::mutex mutex_;
    // Plain, without stop tokens: on mingw-w64's GCC 12 a stop callback's teardown can miss its
    // wakeup (libstdc++ PR 106183), and the join would then wait forever.
    std::condition_variable changed_;
    long changes_ = 0;
    bool stopping_ = false;
    std::map<std::string, OpenFile> files_;
    // Declared last so that it starts once the rest is ready.
    std::thread thread_;
};

void MidiOutSequencer::OpenMIDI(const std::string& file) {
    std::optional<MidiTimeline> timeline = ReadTimeline(file);
    const std::lock_guard lock(mutex_);
    if (!timeline || files_.contains(file)) {
        return;
    }
    files_[file] = {std::move(*timeline), 0, false, {}, {}};
}

void MidiOutSequencer::PlayMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    OpenFile* open = Opened(file);
    if (open == nullptr || open->playing) {
        return;
    }
    open->playing = true;
    open->start = SteadyClock::now() - open->paused;
    Changed();
}

void MidiOutSequencer::StopMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    OpenedAndStopped(file);
}

void MidiOutSequencer::SeekMIDIToStart(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (OpenFile* open = OpenedAndStopped(file)) {
        open->next = 0;
        open->paused = {};
    }
}

void MidiOutSequencer::CloseMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (OpenedAndStopped(file) != nullptr) {
        files_.erase(file);
    }
}

bool MidiOutSequencer::IsMIDIPlaying(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const OpenFile* open = Opened(file);
    // Over once the file's time has run out and its last message has gone out.
    return open != nullptr && open->playing &&
           (SteadyClock::now() - open->start < open->timeline.length ||
            open->next < open->timeline.messages.size());
}

void MidiOutSequencer::Render(std::span<float> left, std::span<float> right) {
    // The output sounds by itself; nothing is synthesized here.
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
}

MidiOutSequencer::OpenFile* MidiOutSequencer::Opened(const std::string& file) {
    const auto found = files_.find(file);
    return found != files_.end() ? &found->second : nullptr;
}

MidiOutSequencer::OpenFile* MidiOutSequencer::OpenedAndStopped(const std::string& file) {
    OpenFile* open = Opened(file);
    if (open != nullptr && open->playing) {
        open->playing = false;
        open->paused =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - open->start);
        output_.silence();
        Changed();
    }
    return open;
}

void MidiOutSequencer::Changed() {
    ++changes_;
    changed_.notify_all();
}

void MidiOutSequencer::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const SteadyClock::time_point now = SteadyClock::now();
        std::optional<SteadyClock::time_point> nextDue;
        for (auto& [file, open] : files_) {
            if (!open.playing) {
                continue;
            }
            const std::vector<TimedMidiMessage>& messages = open.timeline.messages;
            for (; open.next < messages.size() && open.start + messages[open.next].time <= now;
                 ++open.next) {
                output_.send(messages[open.next].message);
            }
            if (open.next < messages.size()) {
                const SteadyClock::time_point due = open.start + messages[open.next].time;
                nextDue = nextDue ? std::min(*nextDue, due) : due;
            }
        }
        const long seen = changes_;
        const auto changedOrEnded = [&] { return stopping_ || changes_ != seen; };
        if (nextDue) {
            changed_.wait_until(lock, *nextDue, changedOrEnded);
        } else {
            changed_.wait(lock, changedOrEnded);
        }
    }
}

}  // namespace

std::unique_ptr<MidiSequencer> CreateMidiOutSequencer(MidiOutput output) {
    return std::make_unique<MidiOutSequencer>(std::move(output));
}
