/*
 * Tests the sound-effect list. SoundEffectList turns lines of sounds.ini into effects with
 * upper-case names, volume, pan, music level, duck time and a sample id. The Zuvo free functions
 * load, play, loop, stop, fade, duck, pause, suspend and release those effects through the
 * SoundWorld's sound manager. The fixture sets the current folder to the world's folder for each
 * test and restores it afterwards, because LoadSfxList reads Res/resdb/sounds.ini and
 * Res/Sounds/Sfx relative to that folder. Tests of the shared SoundEffectList::instance() fill it
 * with loadList; parser tests build their own list. Errors are checked through recorded message
 * boxes and captured log lines.
 */
#include "audio/KSound.h"
#include "audio/SoundEffectList.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace audiotest;
using Zuvo::SoundEffectList;

namespace {

// Music stream that the ducking test plays, so PlaySfx and LoopSfx have a stream to lower and
// restore.
constexpr int kDuckedStream = 5;

// Runs the test in a program folder of its own, as the game runs in its install folder.
class SoundEffectListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(world_.dir.path());
        // Cleared after the folder change, so no path resolved in an earlier test's folder is
        // reused; recorded boxes are cleared so each test counts only its own.
        platform::ClearPathCache();
        platform::MessageBoxService::clearRecorded();
        // Suspension is switched off on both ends, so every test starts and ends with effects
        // playing normally.
        Zuvo::SetSfxSuspended(false);
    }
    void TearDown() override
    {
        Zuvo::SetSfxSuspended(false);
        std::filesystem::current_path(previousFolder_);
    }

    // Writes the list and the listed sound files, then reads the list.
    void loadList(const std::string& list, const std::vector<std::string>& soundFiles)
    {
        world_.dir.write("Res/resdb/sounds.ini", list);
        for (const std::string& file : soundFiles)
            world_.writeWave("Res/Sounds/Sfx/" + file, 4410);
        Zuvo::LoadSfxList();
    }

    // Only used for listed names, since find gives null for others.
    int idOf(const std::string& name) { return SoundEffectList::instance().find(name)->sampleId; }
    bool playing(const std::string& name) { return world_.sounds->IsSamplePlaying(idOf(name)); }

    SoundWorld world_;
    std::filesystem::path previousFolder_;
};

TEST_F(SoundEffectListTest, LinesGiveNamesAndSettings)
{
    SoundEffectList list;
    // The expected values show the rules. The first word is the name, upper-cased. Each field is a
    // letter in either case followed by a number: V is volume (default 100), P is pan given as
    // 0..100 and stored as 2·P − 100 (P0 → −100, P75 → 50, P100 → 100, default 0), M is music
    // level and T is duck time (both default −1). Unknown letters and non-numbers (X9, Pabc) leave
    // the defaults. Leading blanks and \r\n are trimmed.
    const struct {
        std::string line;
        std::string name;
        float volume, pan, musicLevel, duckTime;
    } cases[] = {
        {"misc/ho_found\tV80 P0\n", "MISC/HO_FOUND", 80, -100, -1, -1},
        {"Only/Name\t\n", "ONLY/NAME", 100, 0, -1, -1},
        {"  \tlead/blanks   t2 m30  v50 p100\r\n", "LEAD/BLANKS", 50, 100, 30, 2},
        {"no/fields\n", "NO/FIELDS", 100, 0, -1, -1},
        {"odd/fields V40 X9 Pabc M12.5\n", "ODD/FIELDS", 40, 0, 12.5f, -1},
        {"half/pan P75 T0.35", "HALF/PAN", 100, 50, -1, 0.35f},
    };
    // Each added line takes the next sample id, so ids 0..5 follow line order.
    for (const auto& c : cases)
        list.addLine(c.line);
    list.addLine(" \t\r\n"); // blank: no entry, no id
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.line);
        const Zuvo::SoundEffect* effect = list.find(c.name);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->volume, c.volume);
        EXPECT_FLOAT_EQ(effect->pan, c.pan);
        EXPECT_FLOAT_EQ(effect->musicLevel, c.musicLevel);
        EXPECT_FLOAT_EQ(effect->duckTime, c.duckTime);
        EXPECT_EQ(effect->sampleId, static_cast<int>(i));
        EXPECT_FALSE(effect->loaded);
    }
    EXPECT_EQ(list.effects().size(), std::size(cases));
    EXPECT_NE(list.find("misc/HO_found"), nullptr) << "names are found in any case";

    // A name read again takes the new settings and a new id.
    list.addLine("MISC/HO_FOUND V10");
    EXPECT_FLOAT_EQ(list.find("misc/ho_found")->volume, 10);
    // Ids count the lines added, not distinct names: the repeated name takes 6.
    EXPECT_EQ(list.find("misc/ho_found")->sampleId, static_cast<int>(std::size(cases)));
}

