/*
 * Turns two pieces written in text notation into songs of timed MIDI notes. A piece is a list of
 * sections, each with a tune, a chord line, a drum groove and flags for who plays what. Perform
 * walks the list with a running tick, and PlaySection parses each section and has the instruments
 * add their notes to the tracks of one shared band. Each section starts at the tick where the
 * previous one ended. Notes go in instrument by instrument, not in time order, because the file
 * writer sorts each track later.
 */
#include "compositions.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "score.h"

namespace {

// General MIDI programs (counted from 0) and the drum channel's keys.
constexpr int kDrawbarOrgan = 16;
constexpr int kBrassSection = 61;
constexpr int kBrightPiano = 1;
constexpr int kFingerBass = 33;
constexpr int kGlockenspiel = 9;

constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kClap = 39;
constexpr int kFloorTom = 41;
constexpr int kClosedHat = 42;
constexpr int kLowTom = 45;
constexpr int kOpenHat = 46;
constexpr int kMidTom = 47;
constexpr int kCrash = 49;
constexpr int kHighTom = 50;
constexpr int kTambourine = 54;

constexpr int kControlVolume = 7;
constexpr int kControlPan = 10;
constexpr int kControlReverb = 91;
constexpr int kControlChorus = 93;

// The groove picks the drum pattern in PlayDrumBar, and Chant also changes the bass line.
enum class Groove { March, Rock, Chant };

// The strings are views, so the text behind them must outlive the Perform call. No section sets
// brassLead together with brassStabs or brassDouble, which keeps the brass to one part at a time
// outside a final chord.
struct Section {
    std::string_view melody;
    std::string_view chords;
    Groove groove;
    bool brassLead = false;     // the brass carries the tune and the organ holds the chords
    bool brassStabs = false;    // the brass punches the chords off the beat
    bool brassDouble = false;   // the brass doubles the organ's tune an octave down
    bool glockenspiel = false;  // bells double the tune
    bool finalChord = false;    // the last bar is one chord held by everybody
};

// Every note of the track goes out on this one channel, so two voices must not share a channel or
// their programs and controls would overwrite each other.
struct Voice {
    MidiTrack track;
    int channel = 0;
};

struct Band {
    Voice organ, brass, piano, bass, bells, drums;
};

// Puts the instrument and mixer settings at tick 0, where the writer sorts them ahead of any note.
// A negative program skips the program change, as the drums on channel 9 need: General MIDI picks
// their sounds by key.
Voice MakeVoice(const char* name, int channel, int program, int volume, int pan) {
    Voice voice{{name, {}}, channel};
    if (program >= 0) {
        AddProgram(voice.track, channel, program);
    }
    AddControl(voice.track, channel, kControlVolume, volume);
    AddControl(voice.track, channel, kControlPan, pan);
    AddControl(voice.track, channel, kControlReverb, 48);
    AddControl(voice.track, channel, kControlChorus, 0);
    return voice;
}

Band MakeBand() {
    return {
        MakeVoice("Organ", 0, kDrawbarOrgan, 100, 64), MakeVoice("Brass", 1, kBrassSection, 92, 84),
        MakeVoice("Piano", 2, kBrightPiano, 76, 40),   MakeVoice("Bass", 3, kFingerBass, 104, 64),
        MakeVoice("Bells", 4, kGlockenspiel, 70, 96),  MakeVoice("Drums", 9, -1, 100, 64)};
}

// Shortens a note to leave a gap before the next one: 240 ticks at 0.7 become 168. The floor of
// one tick matters because AddNote throws on a zero duration.
Tick Scaled(Tick length, double factor) {
    return std::max<Tick>(1, static_cast<Tick>(std::lround(length * factor)));
}

// Downbeats a little louder than the notes between them.
int Accented(int velocity, double beat) {
    // Whole beats are found by comparing with floor. Beats 0 and 2 gain 10, beats 1 and 3 gain 5,
    // and a note at 1.5 keeps its velocity.
    if (beat == std::floor(beat)) {
        return velocity + (static_cast<int>(beat) % 2 == 0 ? 10 : 5);
    }
    return velocity;
}

// Legato shortens how long a note sounds but leaves its start alone, so the rhythm stays as
// written and a repeated key is released before it is struck again. The accent is added to
// velocity, which must stay at 117 or less to fit a MIDI data byte.
void PlayTune(Voice& voice, const std::vector<TimedNote>& tune, int transpose, int velocity,
              double legato) {
    for (const TimedNote& note : tune) {
        AddNote(voice.track, voice.channel, note.key + transpose, Accented(velocity, note.beat),
                note.start, Scaled(note.duration, legato));
    }
}

// Moves each chord tone on its own into the octave from lowest, so the chord may come out inverted
// but stays in one register. G7 from 60 gives 67, 71, 62 and 65: the root and third stay low in
// the octave's upper half while the fifth and seventh wrap below them.
std::vector<int> Voicing(const Chord& chord, int lowest) {
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        keys.push_back(KeyAtOrAbove(chord.root + interval, lowest));
    }
    return keys;
}

