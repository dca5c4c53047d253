/*
 * Checks the music that ships with the game and the code that makes it. The committed MIDI files
 * are compared byte for byte with freshly composed songs, whose length and instrumentation are
 * then tested as properties. The notation parsers and the file writer are tested apart on tiny
 * inputs with ticks worked out by hand, at 480 ticks to a quarter note. No state passes between
 * the tests.
 */
#include "compositions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "music_fixtures.h"
#include "score.h"

using namespace music_test;

namespace {

// The stream buffer iterators copy raw bytes and skip no whitespace. A file that cannot be opened
// gives an empty vector, so it shows up as a failed comparison in the caller.
std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CompositionsTest, CommittedMusicFilesAreTheComposersOutput) {
    // Regenerate with: cmake --build build --target bgm
    EXPECT_EQ(ReadBytes(ShippedMusic("Game29_2.mid")),
              WriteStandardMidiFile(ComposeBackgroundMusic()));
    EXPECT_EQ(ReadBytes(ShippedMusic("tn_midi01.mid")),
              WriteStandardMidiFile(ComposeStartupPhrase()));
}

TEST(CompositionsTest, BackgroundMusicRunsOneToTwoMinutesAndThePhraseIsShort) {
    const double music = SongSeconds(ComposeBackgroundMusic());
    EXPECT_GE(music, 60.0);
    EXPECT_LE(music, 120.0);
    EXPECT_LE(SongSeconds(ComposeStartupPhrase()), 8.0);
}

TEST(CompositionsTest, TheBandIsAGeneralMidiBandWithDrumsOnChannelTen) {
    const MidiSong song = ComposeBackgroundMusic();
    bool drums = false;
    for (const MidiTrack& track : song.tracks) {
        int notes = 0;
        for (const MidiEvent& event : track.events) {
            // The high four bits of a status byte hold the kind of event, 0x9 for note on, and the
            // low four the channel counted from zero, so 0x99 is a drum note on channel ten.
            if ((event.bytes[0] & 0xF0) == 0x90) {
                ++notes;
                drums = drums || (event.bytes[0] & 0x0F) == 9;
            }
        }
        EXPECT_GT(notes, 0) << track.name << " never plays";
    }
    EXPECT_TRUE(drums);
}

TEST(ScoreTest, NotesAndChordsFallWhereTheNotationPutsThem) {
    const Metre metre;
    // The melody starts at tick 960. The dotted quarter lasts 480 + 240 = 720 ticks, the eighth
    // 240 and the rest 480, so Bb4 falls 1440 ticks into the bar, which is beat 3.0 counted from
    // zero. The rest yields no note.
    const std::vector<TimedNote> notes = ParseMelody("C5:4. D#5:8 r:4 Bb4:4 | A4:1", metre, 960);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].key, 72);
    EXPECT_EQ(notes[0].duration, 720u);
    EXPECT_EQ(notes[1].key, 75);
    EXPECT_EQ(notes[1].start, 960u + 720u);
    EXPECT_EQ(notes[2].key, 70);
    EXPECT_EQ(notes[2].beat, 3.0);
    EXPECT_EQ(notes[3].start, 960u + 1920u);

    const std::vector<TimedChord> chords = ParseChords("C | Dm7 G7", metre, 0);
    ASSERT_EQ(chords.size(), 3u);
    // Two chords in a bar share its 1920 ticks evenly, so G7 starts 960 into the second bar.
    EXPECT_EQ(chords[2].start, 1920u + 960u);
    EXPECT_EQ(chords[2].chord.root, 7);
    EXPECT_EQ(chords[2].chord.intervals, (std::vector<int>{0, 4, 7, 10}));
}

TEST(ScoreTest, MalformedNotationIsRefused) {
    const Metre metre;
    // The first melody fills only 1440 of the bar's 1920 ticks and the second overfills it with
    // 2400.
    for (const char* melody :
         {"C5:4 D5:4 E5:4", "C5:2 D5:2 E5:4", "H5:1", "C5:3 C5:2.", "C5", "Cx:1"}) {
        EXPECT_THROW(ParseMelody(melody, metre, 0), std::invalid_argument) << melody;
    }
    for (const char* chords : {"Cx", "C D E F G A B", ""}) {
        EXPECT_THROW(ParseChords(chords, metre, 0), std::invalid_argument) << chords;
    }
}

TEST(SmfWriterTest, EveryTrackEndsTogetherAndNotesAreReleasedBeforeTheyRepeat) {
    MidiSong song;
    song.length = 960;
    MidiTrack track{"T", {}};
    AddNote(track, 0, 60, 100, 0, 480);
    AddNote(track, 0, 60, 100, 480, 480);
    song.tracks = {track};
    const std::vector<std::uint8_t> bytes = WriteStandardMidiFile(song);

    // Format 1, two tracks although the song has one, and 0x01E0 = 480 ticks to a quarter.
    const std::vector<std::uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 1, 0xE0};
    ASSERT_GE(bytes.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    // The song's track: its name, note on, then at 480 ticks (a two-byte delta 83 60) the
    // release before the repeat, and the end of track at 960.
    const std::vector<std::uint8_t> body = {0x00, 0xFF, 0x03, 0x01, 'T', 0x00, 0x90, 60,   100,
                                            0x83, 0x60, 0x80, 60,   0,   0x00, 0x90, 60,   100,
                                            0x83, 0x60, 0x80, 60,   0,   0x00, 0xFF, 0x2F, 0x00};
    ASSERT_GE(bytes.size(), body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), bytes.end() - body.size()));
    EXPECT_NEAR(SongSeconds(song), 1.0, 1e-9);

    song.length = 900;  // shorter than its notes
    EXPECT_THROW(WriteStandardMidiFile(song), std::invalid_argument);
}

}  // namespace
