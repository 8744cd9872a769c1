/*
 * Exercises the resource manager's loading side after a manifest has been parsed. It covers
 * loading and unloading whole groups of sounds, music and movies, the failed flag that stops a
 * group, stepwise loading through StartLoadGroup and LoadNextResource, the throwing getters,
 * deleting groups, images added by the program and per-folder manifests. Each test gets a fresh
 * fixture that hands the manager an image manager over a recording renderer, parses the main
 * manifest in SetUp and drains the recorded message boxes. Records are read straight from the
 * manager's per-type maps, so a test can see state the getters hide, such as a sample slot of -1
 * after unloading.
 */
#include "app/TextTools.h"
#include "audio/KVideo.h"
#include "audio/ZuvoMovie.h"
#include "gfx/ImageManager.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceManagerException.h"
#include "tests/support/LogCapture.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::ResourceManager;

// Members are built in declaration order and destroyed in reverse, so manager_ is built after, and
// destroyed before, the fixture folder, the sound host and the image manager that SetUp hands it.
class ResourceLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager_.SetImageManager(&images_);
        // ASSERT_TRUE inside SetUp skips the test body when the manifest does not parse, printing
        // the manager's error text narrowed for the log.
        ASSERT_TRUE(manager_.ParseResourcesFile(u"manifests/main.xml")) << platform::PathFromWide(manager_.GetErrorText());
        // Parsing raises message boxes of its own (two, as the manifest test counts); taking them
        // here means a later TakeBoxes returns only the boxes the test's own calls raised.
        resourcetest::TakeBoxes();
    }

    // Looks an id up in one type's map without loading anything; nullptr when absent. The
    // static_cast is unchecked, so Record must be the record class that matches the type.
    template <class Record>
    Record* record(ResourceManager::ResourceType type, const std::u16string& id)
    {
        const ResourceManager::ResourceMap& table = manager_.GetResourceMap(type);
        auto found = table.find(id);
        return found == table.end() ? nullptr : static_cast<Record*>(found->second.get());
    }

    // Returns -1 both for a missing record, which also adds a test failure, and for a record whose
    // sampleId is still -1 because it is not loaded.
    int sampleOf(const std::u16string& id)
    {
        auto* sound = record<ResourceManager::SoundRes>(ResourceManager::kSoundType, id);
        EXPECT_NE(sound, nullptr) << platform::PathFromWide(id);
        return sound ? sound->sampleId : -1;
    }

    // A loaded sample's slot is 1 or above.
    bool sampleLoaded(const std::u16string& id) { return sampleOf(id) > 0; }

    // The text of the exception a throwing getter raises, empty when it does not throw.
    template <class Getter>
    std::u16string thrownText(Getter getter)
    {
        // Only ResourceManagerException is caught; any other exception leaves the test as an
        // error.
        try {
            getter();
        } catch (const Zuvo::ResourceManagerException& exception) {
            return exception.GetMessage();
        }
        return {};
    }

    resourcetest::FixtureFolder folder_;
    resourcetest::TestSoundHost host_;
    // Pictures that decode their files without a window.
    gfxtest::RecordingRenderer renderer_;
    Zuvo::ImageManager images_;
    ResourceManager manager_;
};

