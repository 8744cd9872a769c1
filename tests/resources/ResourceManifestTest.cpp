/*
 * Checks what parsing alone puts into the manager's records, with no image manager or sound host
 * set. It covers the fields of sounds, music, movies, animations, images and fonts, the id and
 * path prefixes, the limits on image animation tables, folder manifests, and what survives a
 * manifest that fails partway. record hands back a reference, or a default-built placeholder after
 * a non-fatal failure, so a missing id fails the test without crashing. groupIds lists a group's
 * ids in manifest order and is empty for an unknown group.
 */
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "tests/resources/ResourceTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::ResourceManager;

class ResourceManifestTest : public ::testing::Test {
protected:
    template <class Record>
    const Record& record(ResourceManager::ResourceType type, const std::u16string& id)
    {
        const ResourceManager::ResourceMap& table = manager_.GetResourceMap(type);
        auto found = table.find(id);
        if (found == table.end()) {
            ADD_FAILURE() << "no record " << Zuvo::NarrowString(id);
            // There is one placeholder per Record type, shared by every call that misses, so
            // Record must be default-constructible.
            static const Record none;
            return none;
        }
        return static_cast<const Record&>(*found->second);
    }

    std::vector<std::u16string> groupIds(const std::u16string& group)
    {
        std::vector<std::u16string> ids;
        // GetGroup returns null for an unknown group, which leaves the list empty.
        if (const ResourceManager::ResourceList* list = manager_.GetGroup(group))
            for (const ResourceManager::BaseRes* res : *list)
                ids.push_back(res->id);
        return ids;
    }

    resourcetest::FixtureFolder folder_;
    ResourceManager manager_;
};

TEST_F(ResourceManifestTest, SoundsMusicMoviesAndAnimationsWithPrefixes)
{
    ASSERT_TRUE(manager_.ParseResourcesFile(u"manifests/main.xml")) << platform::PathFromWide(manager_.GetErrorText());

    const auto& blip = record<ResourceManager::SoundRes>(ResourceManager::kSoundType, u"SOUND_blip");
    EXPECT_EQ(blip.path, u"res/sounds/blip.wav");
    EXPECT_EQ(blip.group, u"sounds");
    EXPECT_EQ(blip.volume, 100);
    // Parsing never loads, so the sample slot is still -1.
    EXPECT_EQ(blip.sampleId, -1);
    EXPECT_EQ(blip.attributes.at(u"alias"), u"beep") << "every attribute is kept as written";
    EXPECT_EQ((record<ResourceManager::SoundRes>(ResourceManager::kSoundType, u"SOUND_QUIET").volume), 40);

    // A ".." that stays inside the program folder is accepted.
    const auto& theme = record<ResourceManager::MusicRes>(ResourceManager::kMusicType, u"SOUND_THEME");
    // The ".." is kept in the stored path rather than folded away.
    EXPECT_EQ(theme.path, u"res/sounds/../music/loop.ogg");
    EXPECT_EQ(theme.volume, 70);
    EXPECT_TRUE(theme.forceLoad);

    // One trailing backslash goes from both prefixes; the path prefix gets "/".
    const auto& clip = record<ResourceManager::MovieRes>(ResourceManager::kMovieType, u"MOVIE_clip");
    EXPECT_EQ(clip.path, u"res\\movies/clip.ogv");
    EXPECT_TRUE(clip.preload);
    EXPECT_EQ(clip.movie, nullptr);

    const auto& walk = record<ResourceManager::AnimationRes>(ResourceManager::kAnimationType, u"ANIM_WALK");
    EXPECT_EQ(walk.imageName, u"IMAGE_HERO");
    // Frame entries are kept in order, negative ones included.
    EXPECT_EQ(walk.frames, (std::vector<int>{0, -1, 3, 5, -2, 2}));
    EXPECT_FLOAT_EQ(walk.fps, 12.5f);
    EXPECT_TRUE(walk.looped);
    EXPECT_TRUE(walk.randomStart);
    EXPECT_TRUE(walk.path.empty());
    EXPECT_EQ(walk.attributes.count(u"anything"), 1u) << "animations pass the attribute check";
    const auto& idle = record<ResourceManager::AnimationRes>(ResourceManager::kAnimationType, u"ANIM_IDLE");
    EXPECT_EQ(idle.frames, std::vector<int>{7});
    EXPECT_FLOAT_EQ(idle.fps, 15.0f) << "an exponent is not a plain decimal";
    EXPECT_FALSE(idle.looped);

    EXPECT_EQ(groupIds(u"sounds"), (std::vector<std::u16string>{u"SOUND_blip", u"SOUND_QUIET", u"SOUND_THEME"}));
    // The last prefixes a manifest sets stay in force after parsing ends, so later program-added
    // records take them.
    EXPECT_EQ(manager_.GetIdPrefix(), u"FONT_") << "prefixes hold after the manifest";
    EXPECT_EQ(manager_.GetPathPrefix(), u"res/fonts/");
}

