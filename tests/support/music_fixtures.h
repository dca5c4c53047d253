#pragma once

// Small songs written into throw-away folders, and offline listening in 10 ms steps.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "data/utf8_path.h"
#include "smf_writer.h"

namespace music_test {

// The synthesizer's default sample rate.
constexpr int kSampleRate = 44100;
constexpr int kBlockFrames = kSampleRate / 100;
constexpr double kBlockSeconds = 0.01;
constexpr double kSilent = 1e-4;
constexpr double kAudible = 1e-3;

inline std::string ShippedMusic(const std::string& name) {
    return std::string(KELVORO_SOURCE_DIR) + "/Bgm/" + name;
}

// A folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name) {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("kelvoro-" + std::to_string(seed())) /
                PathFromUtf8(name);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_.parent_path()); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // UTF-8, as the program names files.
    std::string File(const std::string& name) const {
        return Utf8FromPath(path_ / PathFromUtf8(name));
    }

  private:
    std::filesystem::path path_;
};

// An organ chord held for the whole song: sound from the first block to the last event.
inline MidiSong HeldChord(double seconds) {
    MidiSong song;
    song.beatsPerMinute = 120;
    song.length = static_cast<Tick>(std::lround(seconds * 2 * song.ticksPerQuarter));
    MidiTrack track{"Organ", {}};
    AddProgram(track, 0, 16);
    for (int key : {60, 64, 67}) {
        AddNote(track, 0, key, 100, 0, song.length);
    }
    song.tracks.push_back(track);
    return song;
}

inline void WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(PathFromUtf8(file), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string WriteSong(const TempFolder& folder, const std::string& name,
                             const MidiSong& song) {
    const std::string file = folder.File(name);
    WriteBytes(file, WriteStandardMidiFile(song));
    return file;
}

using RenderBlock = std::function<void(std::span<float>, std::span<float>)>;

// Renders `seconds` of sound in 10 ms blocks; afterBlock, if given, is called after each block
// with the block's end time counted from the first block. Returns the root mean square level.
inline double Listen(const RenderBlock& render, double seconds,
                     const std::function<void(double)>& afterBlock = {}) {
    std::vector<float> left(kBlockFrames), right(kBlockFrames);
    double sum = 0;
    const int blocks = static_cast<int>(std::lround(seconds / kBlockSeconds));
    for (int block = 1; block <= blocks; ++block) {
        render(left, right);
        for (int i = 0; i < kBlockFrames; ++i) {
            sum += left[i] * left[i] + right[i] * right[i];
        }
        if (afterBlock) {
            afterBlock(block * kBlockSeconds);
        }
    }
    return blocks == 0 ? 0 : std::sqrt(sum / (2.0 * blocks * kBlockFrames));
}

}  // namespace music_test
