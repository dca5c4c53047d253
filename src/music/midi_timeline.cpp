/*
 * Turns the bytes of a Standard MIDI File into one time-ordered list of packed channel messages,
 * with times in microseconds, and the overall length. ReadMidiTimeline walks the chunks with a
 * ByteReader, while ReadTrack merges each track's messages, tempo changes and end into one shared
 * TrackContents, still in ticks. Clock converts ticks only after the last track is read, since a
 * tempo change in one track governs the others too. A failed read stays marked in its reader and
 * ends in an empty result, not a partial timeline.
 */
#include "music/midi_timeline.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

using Tick = std::uint64_t;

constexpr std::uint64_t kDefaultMicrosecondsPerQuarter = 500000;

// Big-endian numbers and variable-length quantities; a read past the end marks the reader failed.
struct ByteReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool failed = false;

    bool AtEnd() const { return at >= bytes.size(); }

    std::uint8_t Byte() {
        if (AtEnd()) {
            failed = true;
            return 0;
        }
        return bytes[at++];
    }

    std::uint32_t BigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = value << 8 | Byte();
        }
        return value;
    }

    // Seven bits per byte, with the high bit set on all but the last: 0x81 0x48 gives 1 << 7 | 72
    // = 200. A fourth byte that still has the high bit set fails the reader.
    std::uint32_t VariableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        failed = true;
        return value;
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        // Subtracting avoids the overflow that at + count could have; at never passes the size, so
        // the difference cannot wrap.
        if (count > bytes.size() - at) {
            failed = true;
            at = bytes.size();
            return {};
        }
        const auto taken = bytes.subspan(at, count);
        at += count;
        return taken;
    }

    // A tag that differs is still consumed without failing the reader, so the chunk's length can
    // be read next.
    bool TakeTag(std::string_view tag) {
        const auto taken = Take(tag.size());
        return !failed && std::equal(taken.begin(), taken.end(), tag.begin());
    }
};

struct TickedMessage {
    Tick tick = 0;
    std::uint32_t message = 0;
};

struct TrackContents {
    std::vector<TickedMessage> messages;
    // Microseconds per quarter note from each tempo change on.
    std::map<Tick, std::uint64_t> tempos;
    Tick end = 0;
};