TEST_F(SoundEffectListTest, EntriesPastTheLastSampleIdAreReported)
{
    std::string text;
    // All 1100 entries are kept, but those past the limit that the box names bring one box between
    // them. Caption and text are matched exactly, including the lower-case "error".
    for (int i = 0; i < 1100; ++i)
        text += "fx/" + std::to_string(i) + "\tV50\n";
    SoundEffectList list;
    list.load(world_.dir.write("many.ini", text).c_str());
    EXPECT_EQ(list.effects().size(), 1100u);
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u) << "one box for the whole surplus";
    EXPECT_EQ(boxes[0].caption, "error");
    EXPECT_EQ(boxes[0].text, "too many sounds in sounds.ini file(max 1023)");
}

// Lines with control bytes (garbage, a binary file, zero bytes) are no entries: they are left out and
// told once, with the file, how many and the first; the list's text lines around them still count,
// however long the garbage line that the line buffer reads in pieces.
TEST_F(SoundEffectListTest, LinesThatAreNoTextAreLeftOutAndToldOnce)
{
    const std::string garbage = std::string("\x93\x01\xFFgarbage\x02 V10\n") + std::string(1200, '\x03') + "\n" +
                                std::string("zero\0byte\tV20\n", 14);
    const std::string path = world_.dir.write("garbled.ini", "misc/first\tV80\n" + garbage + "misc/last\tV70 P0\n");
    SoundEffectList list;
    testsupport::LogCapture log;
    list.load(path.c_str());
    // Only the two text lines become entries, at ids 0 and 1: left-out lines use no id.
    EXPECT_EQ(list.effects().size(), 2u);
    EXPECT_FLOAT_EQ(list.find("misc/first")->volume, 80);
    EXPECT_EQ(list.find("misc/first")->sampleId, 0);
    EXPECT_EQ(list.find("misc/last")->sampleId, 1);
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, path + ": 3 lines hold control bytes, the first line 2: they are no sound entries and are left out");
    EXPECT_NE(log.text().find("Data error: " + path + ": 3 lines"), std::string::npos) << log.text();
}

TEST_F(SoundEffectListTest, AListReadAgainNumbersItsSoundsFromTheFirstId)
{
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "fx/" + std::to_string(i) + "\tV50\n";
    const std::string path = world_.dir.write("many.ini", text);
    SoundEffectList list;
    list.load(path.c_str());
    // The second load starts again from id 0 and replaces the same 600 names. Had ids kept
    // counting to 1200, the limit box would appear.
    list.load(path.c_str());
    EXPECT_EQ(list.effects().size(), 600u);
    EXPECT_EQ(list.find("fx/0")->sampleId, 0);
    EXPECT_EQ(list.find("fx/599")->sampleId, 599);
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty()) << "600 sounds are within the ids, read twice too";
}

// A name is a path below the sound folder: one that climbs out of the program folder is refused with
// a log line, so the file it names is never opened.
TEST_F(SoundEffectListTest, NamesThatLeaveTheProgramFolderAreRefused)
{
    // The program folder one level down, so that the climbing name lands on a file of the test's.
    world_.writeWave("outside.wav", 4410);
    world_.writeWave("game/Res/Sounds/Sfx/inside/fine.wav", 4410);
    // ../../../../outside climbs from game/Res/Sounds/Sfx to the world folder, above the program
    // folder, and is refused. fx/../../back/../x resolves to Res/Sounds/x, still inside, so it is
    // listed even though no such file exists.
    world_.dir.write("game/Res/resdb/sounds.ini", "inside/fine\n../../../../outside\nfx/../../back/../x\n");
    // The folder changes after the files are written, so game is the program folder that
    // LoadSfxList checks against.
    std::filesystem::current_path(world_.dir.path() / "game");
    testsupport::LogCapture log;
    Zuvo::LoadSfxList();
    EXPECT_EQ(SoundEffectList::instance().effects().size(), 2u);
    EXPECT_EQ(SoundEffectList::instance().find("../../../../outside"), nullptr);
    EXPECT_NE(SoundEffectList::instance().find("fx/../../back/../x"), nullptr) << "it stays inside";
    EXPECT_EQ(log.texts(), std::vector<std::string>{
                               "Zuvo::LoadSfxList : ERROR : Path leaves the program folder: Res/Sounds/Sfx/../../../../outside"});
    Zuvo::PlaySfx("inside/fine");
    EXPECT_TRUE(playing("inside/fine"));
}

