#include "music/fluid_synth_sequencer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "music/fluid_synth_library.h"
#include "music/midi_file_sequencer.h"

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

struct FluidSynthFile {
    std::vector<std::uint8_t> bytes;
    fluid_player_t* player = nullptr;
    bool playing = false;
};

class FluidSynthSequencer final : public MidiFileSequencer<FluidSynthFile> {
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

    void Render(std::span<float> left, std::span<float> right) override;

  private:
    std::optional<FluidSynthFile> Load(std::vector<std::uint8_t> bytes) override;
    void Start(FluidSynthFile& open) override;
    void Stop(FluidSynthFile& open) override;
    // A fresh player at the start of the file: the library's player can only be sent back to the
    // start while it plays, and only on its next step, so rewinding builds a new one.
    void Rewind(FluidSynthFile& open) override;
    void Release(FluidSynthFile& open) override;
    bool StillPlaying(const FluidSynthFile& open) override;

    const FluidSynthLibrary& fluid_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    fluid_audio_driver_t* driver_ = nullptr;
};

FluidSynthSequencer::~FluidSynthSequencer() {
    // The sound device's thread renders through the players and the synthesizer: it stops first.
    if (driver_ != nullptr) {
        fluid_.delete_fluid_audio_driver(driver_);
    }
    for (auto& [file, open] : files_) {
        Release(open);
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

void FluidSynthSequencer::Render(std::span<float> left, std::span<float> right) {
    const std::size_t frames = std::min(left.size(), right.size());
    const std::lock_guard lock(mutex_);
    fluid_.fluid_synth_write_float(synth_, static_cast<int>(frames), left.data(), 0, 1,
                                   right.data(), 0, 1);
}

std::optional<FluidSynthFile> FluidSynthSequencer::Load(std::vector<std::uint8_t> bytes) {
    FluidSynthFile open{std::move(bytes)};
    Rewind(open);
    return open;
}

void FluidSynthSequencer::Start(FluidSynthFile& open) {
    open.playing = open.player != nullptr && fluid_.fluid_player_play(open.player) == FLUID_OK;
}

void FluidSynthSequencer::Stop(FluidSynthFile& open) {
    fluid_.fluid_player_stop(open.player);
    open.playing = false;
    fluid_.fluid_synth_all_notes_off(synth_, -1);
}

void FluidSynthSequencer::Rewind(FluidSynthFile& open) {
    Release(open);
    open.player = fluid_.new_fluid_player(synth_);
    if (open.player != nullptr && fluid_.fluid_player_add_mem(open.player, open.bytes.data(),
                                                              open.bytes.size()) != FLUID_OK) {
        Release(open);
    }
}

void FluidSynthSequencer::Release(FluidSynthFile& open) {
    if (open.player != nullptr) {
        fluid_.delete_fluid_player(open.player);
        open.player = nullptr;
    }
}

bool FluidSynthSequencer::StillPlaying(const FluidSynthFile& open) {
    fluid_player_t* player = open.player;
    if (fluid_.fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
        return false;
    }
    // The player stays "playing" for a grace period after the last event; the file is over
    // when its position reaches its length. The length is known once the player has loaded it.
    const int length = fluid_.fluid_player_get_total_ticks(player);
    return length == 0 || fluid_.fluid_player_get_current_tick(player) < length;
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
