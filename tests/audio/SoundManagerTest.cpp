/*
 * Tests for Zuvo::SoundManager that load three short waves into slots 1 to 3, call the manager's
 * play, delay, chain, loop, fade, mute and load methods, and advance the shared SoundWorld with
 * step(). After each step a test checks which slots play and what volume their sound instances
 * have. Timing is counted in these steps: the 44-frame waves are over after one step and the
 * 4410-frame wave after ten. Two tests capture the log with CaptureLog and look for the warning
 * lines that misuse produces.
 */
#include "audio/KSound.h"
#include "audio/SoundManager.h"
#include "platform/PathResolver.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

using namespace audiotest;

namespace {

constexpr int kBlip = 1;        // 44 frames: over within one step
constexpr int kTenthSecond = 2; // 4410 frames: over after ten steps
// A second 44-frame sample, so a short sound can be checked apart from kBlip.
constexpr int kOther = 3;

// Each test gets a fresh SoundWorld with the three samples loaded at initial volume 100;
// ASSERT_TRUE in SetUp ends the test there if a load fails.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // writeWave returns the path that LoadSample takes; the last argument is the initial
        // volume, which later tests read back as 100.
        ASSERT_TRUE(world_.sounds->LoadSample(kBlip, world_.writeWave("blip.wav", 44), 100));
        ASSERT_TRUE(world_.sounds->LoadSample(kTenthSecond, world_.writeWave("tenth.wav", 4410), 100));
        ASSERT_TRUE(world_.sounds->LoadSample(kOther, world_.writeWave("other.wav", 44), 100));
    }

    bool playing(int id) { return world_.sounds->IsSamplePlaying(id); }
    // Reads the sound instance's volume, which can differ from the slot's own volume. It
    // dereferences without a null check, so use it only for loaded slots.
    long volumeOf(int id) { return world_.sounds->GetSoundInstance(id)->getVolume(); }

    SoundWorld world_;
};

// PlaySample's second argument is a minimum interval in update steps. The replays at steps 1 to 10
// are refused, and the refusals do not restart the count, so the replay at step 11 plays.
TEST_F(SoundManagerTest, MinimumIntervalCountsUpdateSteps)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.PlaySample(kBlip, 10);
    EXPECT_TRUE(playing(kBlip));
    for (int steps = 1; steps <= 11; ++steps) {
        world_.step();
        // The blip is over after one step, so a true here would mean the refused replay was let
        // through.
        ASSERT_FALSE(playing(kBlip));
        sounds.PlaySample(kBlip, 10);
        if (steps <= 10) {
            EXPECT_FALSE(playing(kBlip)) << steps << " steps after the play";
        } else {
            EXPECT_TRUE(playing(kBlip)) << steps << " steps after the play";
        }
    }
}

// A delay of d fires at update d + 1: delay 0 fires at the first step, the volume delay of 2 at
// the third, and delay 3 at the fourth.
TEST_F(SoundManagerTest, DelayedPlaysAndVolumesFireAtTheStepAfterTheirDelay)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.PlaySampleDelayed(kBlip, 0);
    sounds.PlaySampleDelayed(kOther, 3);
    sounds.SetSampleVolumeDelayed(kTenthSecond, 2, 30);
    const bool blipExpected[] = {true, false, false, false, false};
    const bool otherExpected[] = {false, false, false, true, false};
    const long volumeExpected[] = {100, 100, 30, 30, 30};
    for (int update = 0; update < 5; ++update) {
        world_.step();
        EXPECT_EQ(playing(kBlip), blipExpected[update]) << "update " << update + 1;
        EXPECT_EQ(playing(kOther), otherExpected[update]) << "update " << update + 1;
        EXPECT_EQ(volumeOf(kTenthSecond), volumeExpected[update]) << "update " << update + 1;
    }
    // Only the sound instance took the 30; GetCurrentSampleVolume still returns the slot's stored
    // 100.
    EXPECT_EQ(sounds.GetCurrentSampleVolume(kTenthSecond), 100) << "a delayed volume leaves the slot's own";
}