TEST_F(SoundEffectListTest, LoadingStepsGoThroughTheListInNameOrder)
{
    // Upper-cased, the names sort as A/FIRST, B/SECOND, C/MISSING, unlike the file order.
    // LoadNextSfx returns true for each effect it tries, even when the load fails, and false once
    // none is left.
    loadList("b/second V50\nA/First\nc/missing\n", {"a/first.wav", "b/second.ogg"});
    // "second.ogg" is really a wave file: a wrong ending fails like a missing file.
    EXPECT_TRUE(Zuvo::LoadNextSfx());
    EXPECT_TRUE(SoundEffectList::instance().find("a/first")->loaded);
    // A/First has no V field, so the default 100 applies.
    EXPECT_EQ(world_.sounds->GetInitialSampleVolume(idOf("a/first")), 100);
    EXPECT_TRUE(Zuvo::LoadNextSfx());
    EXPECT_FALSE(SoundEffectList::instance().find("b/second")->loaded);
    EXPECT_TRUE(Zuvo::LoadNextSfx());
    EXPECT_FALSE(Zuvo::LoadNextSfx());
    // Each failed load brings one box naming the effect in upper case.
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Can't load B/SECOND");
    EXPECT_EQ(boxes[1].text, "Can't load C/MISSING");
}