TEST_F(ResourceManifestTest, ImageAttributesInTheirRecord)
{
    ASSERT_TRUE(manager_.ParseResourcesFile(u"manifests/main.xml")) << platform::PathFromWide(manager_.GetErrorText());

    const auto& buffer = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_BUFFER");
    EXPECT_TRUE(buffer.programMade);
    EXPECT_EQ(buffer.path, u"!program");
    const auto& bang = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_BANG");
    EXPECT_FALSE(bang.programMade);
    // IMAGE_BUFFER is marked program-made with the path "!program"; IMAGE_BANG's "!x" is an
    // ordinary record, only unprefixed.
    EXPECT_EQ(bang.path, u"!x") << "a path beginning with ! takes no prefix";

    // No id: the file name without its extension; the empty language text drops "($l)".
    const auto& hero = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_Hero");
    EXPECT_EQ(hero.path, u"res/pics//Hero.PNG");
    EXPECT_FALSE(hero.purge);
    EXPECT_TRUE(hero.useAlpha);
    EXPECT_TRUE(hero.noBlend);
    EXPECT_EQ(hero.wrapMode, 1);
    EXPECT_EQ(hero.rows, 2);
    EXPECT_EQ(hero.cols, 3);
    // celCount is rows times cols: 2 × 3 = 6.
    EXPECT_EQ(hero.celCount, 6);
    // Ping-pong builds its own frame map; the begin and end delays take the first and last frames.
    EXPECT_EQ(hero.animInfo.type, Zuvo::ImageAnimInfo::kPingPong);
    EXPECT_EQ(hero.animInfo.frameDelay, 4);
    // Six cels run forward 0 to 5, then back 4 to 1 without repeating either end, giving 10
    // entries.
    EXPECT_EQ(hero.animInfo.frameMap, (std::vector<int>{0, 1, 2, 3, 4, 5, 4, 3, 2, 1}));
    EXPECT_EQ(hero.animInfo.perFrameDelays, (std::vector<int>{7, 2, 4, 4, 4, 4, 4, 4, 4, 9}));
    // The total is the sum of the delays: 7 + 2 + 4 × 7 + 9 = 46.
    EXPECT_EQ(hero.animInfo.totalTime, 46);
    EXPECT_EQ(hero.colorize, (Zuvo::Color{255, 128, 0, 255}));
    EXPECT_EQ(hero.rotation, 270);
    EXPECT_FALSE(hero.mirrorX);
    EXPECT_TRUE(hero.mirrorY);
    EXPECT_EQ(hero.hue, -12);
    EXPECT_EQ(hero.scaleX, u"50%");
    EXPECT_EQ(hero.scaleY, u"64px");
    EXPECT_TRUE(hero.sixteenBit);
    EXPECT_EQ(hero.variant, u"small");
    // Five numbers: the unpaired last one is dropped with a box.
    EXPECT_EQ(hero.polygon, (std::vector<Zuvo::PolygonPoint>{{1, 2}, {3, 4}}));

    const auto& plain = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_PLAIN");
    EXPECT_EQ(plain.alphaImagePath, u"res/pics/plain_a.png") << "used as written";
    EXPECT_FALSE(plain.useAlpha);
    EXPECT_EQ(plain.celCount, 5);
    EXPECT_EQ(plain.animInfo.type, Zuvo::ImageAnimInfo::kNone);
    // plain is not animated, so frameDelay keeps 1 and frameCount equals celCount, 5.
    EXPECT_EQ(plain.animInfo.frameDelay, 1) << "read only for animated images";
    EXPECT_EQ(plain.animInfo.frameCount, 5);
    EXPECT_EQ(plain.colorize, (Zuvo::Color{-1, -1, -1, -1}));

    // Mask of 2 x 3 stored column by column: pixel (1, 0) is the fourth byte.
    const auto& door = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_DOOR");
    ASSERT_TRUE(door.mask);
    ASSERT_EQ(door.mask->bytes.size(), 6u);
    EXPECT_EQ(door.mask->width, 2);
    EXPECT_EQ(door.mask->height, 3);
    // Column-major index is x × height + y: (1, 0) gives 1 × 3 + 0 = 3.
    EXPECT_EQ(door.mask->bytes[1 * door.mask->height + 0], 4);

    const auto& title = record<ResourceManager::FontRes>(ResourceManager::kFontType, u"FONT_TITLE");
    EXPECT_TRUE(title.trueType);
    EXPECT_EQ(title.size, 24);
    EXPECT_TRUE(title.sixteenBit);
    const auto& small = record<ResourceManager::FontRes>(ResourceManager::kFontType, u"FONT_SMALL");
    EXPECT_FALSE(small.trueType) << "a bitmap font may have size 0";
    EXPECT_EQ(small.variant, u"red");

    // The odd polygon of the hero, then the atlas cell with both a polygon and a mask.
    const std::vector<platform::RecordedMessageBox> boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The first box is the hero's odd polygon; its caption and text are compared as written.
    EXPECT_EQ(boxes[0].caption, "ee");
    EXPECT_EQ(boxes[0].text, "Dizainer Poc!!!Proverb Colisii");
    EXPECT_EQ(boxes[1].caption, "AtlasParser::Error");
}