TEST_F(SoundManagerTest, ChainsStartTheNextSampleAfterTheFirstFellSilent)
{
    // Countdown 0 behaves as 1: the next sample follows at the first silent update.
    for (int countdown : {0, 1, 3}) {
        SCOPED_TRACE(countdown);
        Zuvo::SoundManager& sounds = *world_.sounds;
        sounds.PlaySamplesChained(kTenthSecond, kBlip, countdown);
        EXPECT_TRUE(playing(kTenthSecond));
        const int firstSilentUpdate = 10;
        // Worked example: countdown 3 gives 10 + 3 - 1 = 12. Countdowns 0 and 1 both give 10, the
        // step after which the 4410-frame sample is over.
        const int fires = firstSilentUpdate + std::max(countdown, 1) - 1;
        // One step past fires checks that the 44-frame blip played only at that update and has
        // ended before the next countdown reuses the same world.
        for (int update = 1; update <= fires + 1; ++update) {
            world_.step();
            EXPECT_EQ(playing(kBlip), update == fires) << "update " << update;
        }
    }
}

// Twelve updates is two more than the first sample lasts, so a chain that survived the release
// would have started kBlip by then.
TEST_F(SoundManagerTest, ReleasingTheFirstSampleOfAChainDropsTheChain)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.PlaySamplesChained(kTenthSecond, kBlip, 1);
    sounds.ReleaseSample(kTenthSecond);
    for (int update = 1; update <= 12; ++update) {
        world_.step();
        EXPECT_FALSE(playing(kBlip)) << "update " << update;
    }
}

// LoopSample with speed 0 plays at full volume at once. StopSample ends only the current pass, and
// the loop entry makes the next update play the sample again.
TEST_F(SoundManagerTest, LoopedSampleIsPlayedAgainUntilItsLoopEnds)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.LoopSample(kBlip, 0);
    EXPECT_TRUE(playing(kBlip));
    sounds.StopSample(kBlip);
    EXPECT_FALSE(playing(kBlip));
    world_.step();
    EXPECT_TRUE(playing(kBlip)) << "a stopped looping sample starts again at the next update";
    world_.step();
    EXPECT_TRUE(playing(kBlip)) << "and again after every pass";

    sounds.StopLoopingSample(kBlip);
    // The 44-frame pass ends within the first of the two updates, so a restart at either update
    // would show here.
    world_.step(2);
    EXPECT_FALSE(playing(kBlip));
}

// LoopSample's second argument is the fade-in speed. The instance starts at 0 and gains 5 per
// update, and FadeOutLoopingSample takes 5 per update back down.
TEST_F(SoundManagerTest, LoopFadesInThenOutAtTheirSpeed)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.LoopSample(kTenthSecond, 5);
    EXPECT_EQ(volumeOf(kTenthSecond), 0);
    for (int update = 1; update <= 21; ++update) {
        world_.step();
        // Worked example: update 7 gives 35. From update 20 on, the volume stays at the slot's
        // 100, and update 21 checks that cap.
        EXPECT_EQ(volumeOf(kTenthSecond), std::min(5 * update, 100)) << "update " << update;
    }
    sounds.FadeOutLoopingSample(kTenthSecond, 5);
    for (int update = 1; update <= 21; ++update) {
        world_.step();
        EXPECT_EQ(volumeOf(kTenthSecond), std::max(100 - 5 * update, 0)) << "update " << update;
    }
    // The entry is gone: the pass under way ends and is not started again.
    world_.step(10);
    EXPECT_FALSE(playing(kTenthSecond));
    sounds.FadeOutLoopingSample(kTenthSecond, 5); // only logs: not looping any more
    sounds.LoopSample(kTenthSecond, -1);          // only logs: negative speed
    EXPECT_FALSE(playing(kTenthSecond));
}

// Muting is counted: each true adds one mute, each false removes one, and the slot's own volume of
// 80 comes back only when the count reaches zero.
TEST_F(SoundManagerTest, MutingLoopsNests)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.SetSampleVolume(kTenthSecond, 80);
    sounds.LoopSample(kTenthSecond, 0);
    sounds.MuteLoopingSamples(true);
    sounds.MuteLoopingSamples(true);
    EXPECT_EQ(volumeOf(kTenthSecond), 0);
    sounds.MuteLoopingSamples(false);
    EXPECT_EQ(volumeOf(kTenthSecond), 0) << "one mute is still in force";
    sounds.MuteLoopingSamples(false);
    EXPECT_EQ(volumeOf(kTenthSecond), 80);
    sounds.MuteLoopingSamples(false); // never below zero: the next mute mutes at once
    sounds.MuteLoopingSamples(true);
    EXPECT_EQ(volumeOf(kTenthSecond), 0);
}

