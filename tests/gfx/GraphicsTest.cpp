/*
 * Tests the Graphics drawing context by reading what it asks of the recording renderer. Each test
 * draws through a context over the 640 x 480 logical screen or over an image's render target. It
 * then compares the journal lines of one object, such as "p1", "b1" or "window". The fixture's
 * take() picks that object's lines out of the journal and empties it, so each check sees only the
 * steps since the last take. Cases cover clip arithmetic, truncated translation, clipping of lines
 * and rectangles, image quads, the world-transform stack and the switching of render targets.
 */
#include "gfx/Graphics.h"

#include "gfx/GraphicsDrawContext.h"
#include "gfx/Transform.h"
#include "gfx/ZuvoImage.h"
#include "tests/gfx/DrawingApp.h"
#include "tests/gfx/RecordingRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Zuvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GraphicsTest : public testing::Test {
protected:
    // The journal lines of one object ("p1", "b1", "window"), taken out of the journal.
    std::vector<std::string> take(const std::string& object)
    {
        // Lines of every other object in the same take are dropped, not kept for a later call;
        // "p1.fillRect 1,2" comes back as "fillRect 1,2".
        std::vector<std::string> picked;
        for (const std::string& line : renderer.take())
            if (line.starts_with(object + "."))
                picked.push_back(line.substr(object.size() + 1));
        return picked;
    }

    // An image of the given size drawn from a tiled picture, as every loaded image is.
    std::unique_ptr<ZuvoImage> tiledImage(int width, int height)
    {
        auto image = std::make_unique<ZuvoImage>();
        // Every pixel is opaque white; GetTexture makes the picture at once, and the
        // renderer.take() after it throws away the set-up lines, so a test's first take shows only
        // its own draws.
        std::vector<uint32_t> pixels(size_t(width) * height, 0xFFFFFFFFu);
        image->SetBits(pixels.data(), width, height);
        image->GetTexture();
        renderer.take();
        return image;
    }

    // An image whose picture is a render target, as the buffered drawing makes them.
    std::unique_ptr<ZuvoImage> targetImage(int width, int height)
    {
        auto image = std::make_unique<ZuvoImage>();
        image->Create(width, height);
        // A picture made a render target here draws its triangles through the batch, as
        // TrianglesGoThroughTheBatchForAnUntiledPicture expects, and contexts on it begin and end
        // target rendering.
        image->GetTexture()->makeRenderTarget(width, height, true, false, false);
        renderer.take();
        return image;
    }

    gfxtest::RecordingRenderer renderer;
    // Declared after renderer, so the journal it binds to already exists: members are built in
    // declaration order.
    gfxtest::DrawingApp app{renderer.journal};
};

