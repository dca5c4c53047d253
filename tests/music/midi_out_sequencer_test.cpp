/*
 * Tests the way from the bytes of a MIDI file to messages sent on time. The first half builds
 * small files byte by byte and compares the timeline read from them, in seconds and packed
 * messages. The second half plays written songs through a sequencer whose output is a recording,
 * and measures real time with an allowance for late wake-ups. The recording is filled by the
 * sequencer while the test reads it, so its list of messages is guarded by a mutex. Near the end
 * the same sequencer runs beneath Music, with the repeat timer ticked by hand.
 */
#include "music/midi_out_sequencer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "music/midi_timeline.h"
#include "music/music.h"
#include "music_fixtures.h"

using namespace music_test;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// The status goes into the lowest byte and the data bytes above it: ShortMessage(0x90, 60, 100) is
// 0x643C90. Messages with one data byte, such as a program change, leave the third byte 0.
constexpr std::uint32_t ShortMessage(int status, int first, int second = 0) {
    return static_cast<std::uint32_t>(status | first << 8 | second << 16);
}

double Seconds(std::chrono::microseconds time) {
    return std::chrono::duration<double>(time).count();
}

// ---- The file laid out in time ----

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    // Taking ints lets characters and computed values stand side by side without casts; each is
    // stored as one byte, so values belong in 0 to 255.
    return {values.begin(), values.end()};
}

// A header (format 0 or 1, division) and the given track bodies, each in its own chunk.
std::vector<std::uint8_t> MidiFile(int format, int division,
                                   const std::vector<std::vector<std::uint8_t>>& tracks) {
    // Numbers in the file are big-endian. The header's length is 6, and the format and track count
    // have a high byte of 0, so at most 255 tracks fit. A division of 0xE728 is written as 0xE7,
    // 0x28.
    std::vector<std::uint8_t> file =
        Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, static_cast<int>(tracks.size()),
               division >> 8, division & 0xFF});
    for (const auto& track : tracks) {
        // The chunk length is taken from the body and thus agrees with it. No end-of-track event
        // is added; a body that needs one brings its own.
        const auto size = static_cast<std::uint32_t>(track.size());
        file.insert(file.end(),
                    {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(size >> 24),
                     static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 8),
                     static_cast<std::uint8_t>(size)});
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

struct Expected {
    double seconds;
    std::uint32_t message;
};

void ExpectTimeline(const std::optional<MidiTimeline>& timeline,
                    const std::vector<Expected>& messages, double length) {
    ASSERT_TRUE(timeline.has_value());
    // The counts must agree before the loop indexes both lists. A failed ASSERT leaves only this
    // function, and the calling test goes on with its next file.
    ASSERT_EQ(timeline->messages.size(), messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Seconds(timeline->messages[i].time), messages[i].seconds, 1e-6);
        EXPECT_EQ(timeline->messages[i].message, messages[i].message);
    }
    EXPECT_NEAR(Seconds(timeline->length), length, 1e-6);
}

TEST(MidiTimelineTest, TheComposersSongSoundsAsWritten) {
    const std::vector<std::uint8_t> file = WriteStandardMidiFile(HeldChord(1.0));
    // HeldChord gives seven messages: the program and three notes at the start, three releases at
    // the end. The sequencer tests below count on this split of four and three.
    ExpectTimeline(ReadMidiTimeline(file),
                   {{0, ShortMessage(0xC0, 16)},
                    {0, ShortMessage(0x90, 60, 100)},
                    {0, ShortMessage(0x90, 64, 100)},
                    {0, ShortMessage(0x90, 67, 100)},
                    {1, ShortMessage(0x80, 60)},
                    {1, ShortMessage(0x80, 64)},
                    {1, ShortMessage(0x80, 67)}},
                   1.0);
}

