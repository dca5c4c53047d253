#include "ui/music.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "ui/mod_midi_sqc.h"

namespace {

using namespace std::chrono_literals;

// An operation on the sequencer, carried out on the music thread. The stop token ends a wait
// when the program quits.
using Operation = std::function<void(MidiSequencer&, std::stop_token)>;

}  // namespace

std::vector<std::string> InstalledSoundfonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
}

struct Music::State {
    const MusicSetup setup;
    // The user-interface thread's own: the file in use and the repeat timer's switch.
    std::string musicFile;
    bool repeatTimer = false;

    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    std::deque<Operation> pending;
    bool started;
    bool loading = true;
    bool busy = false;
    // Set by Close; finished once the music thread has closed the sequencer.
    bool closed = false;
    bool finished = false;
    // While an operation waits for the sound to move on: how many blocks Render had rendered
    // when it last looked, so that waiting callers know when it has seen the latest.
    bool awaitingSound = false;
    long renderedBlocks = 0;
    long blocksSeen = 0;
    // Set once when loading ends, reset when the music thread ends; null when the music stays
    // silent.
    std::unique_ptr<MidiSequencer> sequencer;
    // Declared last so that it is joined before the rest goes.
    std::jthread thread;

    explicit State(MusicSetup musicSetup)
        : setup(std::move(musicSetup)), started(setup.loadAtOnce) {
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Post(Operation operation) {
        {
            const std::lock_guard lock(mutex);
            pending.push_back(std::move(operation));
        }
        changed.notify_all();
    }

    MidiSequencer* Ready() const {
        const std::lock_guard lock(mutex);
        return loading || closed ? nullptr : sequencer.get();
    }

    // Returns once the file has stopped playing or the program quits. Polls the sequencer, and
    // looks again at once whenever Render has moved the sound on.
    void AwaitEnd(MidiSequencer& device, const std::string& file, std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            const long rendered = renderedBlocks;
            lock.unlock();
            const bool playing = device.IsMIDIPlaying(file);
            lock.lock();
            if (!playing) {
                break;
            }
            blocksSeen = rendered;
            awaitingSound = true;
            changed.notify_all();
            changed.wait_for(lock, stop, 10ms, [&] { return renderedBlocks != rendered; });
        }
        awaitingSound = false;
    }

    // Nothing left to do until the sound moves on: the operations behind a wait stay queued.
    bool Settled() const {
        if (loading) {
            return false;
        }
        return busy ? awaitingSound && blocksSeen == renderedBlocks : pending.empty();
    }

    void Run(std::stop_token stop) {
        if (AwaitStart(stop)) {
            Load();
            CarryOut(stop);
        }
        Finish();
    }

    bool AwaitStart(std::stop_token stop) {
        std::unique_lock lock(mutex);
        return changed.wait(lock, stop, [this] { return started; });
    }

    void Load() {
        std::unique_ptr<MidiSequencer> loaded =
            setup.createSequencer({setup.soundfonts, setup.soundDevice});
        {
            const std::lock_guard lock(mutex);
            sequencer = std::move(loaded);
            loading = false;
        }
        changed.notify_all();
    }

    // Until the program quits. Only this thread changes the sequencer meanwhile.
    void CarryOut(std::stop_token stop) {
        MidiSequencer* device = sequencer.get();
        while (true) {
            Operation operation;
            {
                std::unique_lock lock(mutex);
                if (!changed.wait(lock, stop, [this] { return !pending.empty(); })) {
                    return;
                }
                operation = std::move(pending.front());
                pending.pop_front();
                busy = true;
            }
            // Without a sequencer every operation is dropped: silence.
            if (device != nullptr) {
                operation(*device, stop);
            }
            {
                const std::lock_guard lock(mutex);
                busy = false;
            }
            changed.notify_all();
        }
    }

    // The sequencer and its sound device close here, on the music thread, not in the
    // destructor, so that the end of the program can choose not to wait for them.
    void Finish() {
        std::unique_ptr<MidiSequencer> closing;
        {
            const std::lock_guard lock(mutex);
            closing = std::move(sequencer);
        }
        closing.reset();
        {
            const std::lock_guard lock(mutex);
            finished = true;
        }
        changed.notify_all();
    }
};

Music::Music(MusicSetup setup) : state_(std::make_unique<State>(std::move(setup))) {}

Music::~Music() = default;

void Music::Start() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->started = true;
    }
    state_->changed.notify_all();
}

void Music::RunStartupMIDI(const std::string& file) {
    state_->Post([state = state_.get(), file](MidiSequencer& sequencer, std::stop_token stop) {
        sequencer.OpenMIDI(file);
        sequencer.PlayMIDI(file);
        // On the music thread, so nothing else waits for the phrase but the music after it.
        state->AwaitEnd(sequencer, file, stop);
        sequencer.StopMIDI(file);
        sequencer.CloseMIDI(file);
    });
}

void Music::PlayMusic(const std::string& file, bool repeat) {
    state_->musicFile = file;
    state_->repeatTimer = repeat;
    state_->Post([file](MidiSequencer& sequencer, std::stop_token) {
        sequencer.OpenMIDI(file);
        sequencer.PlayMIDI(file);
    });
}

void Music::StopMusic() {
    state_->Post([file = state_->musicFile](MidiSequencer& sequencer, std::stop_token) {
        sequencer.StopMIDI(file);
        sequencer.CloseMIDI(file);
    });
    state_->repeatTimer = false;
}

void Music::RestartMusic() {
    state_->Post([file = state_->musicFile](MidiSequencer& sequencer, std::stop_token) {
        sequencer.SeekMIDIToStart(file);
        sequencer.PlayMIDI(file);
    });
}

bool Music::RepeatTimerEnabled() const {
    return state_->repeatTimer;
}

void Music::RepeatTimerTick() {
    if (!state_->repeatTimer) {
        return;
    }
    state_->Post([file = state_->musicFile](MidiSequencer& sequencer, std::stop_token) {
        if (!sequencer.IsMIDIPlaying(file)) {
            sequencer.SeekMIDIToStart(file);
            sequencer.PlayMIDI(file);
        }
    });
}

bool Music::IsMusicPlaying() const {
    MidiSequencer* sequencer = state_->Ready();
    return sequencer != nullptr && sequencer->IsMIDIPlaying(state_->musicFile);
}

bool Music::WaitUntilSettled(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [this] { return state_->Settled(); });
}

bool Music::Close(std::chrono::milliseconds timeout) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->closed = true;
    }
    state_->thread.request_stop();
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [this] { return state_->finished; });
}

void Music::Render(std::span<float> left, std::span<float> right) {
    MidiSequencer* sequencer = state_->setup.soundDevice ? nullptr : state_->Ready();
    if (sequencer == nullptr) {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        return;
    }
    sequencer->Render(left, right);
    {
        const std::lock_guard lock(state_->mutex);
        ++state_->renderedBlocks;
    }
    state_->changed.notify_all();
}