int DataByteCount(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Adds one track's events to the contents; false when an event is cut short or has no status.
bool ReadTrack(ByteReader track, TrackContents& contents) {
    Tick tick = 0;
    std::uint8_t runningStatus = 0;
    while (!track.AtEnd() && !track.failed) {
        tick += track.VariableLength();
        std::uint8_t status = track.Byte();
        if (status < 0x80) {
            // Running status: the byte was the first data byte of a message like the last one.
            if (runningStatus == 0) {
                return false;
            }
            // Gives the byte back to be read as data: after 90 3C 40, a delta time and 3E 40 make
            // another 0x90 message.
            --track.at;
            status = runningStatus;
        }
        if (status == 0xFF) {
            runningStatus = 0;
            const std::uint8_t type = track.Byte();
            const auto data = track.Take(track.VariableLength());
            if (type == 0x51 && data.size() == 3) {
                // Keyed by tick across all tracks, so of two tempo changes at one tick the one
                // read last wins.
                contents.tempos[tick] = std::uint64_t{data[0]} << 16 | data[1] << 8 | data[2];
            }
            if (type == 0x2F) {
                break;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            runningStatus = 0;
            track.Take(track.VariableLength());
        } else if (status > 0xF0) {
            return false;
        } else {
            runningStatus = status;
            std::uint32_t message = status;
            for (int i = 1; i <= DataByteCount(status); ++i) {
                // Status in the low byte, data above it: 90 3C 40 becomes 0x403C90.
                message |= std::uint32_t{track.Byte()} << (8 * i);
            }
            contents.messages.push_back({tick, message});
        }
    }
    // The longest track sets the end, including any wait before its end-of-track event.
    contents.end = std::max(contents.end, tick);
    return !track.failed;
}

// Turns ticks into time along the tempo changes, or at a fixed rate for SMPTE timing.
struct Clock {
    std::uint64_t ticksPerQuarter = 0;
    std::uint64_t ticksPerSecond = 0;  // SMPTE: frames per second times ticks per frame
    struct Segment {
        Tick from;
        std::uint64_t microsecondsPerQuarter;
        std::chrono::microseconds start;
    };
    std::vector<Segment> segments;

    Clock(std::uint16_t division, const std::map<Tick, std::uint64_t>& tempos) {
        if ((division & 0x8000) != 0) {
            // The high byte is a negative frame rate: 0xE728 gives 25 frames times 40 ticks, or
            // 1000 ticks per second.
            const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
            ticksPerSecond = static_cast<std::uint64_t>(framesPerSecond) * (division & 0xFF);
            return;
        }
        ticksPerQuarter = division;
        segments.push_back({0, kDefaultMicrosecondsPerQuarter, {}});
        for (const auto& [tick, tempo] : tempos) {
            // At sees only the segments added so far, so this relies on the map's ascending ticks.
            // With 480 ticks per quarter and a tempo of 250000 from tick 960, the new segment
            // starts at 1000000 microseconds and tick 1440 falls at 1250000.
            segments.push_back({tick, tempo, At(tick)});
        }
    }

    bool Valid() const { return ticksPerQuarter > 0 || ticksPerSecond > 0; }

    std::chrono::microseconds At(Tick tick) const {
        if (ticksPerSecond > 0) {
            return std::chrono::microseconds(tick * 1'000'000 / ticksPerSecond);
        }
        // The first segment starts at tick 0, so a predecessor always exists; a tempo change at
        // tick 0 comes after the default and wins.
        const auto after = std::upper_bound(segments.begin(), segments.end(), tick,
                                            [](Tick t, const Segment& s) { return t < s.from; });
        const Segment& segment = *std::prev(after);
        return segment.start +
               std::chrono::microseconds((tick - segment.from) * segment.microsecondsPerQuarter /
                                         ticksPerQuarter);
    }
};

}  // namespace

std::optional<MidiTimeline> ReadMidiTimeline(std::span<const std::uint8_t> bytes) {
    ByteReader file{bytes};
    if (!file.TakeTag("MThd")) {
        return std::nullopt;
    }
    const std::uint32_t headerLength = file.BigEndian(4);
    // Taken by its stated length, so extra header bytes are skipped and a header under six bytes
    // fails.
    ByteReader header{file.Take(headerLength)};
    header.BigEndian(2);  // the format: every format's tracks are merged in time
    const std::uint32_t trackCount = header.BigEndian(2);
    const auto division = static_cast<std::uint16_t>(header.BigEndian(2));
    if (file.failed || header.failed) {
        return std::nullopt;
    }

    TrackContents contents;
    // Chunks with other tags are skipped uncounted; running out of bytes before the promised
    // number of tracks rejects the file.
    for (std::uint32_t found = 0; found < trackCount;) {
        const bool isTrack = file.TakeTag("MTrk");
        const auto chunk = file.Take(file.BigEndian(4));
        if (file.failed) {
            return std::nullopt;
        }
        if (isTrack) {
            if (!ReadTrack({chunk}, contents)) {
                return std::nullopt;
            }
            ++found;
        }
    }

    const Clock clock(division, contents.tempos);
    if (!clock.Valid()) {
        return std::nullopt;
    }
    // Messages at the same tick keep the order of their tracks and of their places in a track.
    std::stable_sort(
        contents.messages.begin(), contents.messages.end(),
        [](const TickedMessage& a, const TickedMessage& b) { return a.tick < b.tick; });
    MidiTimeline timeline;
    timeline.messages.reserve(contents.messages.size());
    for (const TickedMessage& ticked : contents.messages) {
        timeline.messages.push_back({clock.At(ticked.tick), ticked.message});
    }
    timeline.length = clock.At(contents.end);
    return timeline;
}