void PlayChord(Voice& voice, const Chord& chord, int lowest, int velocity, Tick at, Tick duration) {
    for (int key : Voicing(chord, lowest)) {
        AddNote(voice.track, voice.channel, key, velocity, at, duration);
    }
}

// Short chords on every off-beat, the piano's part in a ballpark band.
void CompOffBeats(Voice& piano, const TimedChord& chord, Metre metre) {
    // Starting an eighth in and stepping by quarters lands between the beats: a whole-bar chord
    // gets hits at ticks 240, 720, 1200 and 1680, a half-bar chord the first two. Each lasts 168
    // ticks of its 240.
    const Tick eighth = metre.ticksPerQuarter / 2;
    for (Tick at = chord.start + eighth; at < chord.start + chord.duration;
         at += metre.ticksPerQuarter) {
        PlayChord(piano, chord.chord, 55, 62, at, Scaled(eighth, 0.7));
    }
}

// A chord of a whole bar is struck twice, at tick 720 (halfway between the second and third beats)
// and at 1440 (the fourth beat). A shorter chord is struck once, a quarter after it starts, so two
// half-bar chords are hit on the second and fourth beats.
void StabOffBeats(Voice& brass, const TimedChord& chord, Metre metre) {
    const Tick quarter = metre.ticksPerQuarter;
    if (chord.duration >= metre.Bar()) {
        PlayChord(brass, chord.chord, 62, 88, chord.start + quarter + quarter / 2,
                  Scaled(quarter / 2, 0.8));
        PlayChord(brass, chord.chord, 62, 96, chord.start + 3 * quarter, Scaled(quarter, 0.6));
    } else {
        PlayChord(brass, chord.chord, 62, 92, chord.start + quarter, Scaled(quarter, 0.6));
    }
}

// Root, fifth and octave; straight driving eighths for the chant.
void PlayBassLine(Voice& bass, const TimedChord& chord, Metre metre, Groove groove) {
    // The root lands between keys 31 and 42: G gives 31 and C gives 36.
    const int root = KeyAtOrAbove(chord.chord.root, 31);
    const Tick quarter = metre.ticksPerQuarter;
    const Tick eighth = quarter / 2;
    auto note = [&](int key, int velocity, Tick offset, Tick length) {
        AddNote(bass.track, bass.channel, key, velocity, chord.start + offset, Scaled(length, 0.9));
    };
    if (groove == Groove::Chant) {
        // The last eighth of each pair of beats jumps up an octave, at offsets 720 and 1680 in a
        // bar, where the remainder by 960 is 720.
        for (Tick offset = 0; offset < chord.duration; offset += eighth) {
            const bool onBeat = offset % quarter == 0;
            note(offset % (2 * quarter) == eighth * 3 ? root + 12 : root, onBeat ? 100 : 84, offset,
                 eighth);
        }
    } else if (chord.duration >= metre.Bar()) {
        // The five lengths add up to one 4/4 bar: 480 + 240 + 240 + 480 + 480 = 1920 ticks.
        note(root, 104, 0, quarter);
        note(root, 84, quarter, eighth);
        note(root + 7, 90, quarter + eighth, eighth);
        note(root + 12, 98, 2 * quarter, quarter);
        note(root + 7, 90, 3 * quarter, quarter);
    } else {
        // Two quarters cover 960 ticks, so this branch suits a chord that lasts half a bar.
        note(root, 104, 0, quarter);
        note(root + 7, 90, quarter, quarter);
    }
}