// The file exists only as only_wave.wav but is loaded without an extension, so the lookup must
// fall through to .wav. A successful load sets both the initial and the current volume to 70.
TEST_F(SoundManagerTest, LoadTriesTheBareNameThenOggThenWav)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    world_.writeWave("sfx/only_wave.wav", 100);
    EXPECT_TRUE(sounds.LoadSample(10, platform::WideFromPath(world_.dir.str() + "/sfx/only_wave"), 70));
    EXPECT_EQ(sounds.GetInitialSampleVolume(10), 70);
    EXPECT_EQ(sounds.GetCurrentSampleVolume(10), 70);
    EXPECT_FALSE(sounds.LoadSample(11, platform::WideFromPath(world_.dir.str() + "/sfx/absent"), 70));
    EXPECT_EQ(sounds.GetSoundInstance(11), nullptr);
    // Slot 1024 is refused even though the file exists, so slot ids stop at 1023.
    EXPECT_FALSE(sounds.LoadSample(1024, world_.writeWave("x.wav", 10), 70));
}

// AutoLoadSample hands out the highest free slot, 1023 here, and gives the same slot again for a
// path it has already loaded.
TEST_F(SoundManagerTest, AutoLoadNeverHandsOutSlotZero)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    const std::u16string path = world_.writeWave("auto.wav", 10);
    EXPECT_EQ(sounds.AutoLoadSample(path, 100), 1023);
    EXPECT_EQ(sounds.AutoLoadSample(path, 100), 1023) << "the same path gives its slot again";
    for (int id = 4; id < 1023; ++id)
        ASSERT_TRUE(sounds.LoadSample(id, path, 100));
    // Slots 1 to 1023 are now taken, so only slot 0 is left. GetFreeSampleId reports it, but
    // AutoLoadSample returns -1 instead of using it.
    EXPECT_EQ(sounds.GetFreeSampleId(), 0);
    EXPECT_EQ(sounds.AutoLoadSample(world_.writeWave("another.wav", 10), 100), -1);
    sounds.ReleaseAllSamples();
    EXPECT_EQ(sounds.GetFreeSampleId(), 1023);
}

// FadeOutAllLoopingSamples fades from each loop's fade level, not from the slot's volume.
TEST_F(SoundManagerTest, FadeOutAllStartsFromTheFadeLevel)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.LoopSample(kTenthSecond, 0);
    sounds.FadeOutAllLoopingSamples();
    world_.step();
    // Looped without a fade-in its fade level is 0: it falls silent at once and leaves the loop.
    EXPECT_EQ(volumeOf(kTenthSecond), 0);
    world_.step(10);
    EXPECT_FALSE(playing(kTenthSecond));
}

// Three steps put the loop mid-pass before the pause.
TEST_F(SoundManagerTest, PausingLoopsStopsThemAndTheNextUpdateStartsThemAgain)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    sounds.LoopSample(kTenthSecond, 0);
    world_.step(3);
    sounds.PauseLoopingSamples(true);
    EXPECT_FALSE(playing(kTenthSecond));
    world_.step();
    EXPECT_TRUE(playing(kTenthSecond));
}

