#include "music/music.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "music/midi_sequencer.h"

namespace {

using namespace std::chrono_literals;

// An operation on the sequencer, carried out on the music thread.
using Operation = std::function<void(MidiSequencer&)>;

// What the repeat timer does on each tick: restarts the piece once it has ended.
Operation RepeatTick(const std::string& file) {
    return [file](MidiSequencer& sequencer) {
        if (!sequencer.IsMIDIPlaying(file)) {
            sequencer.SeekMIDIToStart(file);
            sequencer.PlayMIDI(file);
        }
    };
}

}  // namespace

std::vector<std::string> InstalledSoundfonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
}

struct Music::State {
    const MusicSetup setup;
    // The user-interface thread's own: the file in use.
    std::string musicFile;

    mutable std::mutex mutex;
    // Plain, without stop tokens: on mingw-w64's GCC 12 a stop callback's teardown can miss its
    // wakeup (libstdc++ PR 106183), and the join at quit then waits forever.
    mutable std::condition_variable changed;
    std::deque<Operation> pending;
    bool started;
    bool loading = true;
    bool busy = false;
    // Set by Close or the destructor: the music thread carries out what is queued, ends any
    // wait for the sound, and closes the sequencer; finished once it has.
    bool stopping = false;
    bool finished = false;
    // While an operation waits for the sound to move on: how many blocks Render had rendered
    // when it last looked, so that waiting callers know when it has seen the latest.
    bool awaitingSound = false;
    long renderedBlocks = 0;
    long blocksSeen = 0;
    // The repeat timer, ticked by the music thread between operations: the file it restarts and
    // when it ticks next.
    bool repeatArmed = false;
    std::string repeatFile;
    std::chrono::steady_clock::time_point nextRepeatTick;
    // Set once when loading ends, reset when the music thread ends; null when the music stays
    // silent.
    std::unique_ptr<MidiSequencer> sequencer;
    // Started once the rest is ready; joined by the destructor.
    std::thread thread;

    explicit State(MusicSetup musicSetup)
        : setup(std::move(musicSetup)), started(setup.loadAtOnce) {
        thread = std::thread([this] { Run(); });
    }

    ~State() {
        Stop();
        thread.join();
    }

    // Sets stopping and wakes every wait on it.
    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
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
        return loading || stopping ? nullptr : sequencer.get();
    }

    // Returns once the file has stopped playing or the program quits. Polls the sequencer, and
    // looks again at once whenever Render has moved the sound on.
    void AwaitEnd(MidiSequencer& device, const std::string& file) {
        std::unique_lock lock(mutex);
        while (!stopping) {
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
            changed.wait_for(lock, 10ms, [&] { return stopping || renderedBlocks != rendered; });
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

    void Run() {
        if (AwaitStart()) {
            Load();
            CarryOut();
        }
        Finish();
    }

    // False when the program quits before Start.
    bool AwaitStart() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started || stopping; });
        return started;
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

    void ArmRepeatTimer(bool armed, const std::string& file) {
        {
            const std::lock_guard lock(mutex);
            repeatArmed = armed;
            repeatFile = file;
            nextRepeatTick = std::chrono::steady_clock::now() + setup.repeatInterval;
        }
        changed.notify_all();
    }

    bool RepeatTicksByClock() const { return repeatArmed && setup.repeatInterval > 0ms; }

    // Waits for an operation, the end or the repeat timer's tick; the next thing to carry out,
    // or nothing once the program quits and nothing is left queued.
    Operation NextOperation(std::unique_lock<std::mutex>& lock) {
        while (pending.empty() && !stopping) {
            if (!RepeatTicksByClock()) {
                changed.wait(lock);
            } else if (std::chrono::steady_clock::now() < nextRepeatTick) {
                changed.wait_until(lock, nextRepeatTick);
            } else {
                nextRepeatTick = std::chrono::steady_clock::now() + setup.repeatInterval;
                return RepeatTick(repeatFile);
            }
        }
        if (pending.empty()) {
            return {};
        }
        Operation operation = std::move(pending.front());
        pending.pop_front();
        return operation;
    }

    // Until the program quits and nothing is left queued. Only this thread changes the sequencer
    // meanwhile.
    void CarryOut() {
        MidiSequencer* device = sequencer.get();
        while (true) {
            Operation operation;
            {
                std::unique_lock lock(mutex);
                operation = NextOperation(lock);
                if (!operation) {
                    return;
                }
                busy = true;
            }
            // Without a sequencer every operation is dropped: silence.
            if (device != nullptr) {
                operation(*device);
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
    state_->Post([state = state_.get(), file](MidiSequencer& sequencer) {
        sequencer.OpenMIDI(file);
        sequencer.PlayMIDI(file);
        // On the music thread, so nothing else waits for the phrase but the music after it.
        state->AwaitEnd(sequencer, file);
        sequencer.StopMIDI(file);
        sequencer.CloseMIDI(file);
    });
}

void Music::PlayMusic(const std::string& file, bool repeat) {
    state_->musicFile = file;
    state_->Post([file](MidiSequencer& sequencer) {
        sequencer.OpenMIDI(file);
        sequencer.PlayMIDI(file);
    });
    state_->ArmRepeatTimer(repeat, file);
}

void Music::StopMusic() {
    state_->ArmRepeatTimer(false, state_->musicFile);
    state_->Post([file = state_->musicFile](MidiSequencer& sequencer) {
        sequencer.StopMIDI(file);
        sequencer.CloseMIDI(file);
    });
}

void Music::RestartMusic() {
    state_->Post([file = state_->musicFile](MidiSequencer& sequencer) {
        sequencer.SeekMIDIToStart(file);
        sequencer.PlayMIDI(file);
    });
}

bool Music::RepeatTimerEnabled() const {
    const std::lock_guard lock(state_->mutex);
    return state_->repeatArmed;
}

void Music::RepeatTimerTick() {
    if (RepeatTimerEnabled()) {
        state_->Post(RepeatTick(state_->musicFile));
    }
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
    state_->Stop();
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
