#include "music/midi_out_sequencer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "music/midi_file_sequencer.h"
#include "music/midi_timeline.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct MidiOutFile {
    MidiTimeline timeline;
    std::size_t next = 0;  // the first message not sent yet
    bool playing = false;
    SteadyClock::time_point start;     // while playing: when the file's beginning was
    std::chrono::microseconds paused;  // while not: where it stands
};

class MidiOutSequencer final : public MidiFileSequencer<MidiOutFile> {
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

    void Render(std::span<float> left, std::span<float> right) override;

  private:
    std::optional<MidiOutFile> Load(std::vector<std::uint8_t> bytes) override;
    void Start(MidiOutFile& open) override;
    void Stop(MidiOutFile& open) override;
    void Rewind(MidiOutFile& open) override;
    bool StillPlaying(const MidiOutFile& open) override;
    // Tells the thread that the files changed; the caller holds the mutex.
    void Changed();
    // Sends every message that has fallen due, then sleeps until the next one, a change or the
    // end.
    void Run();

    MidiOutput output_;
    // Plain, without stop tokens: on mingw-w64's GCC 12 a stop callback's teardown can miss its
    // wakeup (libstdc++ PR 106183), and the join would then wait forever.
    std::condition_variable changed_;
    long changes_ = 0;
    bool stopping_ = false;
    // Declared last so that it starts once the rest is ready.
    std::thread thread_;
};

void MidiOutSequencer::Render(std::span<float> left, std::span<float> right) {
    // The output sounds by itself; nothing is synthesized here.
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
}

std::optional<MidiOutFile> MidiOutSequencer::Load(std::vector<std::uint8_t> bytes) {
    std::optional<MidiTimeline> timeline = ReadMidiTimeline(bytes);
    if (!timeline) {
        return std::nullopt;
    }
    return MidiOutFile{std::move(*timeline), 0, false, {}, {}};
}

void MidiOutSequencer::Start(MidiOutFile& open) {
    open.playing = true;
    open.start = SteadyClock::now() - open.paused;
    Changed();
}

void MidiOutSequencer::Stop(MidiOutFile& open) {
    open.playing = false;
    open.paused =
        std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - open.start);
    output_.silence();
    Changed();
}

void MidiOutSequencer::Rewind(MidiOutFile& open) {
    open.next = 0;
    open.paused = {};
}

bool MidiOutSequencer::StillPlaying(const MidiOutFile& open) {
    // Over once the file's time has run out and its last message has gone out.
    return SteadyClock::now() - open.start < open.timeline.length ||
           open.next < open.timeline.messages.size();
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