// The 60 ticks are half of the shortest spacing used here, the 120 of a sixteenth, so a hit is
// released before the next one in a run.
void Hit(Voice& drums, int key, int velocity, Tick at) {
    AddNote(drums.track, drums.channel, key, velocity, at, 60);
}

// Steps through the bar in eighths, with kick on beats 0 and 2 and snare on beats 1 and 3 for each
// groove, then adds what sets the groove apart. The crash and the fill are separate flags, so a
// section of one bar gets both.
void PlayDrumBar(Voice& drums, Groove groove, Tick bar, Metre metre, bool opensSection, bool fill) {
    const Tick quarter = metre.ticksPerQuarter;
    const Tick eighth = quarter / 2;
    const Tick sixteenth = quarter / 4;
    // A fill takes the bar's second half: two snare eighths and a run down the toms.
    const Tick grooveEnd = fill ? 2 * quarter : metre.Bar();
    if (opensSection) {
        Hit(drums, kCrash, 104, bar);
    }
    for (Tick offset = 0; offset < grooveEnd; offset += eighth) {
        const Tick at = bar + offset;
        const bool onBeat = offset % quarter == 0;
        const int beat = static_cast<int>(offset / quarter);
        if (onBeat && beat % 2 == 0) {
            Hit(drums, kKick, 108, at);
        }
        if (onBeat && beat % 2 == 1) {
            Hit(drums, kSnare, 100, at);
            if (groove == Groove::Chant) {
                Hit(drums, kClap, 96, at);
            }
        }
        switch (groove) {
            case Groove::March:
                // The added snare falls at tick 1680, the last eighth, and leads into the next
                // bar. In a fill bar the loop has stopped at 960, so it does not sound there.
                if (!onBeat && beat == 3) {
                    Hit(drums, kSnare, 70, at);
                }
                Hit(drums, kClosedHat, onBeat ? 72 : 56, at);
                break;
            case Groove::Rock:
                // An extra kick at tick 1200, an eighth after the third beat, with the hat opening
                // on the last eighth of the bar.
                if (!onBeat && beat == 2) {
                    Hit(drums, kKick, 90, at);
                }
                Hit(drums, !onBeat && beat == 3 ? kOpenHat : kClosedHat, onBeat ? 76 : 60, at);
                break;
            case Groove::Chant:
                Hit(drums, kTambourine, onBeat ? 80 : 64, at);
                break;
        }
    }
    if (fill) {
        const Tick half = bar + 2 * quarter;
        Hit(drums, kSnare, 96, half);
        Hit(drums, kSnare, 84, half + eighth);
        const int toms[] = {kHighTom, kMidTom, kLowTom, kFloorTom};
        // Four sixteenths fill the last beat, at ticks 1440, 1560, 1680 and 1800, with velocities
        // falling 100, 96, 92, 88.
        for (int i = 0; i < 4; ++i) {
            Hit(drums, toms[i], 100 - 4 * i, half + quarter + static_cast<Tick>(i) * sixteenth);
        }
        Hit(drums, kKick, 100, half + quarter);
    }
}

// The whole band on the last bar's tonic, held for its first three beats.
void PlayFinalChord(Band& band, const TimedChord& chord, Metre metre) {
    // Holding 1440 of 1920 ticks leaves a beat of silence before the end. The last bar must hold a
    // single chord: one starting at its middle would ring 480 ticks past the section, and at the
    // end of a song the writer rejects that.
    const Tick hold = 3 * metre.ticksPerQuarter;
    PlayChord(band.organ, chord.chord, 60, 96, chord.start, hold);
    PlayChord(band.brass, chord.chord, 60, 104, chord.start, hold);
    PlayChord(band.piano, chord.chord, 55, 84, chord.start, hold);
    AddNote(band.bass.track, band.bass.channel, KeyAtOrAbove(chord.chord.root, 31), 108,
            chord.start, hold);
    Hit(band.drums, kCrash, 112, chord.start);
    Hit(band.drums, kKick, 112, chord.start);
}