TEST_F(SoundEffectListTest, PlayLoadsOnFirstUseWithTheListedSettings)
{
    loadList("misc/ho_found\tV80 P0\n", {"misc/ho_found.wav"});
    // The name matches in any case. The first play loads the sample and applies V80 and P0, stored
    // as pan −100.
    Zuvo::PlaySfx("Misc/HO_Found");
    EXPECT_TRUE(playing("misc/ho_found"));
    KSound* sound = world_.sounds->GetSoundInstance(idOf("misc/ho_found"));
    EXPECT_EQ(sound->getVolume(), 80);
    EXPECT_EQ(sound->getPan(), -100);
    Zuvo::PlaySfx("not/listed"); // silently nothing
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

TEST_F(SoundEffectListTest, PlayAndLoopDuckTheMusicByTheUserVolumeAndRestoreIt)
{
    // M30 ducks to 30% of the user's music volume, 80 · 0.3 = 24. T2 ends the ducking on the 200th
    // step, when the stream returns to 80.
    loadList("voice/duck M30 T2\n", {"voice/duck.wav"});
    world_.host.musicVolume = 80;
    Zuvo::MusicManager& music = *world_.music;
    ASSERT_TRUE(music.LoadStream(kDuckedStream, world_.fixture("tone_stereo_44k.ogg")));
    music.SetStreamVolume(kDuckedStream, 80);
    music.PlayStream(kDuckedStream, true, 0);

    // The second round starts from the restored 80, so both calls are checked from the same state.
    for (bool looped : {false, true}) {
        SCOPED_TRACE(looped ? "LoopSfx" : "PlaySfx");
        if (looped)
            Zuvo::LoopSfx("voice/duck", 0);
        else
            Zuvo::PlaySfx("voice/duck");
        EXPECT_EQ(music.GetCurrentStreamVolume(kDuckedStream), 24);
        world_.step(199);
        EXPECT_EQ(music.GetCurrentStreamVolume(kDuckedStream), 24);
        world_.step();
        EXPECT_EQ(music.GetCurrentStreamVolume(kDuckedStream), 80);
    }
}

TEST_F(SoundEffectListTest, StoppingAllButSomeComparesUpperCaseNamesExactly)
{
    loadList("a/one\nb/two\nc/three\n", {"a/one.wav", "b/two.wav", "c/three.wav"});
    for (const char* name : {"a/one", "b/two", "c/three"})
        Zuvo::PlaySfx(name);
    // Names are compared exactly with the stored upper-case names: "B/TWO" keeps b/two, while
    // "c/three" keeps nothing.
    const std::vector<std::string> keep = {"B/TWO", "c/three"};
    Zuvo::StopAllSfxExcept(&keep);
    EXPECT_FALSE(playing("a/one"));
    EXPECT_TRUE(playing("b/two"));
    EXPECT_FALSE(playing("c/three")) << "a lower-case name in the list matches nothing";
    // A null list keeps nothing, so every effect stops.
    Zuvo::StopAllSfxExcept(nullptr);
    EXPECT_FALSE(playing("b/two"));
}

TEST_F(SoundEffectListTest, StopRestartsALoopAndFadeOutEndsIt)
{
    loadList("amb/wind\n", {"amb/wind.wav"});
    Zuvo::LoopSfx("amb/wind", 0);
    // Stopping a loop returns true but only halts it until the next step starts it again; only
    // FadeOutSfx ends it.
    EXPECT_TRUE(Zuvo::StopSfx("amb/wind"));
    EXPECT_FALSE(Zuvo::IsSfxPlaying("amb/wind"));
    world_.step();
    EXPECT_TRUE(Zuvo::IsSfxPlaying("amb/wind"));
    Zuvo::FadeOutSfx("amb/wind", 50);
    // Thirteen steps are enough for the fade at 50 to finish, after which StopSfx finds nothing
    // playing and returns false.
    world_.step(13);
    EXPECT_FALSE(Zuvo::IsSfxPlaying("amb/wind"));
    EXPECT_FALSE(Zuvo::StopSfx("amb/wind"));
}

TEST_F(SoundEffectListTest, SuspensionHoldsPlaysAndReportsEffectsAsPlaying)
{
    loadList("a/one\n", {"a/one.wav"});
    // While suspended, IsSfxPlaying answers true for any name, even an unlisted one. The play made
    // while suspended is not playing after resume.
    Zuvo::SetSfxSuspended(true);
    Zuvo::PlaySfx("a/one");
    EXPECT_TRUE(Zuvo::IsSfxPlaying("a/one"));
    EXPECT_TRUE(Zuvo::IsSfxPlaying("not/listed"));
    Zuvo::SetSfxSuspended(false);
    EXPECT_FALSE(Zuvo::IsSfxPlaying("a/one"));
    EXPECT_FALSE(Zuvo::IsSfxPlaying("not/listed"));
}

TEST_F(SoundEffectListTest, IdleEffectsAreReleasedAndPlayingOnesKept)
{
    loadList("a/one\nb/two\n", {"a/one.wav", "b/two.wav"});
    Zuvo::PlaySfx("a/one");
    Zuvo::PlaySfx("b/two");
    // After three steps b/two is stopped. ReleaseIdleSfx unloads only effects whose sample is not
    // playing, so a/one stays loaded and b/two loses its sound instance.
    world_.step(3);
    Zuvo::StopSfx("b/two");
    Zuvo::ReleaseIdleSfx();
    EXPECT_TRUE(SoundEffectList::instance().find("a/one")->loaded);
    EXPECT_FALSE(SoundEffectList::instance().find("b/two")->loaded);
    EXPECT_EQ(world_.sounds->GetSoundInstance(idOf("b/two")), nullptr);
    Zuvo::PlaySfx("b/two"); // loaded again on its next play
    EXPECT_TRUE(playing("b/two"));
}

TEST_F(SoundEffectListTest, PauseAllRemembersThePlayingEffects)
{
    loadList("a/one\nb/two\n", {"a/one.wav", "b/two.wav"});
    Zuvo::PlaySfx("a/one");
    Zuvo::PauseAllSfx(true);
    // Pausing records the upper-case names of the effects playing at that moment.
    EXPECT_EQ(SoundEffectList::instance().pausedEffects(), std::vector<std::string>{"A/ONE"});
    // Pausing a one-shot ends it: it does not come back.
    EXPECT_FALSE(playing("a/one"));
    Zuvo::PauseAllSfx(false);
    EXPECT_FALSE(playing("a/one"));
}

// An effect that was never played has no sample: stopping or fading it, alone or with all the others,
// is no fault and leaves no warning (a walkthrough's scene changes once logged 1,199 of them).
TEST_F(SoundEffectListTest, EffectsNeverPlayedAreNotStopped)
{
    loadList("a/one\nb/two\n", {"a/one.wav", "b/two.wav"});
    Zuvo::PlaySfx("a/one");
    // An empty keep list stops every effect. The log captured over all three calls must hold no
    // warning, even though b/two has no sample.
    const std::vector<std::string> keep;
    const std::string log = CaptureLog([&] {
        EXPECT_FALSE(Zuvo::StopSfx("b/two"));
        Zuvo::FadeOutSfx("b/two", 50);
        Zuvo::StopAllSfxExcept(&keep);
    });
    EXPECT_EQ(log.find("WARNING"), std::string::npos) << log;
    // StopAllSfxExcept with the empty list also stopped a/one.
    EXPECT_FALSE(playing("a/one"));
}

} // namespace