// The sounds group holds SOUND_blip, SOUND_QUIET and SOUND_THEME; the two sounds share one file
// and so one sample slot, and the music keeps the volume of 70 from its record.
TEST_F(ResourceLoadingTest, GroupOfSoundsAndMusic)
{
    EXPECT_THROW(manager_.GetSoundThrow(u"SOUND_blip"), Zuvo::ResourceManagerException) << "the getters never load";
    ASSERT_TRUE(manager_.LoadGroup(u"sounds")) << platform::PathFromWide(manager_.GetErrorText());
    EXPECT_TRUE(manager_.IsGroupLoaded(u"sounds"));

    const int blip = manager_.GetSoundThrow(u"SOUND_blip");
    EXPECT_NE(host_.sounds->GetSoundInstance(blip), nullptr);
    EXPECT_EQ(manager_.GetSoundThrow(u"SOUND_QUIET"), blip) << "one file, one slot";
    const int theme = manager_.GetMusicThrow(u"SOUND_THEME");
    EXPECT_NE(host_.music->GetSoundInstance(theme), nullptr);
    EXPECT_EQ(host_.music->GetCurrentStreamVolume(theme), 70);

    EXPECT_TRUE(manager_.LoadGroup(u"sounds")) << "loading again loads nothing and succeeds";
    EXPECT_EQ(manager_.GetSoundThrow(u"SOUND_blip"), blip);

    // Unloading resets each record's sampleId to -1 and releases the instances in both the sound
    // and music hosts, while the records themselves stay.
    manager_.UnloadGroup(u"sounds");
    EXPECT_FALSE(manager_.IsGroupLoaded(u"sounds"));
    EXPECT_EQ(sampleOf(u"SOUND_blip"), -1);
    EXPECT_EQ(host_.sounds->GetSoundInstance(blip), nullptr);
    EXPECT_EQ(host_.music->GetSoundInstance(theme), nullptr);
}

// Loading stops at the first record that fails: SOUND_FIRST before it is loaded and SOUND_LAST
// after it is not, and the group is not marked loaded.
TEST_F(ResourceLoadingTest, AFailedRecordStopsItsGroupUntilTheNextLoad)
{
    testsupport::LogCapture log;
    EXPECT_FALSE(manager_.LoadGroup(u"broken"));
    EXPECT_EQ(manager_.GetErrorText(), u"Failed to load sound: res/sounds/nothing.wav");
    // A sound failure sets only the error text; the stream failure below is the one that also logs
    // a warning.
    EXPECT_TRUE(log.texts().empty()) << "load texts without the class name are not logged";
    EXPECT_FALSE(manager_.IsGroupLoaded(u"broken"));
    EXPECT_TRUE(sampleLoaded(u"SOUND_FIRST"));
    EXPECT_EQ(sampleOf(u"SOUND_LAST"), -1) << "nothing after the failure is loaded";

    EXPECT_FALSE(manager_.LoadGroup(u"brokenmusic"));
    EXPECT_EQ(manager_.GetErrorText(), u"Failed to load stream: res/sounds/gone.ogg");
    // The music manager names the file and why it did not load.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Zuvo::MusicManager::LoadStream: WARNING : res/sounds/gone.ogg: cannot be read"});
    // A group that failed is tried again on each LoadGroup and fails the same way.
    EXPECT_FALSE(manager_.LoadGroup(u"broken"));

    // The incremental loader sees the failed flag until the group starts again.
    EXPECT_FALSE(manager_.LoadNextResource());
    // StartLoadGroup clears both the failed flag and the error text, so the next step runs and
    // sets them again.
    manager_.StartLoadGroup(u"broken");
    EXPECT_FALSE(manager_.HasFailed());
    EXPECT_TRUE(manager_.GetErrorText().empty());
    EXPECT_FALSE(manager_.LoadNextResource()) << "the missing file is tried again";
    EXPECT_TRUE(manager_.HasFailed());
}

// Each LoadNextResource loads one record and returns true, and returns false once the group has
// none left: three records give three true calls and then a false one.
TEST_F(ResourceLoadingTest, IncrementalLoadingTakesOneResourceAStep)
{
    manager_.StartLoadGroup(u"sounds");
    EXPECT_TRUE(manager_.LoadNextResource());
    EXPECT_TRUE(sampleLoaded(u"SOUND_blip"));
    EXPECT_EQ(sampleOf(u"SOUND_QUIET"), -1);
    EXPECT_TRUE(manager_.LoadNextResource());
    EXPECT_TRUE(manager_.LoadNextResource());
    EXPECT_FALSE(manager_.LoadNextResource());
    EXPECT_FALSE(manager_.IsGroupLoaded(u"sounds")) << "the application's loader records the group";

    // Animations are ready when parsed and take a step each.
    manager_.StartLoadGroup(u"anims");
    EXPECT_TRUE(manager_.LoadNextResource());
    EXPECT_TRUE(manager_.LoadNextResource());
    EXPECT_FALSE(manager_.LoadNextResource());

    // A group name that the manifest never declared has nothing to load, so LoadGroup succeeds and
    // marks that name loaded.
    EXPECT_TRUE(manager_.LoadGroup(u"no such group"));
    EXPECT_TRUE(manager_.IsGroupLoaded(u"no such group"));
}

