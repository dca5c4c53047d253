#include "ui/music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "music_fixtures.h"

using namespace music_test;
using namespace std::chrono_literals;

namespace {

constexpr auto kSettle = 10s;
constexpr double kTimerSeconds = 3.0;

bool HaveSoundfont() {
    for (const std::string& soundfont : InstalledSoundfonts()) {
        if (std::filesystem::exists(soundfont)) {
            return true;
        }
    }
    return false;
}

MusicSetup Offline() {
    return {InstalledSoundfonts(), false};
}

double Listen(Music& music, double seconds, const std::function<void(double)>& afterBlock = {}) {
    return music_test::Listen(
        [&](std::span<float> left, std::span<float> right) { music.Render(left, right); }, seconds,
        afterBlock);
}

// The window side's timer on the test's clock: a tick at every 3 s of rendered sound, each
// carried out before the sound goes on.
std::function<void(double)> TimerEveryThreeSeconds(Music& music,
                                                   const std::function<void(double)>& each) {
    return [&music, each, next = kTimerSeconds](double now) mutable {
        if (now >= next - 1e-9) {
            next += kTimerSeconds;
            music.RepeatTimerTick();
            EXPECT_TRUE(music.WaitUntilSettled(kSettle));
        }
        each(now);
    };
}

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveSoundfont()) {
            GTEST_SKIP() << "no General MIDI soundfont installed";
        }
    }
    TempFolder folder_{"The Kelvoro 2"};
};

TEST_F(MusicTest, RepeatTimerRestartsTheEndedPieceWithinThreeSeconds) {
    const std::string file = WriteSong(folder_, "Game29_2.mid", HeldChord(1.0));
    Music music(Offline());
    music.PlayMusic(file, true);
    EXPECT_TRUE(music.RepeatTimerEnabled());
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    EXPECT_TRUE(music.IsMusicPlaying());

    // Every change between playing and not, with its time.
    std::vector<std::pair<double, bool>> changes;
    bool playing = true;
    Listen(music, 6.5, TimerEveryThreeSeconds(music, [&](double now) {
               if (music.IsMusicPlaying() != playing) {
                   playing = !playing;
                   changes.emplace_back(now, playing);
               }
           }));
    // Ends at 1 s, starts over on the tick at 3 s, ends at 4 s, starts over at 6 s.
    ASSERT_EQ(changes.size(), 4u);
    for (std::size_t i = 0; i < changes.size(); i += 2) {
        EXPECT_FALSE(changes[i].second);
        EXPECT_TRUE(changes[i + 1].second);
        EXPECT_LE(changes[i + 1].first - changes[i].first, kTimerSeconds + 1e-9);
    }
    EXPECT_NEAR(changes[0].first, 1.0, 0.05);
    EXPECT_GT(Listen(music, 0.5), kAudible);  // the piece sounds again
}

TEST_F(MusicTest, WithoutRepeatThePiecePlaysOnceAndTheTimerStaysOff) {
    const std::string file = WriteSong(folder_, "once.mid", HeldChord(1.0));
    Music music(Offline());
    music.PlayMusic(file, false);
    EXPECT_FALSE(music.RepeatTimerEnabled());
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    EXPECT_GT(Listen(music, 0.5), kAudible);
    // Even a tick that arrives anyway changes nothing.
    Listen(music, 6.5, TimerEveryThreeSeconds(music, [](double) {}));
    EXPECT_FALSE(music.IsMusicPlaying());
    EXPECT_LT(Listen(music, 0.5), kSilent);
    EXPECT_FALSE(music.RepeatTimerEnabled());
}

TEST_F(MusicTest, StopMusicSilencesAndDisarmsTheTimer) {
    const std::string file = WriteSong(folder_, "Game29_2.mid", HeldChord(5.0));
    Music music(Offline());
    music.PlayMusic(file, true);
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    Listen(music, 0.5);
    music.StopMusic();
    EXPECT_FALSE(music.RepeatTimerEnabled());
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    EXPECT_FALSE(music.IsMusicPlaying());
    Listen(music, 1.0);  // the organ's release
    EXPECT_LT(Listen(music, 0.5), kSilent);
}

