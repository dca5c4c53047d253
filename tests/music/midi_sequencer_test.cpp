/*
 * Drives a MidiSequencer without a sound device: each listening test opens a file, plays it,
 * renders the sound itself and judges the loudness returned or the time at which playing ended.
 * The fixture's tests share one sequencer, so open files and notes still dying away would carry
 * over from one test to the next; for that reason each test closes the files it opened. The setup
 * tests at the end use no fixture and check what creation gives when a soundfont, the library or a
 * sound device is missing.
 */
#include "music/midi_sequencer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "music/fluid_synth_library.h"
#include "music/music.h"
#include "music_fixtures.h"

using namespace music_test;

namespace {

// One offline synthesizer for the whole suite: loading a soundfont takes a moment.
class SequencerTest : public ::testing::Test {
  protected:
    // Runs once, before the first test. release() hands ownership to the raw pointer, and a null
    // result from Create is kept as it is, for SetUp to look at.
    static void SetUpTestSuite() {
        sequencer_ = MidiSequencer::Create({InstalledSoundfonts(), false}).release();
    }
    // Takes back the ownership that release() gave up. Deleting null does nothing, so this also
    // holds when no sequencer was made.
    static void TearDownTestSuite() {
        delete sequencer_;
        sequencer_ = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can use sequencer_
        // without checking it.
        if (sequencer_ == nullptr) {
            GTEST_SKIP() << "no General MIDI soundfont installed";
        }
    }

    // Has the same name as the fixture helper and hides it, hence the qualified call. The lambda
    // captures nothing because sequencer_ is static.
    static double Listen(double seconds, const std::function<void(double)>& afterBlock = {}) {
        return music_test::Listen(
            [](std::span<float> left, std::span<float> right) { sequencer_->Render(left, right); },
            seconds, afterBlock);
    }

    // When IsMIDIPlaying turned false while listening, or -1 if it never did.
    static double EndWithin(const std::string& file, double seconds) {
        double end = -1;
        Listen(seconds, [&](double now) {
            // Only the first block that finds the file not playing sets the time; listening still
            // goes on for the full span. A result of -1 fails the lower bounds in the tests, so a
            // piece that never ends is caught too.
            if (end < 0 && !sequencer_->IsMIDIPlaying(file)) {
                end = now;
            }
        });
        return end;
    }

    // Static because googletest builds a new fixture object for each test, while the sequencer has
    // to outlive them all.
    static MidiSequencer* sequencer_;
};

MidiSequencer* SequencerTest::sequencer_ = nullptr;

TEST_F(SequencerTest, ShippedMusicIsNotSilent) {
    // The phrase as a whole; of the long piece only its opening.
    const struct {
        const char* name;
        double seconds;
    } cases[] = {{"tn_midi01.mid", 6.0}, {"Game29_2.mid", 3.0}};
    for (const auto& shipped : cases) {
        SCOPED_TRACE(shipped.name);
        const std::string file = ShippedMusic(shipped.name);
        sequencer_->OpenMIDI(file);
        sequencer_->PlayMIDI(file);
        EXPECT_GT(Listen(shipped.seconds), kAudible);
        sequencer_->CloseMIDI(file);
    }
}

TEST_F(SequencerTest, PlayingEndsWithTheLastEventNotAfterTheLibrarysGrace) {
    TempFolder folder("Bgm");
    const MidiSong song = HeldChord(1.0);
    const std::string file = WriteSong(folder, "one_second.mid", song);
    sequencer_->OpenMIDI(file);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    sequencer_->PlayMIDI(file);
    EXPECT_TRUE(sequencer_->IsMIDIPlaying(file));

    // Listening goes on well past the latest end allowed, so an end that comes a little late is
    // reported with its time instead of as -1.
    const double end = EndWithin(file, 1.5);
    EXPECT_GE(end, SongSeconds(song) - 0.02);
    EXPECT_LE(end, SongSeconds(song) + 0.05);
    sequencer_->CloseMIDI(file);
}

TEST_F(SequencerTest, StopSilencesAndRewindingPlaysTheWholeFileAgain) {
    TempFolder folder("Bgm");
    const std::string file = WriteSong(folder, "two_seconds.mid", HeldChord(2.0));
    sequencer_->OpenMIDI(file);
    sequencer_->PlayMIDI(file);
    EXPECT_GT(Listen(1.5), kAudible);

    sequencer_->StopMIDI(file);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    Listen(1.0);  // the organ's release
    EXPECT_LT(Listen(0.5), kSilent);

    sequencer_->SeekMIDIToStart(file);
    // Seeking only moves the position; the file stays stopped until it is played again.
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    sequencer_->PlayMIDI(file);
    // From the start: the full two seconds again, not the half second that was left.
    const double end = EndWithin(file, 2.5);
    EXPECT_NEAR(end, 2.0, 0.05);
    sequencer_->CloseMIDI(file);
}

TEST_F(SequencerTest, PlayAfterStopGoesOnWhereItStopped) {
    TempFolder folder("Bgm");
    const std::string file = WriteSong(folder, "two_seconds.mid", HeldChord(2.0));
    sequencer_->OpenMIDI(file);
    sequencer_->PlayMIDI(file);
    Listen(0.5);
    sequencer_->StopMIDI(file);
    Listen(1.0);
    sequencer_->PlayMIDI(file);
    // 2.0 s less the 0.5 s heard leaves 1.5 s. Had the position run on during the stopped second,
    // the end would come at about 0.5 s; had the piece started over, at about 2.0 s.
    EXPECT_NEAR(EndWithin(file, 2.5), 1.5, 0.05);
    sequencer_->CloseMIDI(file);
}

TEST_F(SequencerTest, EachPathNamesItsOwnFile) {
    TempFolder folder("Bgm");
    const std::string first = WriteSong(folder, "first.mid", HeldChord(2.0));
    const std::string second = WriteSong(folder, "second.mid", HeldChord(2.0));
    sequencer_->OpenMIDI(first);
    sequencer_->OpenMIDI(second);
    sequencer_->PlayMIDI(first);
    sequencer_->PlayMIDI(second);
    Listen(0.2);
    sequencer_->StopMIDI(first);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(first));
    EXPECT_TRUE(sequencer_->IsMIDIPlaying(second));
    // Closed while still playing, without a stop first: the close alone has to end it, and asking
    // about the closed path must still answer false.
    sequencer_->CloseMIDI(second);
    EXPECT_FALSE(sequencer_->IsMIDIPlaying(second));
    sequencer_->CloseMIDI(first);
}

