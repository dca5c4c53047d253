#include "music/fluid_synth_sequencer.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

#include "music/fluid_synth_library.h"

namespace {

// Audio back ends worth trying, in order. JACK is left out: it may try to start a server and
// wait. ALSA is tried only where the machine has sound cards, since without one the library
// prints its complaints to stderr.
std::vector<const char*> AudioDrivers() {
    std::vector<const char*> drivers{"pulseaudio"};
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) {
        drivers.push_back("alsa");
    }
    return drivers;
}

void SilenceLibraryLog(const FluidSynthLibrary& fluid) {
    static std::once_flag once;
    std::call_once(once, [&] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid.fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

// The path as given, or, for a path written with backslashes that does not exist as such, the
// same path with slashes.
std::filesystem::path PathOnDisk(const std::string& file) {
    std::error_code error;
    if (file.find('\\') == std::string::npos || std::filesystem::exists(file, error)) {
        return file;
    }
    std::string slashed = file;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

// The file's bytes, or nothing when it cannot be read or is no Standard MIDI File.
std::vector<char> ReadMidiFile(const std::string& file) {
    try {
        const std::filesystem::path path = PathOnDisk(file);
        if (!std::filesystem::is_regular_file(path)) {
            return {};
        }
        std::vector<char> bytes(std::filesystem::file_size(path));
        std::ifstream in(path, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!in || bytes.size() < 14 || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd")) {
            return {};
        }
        return bytes;
    } catch (const std::exception&) {
        return {};
    }
}

class FluidSynthSequencer final : public MidiSequencer {
  public:
    // Takes over the settings and the synthesizer made with them.
    FluidSynthSequencer(const FluidSynthLibrary& fluid, fluid_settings_t* settings,
                        fluid_synth_t* synth)
        : fluid_(fluid), settings_(settings), synth_(synth) {}
    ~FluidSynthSequencer() override;
    FluidSynthSequencer(const FluidSynthSequencer&) = delete;
    FluidSynthSequencer& operator=(const FluidSynthSequencer&) = delete;

    bool OpenSoundDevice();
    bool LoadSoundfont(const std::vector<std::string>& soundfonts);

    void OpenMIDI(const std::string& file) override;
    void PlayMIDI(const std::string& file) override;
    void StopMIDI(const std::string& file) override;
    void SeekMIDIToStart(const std::string& file) override;
    void CloseMIDI(const std::string& file) override;
    bool IsMIDIPlaying(const std::string& file) override;
    void Render(std::span<float> left, std::span<float> right) override;

  private:
    struct OpenFile {
        std::vector<char> bytes;
        fluid_player_t* player = nullptr;
        bool playing = false;
    };
    // The file open under that path, or null; the caller holds the mutex.
    OpenFile* Opened(const std::string& file);
    // The same with every note silenced if the file was playing, before it is rewound or closed.
    OpenFile* OpenedAndHushed(const std::string& file);
    void Rewind(OpenFile& open);
    void Silence();

    const FluidSynthLibrary& fluid_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    fluid_audio_driver_t* driver_ = nullptr;
    std::mutex mutex_;  // between the sound device's thread and the commands
    std::map<std::string, OpenFile> files_;
};

FluidSynthSequencer::~FluidSynthSequencer() {
    // The sound device's thread renders through the players and the synthesizer: it stops first.
    if (driver_ != nullptr) {
        fluid_.delete_fluid_audio_driver(driver_);
    }
    for (auto& [file, open] : files_) {
        fluid_.delete_fluid_player(open.player);
    }
    fluid_.delete_fluid_synth(synth_);
    fluid_.delete_fluid_settings(settings_);
}

bool FluidSynthSequencer::OpenSoundDevice() {
    auto render = [](void* data, int frames, int, float*[], int outputs, float* out[]) {
        if (outputs < 2) {
            return FLUID_FAILED;
        }
        const auto count = static_cast<std::size_t>(frames);
        static_cast<FluidSynthSequencer*>(data)->Render({out[0], count}, {out[1], count});
        return FLUID_OK;
    };
    for (const char* driver : AudioDrivers()) {
        if (fluid_.fluid_settings_setstr(settings_, "audio.driver", driver) == FLUID_OK) {
            driver_ = fluid_.new_fluid_audio_driver2(settings_, render, this);
        }
        if (driver_ != nullptr) {
            return true;
        }
    }
    return false;
}

bool FluidSynthSequencer::LoadSoundfont(const std::vector<std::string>& soundfonts) {
    for (const std::string& soundfont : soundfonts) {
        if (fluid_.fluid_is_soundfont(soundfont.c_str()) &&
            fluid_.fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED) {
            return true;
        }
    }
    return false;
}

void FluidSynthSequencer::OpenMIDI(const std::string& file) {
    std::vector<char> bytes = ReadMidiFile(file);
    const std::lock_guard lock(mutex_);
    if (bytes.empty() || files_.contains(file)) {
        return;
    }
    OpenFile& open = files_[file];
    open.bytes = std::move(bytes);
    Rewind(open);
}

void FluidSynthSequencer::PlayMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    OpenFile* open = Opened(file);
    if (open == nullptr || open->player == nullptr || open->playing) {
        return;
    }
    open->playing = fluid_.fluid_player_play(open->player) == FLUID_OK;
}

void FluidSynthSequencer::StopMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    OpenFile* open = Opened(file);
    if (open == nullptr || !open->playing) {
        return;
    }
    fluid_.fluid_player_stop(open->player);
    open->playing = false;
    Silence();
}

void FluidSynthSequencer::SeekMIDIToStart(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (OpenFile* open = OpenedAndHushed(file)) {
        Rewind(*open);
    }
}

void FluidSynthSequencer::CloseMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (OpenFile* open = OpenedAndHushed(file)) {
        fluid_.delete_fluid_player(open->player);
        files_.erase(file);
    }
}

