// Sprites, animated sprites and scripted sprites over the test sheet (2 rows x 3 columns of 16 x 16
// cells), the arrow picture and the atlas of res/scene.xml: cell arithmetic, atlas cells, crops and
// reveals, what a draw asks of the drawing context, animation timing and the reveal tween.

#include "app/CrtRandom.h"
#include "objects/AnimSprite.h"
#include "objects/AnimSpriteExt.h"
#include "objects/AnimSpriteExtListener.h"
#include "objects/Sprite.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using Zuvo::AnimSprite;
using Zuvo::AnimSpriteExt;
using Zuvo::FPoint;
using Zuvo::Sprite;

namespace {

class SpriteTest : public SceneFixture {
protected:
    template <class T = Sprite>
    T* Make(float x = 100, float y = 100, float w = 64, float h = 32)
    {
        auto* s = new T(scene.get());
        s->Place(0, x, y, w, h);
        s->AddToScene(0);
        scene->FlushQueues();
        return s;
    }

    // The drawing calls of one draw of the sprite, with its screen geometry made first.
    Journal DrawCalls(Sprite* s)
    {
        drawn.clear();
        s->UpdateBounds();
        s->Draw(&graphics);
        return drawn;
    }
};

TEST_F(SpriteTest, CellsRunRowByRowAndAnIndexBeyondTheGridKeepsTheCell)
{
    Sprite* s = Make();
    EXPECT_EQ(s->typeName, u"Sprite");
    EXPECT_FALSE(s->contextClipFlag);
    s->SetImage(u"IMAGE_SHEET", 4);
    EXPECT_EQ(s->frame, 4);
    EXPECT_EQ((FPoint{s->srcX, s->srcY}), (FPoint{16, 16})); // column 1 of row 1
    EXPECT_EQ((FPoint{s->srcWidth, s->srcHeight}), (FPoint{16, 16}));
    s->SetFrame(6); // beyond the last cell, 5
    EXPECT_EQ(s->frame, 4);
    s->SetFrame(-1);
    EXPECT_EQ(s->frame, 4);
    s->SetFrame(2);
    EXPECT_EQ((FPoint{s->srcX, s->srcY}), (FPoint{32, 0}));
    s->frame = 9; // a cell index that went stale falls back to the first cell
    s->SetFrame(7);
    EXPECT_EQ(s->frame, 0);
    EXPECT_EQ(s->GetImageId(), u"IMAGE_SHEET");
}

TEST_F(SpriteTest, TheSameIdOnlyChangesTheFrameAndAnUnknownIdKeepsThePicture)
{
    Sprite* s = Make();
    s->SetImage(std::string("IMAGE_SHEET"), 1);
    Zuvo::ZuvoImage* picture = s->image;
    ASSERT_NE(picture, nullptr);
    s->playing = true;
    s->SetImage(u"IMAGE_SHEET", 3);
    EXPECT_FALSE(s->playing);
    EXPECT_EQ(s->frame, 3);
    s->SetImage(u"IMAGE_NOWHERE", 0);
    EXPECT_EQ(s->image, picture);
    EXPECT_EQ(s->GetImageId(), u"IMAGE_SHEET");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error!!!: Image - [IMAGE_NOWHERE] - not found!!!"}));
}

TEST_F(SpriteTest, AnAtlasCellIgnoresTheFrameAndBringsItsPolygon)
{
    Sprite* s = Make();
    s->SetImage(u"CELL_CYAN", 3);
    EXPECT_TRUE(s->isAtlasCell);
    EXPECT_EQ(s->image->GetWidth(), 48);
    EXPECT_EQ((Zuvo::FRect{s->srcX, s->srcY, s->srcWidth, s->srcHeight}), (Zuvo::FRect{16, 16, 16, 16}));
    EXPECT_EQ(s->customPolygon, (std::vector<FPoint>{{-1, -1}, {1, -1}, {-1, 1}}));
    s->SetFrame(1);
    EXPECT_EQ(s->srcX, 16.0f);
    // Back to a grid image, which is no atlas cell.
    s->SetImage(u"IMAGE_SHEET", 1);
    EXPECT_FALSE(s->isAtlasCell);
    EXPECT_EQ(s->srcX, 16.0f);
    EXPECT_EQ(s->srcY, 0.0f);
}

TEST_F(SpriteTest, AnImagesPolygonIsTakenOnlyByASpriteWithoutOne)
{
    Sprite* s = Make();
    s->SetImage(u"IMAGE_ARROW", 0);
    EXPECT_EQ(s->customPolygon, (std::vector<FPoint>{{-1, -1}, {1, -1}, {-1, 1}}));
    Sprite* own = Make();
    own->customPolygon = {{0, 0}, {1, 0}, {0, 1}};
    own->SetImage(u"IMAGE_ARROW", 0);
    EXPECT_EQ(own->customPolygon, (std::vector<FPoint>{{0, 0}, {1, 0}, {0, 1}}));
}

// The sprite hit-tests by its picture's collision mask (the left half solid) and keeps it when the
// picture's record goes with its group, as a scene that unloads a group while its sprites live does.
TEST_F(SpriteTest, TheCollisionMaskStaysWithTheSpriteWhenItsRecordGoes)
{
    Sprite* s = Make(); // 68..132 x 84..116
    s->SetImage(u"IMAGE_MASKED_ARROW", 0);
    ASSERT_TRUE(s->collisionMask);
    const auto hits = [s] { return std::pair{s->ContainsPoint(80, 100), s->ContainsPoint(120, 100)}; };
    EXPECT_EQ(hits(), (std::pair{true, false}));
    app.GetResourceManager()->DeleteGroup(u"scene");
    ASSERT_EQ(app.GetResourceManager()->GetResourceMap(Zuvo::ResourceManager::kImageType).count(u"IMAGE_MASKED_ARROW"), 0u);
    EXPECT_EQ(hits(), (std::pair{true, false}));
}

// The manifest refuses an empty grid, but a picture can reach a sprite by other ways: a grid of no
// columns or rows is taken as one whole cell.
TEST_F(SpriteTest, APictureWithoutColumnsOrRowsIsOneWholeCell)
{
    Sprite* first = Make();
    first->SetImage(u"IMAGE_SHEET", 0);
    ASSERT_NE(first->image, nullptr);
    first->image->SetCols(0);
    first->image->SetRows(0);
    Sprite* s = Make();
    s->SetImage(u"IMAGE_SHEET", 3);
    EXPECT_EQ((Zuvo::FRect{s->srcX, s->srcY, s->srcWidth, s->srcHeight}), (Zuvo::FRect{0, 0, 48, 32}));
    EXPECT_EQ(s->frame, 0);
    s->SetFrame(1);
    EXPECT_EQ(s->frame, 0);
    first->image->SetCols(3);
    first->image->SetRows(2);
}

TEST_F(SpriteTest, CropsAreCorrectedAndRevealsSnapToWholePixels)
{
    Sprite* s = Make();
    s->SetImage(u"IMAGE_SHEET", 0);
    s->SetSourceRect(0.5f, 0, 0.25f, 1);
    EXPECT_TRUE(s->cropping);
    EXPECT_EQ((Zuvo::FRect{s->cropU0, s->cropV0, s->cropU1, s->cropV1}), (Zuvo::FRect{0.5f, 0, 1, 1}));
    s->SetSourceRect(-1, 2, 0.5f, 3);
    EXPECT_EQ((Zuvo::FRect{s->cropU0, s->cropV0, s->cropU1, s->cropV1}), (Zuvo::FRect{0, 0, 0.5f, 1}));
    // The sheet is 48 pixels wide and 32 high.
    s->RevealFromLeft(0.3f);
    EXPECT_EQ(s->cropU1, 14.0f / 48.0f);
    s->RevealFromRight(0.3f);
    EXPECT_EQ(s->cropU0, 1.0f - 14.0f / 48.0f);
    s->RevealFromTop(0.3f);
    EXPECT_EQ(s->cropV1, 9.0f / 32.0f);
    s->RevealFromBottom(0.3f);
    EXPECT_FLOAT_EQ(s->cropV0, 0.7f); // not snapped
    s->RevealFromLeft(7.0f);
    EXPECT_EQ(s->cropU1, 1.0f);
}

TEST_F(SpriteTest, ADrawTintsAndStretchesTheCellOntoTheScreenRectangle)
{
    Sprite* s = Make(100, 100, 64, 32);
    s->SetImage(u"IMAGE_ARROW", 0);
    s->SetColor(255, 128, 0, 200);
    EXPECT_EQ(DrawCalls(s), (Journal{"G.SetTintImages(1)", "G.SetColor(255,128,0,200)",
                                     "G.DrawImage(src 0,0,32,16 to 68,84 132,116)", "G.SetDrawMode(0)",
                                     "G.SetTintImages(0)"}));
    s->SetMirror(true, false);
    EXPECT_EQ(DrawCalls(s)[2], "G.DrawImage(src 0,0,32,16 to 132,84 68,116)");
    s->SetMirror(false, false);
    s->SetRotation(90); // a quarter turn clockwise: the top-left corner goes to the top-right
    EXPECT_EQ(DrawCalls(s)[2], "G.DrawImage(src 0,0,32,16 to 116,68 84,132)");
}

TEST_F(SpriteTest, APivotTurnsThePictureAboutAPointAwayFromItsCentre)
{
    Sprite* s = Make(100, 100, 64, 32);
    s->SetImage(u"IMAGE_ARROW", 0);
    s->rotateAboutCentre = false;
    s->pivotX = -1; // the left edge's midpoint, (68, 100)
    s->SetRotation(90);
    EXPECT_EQ(DrawCalls(s)[2], "G.DrawImage(src 0,0,32,16 to 84,100 52,164)");
}

TEST_F(SpriteTest, ACropDrawsItsPartAtItsPlaceInTheRectangle)
{
    Sprite* s = Make(100, 100, 64, 32);
    s->SetImage(u"IMAGE_ARROW", 0);
    s->SetSourceRect(0.5f, 0, 1, 1); // the right half: the white part
    EXPECT_EQ(DrawCalls(s)[2], "G.DrawImage(src 16,0,16,16 to 100,84 132,116)");
}

TEST_F(SpriteTest, GlowAddsASecondPassAndAdditiveSpritesAdd)
{
    Sprite* s = Make(100, 100, 64, 32);
    s->SetImage(u"IMAGE_ARROW", 0);
    s->SetAlpha(128);
    s->SetGlow(true);
    s->additive = true;
    EXPECT_EQ(DrawCalls(s), (Journal{"G.SetTintImages(1)", "G.SetColor(255,255,255,128)", "G.SetDrawMode(1)",
                                     "G.DrawImage(src 0,0,32,16 to 68,84 132,116)", "G.SetDrawMode(0)",
                                     "G.SetDrawMode(1)", "G.SetColor(255,255,255,48)",
                                     "G.DrawImage(src 0,0,32,16 to 68,84 132,116)", "G.SetDrawMode(0)",
                                     "G.SetTintImages(0)"}));
}

TEST_F(SpriteTest, NothingIsDrawnWithoutPictureVisibilityOrAlpha)
{
    Sprite* s = Make();
    EXPECT_TRUE(DrawCalls(s).empty());
    s->SetImage(u"IMAGE_ARROW", 0);
    s->SetVisible(false);
    EXPECT_TRUE(DrawCalls(s).empty());
    s->SetVisible(true);
    s->SetAlpha(0);
    EXPECT_TRUE(DrawCalls(s).empty());
}

TEST_F(SpriteTest, PlaceAtPutsTheSpriteIntoAGivenScreenRectangle)
{
    Sprite* s = Make(500, 500, 10, 10);
    s->SetImage(u"IMAGE_ARROW", 0);
    drawn.clear();
    s->PlaceAt(10, 20, 32, 16);
    s->Draw(&graphics);
    EXPECT_EQ(drawn[2], "G.DrawImage(src 0,0,32,16 to 10,20 42,36)");
    EXPECT_EQ(s->screenBounds, (Zuvo::FRect{10, 20, 32, 16}));
}

TEST(FrameListTest, RunsAndRepeatsExpandIntoCells)
{
    EXPECT_EQ(AnimSprite::ExpandFrameList({0, -1, 3, 5, -2, 2}), (std::vector<int>{0, 1, 2, 3, 5, 5}));
    EXPECT_EQ(AnimSprite::ExpandFrameList({5, -1, 3, 1, -2, 3}), (std::vector<int>{5, 4, 3, 1, 1, 1}));
    EXPECT_EQ(AnimSprite::ExpandFrameList({7}), (std::vector<int>{7}));
    EXPECT_EQ(AnimSprite::ExpandFrameList({-1, 2, 4, -1}), (std::vector<int>{2, 4}));
}

class AnimSpriteTest : public SpriteTest {
protected:
    class Finishing : public AnimSprite {
    public:
        using AnimSprite::AnimSprite;
        int finished = 0;
        void OnAnimationFinished() override { ++finished; }
    };
};

TEST_F(AnimSpriteTest, AOnceAnimationStepsWithTheClockAndThenFinishes)
{
    auto* s = Make<Finishing>();
    EXPECT_EQ(s->typeName, u"AnimSprite");
    s->PlayAnimation(u"ANIM_ONCE", true); // 4 cells at 8 frames per second
    EXPECT_TRUE(s->playing);
    EXPECT_EQ(s->GetImageId(), u"IMAGE_SHEET");
    EXPECT_FLOAT_EQ(s->duration, 0.5f);
    s->startTime = 10.0f;
    s->Update(10.30f);
    EXPECT_EQ(s->current, 2);
    EXPECT_EQ(s->frame, 2);
    s->Update(10.49f);
    EXPECT_EQ(s->finished, 0);
    EXPECT_EQ(s->frame, 3);
    s->Update(10.5f);
    EXPECT_EQ(s->finished, 1);
    EXPECT_FALSE(s->playing);
    EXPECT_EQ(s->frame, 3); // the last cell stays
    s->Update(11.0f);
    EXPECT_EQ(s->finished, 1);
}

TEST_F(AnimSpriteTest, ALoopedAnimationWrapsAndKeepsItsPhaseWhenPlayedAgain)
{
    auto* s = Make<AnimSprite>();
    s->PlayAnimation(u"ANIM_CYCLE", true); // cells 0 to 5 at 10 per second
    s->startTime = -1.0f;
    s->Update(0.25f); // 12.5 frames in: cell 12 mod 6
    EXPECT_EQ(s->frame, 0);
    s->Update(0.35f);
    EXPECT_EQ(s->frame, 1);
    Ticks(35);
    s->PlayAnimation(u"ANIM_CYCLE", false);
    EXPECT_EQ(s->current, 1); // no jump back to the first cell
    EXPECT_EQ(s->startTime, -1.0f);
    s->PlayAnimation(u"ANIM_PINGPONG", false); // another looped animation, same phase
    EXPECT_EQ(s->frames, (std::vector<int32_t>{5, 4, 3, 1, 1, 1}));
    EXPECT_EQ(s->startTime, -1.0f);
}

TEST_F(AnimSpriteTest, PlayingFromAFrameAndForADuration)
{
    auto* s = Make<AnimSprite>();
    Ticks(100); // game clock 1.0
    s->PlayAnimationFrom(u"ANIM_CYCLE", 4);
    EXPECT_EQ(s->frame, 4);
    EXPECT_FLOAT_EQ(s->startTime, 1.0f - 0.4f);
    s->PlayAnimationFrom(u"ANIM_CYCLE", 6); // no such frame: from the start
    EXPECT_EQ(s->frame, 0);
    s->PlayAnimationForDuration(u"ANIM_CYCLE", 2.0f);
    EXPECT_FLOAT_EQ(s->fps, 3.0f);
    EXPECT_FLOAT_EQ(s->duration, 2.0f);
}

TEST_F(AnimSpriteTest, ARandomStartBeginsAtSomeCellWithItsStartMovedBack)
{
    Zuvo::CrtSrand(7);
    const int expected = Zuvo::CrtRand() % 6;
    Zuvo::CrtSrand(7);
    auto* s = Make<AnimSprite>();
    s->PlayAnimation(u"ANIM_CYCLE", true);
    s->randomStart = true;
    Zuvo::CrtSrand(7);
    s->PlayAnimation(u"ANIM_CYCLE", true);
    EXPECT_EQ(s->current, expected);
    EXPECT_FLOAT_EQ(s->startTime, -0.1f * expected);
}

// The scene's AddAnimSprite starts the animation at its first frame, also one that starts at a
// random cell when it is played.
TEST_F(AnimSpriteTest, AnAnimationAddedByTheSceneStartsAtItsFirstFrame)
{
    Zuvo::CrtSrand(1);
    ASSERT_NE(Zuvo::CrtRand() % 6, 0) << "the random start would be the first frame anyway";
    Zuvo::CrtSrand(1);
    AnimSprite* s = scene->AddAnimSprite(u"ANIM_SHUFFLED", 100, 100, 32, 32, 1);
    EXPECT_TRUE(s->randomStart);
    EXPECT_TRUE(s->playing);
    EXPECT_EQ(s->current, 0);
    EXPECT_EQ(s->frame, 0);
    EXPECT_FLOAT_EQ(s->startTime, s->GetTime());
}

TEST_F(AnimSpriteTest, AnUnknownAnimationChangesNothingAndSetImageForgetsTheAnimation)
{
    auto* s = Make<AnimSprite>();
    s->PlayAnimation(u"ANIM_CYCLE", true);
    s->PlayAnimation(std::string("ANIM_NONE"), true);
    EXPECT_TRUE(s->playing);
    EXPECT_EQ(s->GetAnimationId(), u"ANIM_CYCLE");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error!!!: Animation - [ANIM_NONE] not found!!!"}));
    s->SetImage(u"IMAGE_SHEET", 2);
    EXPECT_FALSE(s->playing);
    EXPECT_TRUE(s->GetAnimationId().empty());
    s->Update(5.0f);
    EXPECT_EQ(s->frame, 2);
}

class RevealRecorder : public Zuvo::AnimSpriteExtListener {
public:
    explicit RevealRecorder(AnimSpriteExt* watched) : sprite(watched) {}
    AnimSpriteExt* sprite;
    std::vector<std::string> calls;
    float cropAtEnd = -1;
    void OnAnimationFinished(AnimSpriteExt*) override { calls.push_back("animation"); }
    void OnRevealFinished(AnimSpriteExt*) override
    {
        calls.push_back("reveal");
        cropAtEnd = sprite->cropU1;
    }
};

TEST_F(AnimSpriteTest, ARevealGrowsFromTheCurrentEdgeAndReportsBeforeItsLastValue)
{
    auto* s = Make<AnimSpriteExt>();
    s->SetImage(u"IMAGE_SHEET", 0);
    RevealRecorder recorder(s);
    s->listener = &recorder;
    s->RevealFromLeft(0);
    s->RevealFromLeftTo(0.5f, 1.0f);
    EXPECT_EQ(s->revealFrom, 0.0f);
    s->UpdateEffects(25); // a quarter second of the half
    EXPECT_EQ(s->cropU1, 24.0f / 48.0f);
    s->UpdateEffects(25);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"reveal"}));
    EXPECT_EQ(recorder.cropAtEnd, 24.0f / 48.0f); // told before the last value is applied
    EXPECT_EQ(s->cropU1, 1.0f);
    EXPECT_FALSE(s->revealing);
}