TEST_F(SequencerTest, ProgramFoldersWithSpacesOrJapaneseNamesPlay) {
    const struct {
        const char* folder;
        char separator;
    } cases[] = {{"The Kelvoro 2", '/'}, {"ケルヴォロ２ 野球", '/'}, {"Program Files", '\\'}};
    for (const auto& program : cases) {
        SCOPED_TRACE(program.folder);
        TempFolder folder(program.folder);
        const std::string written = WriteSong(folder, "Game29_2.mid", HeldChord(1.0));
        std::string file = written;
        // Changes only the last separator, the one between folder and file name. With '/' the path
        // stays as written; with '\\' the sequencer gets a path spelled differently from the one
        // the file was written under, yet has to find the same file.
        file[file.rfind('/')] = program.separator;
        sequencer_->OpenMIDI(file);
        sequencer_->PlayMIDI(file);
        EXPECT_GT(Listen(0.5), kAudible);
        EXPECT_TRUE(sequencer_->IsMIDIPlaying(file));
        sequencer_->CloseMIDI(file);
    }
}

TEST_F(SequencerTest, EveryCommandOnAMissingOrUnreadableFileIsSilent) {
    TempFolder folder("Bgm");
    WriteBytes(folder.File("empty.mid"), {});
    WriteBytes(folder.File("text.mid"), {'h', 'e', 'l', 'l', 'o'});
    // A header that promises a track the file does not hold.
    WriteBytes(folder.File("cut.mid"), {'M', 'T',  'h', 'd', 0,   0,   0, 6, 0,    1, 0,    2,
                                        1,   0xE0, 'M', 'T', 'r', 'k', 0, 0, 0x40, 0, 0x00, 0x90});
    Listen(2.0);  // what earlier tests left sounding dies away
    for (const std::string name : {"missing.mid", "empty.mid", "text.mid", "cut.mid"}) {
        SCOPED_TRACE(name);
        const std::string file = folder.File(name);
        sequencer_->OpenMIDI(file);
        sequencer_->PlayMIDI(file);
        EXPECT_LT(Listen(0.3), kSilent);
        EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
        // The rest of the commands follow an open that gave nothing to play; a seek and a second
        // play must not bring the file to life either.
        sequencer_->StopMIDI(file);
        sequencer_->SeekMIDIToStart(file);
        sequencer_->PlayMIDI(file);
        sequencer_->CloseMIDI(file);
        EXPECT_FALSE(sequencer_->IsMIDIPlaying(file));
    }
}

TEST(SequencerSetupTest, WithoutASoundfontThereIsNoSequencer) {
    EXPECT_EQ(MidiSequencer::Create({{"/nonexistent/none.sf2"}, false}), nullptr);
    // Asking for a sound device makes no difference: with an empty soundfont list there is still
    // no sequencer.
    EXPECT_EQ(MidiSequencer::Create({{}, true}), nullptr);
}

TEST(SequencerSetupTest, AMissingOrForeignLibraryIsNoFluidSynth) {
    EXPECT_FALSE(OpenFluidSynth("libkelvoro-no-such-library.so.1").has_value());
    // Installed everywhere, but without a synthesizer's functions.
    EXPECT_FALSE(OpenFluidSynth("libm.so.6").has_value());
    // Failing to open the two wrong libraries does not spoil the lookup of the real one. Nothing
    // skips this test, so it needs FluidSynth installed.
    EXPECT_NE(FluidSynth(), nullptr);
}

TEST(SequencerSetupTest, LookingForASoundDeviceNeverHangs) {
    // Where there is none, every back end gives up at once; where there is one, it opens.
    const auto started = std::chrono::steady_clock::now();
    // The result is not kept, so the sequencer, if one was made, is destroyed at the end of this
    // statement and the time measured covers its teardown as well.
    MidiSequencer::Create({InstalledSoundfonts(), true});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