TEST_F(MusicTest, RestartMusicStartsThePieceOver) {
    const std::string file = WriteSong(folder_, "Game29_2.mid", HeldChord(1.0));
    Music music(Offline());
    music.PlayMusic(file, false);
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    Listen(music, 0.8);
    music.RestartMusic();
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    Listen(music, 0.8);
    EXPECT_TRUE(music.IsMusicPlaying());  // 0.8 s into the second start, not 1.6 s into the first
}

TEST_F(MusicTest, NothingWaitsForTheSoundfontAndEarlyOperationsAreCarriedOut) {
    const std::string file = WriteSong(folder_, "Game29_2.mid", HeldChord(2.0));
    const auto started = std::chrono::steady_clock::now();
    Music music(Offline());
    music.PlayMusic(file, true);
    music.RepeatTimerTick();
    // Loading a General MIDI soundfont takes far longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 50ms);

    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    EXPECT_TRUE(music.IsMusicPlaying());
    EXPECT_GT(Listen(music, 0.5), kAudible);
}

TEST_F(MusicTest, TheStartupPhraseIsHeardToItsEndBeforeTheBackgroundMusic) {
    const MidiSong phrase = HeldChord(1.0);
    const std::string phraseFile = WriteSong(folder_, "tn_midi01.mid", phrase);
    const std::string musicFile = WriteSong(folder_, "Game29_2.mid", HeldChord(5.0));
    Music music(Offline());
    music.RunStartupMIDI(phraseFile);
    music.PlayMusic(musicFile, true);
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));  // loaded, the phrase begun
    EXPECT_FALSE(music.IsMusicPlaying());

    // Until the phrase is over the background music waits; then it plays at once.
    double musicStarted = -1;
    const double level = Listen(music, 2.0, [&](double now) {
        EXPECT_TRUE(music.WaitUntilSettled(kSettle));
        if (musicStarted < 0 && music.IsMusicPlaying()) {
            musicStarted = now;
        }
    });
    EXPECT_GT(level, kAudible);
    EXPECT_GE(musicStarted, SongSeconds(phrase));
    EXPECT_LE(musicStarted, SongSeconds(phrase) + 0.1);
    EXPECT_TRUE(music.WaitUntilSettled(kSettle));
}

TEST(MusicFailureTest, EveryFailureIsSilence) {
    TempFolder folder("Bgm");
    const std::string present = WriteSong(folder, "Game29_2.mid", HeldChord(1.0));
    const struct {
        const char* what;
        MusicSetup setup;
        std::string file;
    } cases[] = {
        {"no soundfont", {{"/nonexistent/none.sf2"}, false}, present},
        {"no file", Offline(), folder.File("missing.mid")},
        {"a folder for a file", Offline(), folder.File("")},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        Music music(failure.setup);
        music.RunStartupMIDI(failure.file);
        music.PlayMusic(failure.file, true);
        EXPECT_TRUE(music.RepeatTimerEnabled());
        music.RepeatTimerTick();
        music.RestartMusic();
        EXPECT_TRUE(music.WaitUntilSettled(kSettle));
        EXPECT_FALSE(music.IsMusicPlaying());
        EXPECT_LT(Listen(music, 0.3), kSilent);
        music.StopMusic();
        EXPECT_FALSE(music.RepeatTimerEnabled());
        EXPECT_TRUE(music.WaitUntilSettled(kSettle));
    }
}

TEST(MusicFailureTest, QuittingWhileTheSoundfontLoadsIsClean) {
    Music music(Offline());
    music.PlayMusic(ShippedMusic("Game29_2.mid"), true);
}

}  // namespace