TEST_F(ResourceLoadingTest, MoviesOpenThroughTheMoviePlayer)
{
    ASSERT_TRUE(manager_.LoadGroup(u"movies")) << platform::PathFromWide(manager_.GetErrorText());
    Zuvo::ZuvoMovie* movie = manager_.GetMovieThrow(u"MOVIE_clip");
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->GetVideo()->isOpen());

    testsupport::LogCapture log;
    // The badmovie record points at a sound file, so opening it fails. The error text carries the
    // path exactly as the prefix built it, with the backslash kept.
    EXPECT_FALSE(manager_.LoadGroup(u"badmovie"));
    EXPECT_EQ(manager_.GetErrorText(),
              u"Zuvo::ResourceManager::DoLoadMovie : ERROR : Failed to load Movie: res\\movies/../sounds/blip.wav");
    auto* bad = record<ResourceManager::MovieRes>(ResourceManager::kMovieType, u"MOVIE_NOT_A_MOVIE");
    ASSERT_NE(bad, nullptr);
    // The record stays in the map with a null movie after the failed open.
    EXPECT_EQ(bad->movie, nullptr);
    const std::vector<std::string> lines = log.texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Zuvo::ZuvoMovie::OpenFile: Error opening Movie File: res\\movies/../sounds/blip.wav");

    // After unloading with an empty group name, the clip's record is still present but its movie
    // pointer is null again.
    manager_.UnloadGroup(u"");
    EXPECT_EQ(record<ResourceManager::MovieRes>(ResourceManager::kMovieType, u"MOVIE_clip")->movie, nullptr);
}

TEST_F(ResourceLoadingTest, ThrowingGettersNameTheIdAskedFor)
{
    // The first error sets the manager's error text to the same message the exception carries.
    const std::u16string missing = thrownText([&] { manager_.GetSoundThrow(u"SOUND_NONE"); });
    EXPECT_EQ(missing, u"Zuvo::ResourceManager::GetSoundThrow : ERROR : Sound resource not found: SOUND_NONE");
    EXPECT_EQ(manager_.GetErrorText(), missing);

    // The manager keeps its first error; the exception still says what was asked for.
    EXPECT_EQ(thrownText([&] { manager_.GetMusicThrow(u"SOUND_THEME"); }),
              u"Zuvo::ResourceManager::GetMusicThrow : ERROR : Music resource not found: SOUND_THEME");
    EXPECT_EQ(thrownText([&] { manager_.GetMovieThrow(u"MOVIE_clip"); }),
              u"Zuvo::ResourceManager::GetMovieThrow : ERROR : Movie resource not found: MOVIE_clip");
    EXPECT_EQ(manager_.GetErrorText(), missing);
    // what() yields the message as UTF-8: the single u00e9 becomes the two bytes C3 A9.
    EXPECT_STREQ(Zuvo::ResourceManagerException(u"caf\u00e9").what(), "caf\xc3\xa9");
}