// A manifest of a few bytes must not make the animation table ask for gigabytes or overflow its
// total time: the counts and delays are held to their limits, with a log line.
TEST_F(ResourceManifestTest, AnimationCountsAndDelaysAreHeldWithALogLine)
{
    testsupport::TempDir dir;
    dir.write("bomb.xml", "<ResourceManifest><Resources id=\"g\">\n"
                          "<Image id=\"BOMB\" path=\"b.png\" anim=\"pingpong\" total=\"1000000000\" enddelay=\"1000000000\"/>\n"
                          "<Image id=\"LONG\" path=\"l.png\" anim=\"loop\" total=\"2\" begindelay=\"2147483647\" "
                          "perframedelay=\"5,2147483647\"/>\n"
                          "<Image id=\"FINE\" path=\"f.png\" anim=\"once\" total=\"3\" framedelay=\"20\"/>\n"
                          "</Resources></ResourceManifest>\n");
    resourcetest::FixtureFolder folder(dir.path());
    testsupport::LogCapture log;
    ASSERT_TRUE(manager_.ParseResourcesFile(u"bomb.xml")) << platform::PathFromWide(manager_.GetErrorText());
    // total is held to kMaxFrames, and ping-pong then yields 2 × kMaxFrames − 2 frames, because
    // both ends appear once; the end delay of a billion is held to kMaxFrameDelay.
    const auto& bomb = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"BOMB").animInfo;
    EXPECT_EQ(bomb.frameCount, 2 * Zuvo::ImageAnimInfo::kMaxFrames - 2);
    EXPECT_EQ(bomb.frameMap.size(), size_t(bomb.frameCount));
    EXPECT_EQ(bomb.perFrameDelays.back(), Zuvo::ImageAnimInfo::kMaxFrameDelay);
    const auto& held = record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"LONG").animInfo;
    // Two frames, each held to kMaxFrameDelay (the begin delay and the second per-frame delay),
    // sum to exactly twice the limit.
    EXPECT_EQ(held.totalTime, 2 * Zuvo::ImageAnimInfo::kMaxFrameDelay) << "the begin delay replaces the first";
    // FINE stays within the limits and logs nothing; each held image logs one warning.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Zuvo::ResourceManager::ParseImageResource : WARNING : Animation of 'BOMB' held to 10000 "
                               "frames of at most 100000 each.",
                               "Zuvo::ResourceManager::ParseImageResource : WARNING : Animation of 'LONG' held to 10000 "
                               "frames of at most 100000 each.",
                           }));
}