TEST_F(GraphicsTest, NewScreenContextHasTheLogicalScreenAsClipAndOpaqueBlack)
{
    Graphics g;
    EXPECT_EQ(g.GetClip(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(g.GetColor(), (Color{0, 0, 0, 255}));
    EXPECT_EQ(g.GetDrawMode(), 0);
    EXPECT_TRUE(g.GetSmoothImages());
    EXPECT_FALSE(g.GetTintImages());
    EXPECT_FALSE(g.GetColorEscapes());
    EXPECT_EQ(g.GetFont(), nullptr);
    EXPECT_EQ(g.GetTargetImage(), nullptr);
    // A fresh context also asks batch "b1" for vertices, the only line expected from it.
    EXPECT_THAT(take("b1"), ElementsAre("allocateVertices 500 0"));
}

TEST_F(GraphicsTest, ClipArithmetic)
{
    struct Case {
        const char* name;
        std::function<void(Graphics&)> steps;
        Rect expected;
    };
    // Each case builds a clip on a fresh context; the translation is truncated toward zero and
    // added when a clip is set, not later. "toward zero": TranslateF(-1.7, 2.9) gives -1 and 2, so
    // SetClip(5, 5) lands at 4, 7. "cut to the screen": x -10..20 becomes 0..20 and y 470..500
    // becomes 470..480, giving 0, 470, 20, 10. "intersect": the translated 40..70 meets 0..50 at
    // 40..50, width 10; rectangles that do not meet give 0, 0, 0, 0.
    const Case cases[] = {
        {"set after translate", [](Graphics& g) { g.Translate(10, 20), g.SetClip(0, 0, 50, 50); }, {10, 20, 50, 50}},
        {"fraction truncated", [](Graphics& g) { g.TranslateF(0.7f, 0), g.SetClip(0, 0, 50, 50); }, {0, 0, 50, 50}},
        {"toward zero", [](Graphics& g) { g.TranslateF(-1.7f, 2.9f), g.SetClip(5, 5, 50, 50); }, {4, 7, 50, 50}},
        {"cut to the screen", [](Graphics& g) { g.SetClip(Rect{-10, 470, 30, 30}); }, {0, 470, 20, 10}},
        {"translate after set", [](Graphics& g) { g.SetClip(0, 0, 50, 50), g.Translate(7, 7); }, {0, 0, 50, 50}},
        {"intersect", [](Graphics& g) { g.SetClip(0, 0, 50, 50), g.Translate(40, 0), g.IntersectClip(0, 10, 30, 5); },
         {40, 10, 10, 5}},
        {"intersect apart", [](Graphics& g) { g.SetClip(0, 0, 50, 50), g.IntersectClip(Rect{60, 0, 5, 5}); }, {0, 0, 0, 0}},
        {"intersect touching the right edge", [](Graphics& g) { g.SetClip(0, 0, 50, 50), g.IntersectClip(50, 0, 5, 5); },
         {50, 0, 0, 5}},
        {"intersect may not grow", [](Graphics& g) { g.SetClip(0, 0, 50, 50), g.IntersectClip(-100, -100, 500, 500); },
         {0, 0, 50, 50}},
        {"reset", [](Graphics& g) { g.SetClip(1, 2, 3, 4), g.Translate(9, 9), g.ResetClip(); }, {0, 0, 640, 480}},
    };
    // A new Graphics per case keeps the translation and clip of one case out of the next.
    for (const Case& c : cases) {
        Graphics g;
        c.steps(g);
        EXPECT_EQ(g.GetClip(), c.expected) << c.name;
    }
}

TEST_F(GraphicsTest, ContextOnAnImageClipsToThePicturesSize)
{
    auto image = targetImage(100, 60);
    Graphics g(image.get());
    EXPECT_EQ(g.GetTargetImage(), image.get());
    EXPECT_EQ(g.GetClip(), (Rect{0, 0, 640, 480})) << "narrowed only by ResetClip";
    g.ResetClip();
    EXPECT_EQ(g.GetClip(), (Rect{0, 0, 100, 60}));
    // Once narrowed, SetClip is cut to the picture: x 90..130 and y 50..90 become 90..100 and
    // 50..60.
    g.SetClip(90, 50, 40, 40);
    EXPECT_EQ(g.GetClip(), (Rect{90, 50, 10, 10}));
}

TEST_F(GraphicsTest, ImageWithoutAPictureGivesAScreenContext)
{
    // With the makers cleared the image gets no picture, so the context falls back to the screen,
    // and FillRect must return without a target.
    SetRenderObjectMakers(nullptr, nullptr); // no renderer: images have no picture
    ZuvoImage image;
    Graphics g(&image);
    EXPECT_EQ(g.GetTargetImage(), nullptr);
    g.FillRect(0, 0, 10, 10);
}

TEST_F(GraphicsTest, LinesAreTranslatedAndCutToTheClip)
{
    struct Case {
        int x1, y1, x2, y2;
        const char* drawn; // "" = nothing
    };
    // The clip is 0, 0, 100, 100: ends are cut to x or y 99, the clip's last pixel. Each line is
    // written with its smaller coordinate first, so 150 to 50 and 50 to 150 give the same line.
    // Lines wholly left of, right of or below the clip draw nothing.
    const Case cases[] = {
        {-10, 5, 10, 5, "drawLine 0,5 10,5"},
        {50, 5, 150, 5, "drawLine 50,5 99,5"},
        {150, 5, 50, 5, "drawLine 50,5 99,5"}, // ordered by x
        {5, 50, 5, 150, "drawLine 5,50 5,99"},
        {5, 150, 5, 50, "drawLine 5,50 5,99"},
        {-20, -20, 40, 40, "drawLine 0,0 40,40"},
        {-20, 5, -1, 5, ""},
        {100, 5, 120, 5, ""},
        {5, 100, 5, 120, ""},
        {0, 99, 30, 99, "drawLine 0,99 30,99"},
    };
    Graphics g;
    g.SetClip(0, 0, 100, 100);
    for (const Case& c : cases) {
        renderer.take();
        g.DrawLine(c.x1, c.y1, c.x2, c.y2);
        const std::vector<std::string> lines = take("p1");
        // An empty drawn string means no line at all; otherwise the line follows the quality
        // set-up and ends in the colour, opaque black as "0 0 0 1".
        if (*c.drawn)
            EXPECT_THAT(lines, ElementsAre("setTextureQuality 0", std::string(c.drawn) + " 0 0 0 1"))
                << c.x1 << "," << c.y1;
        else
            EXPECT_THAT(lines, IsEmpty()) << c.x1 << "," << c.y1;
    }
}

TEST_F(GraphicsTest, LineEndsKeepTheFractionOfTheTranslationAndTheColour)
{
    Graphics g;
    // Line ends keep the fraction: 1 + 0.5 gives 1.5 and 1 + 2.25 gives 3.25. The colour is
    // written as channel / 255, so 51 is 0.2 and 102 is 0.4.
    g.TranslateF(0.5f, 2.25f);
    g.SetColor(Color{255, 51, 0, 102});
    g.DrawLine(1, 1, 11, 1);
    EXPECT_THAT(take("p1"), ElementsAre("setTextureQuality 0", "drawLine 1.5,3.25 11.5,3.25 1 0.2 0 0.4"));
}

TEST_F(GraphicsTest, RectangleOutlineRunsItsRightEdgeOnePixelFurther)
{
    Graphics g;
    // Edges come top, right, bottom, left; the right edge runs from y 0 to 6 though the bottom
    // sits at y 5.
    g.DrawRect(Rect{0, 0, 10, 5});
    std::vector<std::string> lines;
    for (const std::string& line : take("p1"))
        if (line.starts_with("drawLine"))
            lines.push_back(line);
    EXPECT_THAT(lines, ElementsAre("drawLine 0,0 10,0 0 0 0 1", "drawLine 10,0 10,6 0 0 0 1",
                                   "drawLine 0,5 10,5 0 0 0 1", "drawLine 0,0 0,5 0 0 0 1"));
}

TEST_F(GraphicsTest, FilledRectangleIsTranslatedTruncatedAndCut)
{
    Graphics g;
    g.SetClip(0, 0, 100, 100);
    // The translation 10.9, -5.5 is truncated to 10, -5, so the rectangle 80, 0, 50, 20 gets
    // corners 90, -5 and 140, 15, and the clip cuts it to 90, 0 and 100, 15.
    g.TranslateF(10.9f, -5.5f);
    g.SetColor(Color{0, 255, 0, 255});
    g.FillRect(Rect{80, 0, 50, 20});
    EXPECT_THAT(take("p1"), ElementsAre("fillRect 90,0 100,15 0 1 0 1"));
}

TEST_F(GraphicsTest, ClearRectFillsOpaqueBlackAndKeepsTheColour)
{
    Graphics g;
    g.SetColor(Color{10, 20, 30, 0});
    // fillRect is written as two corners: 1, 2 with size 3, 4 ends at 4, 6.
    g.ClearRect(1, 2, 3, 4);
    EXPECT_THAT(take("p1"), ElementsAre("fillRect 1,2 4,6 0 0 0 1"));
    EXPECT_EQ(g.GetColor(), (Color{10, 20, 30, 0}));
}

TEST_F(GraphicsTest, TransparentColourDrawsNoLinesRectanglesOrPolygons)
{
    Graphics g;
    g.SetColor(Color{255, 255, 255, 0});
    const IntPoint square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Clears the journal; with alpha 0, none of the four calls below may reach a drawLine or
    // fillRect.
    renderer.take();
    g.DrawLine(0, 0, 5, 5);
    g.DrawRect(0, 0, 5, 5);
    g.FillRect(0, 0, 5, 5);
    g.FillPolygon(square, 4);
    for (const std::string& line : take("p1"))
        EXPECT_FALSE(line.starts_with("drawLine") || line.starts_with("fillRect")) << line;
}

TEST_F(GraphicsTest, PopStateRestoresWhatPushStateSaved)
{
    Graphics g;
    g.PushState();
    g.SetColor(Color{1, 2, 3, 4});
    // The font pointer is only compared, never used as a font.
    g.SetFont(reinterpret_cast<ZuvoFont*>(&g));
    g.Translate(5, 6);
    g.SetClip(1, 1, 2, 2);
    g.SetDrawMode(1);
    g.SetSmoothImages(false);
    g.PushWorldTransform(Matrix4{});
    // One PopState undoes every setting made since the PushState, the world transform and clip
    // included; PrepareTarget shows them reaching the window as identity and the whole screen.
    g.PopState();
    EXPECT_EQ(g.GetColor(), (Color{0, 0, 0, 255}));
    EXPECT_EQ(g.GetFont(), nullptr);
    EXPECT_EQ(g.GetTranslateX(), 0);
    EXPECT_EQ(g.GetClip(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(g.GetDrawMode(), 0);
    EXPECT_TRUE(g.GetSmoothImages());
    renderer.take();
    g.PrepareTarget();
    EXPECT_THAT(take("window"), ElementsAre("setWorldMatrix identity", "setClipRect 1 0,0 640,480 0"));
    g.PopState(); // nothing saved: nothing happens
    EXPECT_EQ(g.GetColor(), (Color{0, 0, 0, 255}));
}

TEST_F(GraphicsTest, EveryDrawHandsTheWorldMatrixAndTheClipToTheWindow)
{
    Graphics g;
    g.Translate(3, 4);
    // The clip 10, 20, 50, 50 under translation 3, 4 sits at 13, 24; the window gets its corners,
    // 13, 24 and 63, 74.
    g.SetClip(10, 20, 50, 50);
    renderer.take();
    g.FillRect(0, 0, 1, 1);
    EXPECT_THAT(take("window"), ElementsAre("setWorldMatrix identity", "setClipRect 1 13,24 63,74 0"));

    Matrix4 translate;
    Matrix4Translation(translate, 5, 0, 0);
    Matrix4 scale;
    Matrix4Scaling(scale, 2, 2, 1);
    // Matrices are written row by row, with the translation in the last row.
    g.PushWorldTransform(translate);
    g.PushWorldTransform(scale);
    renderer.take();
    g.PrepareTarget();
    // scale x translate: the scale acts first, (1, 0) goes to (2, 0) and then to (7, 0).
    EXPECT_THAT(take("window"), ElementsAre("setWorldMatrix 2 0 0 0 0 2 0 0 0 0 1 0 5 0 0 1",
                                            "setClipRect 1 13,24 63,74 0"));
    // Popping the scale leaves only the translation by 5.
    g.PopWorldTransform();
    g.PrepareTarget();
    EXPECT_EQ(take("window").front(), "setWorldMatrix 1 0 0 0 0 1 0 0 0 0 1 0 5 0 0 1");

    // SetWorldTransform drops both pushed matrices and leaves scale alone on the stack. The window
    // gets identity at once, and the next PrepareTarget gets the scale without the translation.
    // One pop then empties the stack, and a second does nothing.
    g.SetWorldTransform(scale);
    EXPECT_THAT(take("window"), ElementsAre("setWorldMatrix identity")) << "the reset reaches the window at once";
    g.PrepareTarget();
    EXPECT_EQ(take("window").front(), "setWorldMatrix 2 0 0 0 0 2 0 0 0 0 1 0 0 0 0 1");
    g.PopWorldTransform();
    g.PopWorldTransform(); // empty: nothing happens
    g.PrepareTarget();
    EXPECT_EQ(take("window").front(), "setWorldMatrix identity");
}

TEST_F(GraphicsTest, RenderTargetsSwitchOnlyWhenTheTargetChanges)
{
    auto first = targetImage(32, 32);
    auto second = targetImage(32, 32);
    Graphics onFirst(first.get());
    Graphics onSecond(second.get());
    Graphics screen;
    // The second draw on first begins nothing, since first is already the target. Drawing on
    // second ends first and begins second, drawing on first again swaps back, and the screen
    // context ends the open target. The current target is one value for all contexts, read through
    // the static GetCurrentTargetImage.
    renderer.take();
    onFirst.FillRect(0, 0, 1, 1);
    onFirst.FillRect(0, 0, 1, 1);
    onSecond.FillRect(0, 0, 1, 1);
    onFirst.FillRect(0, 0, 1, 1);
    EXPECT_EQ(Graphics::GetCurrentTargetImage(), first.get());
    screen.FillRect(0, 0, 1, 1);
    EXPECT_EQ(Graphics::GetCurrentTargetImage(), nullptr);
    std::vector<std::string> switches;
    for (const std::string& line : renderer.take())
        if (line.ends_with("RenderToTarget"))
            switches.push_back(line);
    EXPECT_THAT(switches, ElementsAre("p1.beginRenderToTarget", "p1.endRenderToTarget", "p2.beginRenderToTarget",
                                      "p2.endRenderToTarget", "p1.beginRenderToTarget", "p1.endRenderToTarget"));
}

TEST_F(GraphicsTest, LostTargetIsBegunAgainAndRemadeByANewContext)
{
    auto image = targetImage(40, 30);
    Graphics g(image.get());
    g.FillRect(0, 0, 1, 1);
    // Marks the first recorded picture's target as lost; the next draw on the same context begins
    // target rendering again.
    renderer.pictures[0]->renderTargetLost = true;
    renderer.take();
    g.FillRect(0, 0, 1, 1);
    EXPECT_EQ(take("p1").front(), "beginRenderToTarget");

    // A new context on the image makes the target again at the image's size, 40 x 30, and clears
    // it.
    Graphics fresh(image.get());
    EXPECT_THAT(take("p1"), ElementsAre("makeRenderTarget 40x30", "clearRenderTarget"));
    Graphics::EndCurrentTarget();
}

TEST_F(GraphicsTest, PresentAndDeletionCloseTheOpenTarget)
{
    auto image = targetImage(8, 8);
    Graphics g(image.get());
    g.FillRect(0, 0, 1, 1);
    renderer.take();
    // Presenting the frame ends the open target and leaves no current target.
    app.Present();
    EXPECT_THAT(take("p1"), ElementsAre("endRenderToTarget"));
    EXPECT_EQ(Graphics::GetCurrentTargetImage(), nullptr);

    // An image that goes while its target is open must not stay the current target.
    g.FillRect(0, 0, 1, 1);
    renderer.take();
    // Deleting the image while it is the open target ends that target.
    image.reset();
    EXPECT_THAT(take("p1"), ElementsAre("endRenderToTarget"));
    EXPECT_EQ(Graphics::GetCurrentTargetImage(), nullptr);
}

TEST_F(GraphicsTest, ImageIsPlacedWithItsTopLeftAtThePointPlusTheTranslation)
{
    // A 64 x 32 picture drawn at 10, 20 under translation 5, 5 covers 15, 25 to 79, 57. Each quad
    // lists the four source corners, then the four screen corners, from the top left clockwise.
    auto image = tiledImage(64, 32);
    Graphics g;
    g.Translate(5, 5);
    g.DrawImage(image.get(), 10, 20);
    EXPECT_THAT(take("p1"), ElementsAre("setTextureColor 1 1 1 1", "setBlendMode 1", "setTextureQuality 1",
                                        "blitArbitraryQuad 0,0 64,0 64,32 0,32 -> 15,25 79,25 79,57 15,57"));
}

TEST_F(GraphicsTest, ImagePlacements)
{
    auto image = tiledImage(64, 32);
    struct Case {
        const char* name;
        std::function<void(Graphics&, ZuvoImage*)> draw;
        const char* quad; // "" = nothing drawn
    };
    const Case cases[] = {
        {"odd source width sits half a pixel left",
         [](Graphics& g, ZuvoImage* i) { g.DrawImagePart(i, 10, 10, Rect{0, 0, 5, 4}); },
         "0,0 5,0 5,4 0,4 -> 9.5,10 14.5,10 14.5,14 9.5,14"},
        {"source cut at the right edge", [](Graphics& g, ZuvoImage* i) { g.DrawImagePart(i, 0, 0, Rect{60, 0, 10, 32}); },
         "60,0 64,0 64,32 60,32 -> 3,0 7,0 7,32 3,32"},
        {"source beyond the edge", [](Graphics& g, ZuvoImage* i) { g.DrawImagePart(i, 0, 0, Rect{70, 0, 10, 32}); }, ""},
        {"region stretched", [](Graphics& g, ZuvoImage* i) { g.DrawImageRegion(i, Rect{0, 0, 20, 40}, Rect{0, 0, 10, 10}); },
         "0,0 10,0 10,10 0,10 -> 0,0 20,0 20,40 0,40"},
        {"stretched whole", [](Graphics& g, ZuvoImage* i) { g.DrawImageStretched(i, 1, 2, 32, 64); },
         "0,0 64,0 64,32 0,32 -> 1,2 33,2 33,66 1,66"},
        {"mirrored", [](Graphics& g, ZuvoImage* i) { g.DrawImageMirrored(i, Rect{0, 0, 20, 10}, Rect{0, 0, 10, 10}, true); },
         "0,0 10,0 10,10 0,10 -> 20,0 0,0 0,10 20,10"},
        {"mirrored at", [](Graphics& g, ZuvoImage* i) { g.DrawImageMirroredAt(i, 0, 0, true); },
         "0,0 64,0 64,32 0,32 -> 64,0 0,0 0,32 64,32"},
        {"mirrored part at its own size",
         [](Graphics& g, ZuvoImage* i) { g.DrawImageMirroredPart(i, 4, 4, Rect{0, 0, 8, 8}, true); },
         "0,0 8,0 8,8 0,8 -> 12,4 4,4 4,12 12,12"},
        {"not mirrored", [](Graphics& g, ZuvoImage* i) { g.DrawImageMirroredAt(i, 0, 0, false); },
         "0,0 64,0 64,32 0,32 -> 0,0 64,0 64,32 0,32"},
        {"turned about the source centre",
         [](Graphics& g, ZuvoImage* i) {
             // The 20 x 10 part turned 90 degrees about its centre 10, 5 becomes 10 wide and 20
             // high, so it covers 5, -5 to 15, 15; the defaulted-centre case expects the same
             // quad.
             const Rect part{0, 0, 20, 10};
             g.DrawImageTurned(i, 0, 0, 90, 3, 7, &part);
         },
         "0,0 20,0 20,10 0,10 -> 5,15 5,-5 15,-5 15,15"},
        {"turned, centre defaulted",
         [](Graphics& g, ZuvoImage* i) {
             const Rect part{0, 0, 20, 10};
             g.DrawImageTurnedF(i, 0, 0, 90, &part);
         },
         "0,0 20,0 20,10 0,10 -> 5,15 5,-5 15,-5 15,15"},
        {"identity transform centres",
         [](Graphics& g, ZuvoImage* i) {
             // A default transform centres the image on the point: 64 x 32 at 100, 100 covers 68,
             // 84 to 132, 116.
             Transform t;
             g.DrawImageTransformed(i, t, 100, 100);
         },
         "0,0 64,0 64,32 0,32 -> 68,84 132,84 132,116 68,116"},
        {"float source",
         [](Graphics& g, ZuvoImage* i) {
             // 0.5 + 63.75 reaches 64.25, which is cut to the picture's 64, leaving 63.5 wide;
             // centred on 0, 0, that spans -31.75 to 31.75.
             Transform t;
             g.DrawImageTransformedF(i, t, FRect{0.5f, 0, 63.75f, 32}, 0, 0);
         },
         "0.5,0 64,0 64,32 0.5,32 -> -31.75,-16 31.75,-16 31.75,16 -31.75,16"},
        {"cel, wrapped by the cel count", [](Graphics& g, ZuvoImage* i) { g.DrawImageCel(i, 0, 0, 7); },
         "32,16 64,16 64,32 32,32 -> 0,0 32,0 32,16 0,16"},
        {"cel at column and row", [](Graphics& g, ZuvoImage* i) { g.DrawImageCelAt(i, 1, 1, 2, 0); },
         "0,0 32,0 32,16 0,16 -> 1,1 33,1 33,17 1,17"},
        {"null image", [](Graphics& g, ZuvoImage*) { g.DrawImage(nullptr, 0, 0); }, ""},
    };
    // The cel grid is set after the cases are built but before any of them runs. With 2 x 2 cels,
    // each cel is 32 x 16, and cel 7 wraps to 7 mod 4 = 3, column 1, row 1, so its source is 32,
    // 16 to 64, 32. Whole-image cases still use the full 64 x 32.
    image->SetCols(2);
    image->SetRows(2);
    image->SetCelCount(4);
    for (const Case& c : cases) {
        Graphics g;
        renderer.take();
        c.draw(g, image.get());
        std::vector<std::string> quads;
        for (const std::string& line : take("p1"))
            if (line.starts_with("blitArbitraryQuad "))
                quads.push_back(line.substr(18));
        // An empty quad string means the case must draw no quad at all.
        if (*c.quad)
            EXPECT_THAT(quads, ElementsAre(c.quad)) << c.name;
        else
            EXPECT_THAT(quads, IsEmpty()) << c.name;
    }
}

TEST_F(GraphicsTest, PictureSetUpFollowsTintDrawModeAndSmoothing)
{
    auto image = tiledImage(4, 4);
    Graphics g;
    // With tinting on, the colour becomes the texture colour as channel / 255, so 51 gives 0.2 and
    // 128 gives 0.501961; the additive mode sets blend mode 0.
    g.SetColor(Color{255, 0, 51, 128});
    g.SetTintImages(true);
    g.SetDrawMode(Graphics::kDrawModeAdditive);
    g.DrawImage(image.get(), 0, 0);
    EXPECT_THAT(take("p1"), ElementsAre("setTextureColor 1 0 0.2 0.501961", "setBlendMode 0", "setTextureQuality 1",
                                        testing::StartsWith("blitArbitraryQuad")));
    g.SetSmoothImages(false);
    // Draw mode 2 gives blend mode 1, and turning smoothing off gives quality 0.
    g.SetDrawMode(2);
    g.DrawImage(image.get(), 0, 0);
    EXPECT_THAT(take("p1"), testing::IsSupersetOf({"setBlendMode 1", "setTextureQuality 0"}));
    g.SetSmoothImages(true);
    // An image set not to blend is drawn at quality 0 even with smoothing on.
    image->SetNoBlend(true);
    g.DrawImage(image.get(), 0, 0);
    EXPECT_THAT(take("p1"), testing::Contains("setTextureQuality 0"));
}

TEST_F(GraphicsTest, TrianglesGoThroughTheBatchForAnUntiledPicture)
{
    auto image = targetImage(100, 50);
    Graphics g;
    g.Translate(10, 20);
    // Colours are 0xAARRGGBB, and the batch line shows only their rgb, so 0xFFFF0000 is 1,0,0.
    const TriVertex triangles[] = {
        {0, 0, 0, 0, 0xFFFF0000u}, {100, 0, 1, 0, 0x8000FF00u}, {0, 50, 0, 1, 0x000000FFu},
        // All three alphas 0: skipped by the list form.
        {0, 0, 0, 0, 0x00FFFFFFu}, {1, 0, 1, 0, 0x00FFFFFFu}, {0, 1, 0, 1, 0x00FFFFFFu},
    };
    renderer.take();
    g.DrawTexturedTriangles(image.get(), triangles, 2);
    const std::vector<std::string> batch = take("b1");
    // Texture coordinates are scaled by the 100 x 50 picture, so u 1 becomes 100 and v 1 becomes
    // 50; the translation 10, 20 moves the screen corners.
    EXPECT_THAT(batch, ElementsAre("beginBatch p1",
                                   "addVertexTriangle 0,0 100,0 0,50 -> 10,20,0,1 110,20,0,1 10,70,0,1 rgb 1,0,0 "
                                   "0,1,0 0,0,1",
                                   "endBatch"));
    renderer.take();
    g.DrawTexturedTriangle(image.get(), triangles[3], triangles[4], triangles[5]);
    EXPECT_EQ(take("b1").size(), 3u) << "the single form draws its triangle whatever its alphas";
}

TEST_F(GraphicsTest, TrianglesOfATiledPictureAreDrawnAsQuadsWithTheThirdCornerRepeated)
{
    auto image = tiledImage(10, 10);
    Graphics g;
    g.SetTintImages(true);
    g.SetColor(Color{255, 255, 255, 128});
    // The triangle becomes one quad with its third corner given twice, 0,10, on both the source
    // and screen side; the tint's alpha 128 shows as 0.501961.
    const TriVertex triangle[] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {0, 10, 0, 1}};
    g.DrawTexturedTriangles(image.get(), triangle, 1);
    EXPECT_THAT(take("p1"), ElementsAre("setTextureColor 1 1 1 0.501961", "setBlendMode 1", "setTextureQuality 1",
                                        "blitArbitraryQuad 0,0 10,0 0,10 0,10 -> 0,0 10,0 0,10 0,10"));
}

TEST_F(GraphicsTest, NineGridKeepsTheCornersAndTranslatesOnce)
{
    auto image = tiledImage(30, 30);
    Graphics g;
    g.Translate(5, 7);
    renderer.take();
    // The 30 x 30 picture splits into thirds, 10 x 10 each. Inside the 100 x 50 box, all 18
    // triangles, two per cell, are moved once by the translation 5, 7.
    g.DrawImageNineGrid(Rect{0, 0, 100, 50}, image.get());
    std::vector<std::string> quads;
    for (const std::string& line : take("p1"))
        if (line.starts_with("blitArbitraryQuad "))
            quads.push_back(line.substr(18));
    ASSERT_EQ(quads.size(), 18u);
    // Each cell is two triangles: (top-left, top-right, bottom-left), (bottom-left, top-right,
    // bottom-right). Corners 10 x 10, edges stretched to 80 across and 30 down.
    EXPECT_EQ(quads[0], "0,0 10,0 0,10 0,10 -> 5,7 15,7 5,17 5,17");
    EXPECT_EQ(quads[1], "0,10 10,0 10,10 10,10 -> 5,17 15,7 15,17 15,17");
    EXPECT_EQ(quads[2], "10,0 20,0 10,10 10,10 -> 15,7 95,7 15,17 15,17");
    EXPECT_EQ(quads[8], "10,10 20,10 10,20 10,20 -> 15,17 95,17 15,47 15,47");
    EXPECT_EQ(quads[17], "20,30 30,20 30,30 30,30 -> 95,57 105,47 105,57 105,57");
}

TEST_F(GraphicsTest, NineGridOfAnEmptySourceDrawsNothing)
{
    auto image = tiledImage(30, 30);
    Graphics g;
    renderer.take();
    // A source of zero width and a null image both draw nothing.
    g.DrawImageNineGrid(Rect{0, 0, 0, 30}, Rect{0, 0, 100, 50}, image.get());
    g.DrawImageNineGrid(Rect{0, 0, 100, 50}, nullptr);
    for (const std::string& line : take("p1"))
        EXPECT_FALSE(line.starts_with("blitArbitraryQuad")) << line;
}

TEST_F(GraphicsTest, PolygonSpansAreDrawnAsLinesInTargetPixels)
{
    Graphics g;
    g.Translate(5, 7);
    g.SetColor(Color{255, 0, 0, 255});
    const IntPoint square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    renderer.take();
    // Each row of the square is one span, drawn as a line from x 5 to 9 at y 7 to 10 with the
    // translation added. The three image set-up lines come first, and every span sets quality 0
    // again.
    g.FillPolygon(square, 4);
    EXPECT_THAT(take("p1"),
                ElementsAre("setTextureColor 1 1 1 1", "setBlendMode 1", "setTextureQuality 1", "setTextureQuality 0",
                            "drawLine 5,7 9,7 1 0 0 1", "setTextureQuality 0", "drawLine 5,8 9,8 1 0 0 1",
                            "setTextureQuality 0", "drawLine 5,9 9,9 1 0 0 1", "setTextureQuality 0",
                            "drawLine 5,10 9,10 1 0 0 1"));
}

// A span that reaches the clip's right edge is drawn to that edge: the line leaves out its end
// pixel, so the clip's last column is filled. A line drawn there is cut one pixel short instead.
TEST_F(GraphicsTest, PolygonSpansReachTheClipsRightEdge)
{
    Graphics g;
    g.SetColor(Color{255, 255, 255, 255});
    g.SetClip(0, 0, 10, 2);
    const IntPoint wide[] = {{-5, 0}, {20, 0}, {20, 1}, {-5, 1}};
    renderer.take();
    g.FillPolygon(wide, 4);
    g.DrawLine(-5, 1, 20, 1);
    std::vector<std::string> lines;
    for (const std::string& line : take("p1"))
        if (line.starts_with("drawLine"))
            lines.push_back(line);
    EXPECT_THAT(lines, ElementsAre("drawLine 0,0 10,0 1 1 1 1", "drawLine 0,1 9,1 1 1 1 1"));
}

TEST_F(GraphicsTest, DrawContextForwardsToTheGraphics)
{
    Graphics g;
    GraphicsDrawContext context;
    // Each context call takes the Graphics it acts on and passes the call on. Translating by 10,
    // 20 and then intersecting 0, 0, 5, 5 gives the clip 10, 20, 5, 5.
    context.PushState(&g);
    context.Translate(&g, 10, 20);
    context.IntersectClip(&g, 0, 0, 5, 5);
    context.SetSmoothImages(&g, false);
    EXPECT_EQ(g.GetClip(), (Rect{10, 20, 5, 5}));
    EXPECT_FALSE(g.GetSmoothImages());
    renderer.take();
    context.PrepareTarget(&g);
    EXPECT_THAT(take("window"), ElementsAre("setWorldMatrix identity", "setClipRect 1 10,20 15,25 0"));
    context.PopState(&g);
    EXPECT_EQ(g.GetTranslateX(), 0);
    EXPECT_TRUE(g.GetSmoothImages());
    // A null Graphics must be let through without a fault.
    context.PushState(nullptr);
}

} // namespace