TEST_F(ResourceLoadingTest, DeletingAGroupForgetsItsRecordsButProgramMadeOnes)
{
    ASSERT_TRUE(manager_.LoadGroup(u"sounds"));
    const int blip = manager_.GetSoundThrow(u"SOUND_blip");
    // DeleteGroup removes the group's records of every type and releases the sample that was
    // loaded from them.
    manager_.DeleteGroup(u"sounds");
    EXPECT_EQ(record<ResourceManager::SoundRes>(ResourceManager::kSoundType, u"SOUND_blip"), nullptr);
    EXPECT_EQ(record<ResourceManager::MusicRes>(ResourceManager::kMusicType, u"SOUND_THEME"), nullptr);
    EXPECT_EQ(manager_.GetGroup(u"sounds"), nullptr);
    EXPECT_EQ(host_.sounds->GetSoundInstance(blip), nullptr);

    // In the images group, the program-made IMAGE_BUFFER survives deletion while IMAGE_BANG and
    // the atlas cell BTN_OK are removed.
    manager_.DeleteGroup(u"images");
    EXPECT_NE(record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_BUFFER"), nullptr);
    EXPECT_EQ(record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_BANG"), nullptr);
    EXPECT_EQ(manager_.GetAtlasCell(u"BTN_OK"), nullptr);
}

TEST_F(ResourceLoadingTest, ATakenIdAddedByTheProgramIsDropped)
{
    manager_.SetCurrentGroup(u"InvItems");
    manager_.AddImageResInfoToCurrentResGroup(u"IMAGE_KEY", u"res/pics/key.png");
    // IMAGE_DOOR is already taken by a manifest record, so this add is refused with one "err" box
    // and never joins InvItems.
    manager_.AddImageResInfoToCurrentResGroup(u"IMAGE_DOOR", u"res/pics/other.png");
    const auto boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "err");
    EXPECT_EQ(boxes[0].text, "ResourceManager::AddImageResInfoToCurrentResGroup : ERROR : Resource already defined.");

    const ResourceManager::ResourceList* items = manager_.GetGroup(u"InvItems");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0]->path, u"res/pics/key.png");
    EXPECT_EQ((*items)[0]->group, u"InvItems");

    // Deleting the group leaves the older record of the taken id alone.
    manager_.DeleteGroup(u"InvItems");
    auto* door = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_DOOR");
    ASSERT_NE(door, nullptr);
    // The door keeps the path from the manifest, not the one the program tried to add.
    EXPECT_EQ(door->path, u"res/pics/door.png");
    EXPECT_EQ(record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_KEY"), nullptr);
}

// The loop runs twice to show that unloading a folder drops its group and records, and that the
// next load parses the folder's manifest again.
TEST_F(ResourceLoadingTest, FolderGroupsAreParsedAgainOnEveryLoad)
{
    manager_.SetResourceRoot(u"Scenes");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(manager_.LoadResourceFolder(u"Hall")) << platform::PathFromWide(manager_.GetErrorText());
        EXPECT_TRUE(manager_.IsGroupLoaded(u"Scenes/Hall"));
        EXPECT_TRUE(sampleLoaded(u"SOUND_HALL_STEPS"));
        EXPECT_NE(manager_.GetMovieThrow(u"MOVIE_HALL"), nullptr);
        // The atlas image is 24 pixels high, and the HALL_LAMP cell cut from it is 16 high.
        EXPECT_EQ(manager_.GetImageThrow(u"IMAGE_HALL_ATLAS")->GetHeight(), 24);
        const ResourceManager::AtlasCellRes* lamp = manager_.GetAtlasCell(u"HALL_LAMP");
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->ownerImageId, u"IMAGE_HALL_ATLAS");
        EXPECT_FLOAT_EQ(lamp->height, 16);

        EXPECT_TRUE(manager_.UnloadResourceFolder(u"Hall"));
        EXPECT_EQ(manager_.GetGroup(u"Scenes/Hall"), nullptr);
        EXPECT_EQ(record<ResourceManager::SoundRes>(ResourceManager::kSoundType, u"SOUND_HALL_STEPS"), nullptr);
        EXPECT_EQ(manager_.GetAtlasCell(u"HALL_LAMP"), nullptr);
    }
    // Neither round raised a message box; the missing folder below raises exactly one.
    EXPECT_TRUE(resourcetest::TakeBoxes().empty());

    EXPECT_FALSE(manager_.LoadResourceFolder(u"Missing"));
    EXPECT_EQ(resourcetest::TakeBoxes().size(), 1u);
}

} // namespace