TEST(MidiTimelineTest, TempoChangesRunningStatusAndTracksMergedInTime) {
    // 96 ticks a quarter; a quarter of one second, then of half a second.
    const auto tempos = MidiFile(
        0, 96, {Bytes({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0x90, 0x3C, 0x40,  // on at 0
                       0x60, 0x3C, 0x00,                          // running status, at 1 s
                       0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // twice the pace
                       0x60, 0xB0, 0x07, 0x64,                    // at 1.5 s
                       0x30, 0xFF, 0x2F, 0x00})});                // ends at 1.75 s
    // The first tempo is 0x0F4240 = 1,000,000 microseconds a quarter, so 0x60 = 96 ticks last 1 s.
    // The second is 500,000, so the next 96 ticks end at 1.5 s and the last 48 at 1.75 s. Tempo
    // events shape the times but are not messages, and a note-on with velocity 0 stays a note-on.
    ExpectTimeline(ReadMidiTimeline(tempos),
                   {{0, ShortMessage(0x90, 60, 64)},
                    {1.0, ShortMessage(0x90, 60, 0)},
                    {1.5, ShortMessage(0xB0, 7, 100)}},
                   1.75);

    // At the default 120 beats a minute; the second track's note comes first, sysex is skipped.
    const auto tracks =
        MidiFile(1, 96,
                 {Bytes({0x60, 0x91, 0x40, 0x50, 0x60, 0xFF, 0x2F, 0x00}),  // at 0.5 s, to 1 s
                  Bytes({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x30, 0xC2, 0x05, 0x00, 0xFF, 0x2F, 0x00})});
    // A quarter lasts 0.5 s, so 48 ticks put the second track's message at 0.25 s, before the
    // first track's at 0.5 s. The length is that of the longest track, 1 s, not of the last one
    // read.
    ExpectTimeline(ReadMidiTimeline(tracks),
                   {{0.25, ShortMessage(0xC2, 5)}, {0.5, ShortMessage(0x91, 64, 80)}}, 1.0);

    // SMPTE timing: 25 frames a second of 40 ticks, so a tick is a millisecond.
    const auto smpte = MidiFile(0, 0xE728, {Bytes({0x83, 0x74, 0x90, 0x3C, 0x40})});
    // The high byte 0xE7 is -25 as a signed byte, the low byte 0x28 is 40, which makes 1000 ticks
    // a second. The delay 0x83 0x74 is 3 * 128 + 116 = 500 ticks. The track has no end event, so
    // the length is the time of its last message.
    ExpectTimeline(ReadMidiTimeline(smpte), {{0.5, ShortMessage(0x90, 60, 64)}}, 0.5);
}

TEST(MidiTimelineTest, AnythingButACompleteFileIsRefused) {
    // A refused file gives no timeline at all rather than the part read so far. In the
    // missing-track case the header promises two tracks, and the only chunk claims 0x4000 bytes
    // but holds two. The meta event likewise claims nine bytes with none following.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", Bytes({'h', 'e', 'l', 'l', 'o'})},
        {"a header cut short", Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 1, 0, 1})},
        {"a promised track missing",
         Bytes({'M', 'T',  'h', 'd', 0,   0,   0, 6, 0,    1, 0,    2,
                1,   0xE0, 'M', 'T', 'r', 'k', 0, 0, 0x40, 0, 0x00, 0x90})},
        {"no ticks per quarter", MidiFile(0, 0, {Bytes({0x00, 0xFF, 0x2F, 0x00})})},
        {"a data byte before any status", MidiFile(0, 96, {Bytes({0x00, 0x3C, 0x40})})},
        {"a message cut short", MidiFile(0, 96, {Bytes({0x00, 0x90, 0x3C})})},
        {"a meta event longer than its track", MidiFile(0, 96, {Bytes({0x00, 0xFF, 0x01, 0x09})})},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        EXPECT_FALSE(ReadMidiTimeline(refused.bytes).has_value());
    }
}

// ---- The sequencer on a recording output, in real time ----

// What the output was sent, with the time since the recording began.
struct Recording {
    const Clock::time_point begun = Clock::now();
    std::mutex mutex;
    std::vector<std::pair<double, std::uint32_t>> sent;
    int silences = 0;

    // Takes the mutex itself, and std::mutex is not recursive, so a test must not call this or
    // SentCountReaching while it holds the lock.
    std::size_t SentCount() {
        const std::lock_guard lock(mutex);
        return sent.size();
    }
    // The count once it reaches `count`, or after a second as it is then.
    std::size_t SentCountReaching(std::size_t count) {
        // Polling spares a test from assuming that the last message is already recorded at the
        // moment the file stops playing.
        for (int waited = 0; SentCount() < count && waited < 1000; ++waited) {
            std::this_thread::sleep_for(1ms);
        }
        return SentCount();
    }
    double Now() const { return std::chrono::duration<double>(Clock::now() - begun).count(); }
};

MidiOutput RecordingOutput(const std::shared_ptr<Recording>& recording) {
    // Both functions own a share of the recording, so it lives as long as the output can still be
    // called. The time is read under the lock, which keeps the stamps in the order of the entries.
    return {[recording](std::uint32_t message) {
                const std::lock_guard lock(recording->mutex);
                recording->sent.emplace_back(recording->Now(), message);
            },
            [recording] {
                const std::lock_guard lock(recording->mutex);
                ++recording->silences;
            }};
}

