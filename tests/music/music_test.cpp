#include "music/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

#include "music_fixtures.h"

using namespace music_test;
using namespace std::chrono_literals;

namespace {

constexpr auto kSettle = 10s;
constexpr double kTimerSeconds = 3.0;

// Whether a synthesizer renders the music without a sound device. Windows' own plays only
// through the device.
bool CanListenOffline() {
#ifdef _WIN32
    return false;
#else
    for (const std::string& soundfont : InstalledSoundfonts()) {
        if (std::filesystem::exists(soundfont)) {
            return true;
        }
    }
    return false;
#endif
}

// Without a sound device, the repeat timer ticked by the test's own clock.
MusicSetup Offline() {
    MusicSetup setup{InstalledSoundfonts(), false};
    setup.repeatInterval = {};
    return setup;
}

double Listen(Music& music, double seconds, const std::function<void(double)>& afterBlock = {}) {
    return music_test::Listen(
        [&](std::span<float> left, std::span<float> right) { music.Render(left, right); }, seconds,
        afterBlock);
}

// The repeat timer on the test's clock: a tick at every 3 s of rendered sound, each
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

// What a stand-in sequencer was told, from the music thread, in order.
class Commands {
  public:
    void Add(const std::string& command) {
        const std::lock_guard lock(mutex_);
        commands_.push_back(command);
    }
    std::vector<std::string> Seen() const {
        const std::lock_guard lock(mutex_);
        return commands_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> commands_;
};

// Plays nothing and writes down every command. Its teardown waits until it is let go, as a
// sound server that holds the device's last block does. An endless one's files never end.
class StandInSequencer : public MidiSequencer {
  public:
    StandInSequencer(Commands& commands, std::shared_future<void> letGo, bool endless)
        : commands_(commands), letGo_(std::move(letGo)), endless_(endless) {}
    ~StandInSequencer() override {
        letGo_.wait();
        commands_.Add("teardown");
    }
    void OpenMIDI(const std::string& file) override { commands_.Add("open " + file); }
    void PlayMIDI(const std::string& file) override { commands_.Add("play " + file); }
    void StopMIDI(const std::string& file) override { commands_.Add("stop " + file); }
    void SeekMIDIToStart(const std::string& file) override { commands_.Add("seek " + file); }
    void CloseMIDI(const std::string& file) override { commands_.Add("close " + file); }
    bool IsMIDIPlaying(const std::string& file) override {
        commands_.Add("status " + file);
        return endless_;
    }
    void Render(std::span<float> left, std::span<float> right) override {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
    }

  private:
    Commands& commands_;
    std::shared_future<void> letGo_;
    bool endless_;
};

// Music on a stand-in sequencer; `loads` counts how often it was made.
struct StandInMusic {
    Commands commands;
    std::promise<void> letGo;
    int loads = 0;
    bool endless = false;

    MusicSetup Setup(bool loadAtOnce) {
        MusicSetup setup = Offline();
        setup.loadAtOnce = loadAtOnce;
        setup.createSequencer = [this, teardown = letGo.get_future().share()](
                                    const SequencerSetup&) -> std::unique_ptr<MidiSequencer> {
            ++loads;
            return std::make_unique<StandInSequencer>(commands, teardown, endless);
        };
        return setup;
    }
};

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!CanListenOffline()) {
            GTEST_SKIP() << "no synthesizer to listen to without a sound device";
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
        {"no soundfont",
         [] {
             MusicSetup setup = Offline();
             setup.soundfonts = {"/nonexistent/none.sf2"};
             return setup;
         }(),
         present},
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

TEST(MusicStartTest, NothingLoadsBeforeStartAndWhatWasAskedMeanwhileFollowsInOrder) {
    StandInMusic standIn;
    standIn.letGo.set_value();
    Music music(standIn.Setup(false));
    music.PlayMusic("Game29_2.mid", true);
    music.RepeatTimerTick();
    EXPECT_FALSE(music.WaitUntilSettled(50ms));
    EXPECT_EQ(standIn.loads, 0);

    music.Start();
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    EXPECT_EQ(standIn.loads, 1);
    const std::vector<std::string> expected = {"open Game29_2.mid", "play Game29_2.mid",
                                               "status Game29_2.mid", "seek Game29_2.mid",
                                               "play Game29_2.mid"};
    EXPECT_EQ(standIn.commands.Seen(), expected);
}

TEST(MusicRepeatTimerTest, TicksByItselfWhileArmed) {
    EXPECT_EQ(MusicSetup().repeatInterval, 3000ms);
    StandInMusic standIn;
    standIn.letGo.set_value();
    MusicSetup setup = standIn.Setup(true);
    setup.repeatInterval = 20ms;
    Music music(setup);
    const auto seen = [&](const std::string& command) {
        const std::vector<std::string> commands = standIn.commands.Seen();
        return std::count(commands.begin(), commands.end(), command);
    };
    music.PlayMusic("Game29_2.mid", true);
    // The piece has ended at once: the timer starts it over, again and again.
    const auto deadline = std::chrono::steady_clock::now() + kSettle;
    while (seen("seek Game29_2.mid") < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GE(seen("seek Game29_2.mid"), 2);

    music.StopMusic();
    ASSERT_TRUE(music.WaitUntilSettled(kSettle));
    const auto looked = seen("status Game29_2.mid");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(seen("status Game29_2.mid"), looked);  // disarmed: no tick any more
    EXPECT_TRUE(music.Close(kSettle));
}

TEST(MusicCloseTest, ClosingSilencesFirstAndDoesNotWaitForAStuckTeardown) {
    StandInMusic standIn;
    Music music(standIn.Setup(true));
    music.PlayMusic("Game29_2.mid", true);
    music.StopMusic();
    EXPECT_FALSE(music.Close(50ms));
    EXPECT_FALSE(music.IsMusicPlaying());

    standIn.letGo.set_value();
    EXPECT_TRUE(music.Close(kSettle));
    const std::vector<std::string> expected = {"open Game29_2.mid", "play Game29_2.mid",
                                               "stop Game29_2.mid", "close Game29_2.mid",
                                               "teardown"};
    EXPECT_EQ(standIn.commands.Seen(), expected);
}

// The quit races the music thread: a Music closed or destroyed the moment it was given work,
// its start-up phrase never ending. A wakeup lost on the way hangs the quit in the join for
// ever; the bound only tells a hang from a slow machine (300 quits took 6 s under Wine on a
// busy one).
TEST(MusicCloseTest, QuittingRightAfterPostingEndsPromptlyEveryTime) {
    const auto started = std::chrono::steady_clock::now();
    for (int quit = 0; quit < 300; ++quit) {
        StandInMusic standIn;
        standIn.letGo.set_value();
        standIn.endless = true;
        Music music(standIn.Setup(true));
        music.RunStartupMIDI("tn_midi01.mid");
        music.PlayMusic("Game29_2.mid", true);
        if (quit % 2 == 0) {
            ASSERT_TRUE(music.Close(kSettle));
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);
}

TEST(MusicCloseTest, MusicClosedBeforeItStartedNeverLoads) {
    StandInMusic standIn;
    standIn.letGo.set_value();
    Music music(standIn.Setup(false));
    music.PlayMusic("Game29_2.mid", true);
    EXPECT_TRUE(music.Close(kSettle));
    music.Start();
    EXPECT_EQ(standIn.loads, 0);
    EXPECT_TRUE(standIn.commands.Seen().empty());
}

}  // namespace
