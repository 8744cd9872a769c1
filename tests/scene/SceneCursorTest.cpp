// The scene's own cursor sprite, its default font, and the helpers that add sprites by id.

#include "app/KInput.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "scene/SmallCandle.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::RecordingScene;
using scenetest::SceneFixture;
using Zuvo::AnimSprite;
using Zuvo::Sprite;

namespace {

class SceneCursorTest : public SceneFixture {
protected:
    // Stored pointer mode lets the tests set the pointer position themselves; the destructor
    // undoes both steps in reverse order.
    SceneCursorTest()
    {
        KInput::initialize(&app.window());
        KInput::setStoredPointerMode(true);
    }
    ~SceneCursorTest() override
    {
        KInput::setStoredPointerMode(false);
        KInput::shutdown();
    }

    // Draws the scene once and keeps only the image draws; rfind at position 0 serves as a
    // starts-with test. drawn is cleared first, so only this frame counts.
    Journal CursorDraw()
    {
        drawn.clear();
        scene->Draw(&graphics);
        Journal out;
        for (const std::string& e : drawn)
            if (e.rfind("G.DrawImage", 0) == 0)
                out.push_back(e);
        return out;
    }
};

TEST_F(SceneCursorTest, TheFirstUpdateMakesTheCursorWithTheIdSetBefore)
{
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", 28, 29);
    // ChangeCursor only stores the id; the sprite is made on the next update.
    EXPECT_EQ(scene->GetCursorObject(), nullptr);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    Ticks(1);
    AnimSprite* cursor = scene->GetCursorObject();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->GetAnimationId(), u"ANIM_CURSOR_ARROW");
    // The animation's image is IMAGE_ARROW, and the animation is playing.
    EXPECT_EQ(cursor->GetImageId(), u"IMAGE_ARROW");
    EXPECT_TRUE(cursor->playing);
    // An image id shows frame 0 of the image.
    scene->SetCursor(u"IMAGE_SHEET", 0, 0, 32, 32);
    EXPECT_EQ(cursor->GetImageId(), u"IMAGE_SHEET");
    EXPECT_FALSE(cursor->playing);
    EXPECT_TRUE(scene->GetSceneObjects().empty()); // the cursor is no scene object
}

TEST_F(SceneCursorTest, TheCursorIsDrawnAtThePointerOnlyWhenShownAndInside)
{
    scene->hasAlpha = true;
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", 28, 29);
    Ticks(1);
    KInput::setStoredPointerPosition(100, 50);
    // customCursorVisible is still off here, so nothing is drawn.
    EXPECT_TRUE(CursorDraw().empty()); // not shown
    scene->customCursorVisible = true;
    // 64 x 64 with its centre at the pointer + (28, 29): the top-left 4 left of and 3 above it.
    EXPECT_EQ(CursorDraw(), (Journal{"G.DrawImage(src 0,0,32,16 to 96,47 160,111)"}));
    scene->cursorPositionFrozen = true;
    KInput::setStoredPointerPosition(300, 300);
    // With the position frozen, the cursor stays where it was drawn although the pointer moved to
    // 300, 300.
    EXPECT_EQ(CursorDraw(), (Journal{"G.DrawImage(src 0,0,32,16 to 96,47 160,111)"}));
    scene->cursorPositionFrozen = false;
    KInput::setStoredPointerPosition(1024, 10); // outside the scene
    EXPECT_TRUE(CursorDraw().empty());
}

TEST_F(SceneCursorTest, ClosingDeletesTheCursor)
{
    // One tick comes first, so there is a cursor to delete.
    Ticks(1);
    ASSERT_NE(scene->GetCursorObject(), nullptr);
    scene->SetClosing(true);
    Ticks(1);
    EXPECT_EQ(scene->GetCursorObject(), nullptr);
}

TEST_F(SceneCursorTest, SpritesAddedByIdArePlacedAndQueued)
{
    // The arguments here are the id, frame 4, position 100, 200, size 32 x 32 and layer 3; the
    // sprite waits in the queue until FlushQueues.
    Sprite* still = scene->AddSprite(u"IMAGE_SHEET", 4, 100, 200, 32, 32, 3);
    AnimSprite* moving = scene->AddAnimSprite(u"ANIM_CYCLE", 150, 200, 32, 32, 4);
    // This sprite ends on GUI layer 4 rather than on drawing layer 4.
    Sprite* hud = scene->AddSpriteByName(u"IMAGE_ARROW", 50, 60, 64, 32, 0, 4);
    EXPECT_TRUE(still->addPending);
    scene->FlushQueues();
    EXPECT_EQ(still->frame, 4);
    EXPECT_EQ(still->x, 100.0f);
    EXPECT_EQ(scene->GetLayer(3).back(), still);
    EXPECT_TRUE(moving->playing);
    // An added animation starts playing from frame 0.
    EXPECT_EQ(moving->current, 0);
    EXPECT_EQ(scene->GetLayer(4).back(), moving);
    EXPECT_EQ(scene->GetGuiLayer(4).back(), hud);
    EXPECT_EQ(hud->GetImageId(), u"IMAGE_ARROW");
}

// A narrow animation id is widened; the small candle is its animation on drawing layer 20, looping
// even where its resource plays once.
TEST_F(SceneCursorTest, AnimationsNamedByNarrowIdsAndTheSmallCandle)
{
    AnimSprite* byName = scene->AddAnimSpriteByName("ANIM_ONCE", 150, 200, 32, 32, 4);
    AnimSprite* candle = Zuvo::AddSmallCandle(scene.get(), 300, 400, 12, 24);
    scene->FlushQueues();
    EXPECT_EQ(byName->GetAnimationId(), u"ANIM_ONCE");
    EXPECT_TRUE(byName->playing);
    // looped is false because ANIM_ONCE keeps its resource's one-time play, unlike the candle.
    EXPECT_FALSE(byName->looped);
    EXPECT_EQ(scene->GetLayer(4).back(), byName);
    EXPECT_EQ(candle->GetAnimationId(), u"ANIM_CANDLE_SMALL");
    EXPECT_TRUE(candle->looped);
    EXPECT_EQ(scene->GetLayer(20).back(), candle);
    EXPECT_EQ(candle->x, 300.0f);
    EXPECT_EQ(candle->y, 400.0f);
    EXPECT_EQ(candle->width, 12.0f);
    EXPECT_EQ(candle->height, 24.0f);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SceneCursorTest, TheDefaultFontComesFromTheResources)
{
    ASSERT_NE(scene->GetDefaultFont(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(app.IsQuitting());
}

class NoFontApp : public apptest::AppHarness<Zuvo::ZuvoApp> {
public:
    using AppHarness::AppHarness;
};

TEST(SceneFontTest, WithoutTheDefaultFontTheSceneComplainsAndTheApplicationQuits)
{
    // Boxes are cleared before and after, so neither an earlier test nor this one leaves a
    // recorded box behind.
    platform::MessageBoxService::clearRecorded();
    Journal journal;
    NoFontApp app(journal);
    RecordingScene scene(&app, journal);
    // Constructing the scene alone raises the one box and makes the application quit.
    ASSERT_EQ(platform::MessageBoxService::recorded().size(), 1u);
    EXPECT_EQ(platform::MessageBoxService::recorded()[0].caption, "Error");
    EXPECT_EQ(platform::MessageBoxService::recorded()[0].text, "<FONT_DEFAULT> not loaded");
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_EQ(scene.GetDefaultFont(), nullptr);
    platform::MessageBoxService::clearRecorded();
}

} // namespace