// A loaded machine may wake the sequencer's thread late, never early.
constexpr double kLate = 0.15;

class MidiOutSequencerTest : public ::testing::Test {
  protected:
    // When the file stopped playing, polled every millisecond, counted from the recording's start.
    double EndOf(const std::string& file, double atMost) {
        // The limit atMost is a time on the recording's clock, not a span from this call, so later
        // callers add their own start to it. A piece that never ends returns at about the limit
        // and fails the caller's upper bound instead of hanging the test.
        while (sequencer_->IsMIDIPlaying(file) && recording_->Now() < atMost) {
            std::this_thread::sleep_for(1ms);
        }
        return recording_->Now();
    }

    // Declared before sequencer_, whose initializer already uses it.
    std::shared_ptr<Recording> recording_ = std::make_shared<Recording>();
    std::unique_ptr<MidiSequencer> sequencer_ = CreateMidiOutSequencer(RecordingOutput(recording_));
    TempFolder folder_{"Bgm"};
};

TEST_F(MidiOutSequencerTest, PlaysEveryMessageOnTimeAndIsPlayingUntilTheLastEvent) {
    const std::string file = WriteSong(folder_, "chord.mid", HeldChord(0.3));
    sequencer_->OpenMIDI(file);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    // Taken before PlayMIDI, so the measured span can only be too long, never too short, and the
    // lower bound of 0.3 s holds exactly.
    const double started = recording_->Now();
    sequencer_->PlayMIDI(file);
    EXPECT_TRUE(sequencer_->IsMIDIPlaying(file));

    const double end = EndOf(file, 2.0) - started;
    EXPECT_GE(end, 0.3);
    EXPECT_LE(end, 0.3 + kLate);
    ASSERT_EQ(recording_->SentCountReaching(7), 7u);
    // Locked only now, because SentCountReaching above takes the same mutex.
    const std::lock_guard lock(recording_->mutex);
    EXPECT_EQ(recording_->sent.front().second, ShortMessage(0xC0, 16));
    EXPECT_EQ(recording_->sent.back().second, ShortMessage(0x80, 67));
    // Entry 3 is the last note of the chord and entry 4 its first release, so the two checks
    // enclose the held time. A piece that ends by itself calls for no silence.
    EXPECT_LT(recording_->sent[3].first - started, kLate);
    EXPECT_GE(recording_->sent[4].first - started, 0.3);
    EXPECT_EQ(recording_->silences, 0);
}

TEST_F(MidiOutSequencerTest, StopSilencesAndPlayGoesOnWhereItStopped) {
    const std::string file = WriteSong(folder_, "chord.mid", HeldChord(0.6));
    sequencer_->OpenMIDI(file);
    sequencer_->PlayMIDI(file);
    std::this_thread::sleep_for(200ms);
    sequencer_->StopMIDI(file);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    EXPECT_EQ(recording_->silences, 1);
    const std::size_t sentBeforeStop = recording_->SentCount();
    std::this_thread::sleep_for(500ms);  // past the file's end, had it gone on
    EXPECT_EQ(recording_->SentCount(), sentBeforeStop);

    const double resumed = recording_->Now();
    sequencer_->PlayMIDI(file);
    const double rest = EndOf(file, resumed + 2.0) - resumed;
    // About 0.2 s of the 0.6 s were played before the stop, which leaves 0.4 s. The allowance
    // applies below as well, since a sleep that overran lets more of the piece play before the
    // stop.
    EXPECT_GE(rest, 0.4 - kLate);
    EXPECT_LE(rest, 0.4 + kLate);
}

TEST_F(MidiOutSequencerTest, RewindingPlaysTheWholeFileAgain) {
    const std::string file = WriteSong(folder_, "chord.mid", HeldChord(0.3));
    sequencer_->OpenMIDI(file);
    sequencer_->PlayMIDI(file);
    EndOf(file, 2.0);
    sequencer_->PlayMIDI(file);  // at the end there is nothing left to play
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));

    // Rewinding alone does not start the piece; it takes another PlayMIDI, and the 14 messages
    // expected below are two full passes of seven.
    sequencer_->SeekMIDIToStart(file);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    const double again = recording_->Now();
    sequencer_->PlayMIDI(file);
    const double end = EndOf(file, again + 2.0) - again;
    EXPECT_GE(end, 0.3);
    EXPECT_LE(end, 0.3 + kLate);
    EXPECT_EQ(recording_->SentCountReaching(14), 14u);
}