// Parses both lines, lays down the tune, then the accompaniment chord by chord and the drums bar
// by bar. Returns the tick after the last bar, which the caller passes in as the next start.
Tick PlaySection(Band& band, const Section& section, Metre metre, Tick start) {
    const std::vector<TimedNote> tune = ParseMelody(section.melody, metre, start);
    const std::vector<TimedChord> chords = ParseChords(section.chords, metre, start);
    const int bars = BarCount(section.chords);
    // The parsers check each line by itself, so a missing bar would go unnoticed and leave the
    // tune and its harmony out of step.
    if (BarCount(section.melody) != bars) {
        throw std::invalid_argument("a section's tune and chords differ in length");
    }
    const Tick finalBar = start + static_cast<Tick>(bars - 1) * metre.Bar();

    if (section.brassLead) {
        PlayTune(band.brass, tune, 0, 100, 0.85);
    } else {
        PlayTune(band.organ, tune, 0, 96, 0.92);
    }
    if (section.brassDouble) {
        PlayTune(band.brass, tune, -12, 88, 0.85);
    }
    if (section.glockenspiel) {
        PlayTune(band.bells, tune, 0, 84, 0.5);
    }
    for (const TimedChord& chord : chords) {
        // In the closing bar the held chord replaces comping, bass line and stabs. The tune was
        // laid down above and still sounds over it.
        if (section.finalChord && chord.start >= finalBar) {
            PlayFinalChord(band, chord, metre);
            continue;
        }
        // With the brass on the tune the organ is free to hold the harmony. A whole-bar chord
        // sounds for 1843 of 1920 ticks, so a tone shared with the next chord is struck anew.
        if (section.brassLead) {
            PlayChord(band.organ, chord.chord, 60, 72, chord.start, Scaled(chord.duration, 0.96));
        }
        if (section.brassStabs) {
            StabOffBeats(band.brass, chord, metre);
        }
        CompOffBeats(band.piano, chord, metre);
        PlayBassLine(band.bass, chord, metre, section.groove);
    }
    for (int bar = 0; bar < bars; ++bar) {
        const bool last = bar == bars - 1;
        // PlayFinalChord has already struck the crash and kick for a closing bar, so a groove or
        // fill must not be added there. Otherwise the first bar opens with a crash and the last
        // one ends in a fill.
        if (!(last && section.finalChord)) {
            PlayDrumBar(band.drums, section.groove, start + static_cast<Tick>(bar) * metre.Bar(),
                        metre, bar == 0, last);
        }
    }
    return start + static_cast<Tick>(bars) * metre.Bar();
}

// Plays the sections back to back at one tempo. The tick reached at the end becomes the song's
// length, and the writer requires all events to lie within it.
MidiSong Perform(double beatsPerMinute, const std::vector<Section>& sections) {
    const Metre metre;
    Band band = MakeBand();
    Tick at = 0;
    for (const Section& section : sections) {
        at = PlaySection(band, section, metre, at);
    }
    MidiSong song;
    song.ticksPerQuarter = metre.ticksPerQuarter;
    song.beatsPerMinute = beatsPerMinute;
    song.beatsPerBar = metre.beatsPerBar;
    song.length = at;
    // The tracks are moved out, so the band must not be used after this loop. A voice that had
    // nothing to play still yields a track holding just its settings.
    for (Voice* voice :
         {&band.organ, &band.brass, &band.piano, &band.bass, &band.bells, &band.drums}) {
        song.tracks.push_back(std::move(voice->track));
    }
    return song;
}

// The theme: a rising call that turns to the relative minor, then answers itself home.
constexpr std::string_view kTheme =
    "C5:4 E5:8 G5:8 r:8 G5:8 A5:8 G5:8 | E5:4 C5:4 A4:4 C5:8 E5:8 |"
    "F5:4. E5:8 D5:8 C5:8 A4:8 C5:8 | D5:2. r:8 G4:8 |"
    "C5:4 E5:8 G5:8 r:8 G5:8 C6:8 B5:8 | A5:4 G5:8 E5:8 r:8 E5:8 D5:8 C5:8 |"
    "D5:8 E5:8 F5:8 A5:8 G5:8 F5:8 E5:8 D5:8 | ";