TEST_F(ResourceManifestTest, FolderManifestIsOneGroupNamedAfterTheFolder)
{
    manager_.SetResourceRoot(u"Scenes\\");
    // A trailing backslash on the root is stored as "/".
    EXPECT_EQ(manager_.GetResourceRoot(), u"Scenes/");
    ASSERT_TRUE(manager_.ParseResourceFolder(u"Hall/"));
    // A folder manifest becomes one group named root plus folder with no trailing slash; the group
    // names inside it, first and second, are never created.
    EXPECT_EQ(groupIds(u"Scenes/Hall"), (std::vector<std::u16string>{u"SOUND_HALL_STEPS", u"IMAGE_HALL_ATLAS", u"MOVIE_HALL"}));
    EXPECT_EQ(manager_.GetGroup(u"first"), nullptr);
    EXPECT_EQ(manager_.GetGroup(u"second"), nullptr);
    EXPECT_EQ((record<ResourceManager::SoundRes>(ResourceManager::kSoundType, u"SOUND_HALL_STEPS").path),
              u"Scenes/Hall/steps.wav");
    // The path prefix the folder set is cleared when its manifest ends.
    EXPECT_TRUE(manager_.GetPathPrefix().empty()) << "the folder's prefix ends with it";

    EXPECT_FALSE(manager_.ParseResourceFolder(u"Nowhere"));
    const std::vector<platform::RecordedMessageBox> boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ResourceManager Error");
    // A missing folder fails with one box that names the full path of its resources.xml.
    EXPECT_EQ(boxes[0].text,
              "Zuvo::ResourceManager::ParseResourcesFile : ERROR : Resource file not found: Scenes/Nowhere/resources.xml");
}

TEST_F(ResourceManifestTest, AFailureKeepsWhatWasRegisteredAndALaterManifestTellsItsOwnResult)
{
    EXPECT_FALSE(manager_.ParseResourcesFile(u"manifests/errors/duplicate_id.xml"));
    // Of two records with the same id, the first keeps its place and path, and the second joins no
    // group.
    EXPECT_EQ((record<ResourceManager::ImageRes>(ResourceManager::kImageType, u"IMAGE_Door").path), u"res/img/Door.png");
    EXPECT_EQ(groupIds(u"g"), std::vector<std::u16string>{u"IMAGE_Door"}) << "the rejected record joins no group";

    // A manifest cut right after a whole element keeps what it held before the cut and fails.
    EXPECT_FALSE(manager_.ParseResourcesFile(u"manifests/errors/cut_after_element.xml"));
    // A cut manifest fails but keeps the records it read before the cut.
    EXPECT_EQ(groupIds(u"cut"), std::vector<std::u16string>{u"IMAGE_kept"}) << "under the id prefix set before";

    // A later whole manifest registers its records (under the id prefix an earlier one set) and
    // reads as whole: the earlier errors are not its.
    EXPECT_TRUE(manager_.ParseResourcesFile(u"manifests/second.xml"));
    EXPECT_EQ(groupIds(u"later"), std::vector<std::u16string>{u"IMAGE_blip"});
    // A later manifest that parses whole returns true with empty error text, even after earlier
    // failures.
    EXPECT_TRUE(manager_.GetErrorText().empty());
}

TEST_F(ResourceManifestTest, AtlasCellsTakenFromTheEndOfTheFile)
{
    // A duplicate cell name makes parsing fail, yet the cell read later in the file is the one
    // kept.
    EXPECT_FALSE(manager_.ParseResourcesFile(u"manifests/errors/duplicate_cell.xml"));
    const ResourceManager::AtlasCellRes* twin = manager_.GetAtlasCell(u"TWIN");
    ASSERT_NE(twin, nullptr);
    EXPECT_FLOAT_EQ(twin->left, 8);
    EXPECT_FLOAT_EQ(twin->width, 6);
    EXPECT_EQ(twin->ownerImageId, u"twins");
    EXPECT_NE(manager_.GetAtlasCell(u"SINGLE"), nullptr);
    // Cells belong to their owner image, not to a group, so the group lists only the atlas image.
    EXPECT_EQ(groupIds(u"g"), std::vector<std::u16string>{u"twins"}) << "cells are in no group";
}

} // namespace