bool FluidSynthSequencer::IsMIDIPlaying(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const OpenFile* open = Opened(file);
    if (open == nullptr || !open->playing) {
        return false;
    }
    fluid_player_t* player = open->player;
    if (fluid_.fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
        return false;
    }
    // The player stays "playing" for a grace period after the last event; the file is over
    // when its position reaches its length. The length is known once the player has loaded it.
    const int length = fluid_.fluid_player_get_total_ticks(player);
    return length == 0 || fluid_.fluid_player_get_current_tick(player) < length;
}

void FluidSynthSequencer::Render(std::span<float> left, std::span<float> right) {
    const std::size_t frames = std::min(left.size(), right.size());
    const std::lock_guard lock(mutex_);
    fluid_.fluid_synth_write_float(synth_, static_cast<int>(frames), left.data(), 0, 1,
                                   right.data(), 0, 1);
}

FluidSynthSequencer::OpenFile* FluidSynthSequencer::Opened(const std::string& file) {
    const auto found = files_.find(file);
    return found != files_.end() ? &found->second : nullptr;
}

FluidSynthSequencer::OpenFile* FluidSynthSequencer::OpenedAndHushed(const std::string& file) {
    OpenFile* open = Opened(file);
    if (open != nullptr && open->playing) {
        Silence();
    }
    return open;
}

// A fresh player at the start of the file: the library's player can only be sent back to the
// start while it plays, and only on its next step, so rewinding builds a new one.
void FluidSynthSequencer::Rewind(OpenFile& open) {
    if (open.player != nullptr) {
        fluid_.delete_fluid_player(open.player);
    }
    open.playing = false;
    open.player = fluid_.new_fluid_player(synth_);
    if (open.player != nullptr && fluid_.fluid_player_add_mem(open.player, open.bytes.data(),
                                                              open.bytes.size()) != FLUID_OK) {
        fluid_.delete_fluid_player(open.player);
        open.player = nullptr;
    }
}

void FluidSynthSequencer::Silence() {
    fluid_.fluid_synth_all_notes_off(synth_, -1);
}

}  // namespace

std::unique_ptr<MidiSequencer> CreateFluidSynthSequencer(const SequencerSetup& setup) {
    const FluidSynthLibrary* fluid = FluidSynth();
    if (fluid == nullptr) {
        return nullptr;
    }
    SilenceLibraryLog(*fluid);
    fluid_settings_t* settings = fluid->new_fluid_settings();
    if (settings == nullptr) {
        return nullptr;
    }
    // The player follows the rendered samples, so offline rendering keeps it in step; no
    // real-time priority (asking for it may wait on the system bus) and no locked memory for a
    // large soundfont.
    fluid->fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid->fluid_settings_setint(settings, "audio.realtime-prio", 0);
    fluid->fluid_settings_setint(settings, "synth.lock-memory", 0);
    // Louder than the library's cautious default; our pieces still peak at half of full scale.
    fluid->fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_synth_t* synth = fluid->new_fluid_synth(settings);
    if (synth == nullptr) {
        fluid->delete_fluid_settings(settings);
        return nullptr;
    }
    auto sequencer = std::make_unique<FluidSynthSequencer>(*fluid, settings, synth);
    // The sound device first: without one there is no point in loading a soundfont. Until it
    // has loaded, the device plays silence.
    if (setup.soundDevice && !sequencer->OpenSoundDevice()) {
        return nullptr;
    }
    if (!sequencer->LoadSoundfont(setup.soundfonts)) {
        return nullptr;
    }
    return sequencer;
}