TEST_F(MidiOutSequencerTest, EachPathNamesItsOwnFileAndClosingSilences) {
    const std::string first = WriteSong(folder_, "first.mid", HeldChord(1.0));
    const std::string second = WriteSong(folder_, "ケルヴォロ second.mid", HeldChord(1.0));
    sequencer_->OpenMIDI(first);
    sequencer_->OpenMIDI(second);
    sequencer_->PlayMIDI(first);
    sequencer_->PlayMIDI(second);
    EXPECT_EQ(recording_->SentCountReaching(8), 8u);  // the program and the chord of each
    sequencer_->StopMIDI(first);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(first));
    EXPECT_TRUE(sequencer_->IsMIDIPlaying(second));
    sequencer_->CloseMIDI(second);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(second));
    // One silence comes from stopping the first file and one from closing the second.
    EXPECT_EQ(recording_->silences, 2);
    // Waits past the end of both one-second songs, so that releases still due would have been
    // recorded by now.
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(recording_->SentCount(), 8u);  // neither chord is released by its file any more
    sequencer_->CloseMIDI(first);
}

TEST_F(MidiOutSequencerTest, EveryCommandOnAMissingOrUnreadableFileSendsNothing) {
    // This file exists but holds no MIDI data, while missing.mid is never written. Both must take
    // the whole run of commands quietly, and stopping them must not even silence the output.
    WriteBytes(folder_.File("text.mid"), {'h', 'e', 'l', 'l', 'o'});
    for (const std::string name : {"missing.mid", "text.mid"}) {
        SCOPED_TRACE(name);
        const std::string file = folder_.File(name);
        sequencer_->OpenMIDI(file);
        sequencer_->PlayMIDI(file);
        EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
        sequencer_->StopMIDI(file);
        sequencer_->SeekMIDIToStart(file);
        sequencer_->CloseMIDI(file);
    }
    // Gives a message sent by mistake from another thread time to reach the recording before the
    // count is checked.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(recording_->SentCount(), 0u);
    EXPECT_EQ(recording_->silences, 0);
}

TEST(MidiOutMusicTest, TheRepeatTimerStartsTheEndedPieceOver) {
    TempFolder folder("Bgm");
    const std::string file = WriteSong(folder, "Game29_2.mid", HeldChord(0.2));
    const auto recording = std::make_shared<Recording>();
    MusicSetup setup;
    setup.repeatInterval = {};  // ticked below
    // Music makes its sequencer through this function, so what it plays ends up in the recording
    // instead of on a device.
    setup.createSequencer = [recording](const SequencerSetup&) {
        return CreateMidiOutSequencer(RecordingOutput(recording));
    };
    Music music(setup);
    music.PlayMusic(file, true);
    ASSERT_TRUE(music.WaitUntilSettled(10s));
    EXPECT_TRUE(music.IsMusicPlaying());
    music.RepeatTimerTick();  // still playing: the tick leaves it be
    // With the tick ignored, the 0.2 s piece ends within this pause. Had the tick restarted it,
    // more than seven messages would have been sent.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(music.IsMusicPlaying());
    EXPECT_EQ(recording->SentCountReaching(7), 7u);

    // Now that the piece has ended, the same tick plays it again from the start, which brings the
    // count from 7 to 14.
    music.RepeatTimerTick();
    ASSERT_TRUE(music.WaitUntilSettled(10s));
    EXPECT_TRUE(music.IsMusicPlaying());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(recording->SentCountReaching(14), 14u);
    EXPECT_TRUE(music.Close(1s));
}

#ifdef _WIN32
TEST(SystemSynthesizerTest, TheProgramsMusicNeverWaitsForIt) {
    // Nothing renders offline; with a device the music sounds, without one (Wine) it is silent.
    EXPECT_EQ(MidiSequencer::Create({{}, false}), nullptr);
    // The clock starts before Music is made, so its construction counts too. The final limit of 2
    // s is tighter than the two waits together, which could take 3 s.
    const Clock::time_point started = Clock::now();
    Music music;
    music.RunStartupMIDI(ShippedMusic("tn_midi01.mid"));
    music.PlayMusic(ShippedMusic("Game29_2.mid"), true);
    music.RepeatTimerTick();
    EXPECT_TRUE(music.WaitUntilSettled(2s));
    EXPECT_TRUE(music.Close(1s));
    EXPECT_LT(Clock::now() - started, 2s);
}
#endif

}  // namespace