TEST_F(AnimSpriteTest, ARevealOfTheWholePictureLastsItsDurationAndAZeroOneLastsOneStep)
{
    auto* s = Make<AnimSpriteExt>();
    s->SetImage(u"IMAGE_SHEET", 0);
    RevealRecorder recorder(s);
    s->listener = &recorder;
    s->RevealFromLeftTo(1.0f, 1.0f);
    // Quarter seconds add up exactly: the fourth step ends the second.
    for (int i = 0; i < 3; ++i) {
        s->UpdateEffects(25);
        EXPECT_EQ(s->cropU1, 1.0f);
    }
    EXPECT_TRUE(recorder.calls.empty());
    s->UpdateEffects(25);
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(s->cropU1, 1.0f);
    s->RevealFromLeftTo(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(s->revealDuration, 0.01f);
    s->UpdateEffects(1);
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(s->cropU1, 0.5f);
}

TEST_F(AnimSpriteTest, TheEndOfAnAnimationIsReportedToTheListenerOrOnlyStopsIt)
{
    auto* s = Make<AnimSpriteExt>();
    s->PlayAnimation(u"ANIM_ONCE", true);
    s->Update(s->startTime + 1.0f);
    EXPECT_FALSE(s->playing);
    RevealRecorder recorder(s);
    s->listener = &recorder;
    s->PlayAnimation(u"ANIM_ONCE", true);
    s->Update(s->startTime + 1.0f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"animation"}));
}

} // namespace