// Eight bars, to match the theme's seven plus the closing bar added in ComposeBackgroundMusic. In
// "Dm7 G7" each chord takes half the bar.
constexpr std::string_view kThemeChords = "C | Am | F | G | C | Am | Dm7 G7 | C";

}  // namespace

MidiSong ComposeBackgroundMusic() {
    // The theme text ends in a bar line and lacks its eighth bar, so it would not parse by itself.
    // This ending rests on the last beat (1440 + 480 ticks), while the other fills that beat with
    // two eighths leading into the next section (960 + 480 + 240 + 240).
    const std::string themeToBridge = std::string(kTheme) + "C5:2. r:4";
    const std::string themeWithPickup = std::string(kTheme) + "C5:2 r:4 G4:8 G4:8";
    // Sections hold views into the two strings above, so both must stay alive and unchanged until
    // Perform returns. The sections add up to 4 + 8 + 8 + 8 + 8 + 8 + 4 = 48 bars, or 192 beats,
    // about 87 seconds at 132 beats a minute.
    const std::vector<Section> sections = {
        {.melody = "G4:8 G4:8 G4:8 C5:8 r:8 C5:8 E5:4 | F5:8 F5:8 F5:8 A5:8 r:8 A5:8 F5:4 |"
                   "G5:4. F5:8 E5:8 D5:8 C5:8 B4:8 | D5:2 r:4 G4:8 B4:8",
         .chords = "C | F | G | G7",
         .groove = Groove::March,
         .brassLead = true},
        {.melody = themeWithPickup, .chords = kThemeChords, .groove = Groove::Rock},
        {.melody = themeToBridge,
         .chords = kThemeChords,
         .groove = Groove::Rock,
         .brassStabs = true},
        {.melody = "A5:4 A5:8 G5:8 F5:4 C5:4 | D5:8 F5:8 A5:8 C6:8 A5:2 |"
                   "G5:4 G5:8 F5:8 E5:4 C5:4 | E5:8 G5:8 C6:8 E6:8 C6:2 |"
                   "D6:4 C6:8 A5:8 F5:4 A5:4 | B5:4 A5:8 G5:8 F5:4 D5:4 |"
                   "E5:8 G5:8 B5:8 D6:8 C#6:8 A5:8 G5:8 E5:8 | F5:4 D5:4 G5:4 r:8 G4:8",
         .chords = "F | F | C | C | Dm7 | G7 | Em7 A7 | Dm7 G7",
         .groove = Groove::Rock,
         .brassStabs = true},
        {.melody = themeWithPickup,
         .chords = kThemeChords,
         .groove = Groove::Rock,
         .brassLead = true},
        {.melody = "C5:8 C5:8 r:8 C5:8 r:8 C5:8 E5:4 | G5:8 G5:8 r:8 G5:8 r:8 G5:8 E5:4 |"
                   "A5:8 A5:8 r:8 A5:8 r:8 A5:8 F5:4 | C6:4 A5:4 F5:4 A5:4 |"
                   "B5:8 B5:8 r:8 B5:8 r:8 B5:8 G5:4 | D6:4 B5:4 G5:4 B5:4 |"
                   "C6:4 G5:8 E5:8 C5:4 E5:4 | D5:4 G5:4 F5:4 D5:4",
         .chords = "C | C | F | F | G | G | C | G7",
         .groove = Groove::Chant,
         .brassStabs = true,
         .glockenspiel = true},
        {.melody = "A5:4 F5:4 B5:4 G5:4 | C6:4 G5:4 A5:4 E5:4 | F5:4 A5:4 G5:4 B5:4 | C6:2. r:4",
         .chords = "F G7 | C Am | Dm7 G7 | C",
         .groove = Groove::Rock,
         .brassDouble = true,
         .finalChord = true},
    };
    return Perform(132, sections);
}

MidiSong ComposeStartupPhrase() {
    // Three bars, or 12 beats, last about 5 seconds at 140 beats a minute.
    return Perform(140,
                   {{.melody = "G4:8 C5:8 E5:8 G5:4 E5:8 G5:4 | A5:8 A5:8 A5:8 B5:8 r:8 B5:8 D6:4 |"
                               "C6:2. r:4",
                     .chords = "C | F G | C",
                     .groove = Groove::March,
                     .brassLead = true,
                     .finalChord = true}});
}
