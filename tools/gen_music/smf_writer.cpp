/*
 * Turns a song held as timed events into the bytes of a format 1 Standard MIDI File. The Add
 * functions append encoded messages to a track in any order, each with its absolute tick and a
 * rank. WriteStandardMidiFile puts a conductor track first and passes each track through
 * TrackChunk, which sorts a copy of its events and stores the distances between them. A bad
 * channel or data byte throws as the event is added, an event past the song's end only as the file
 * is written.
 */
#include "smf_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

enum Rank { Setting = 0, NoteOff = 1, NoteOn = 2 };

std::uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) {
        throw std::invalid_argument("MIDI channel out of range");
    }
    return static_cast<std::uint8_t>(kind | channel);
}

std::uint8_t DataByte(int value) {
    if (value < 0 || value > 127) {
        throw std::invalid_argument("MIDI data byte out of range");
    }
    return static_cast<std::uint8_t>(value);
}

// Seven bits a byte, highest group first, the top bit set on all but the last: 480 splits into
// 0x60 and 0x03 and goes out as 83 60. The do loop gives zero its one byte, and five groups hold
// any 32-bit value.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(groups[--count] | 0x80);
    }
    out.push_back(groups[0]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

MidiEvent Meta(Tick at, int type, std::vector<std::uint8_t> data) {
    MidiEvent event{at, Setting, {0xFF, static_cast<std::uint8_t>(type)}};
    PutVariableLength(event.bytes, static_cast<std::uint32_t>(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

std::vector<std::uint8_t> TrackChunk(const std::string& name, std::vector<MidiEvent> events,
                                     Tick length) {
    // Stable, so events of the same tick and rank keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });
    // The last event now has the greatest tick. If it lay past the length, the unsigned distance
    // to the end mark would wrap round to a huge delay.
    if (!events.empty() && events.back().tick > length) {
        throw std::invalid_argument("an event lies past the end of the song");
    }
    // Both go in after the sort, so the name stays ahead of the settings at tick 0 and the end
    // mark behind a note-off at the last tick.
    events.insert(events.begin(), Meta(0, 0x03, {name.begin(), name.end()}));
    events.push_back(Meta(length, 0x2F, {}));

    std::vector<std::uint8_t> body;
    Tick previous = 0;
    for (const MidiEvent& event : events) {
        PutVariableLength(body, event.tick - previous);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        previous = event.tick;
    }
    std::vector<std::uint8_t> chunk;
    PutText(chunk, "MTrk");
    PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

MidiTrack ConductorTrack(const MidiSong& song) {
    // 120 beats a minute give 500000. The value must fit three bytes, so the tempo has to stay
    // above about 3.6.
    const auto microsPerQuarter =
        static_cast<std::uint32_t>(std::lround(60'000'000.0 / song.beatsPerMinute));
    std::vector<std::uint8_t> tempo;
    PutBigEndian(tempo, microsPerQuarter, 3);
    const std::uint8_t metre[] = {static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8};
    return {"Conductor",
            {Meta(0, 0x51, tempo), Meta(0, 0x58, {std::begin(metre), std::end(metre)})}};
}

}  // namespace

void AddNote(MidiTrack& track, int channel, int key, int velocity, Tick start, Tick duration) {
    // MIDI reads a note-on of velocity 0 as a note-off, and a note without length would have its
    // release sorted before its start and sound on.
    if (duration == 0 || velocity == 0) {
        throw std::invalid_argument("a note needs a length and a velocity");
    }
    track.events.push_back(
        {start, NoteOn, {Status(0x90, channel), DataByte(key), DataByte(velocity)}});
    track.events.push_back({start + duration, NoteOff, {Status(0x80, channel), DataByte(key), 0}});
}

void AddProgram(MidiTrack& track, int channel, int program, Tick at) {
    track.events.push_back({at, Setting, {Status(0xC0, channel), DataByte(program)}});
}

void AddControl(MidiTrack& track, int channel, int controller, int value, Tick at) {
    track.events.push_back(
        {at, Setting, {Status(0xB0, channel), DataByte(controller), DataByte(value)}});
}

double SongSeconds(const MidiSong& song) {
    return song.length / static_cast<double>(song.ticksPerQuarter) * 60.0 / song.beatsPerMinute;
}

std::vector<std::uint8_t> WriteStandardMidiFile(const MidiSong& song) {
    std::vector<MidiTrack> tracks{ConductorTrack(song)};
    tracks.insert(tracks.end(), song.tracks.begin(), song.tracks.end());

    std::vector<std::uint8_t> file;
    PutText(file, "MThd");
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);
    // The conductor counts too: a song of three tracks declares four.
    PutBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(file, static_cast<std::uint32_t>(song.ticksPerQuarter), 2);
    for (const MidiTrack& track : tracks) {
        const std::vector<std::uint8_t> chunk = TrackChunk(track.name, track.events, song.length);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}