// Each misuse is checked by its own line: id 1024 is out of range, slots 500, 700 and 900 are
// empty, and the delayed play of 900 is reported by Update at the step.
TEST_F(SoundManagerTest, MisusesAreLoggedAsWarnings)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    const std::string log = CaptureLog([&] {
        sounds.PlaySample(1024);
        sounds.SetSampleVolume(500, 10);
        sounds.PlaySample(700);
        sounds.PlaySamplesChained(kBlip, -1, 1);
        sounds.FadeOutLoopingSample(kBlip, 1);
        sounds.PlaySampleDelayed(900, 0);
        world_.step();
    });
    for (const char* line : {
             "Zuvo::SoundManager::PlaySample: WARNING : Invalid sample ID.\n",
             "Zuvo::SoundManager::SetSampleVolume: WARNING : No sound instance for specified sample ID.\n",
             "Zuvo::SoundManager::PlaySample: WARNING : No sound instance for specified sample ID.\n",
             "Zuvo::SoundManager::PlaySamplesChained: WARNING : Invalid sample ID.\n",
             "Zuvo::SoundManager::FadeOutLoopingSample: WARNING : Trying to fade out a not looping sample.\n",
             "Zuvo::SoundManager::Update: WARNING : No sound instance for specified sample ID.\n",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
}

// A fault in a frame's work repeats every frame: each cause (method, text, slot) is logged once.
TEST_F(SoundManagerTest, ARepeatedWarningIsLoggedOncePerCause)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    const std::string log = CaptureLog([&] {
        for (int i = 0; i < 3; ++i) {
            sounds.StopSample(700);
            sounds.StopSample(701);
            sounds.PlaySample(700);
        }
    });
    // Counts every occurrence, including overlapping ones, by searching again from one character
    // past each match.
    const auto count = [&log](const std::string& line) {
        size_t found = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++found;
        return found;
    };
    // Slots 700 and 701 are two causes for StopSample, so each is logged once across the three
    // rounds; PlaySample on 700 is a separate cause and is logged once.
    EXPECT_EQ(count("SoundManager::StopSample: WARNING : No sound instance for specified sample ID."), 2u) << log;
    EXPECT_EQ(count("SoundManager::PlaySample: WARNING : No sound instance for specified sample ID."), 1u) << log;
}

} // namespace

// The per-sample controls reach the slot's sound: a volume step kept within 0..100, the panning
// clamped to -100..100, a raised pitch that plays the sample through sooner, a pause that stops a
// sample played once, and the stop of every loaded sample.
TEST_F(SoundManagerTest, TheSampleControlsReachTheSlotsSound)
{
    Zuvo::SoundManager& sounds = *world_.sounds;
    // Worked example: IncSampleVolume adds to the current volume and clamps it: 100 - 30 = 70, 70
    // + 50 → 100, 100 - 150 → 0, 0 + 25 = 25.
    const struct {
        int delta;
        int volume;
    } steps[] = {{-30, 70}, {50, 100}, {-150, 0}, {25, 25}};
    for (const auto& step : steps) {
        sounds.IncSampleVolume(kOther, step.delta);
        EXPECT_EQ(sounds.GetCurrentSampleVolume(kOther), step.volume) << step.delta;
        EXPECT_EQ(volumeOf(kOther), step.volume) << step.delta;
    }
    // The increments change only the current volume; the initial volume stays 100.
    EXPECT_EQ(sounds.GetInitialSampleVolume(kOther), 100);

    for (const auto& [pan, applied] : {std::pair{60, 60}, std::pair{300, 100}, std::pair{-300, -100}}) {
        sounds.SetSamplePanning(kOther, pan);
        EXPECT_EQ(sounds.GetSoundInstance(kOther)->getPan(), applied) << pan;
    }

    // At its own pitch the sample still plays after six steps. Five more steps end it before the
    // replay at pitch 100.
    sounds.PlaySample(kTenthSecond);
    world_.step(6);
    EXPECT_TRUE(playing(kTenthSecond)) << "a tenth of a second at its own pitch";
    world_.step(5);
    sounds.SetSamplePitch(kTenthSecond, 100);
    sounds.PlaySample(kTenthSecond);
    world_.step(6);
    EXPECT_FALSE(playing(kTenthSecond)) << "over in less than half the time";

    // Pitch 0 returns the sample to its own pitch before the pause is checked on a sample played
    // once.
    sounds.SetSamplePitch(kTenthSecond, 0);
    sounds.PlaySample(kTenthSecond);
    sounds.PauseSample(kTenthSecond, true);
    EXPECT_FALSE(playing(kTenthSecond));

    sounds.PlaySample(kTenthSecond);
    sounds.PlaySample(kOther);
    sounds.StopAllSamples();
    EXPECT_FALSE(playing(kTenthSecond));
    EXPECT_FALSE(playing(kOther));
}
