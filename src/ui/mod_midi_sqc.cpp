#include "ui/mod_midi_sqc.h"

#include <fluidsynth.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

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

void SilenceLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, nullptr, nullptr);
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

}  // namespace

struct MidiSequencer::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    // The sequencer stops the driver before anything else goes.
    ~Synth() {
        if (synth != nullptr) {
            delete_fluid_synth(synth);
        }
        delete_fluid_settings(settings);
    }
};

struct MidiSequencer::OpenFile {
    std::vector<char> bytes;
    fluid_player_t* player = nullptr;
    bool playing = false;
};

namespace {

bool LoadSoundfont(fluid_synth_t* synth, const std::vector<std::string>& soundfonts) {
    for (const std::string& soundfont : soundfonts) {
        if (fluid_is_soundfont(soundfont.c_str()) &&
            fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<MidiSequencer> MidiSequencer::Create(const SequencerSetup& setup) {
    SilenceLibraryLog();
    auto synth = std::make_unique<Synth>();
    if (synth->settings == nullptr) {
        return nullptr;
    }
    // The player follows the rendered samples, so offline rendering keeps it in step; no
    // real-time priority (asking for it may wait on the system bus) and no locked memory for a
    // large soundfont.
    fluid_settings_setstr(synth->settings, "player.timing-source", "sample");
    fluid_settings_setint(synth->settings, "audio.realtime-prio", 0);
    fluid_settings_setint(synth->settings, "synth.lock-memory", 0);
    // Louder than the library's cautious default; our pieces still peak at half of full scale.
    fluid_settings_setnum(synth->settings, "synth.gain", 0.4);
    synth->synth = new_fluid_synth(synth->settings);
    if (synth->synth == nullptr) {
        return nullptr;
    }
    std::unique_ptr<MidiSequencer> sequencer(new MidiSequencer(std::move(synth)));
    // The sound device first: without one there is no point in loading a soundfont. Until it
    // has loaded, the device plays silence.
    if (setup.soundDevice && !sequencer->OpenSoundDevice()) {
        return nullptr;
    }
    if (!LoadSoundfont(sequencer->synth_->synth, setup.soundfonts)) {
        return nullptr;
    }
    return sequencer;
}

bool MidiSequencer::OpenSoundDevice() {
    auto render = [](void* data, int frames, int, float*[], int outputs, float* out[]) {
        if (outputs < 2) {
            return FLUID_FAILED;
        }
        const auto count = static_cast<std::size_t>(frames);
        static_cast<MidiSequencer*>(data)->Render({out[0], count}, {out[1], count});
        return FLUID_OK;
    };
    for (const char* driver : AudioDrivers()) {
        if (fluid_settings_setstr(synth_->settings, "audio.driver", driver) == FLUID_OK) {
            synth_->driver = new_fluid_audio_driver2(synth_->settings, render, this);
        }
        if (synth_->driver != nullptr) {
            return true;
        }
    }
    return false;
}

MidiSequencer::MidiSequencer(std::unique_ptr<Synth> synth) : synth_(std::move(synth)) {}

MidiSequencer::~MidiSequencer() {
    // The sound device's thread renders through the players and the synthesizer: it stops first.
    if (synth_->driver != nullptr) {
        delete_fluid_audio_driver(synth_->driver);
    }
    for (auto& [file, open] : files_) {
        delete_fluid_player(open.player);
    }
}

void MidiSequencer::OpenMIDI(const std::string& file) {
    std::vector<char> bytes = ReadMidiFile(file);
    const std::lock_guard lock(mutex_);
    if (bytes.empty() || files_.contains(file)) {
        return;
    }
    OpenFile& open = files_[file];
    open.bytes = std::move(bytes);
    Rewind(open);
}

void MidiSequencer::PlayMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end() || found->second.player == nullptr || found->second.playing) {
        return;
    }
    found->second.playing = fluid_player_play(found->second.player) == FLUID_OK;
}

void MidiSequencer::StopMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end() || !found->second.playing) {
        return;
    }
    fluid_player_stop(found->second.player);
    found->second.playing = false;
    Silence();
}

void MidiSequencer::SeekMIDIToStart(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end()) {
        return;
    }
    if (found->second.playing) {
        Silence();
    }
    Rewind(found->second);
}

void MidiSequencer::CloseMIDI(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end()) {
        return;
    }
    if (found->second.playing) {
        Silence();
    }
    delete_fluid_player(found->second.player);
    files_.erase(found);
}

bool MidiSequencer::IsMIDIPlaying(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end() || !found->second.playing) {
        return false;
    }
    fluid_player_t* player = found->second.player;
    if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
        return false;
    }
    // The player stays "playing" for a grace period after the last event; the file is over
    // when its position reaches its length. The length is known once the player has loaded it.
    const int length = fluid_player_get_total_ticks(player);
    return length == 0 || fluid_player_get_current_tick(player) < length;
}

void MidiSequencer::Render(std::span<float> left, std::span<float> right) {
    const std::size_t frames = std::min(left.size(), right.size());
    const std::lock_guard lock(mutex_);
    fluid_synth_write_float(synth_->synth, static_cast<int>(frames), left.data(), 0, 1,
                            right.data(), 0, 1);
}

// A fresh player at the start of the file: the library's player can only be sent back to the
// start while it plays, and only on its next step, so rewinding builds a new one.
void MidiSequencer::Rewind(OpenFile& open) {
    if (open.player != nullptr) {
        delete_fluid_player(open.player);
    }
    open.playing = false;
    open.player = new_fluid_player(synth_->synth);
    if (open.player != nullptr &&
        fluid_player_add_mem(open.player, open.bytes.data(), open.bytes.size()) != FLUID_OK) {
        delete_fluid_player(open.player);
        open.player = nullptr;
    }
}

void MidiSequencer::Silence() {
    fluid_synth_all_notes_off(synth_->synth, -1);
}
