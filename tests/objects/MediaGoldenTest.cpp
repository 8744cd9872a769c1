// The media objects drawn by the OpenGL back end under the private X server and compared with a
// golden picture (tests/objects/data/golden/media_frame.png): a movie object stretched to twice the
// movie's size on a known frame of silent.ogv (one solid colour per frame), the same movie half
// transparent over a sprite, an image-sequence player on a known entry, and a built-in particle
// emitter half a second into its flight. The test also names the pixels that must be what they
// are, so that a wrong golden picture cannot hide a fault.

#include "app/CrtRandom.h"
#include "app/KMiscTools.h"
#include "audio/ZuvoMovie.h"
#include "gfx/Graphics.h"
#include "objects/ImagePlayer.h"
#include "objects/MovieObj.h"
#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/Sprite.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zuvo;
using testsupport::PixelNear;
using testsupport::Rgb;

namespace {

constexpr uint32_t kStartMs = 1000;
// Lossy coding and linear filtering move a colour channel by a few steps.
constexpr int kMovieTolerance = moviefixtures::kColourTolerance + 2;

class MediaGoldenTest : public testsupport::GoldenSceneFixture {
protected:
    MediaGoldenTest() : GoldenSceneFixture(testsupport::TestDataDir(), testsupport::BuildDir()) { KMiscTools::initialize(); }

    MovieObj* AddMovie(int layer, float x, float y, float w, float h)
    {
        auto* movie = new MovieObj(scene.get());
        movie->Place(layer, x, y, w, h);
        movie->AddToScene(0);
        movie->PlayMovie(platform::WideFromPath(moviefixtures::moviePath("silent.ogv")));
        return movie;
    }

    // Draws the scene at the program time, once both movies' decoders have something to show.
    void DrawAt(uint32_t ms, std::initializer_list<MovieObj*> movies)
    {
        clock.set(kStartMs + ms);
        for (MovieObj* movie : movies)
            ASSERT_TRUE(moviefixtures::waitForFrame(*movie->GetMovie()->GetVideo()));
        scene->Draw(graphics.get());
    }

    static uint32_t Colour(oggwriter::Rgb c) { return Rgb(c.r, c.g, c.b); }

    platform::SteppedClock clock{kStartMs};
    platform::ScopedClock scopedClock{clock};
};

TEST_F(MediaGoldenTest, MovieObjectsOnAKnownFrameAnImagePlayerOnAKnownEntryAndAnEmitterInFlight)
{
    MakeScene();
    // The movie (64 x 48) at twice its size: 26..154 x 52..148.
    MovieObj* large = AddMovie(1, 90, 100, 128, 96);
    // The arrow (left half red, right half white) under the same movie at half opacity and its own
    // size, a layer above (lower layers are drawn last): 200..264 x 160..208.
    scene->AddSprite(u"IMAGE_ARROW", 0, 232, 184, 64, 48, 1);
    MovieObj* faint = AddMovie(0, 232, 184, 64, 48);
    faint->SetAlpha(128);
    // Records: the arrow and the red cell of the sheet at one place; entries 0, 1, 0 at 10 a
    // second; 15 frames of 10 ms in, entry 1: the red cell, 40 x 40 around (250, 60).
    auto* player = new ImagePlayer(scene.get());
    player->AddToScene(0);
    player->AddImage(u"IMAGE_ARROW", 250, 60, 64, 32, 1, 0);
    player->AddImage(u"IMAGE_SHEET", 250, 60, 40, 40, 1, 0);
    player->AddAnimation(u"0,1,0");
    player->Play(0);
    scene->FlushQueues();
    for (int i = 0; i < 15; ++i)
        scene->UpdateF(1.0f);
    ASSERT_EQ(player->GetCurrentRecordIndex(), 1);
    // Cyan particles of 8 x 8 from (260, 120), 40 a second flying out in every direction at 50
    // pixels a second, half a second into their flight.
    CrtSrand(2121);
    auto* effect = new PartEffect(scene.get());
    effect->Place(0, 260, 120, 10, 10);
    effect->AddToScene(0);
    PartEmmiter& emitter = *effect->emitters.front();
    emitter.SetImage(u"IMAGE_SHEET");
    emitter.GetSprite()->SetFrame(4);
    emitter.Graph(PartEmmiter::kQuantityBase).AddKey(0, 40);
    emitter.Graph(PartEmmiter::kSizeXBase).AddKey(0, 8);
    emitter.Graph(PartEmmiter::kEmissionAngleVar).AddKey(0, 0);
    effect->Restart(true);
    scene->FlushQueues();
    for (int i = 0; i < 50; ++i)
        scene->Update();
    ASSERT_EQ(effect->GetLiveCount(), 19);

    // One drawn frame per movie frame: frame 3 is shown at 121 ms.
    for (uint32_t ms = 1; ms <= 121; ms += moviefixtures::kFrameMs)
        DrawAt(ms, {large, faint});
    const testsupport::Frame frame = ReadFrame();
    EXPECT_TRUE(golden.matches(frame, "media_frame"));

    const uint32_t movieColour = Colour(moviefixtures::kFrameColours[3]);
    const uint32_t black = Rgb(0, 0, 0);
    // The large movie fills its rectangle with frame 3's colour, and nothing beyond it.
    for (auto [x, y] : {std::pair{28, 54}, {90, 100}, {152, 146}})
        EXPECT_TRUE(PixelNear(frame, x, y, movieColour, kMovieTolerance));
    for (auto [x, y] : {std::pair{23, 100}, {157, 100}, {90, 49}, {90, 151}})
        EXPECT_TRUE(PixelNear(frame, x, y, black));
    // Half of the movie's colour over the arrow's red and white halves.
    const auto blend = [](int movie, int under) { return static_cast<uint32_t>((movie * 128 + under * 127) / 255); };
    const oggwriter::Rgb c = moviefixtures::kFrameColours[3];
    EXPECT_TRUE(PixelNear(frame, 210, 184, Rgb(blend(c.r, 255), blend(c.g, 0), blend(c.b, 0)), kMovieTolerance));
    EXPECT_TRUE(PixelNear(frame, 255, 184, Rgb(blend(c.r, 255), blend(c.g, 255), blend(c.b, 255)), kMovieTolerance));
    // The player shows the red cell and not the wider arrow.
    EXPECT_TRUE(PixelNear(frame, 250, 60, Rgb(255, 0, 0)));
    EXPECT_TRUE(PixelNear(frame, 225, 60, black));
    // Between the other objects, the particles lie within the distance the oldest has flown plus
    // half a particle's diagonal, and they are cyan: green outweighs red (smoothing at a quad's edge
    // mixes in a little of the neighbouring red cell).
    int inside = 0;
    for (int y = 84; y < 156; ++y)
        for (int x = 170; x < kWidth; ++x) {
            const uint32_t pixel = frame.at(x, y);
            if ((pixel & 0xFFFFFF) == 0)
                continue;
            ASSERT_LE(std::hypot(x + 0.5f - 260.0f, y + 0.5f - 120.0f), 25.0f + 6.0f) << x << ", " << y;
            ASSERT_LE(pixel & 0xFF, (pixel >> 8) & 0xFF) << testsupport::DescribePixel(pixel);
            ++inside;
        }
    EXPECT_GT(inside, 19 * 30); // most of 19 quads of 64 pixels, some overlapping
}

} // namespace
