// The pieces every mini-game makes from its description: the index an id carries, a picture dressed
// from an element, and a vertex animation paused on its first frame.

#include "minigames/common/MiniGameBlocks.h"

#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/ObjectDescription.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

namespace mini_game_blocks_test {

namespace {

using Zuvo::ParseIndexSuffix;

// ParseIndexSuffix reads count characters, starting offsetFromEnd characters before the end, as a
// decimal number, and subtracts one. Any non-digit gives -1. For example, CH1-Ship_weight-12_f
// read at 4 gives "12" and so 11, while "0a" gives -1.
TEST(ParseIndexSuffixTest, ReadsTheOneBasedNumberBeforeTheKindLetterAsAnIndex)
{
    struct Case {
        const char* id;
        int offsetFromEnd;
        int count;
        int index;
    };
    // Each case gives the id, the offset from its end, the number of characters and the expected
    // index.
    const Case cases[] = {
        {"CH1-Ship_weight-4_f", 3, 1, 3},   {"CH1-Ship_weight-12_f", 4, 2, 11}, {"CH1-Ship_weight-01_f", 4, 2, 0},
        {"CH1-Ship_weight-0a_f", 4, 2, -1}, {"CH1-Ship_weight-x_f", 3, 1, -1},  {"7_f", 3, 1, 6},
        // The count runs past the end: only what is there is read.
        {"piece-9", 1, 3, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIndexSuffix(c.id, c.offsetFromEnd, c.count), c.index) << c.id;
}

// A game with nothing of its own, to make pieces in.
class EmptyGame : public Zuvo::MiniGameSceneBase {
public:
    // The base gets the app, the parent and false unchanged.
    EmptyGame(Zuvo::ZuvoAppBase* app, std::string parent) : MiniGameSceneBase(app, std::move(parent), false) {}
};

class MiniGameBlocksTest : public scenetest::MiniGameFixture<EmptyGame> {
protected:
    // The game runs under the key TEST-Weights with parent TEST-Ship.
    MiniGameBlocksTest() : MiniGameFixture("TEST-Weights", "TEST-Ship") {}

    // Every field is set, including hidden and rotateAngle, so the test can show which ones the
    // sprite builders take and which they leave.
    static Zuvo::ObjectDescription Element()
    {
        Zuvo::ObjectDescription d;
        d.id = "TEST_weight-2_f";
        d.image = "IMAGE_SHEET";
        d.x = 300.0f;
        d.y = 200.0f;
        d.width = 40.0f;
        d.height = 60.0f;
        d.layer = 7;
        d.hidden = true;
        d.rotateAngle = 45.0f;
        return d;
    }
};

TEST_F(MiniGameBlocksTest, APictureTakesItsPlaceSizeLayerAndImageFromTheElementAndNothingElse)
{
    WriteGame({});
    Enter();
    // The same element is built two ways. The loader makes one sprite, and the test makes the
    // other and has ApplySpriteDesc dress it. ApplySpriteDesc returns the sprite it was given.
    Zuvo::AnimSprite* made = Zuvo::CreateSpriteFromDesc(game.get(), Element());
    auto* own = new Zuvo::AnimSprite(game.get());
    EXPECT_EQ(Zuvo::ApplySpriteDesc(own, Element()), own);
    // The queues are flushed so that additions the loader queued are in place before the checks.
    game->FlushQueues();

    for (const Zuvo::AnimSprite* sprite : std::initializer_list<const Zuvo::AnimSprite*>{made, own}) {
        EXPECT_FLOAT_EQ(sprite->x, 300.0f);
        EXPECT_FLOAT_EQ(sprite->y, 200.0f);
        EXPECT_FLOAT_EQ(sprite->width, 40.0f);
        EXPECT_FLOAT_EQ(sprite->height, 60.0f);
        EXPECT_EQ(sprite->layer, 7);
        EXPECT_EQ(sprite->GetImageId(), u"IMAGE_SHEET");
        EXPECT_TRUE(sprite->visible) << "the element's hidden flag is the game's to apply";
        // The element's 45-degree angle is not applied.
        EXPECT_FLOAT_EQ(sprite->rotation, 0.0f);
    }
    EXPECT_TRUE(made->inRender);
    EXPECT_FALSE(own->inRender) << "the loader adds what a game dresses and returns";
    own->Remove();
}

TEST_F(MiniGameBlocksTest, AVertexAnimationShowsItsFirstFramePausedOnItsOwnRectangle)
{
    Zuvo::VertexAnimationManager manager;
    std::string source = vaotest::MarkerSource(4, 10, [](int) { return -1500; });
    // The marker source's own rectangle is replaced by 500, 400, 60 by 30. The object can then be
    // shown to take these values from the animation. The assertion guards that the text to replace
    // exists.
    const std::string ownPlace = "xCenter=\"0\" yCenter=\"0\" sizeX=\"10\" sizeY=\"10\"";
    ASSERT_NE(source.find(ownPlace), std::string::npos);
    source.replace(source.find(ownPlace), ownPlace.size(), "xCenter=\"500\" yCenter=\"400\" sizeX=\"60\" sizeY=\"30\"");
    // The source is compiled into the scene's VAO folder under the name that CreateSceneVao looks
    // up.
    vaotest::CompileSource(program, "Res/Scenes/TEST-Weights/VAO", "lever", source);
    vaotest::WritePicture(program, "Res/Scenes/TEST-Weights/VAO/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));
    WriteGame({});
    Enter();

    Zuvo::VertexAnimObj* lever = Zuvo::CreateSceneVao(game.get(), u"lever");
    game->FlushQueues();
    ASSERT_NE(lever->animation, nullptr);
    EXPECT_FALSE(lever->playing);
    EXPECT_FLOAT_EQ(lever->frame, 0.0f);
    EXPECT_FLOAT_EQ(lever->x, 500.0f);
    EXPECT_FLOAT_EQ(lever->y, 400.0f);
    EXPECT_FLOAT_EQ(lever->width, 60.0f);
    EXPECT_FLOAT_EQ(lever->height, 30.0f);
    // The layer is 0, since the animation sets no layer.
    EXPECT_EQ(lever->layer, 0);
    EXPECT_EQ(lever->GetId(), "lever");
    EXPECT_TRUE(lever->inRender);
    EXPECT_EQ(game->FindObject("lever"), nullptr) << "it is not in the id register";
    Tick(50);
    // 50 frames later the object is still on frame 0.
    EXPECT_FLOAT_EQ(lever->frame, 0.0f) << "it stays paused";
}

TEST_F(MiniGameBlocksTest, AnAnimationTheStoreLacksLeavesAnObjectInRenderThatShowsNothing)
{
    // The manager exists, but nothing is compiled into it, so the ghost name is found nowhere.
    Zuvo::VertexAnimationManager manager;
    WriteGame({});
    Enter();
    Zuvo::VertexAnimObj* ghost = Zuvo::CreateSceneVao(game.get(), u"ghost");
    game->FlushQueues();
    EXPECT_EQ(ghost->animation, nullptr);
    EXPECT_EQ(ghost->GetId(), "ghost");
    EXPECT_TRUE(ghost->inRender);
    // Two frames run with the object that has no animation still in the render list.
    Tick(2);
}

} // namespace

} // namespace mini_game_blocks_test
