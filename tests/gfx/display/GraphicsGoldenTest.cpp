#include "tests/gfx/display/GraphicsGolden.h"

#include "gfx/IntPoint.h"

using namespace goldentest;
using Zuvo::Color;
using Zuvo::Graphics;
using Zuvo::IntPoint;
using Zuvo::Rect;

namespace {

constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr uint32_t kCyan = Rgb(0, 255, 255);
constexpr uint32_t kMagenta = Rgb(255, 0, 255);
constexpr uint32_t kOrange = Rgb(255, 128, 0);

// A 30 x 30 frame picture of nine 10 x 10 cells:
//   red     green  blue
//   yellow  white  cyan
//   magenta orange black
std::vector<uint32_t> NineCells()
{
    const uint32_t cells[3][3] = {{kRed, kGreen, kBlue}, {kYellow, kWhite, kCyan}, {kMagenta, kOrange, kBlack}};
    std::vector<uint32_t> pixels(30 * 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            pixels[y * 30 + x] = cells[y / 10][x / 10];
    return pixels;
}

using GraphicsGolden = GraphicsGoldenTest;

// The nine-grid frame, on grey (64, 64, 64), point-sampled so that every cell has one colour:
// - the whole picture into (15, 3, 100, 50) with the context translated by (5, 7): the frame
//   covers (20, 10) to (119, 59), moved by the translation once; its corners keep 10 x 10 (red
//   20-29 x 10-19, blue 110-119, magenta and black below), the top and bottom edges stretch to
//   80 x 10 (green, orange), the side edges to 10 x 30 (yellow, cyan) and the centre to 80 x 30
//   (white);
// - the whole picture into (125, 63, 22, 40): at (130, 70) to (151, 109), the corners still
//   10 x 10, so the middle column narrows to 2 pixels (140-141) and the middle row grows to 20.
TEST_F(GraphicsGolden, NineGrid)
{
    Zuvo::ZuvoImage* frameImage = image(NineCells(), 30, 30);
    Graphics g;
    clearToGrey();
    g.Translate(5, 7);
    g.SetSmoothImages(false);
    g.DrawImageNineGrid(Rect{15, 3, 100, 50}, frameImage);
    g.DrawImageNineGrid(Rect{0, 0, 30, 30}, Rect{125, 63, 22, 40}, frameImage);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {19, 10, kGrey},
            {20, 9, kGrey},
            {20, 10, kRed},
            {29, 19, kRed},
            {30, 10, kGreen},
            {109, 19, kGreen},
            {110, 10, kBlue},
            {119, 19, kBlue},
            {120, 10, kGrey},
            {20, 20, kYellow},
            {29, 49, kYellow},
            {30, 20, kWhite},
            {109, 49, kWhite},
            {110, 49, kCyan},
            {20, 50, kMagenta},
            {30, 59, kOrange},
            {119, 59, kBlack},
            {119, 60, kGrey},
            {130, 70, kRed},
            {139, 79, kRed},
            {140, 70, kGreen},
            {141, 79, kGreen},
            {142, 70, kBlue},
            {151, 79, kBlue},
            {140, 80, kWhite},
            {141, 99, kWhite},
            {139, 99, kYellow},
            {142, 99, kCyan},
            {130, 100, kMagenta},
            {141, 109, kOrange},
            {151, 109, kBlack},
            {152, 109, kGrey},
        }));
    EXPECT_TRUE(golden.matches(drawn, "ninegrid"));
}

// The polygon frame, on grey (64, 64, 64). A pixel is filled when its centre lies inside (edges
// through a centre count as inside), by the even-odd rule, within the clip:
// - red triangle (10, 10), (40, 10), (10, 40): rows 10 to 39; row 10 covers x 10-39, each row one
//   pixel less, row 39 only x 10;
// - green square (50, 10) to (70, 30): x 50-69, rows 10-29; its right and bottom edges lie on
//   pixel borders, so column 70 and row 30 stay grey;
// - blue star translated by (80, 5): its five arms filled, its centre pentagon (covered twice)
//   grey, e.g. (100, 27); its top point first fills a pixel pair at row 7;
// - yellow triangle, translated by (10, 60), reaching far past its clip (10, 60, 40, 30): cut to
//   x 10-49 and rows 60-89, the last column (49) included; row 60 runs 10-31 where the
//   triangle's upper edge crosses it;
// - a white square of alpha 0 at (60, 60): nothing.
TEST_F(GraphicsGolden, PolygonFill)
{
    Graphics g;
    clearToGrey();
    g.SetColor(Color{255, 0, 0, 255});
    const IntPoint triangle[] = {{10, 10}, {40, 10}, {10, 40}};
    g.FillPolygon(triangle, 3);
    g.SetColor(Color{0, 255, 0, 255});
    const IntPoint square[] = {{50, 10}, {70, 10}, {70, 30}, {50, 30}};
    g.FillPolygon(square, 4);
    g.PushState();
    g.Translate(80, 5);
    g.SetColor(Color{0, 0, 255, 255});
    const IntPoint star[] = {{20, 0}, {32, 39}, {0, 15}, {40, 15}, {8, 39}};
    g.FillPolygon(star, 5);
    g.PopState();
    g.PushState();
    g.Translate(10, 60);
    g.SetClip(0, 0, 40, 30);
    g.SetColor(Color{255, 255, 0, 255});
    const IntPoint big[] = {{-20, -10}, {60, 10}, {0, 60}};
    g.FillPolygon(big, 3);
    g.PopState();
    g.SetColor(Color{255, 255, 255, 0});
    const IntPoint hidden[] = {{60, 60}, {100, 60}, {100, 100}, {60, 100}};
    g.FillPolygon(hidden, 4);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {10, 10, kRed},
            {39, 10, kRed},
            {40, 10, kGrey},
            {10, 9, kGrey},
            {38, 11, kRed},
            {39, 11, kGrey},
            {10, 39, kRed},
            {11, 39, kGrey},
            {10, 40, kGrey},
            {9, 20, kGrey},
            {50, 10, kGreen},
            {69, 29, kGreen},
            {70, 29, kGrey},
            {69, 30, kGrey},
            {100, 27, kGrey},
            {99, 7, kBlue},
            {100, 7, kBlue},
            {100, 6, kGrey},
            {90, 20, kBlue},
            {110, 20, kBlue},
            {10, 60, kYellow},
            {31, 60, kYellow},
            {32, 60, kGrey},
            {49, 65, kYellow},
            {50, 65, kGrey},
            {49, 70, kYellow},
            {9, 70, kGrey},
            {10, 89, kYellow},
            {10, 90, kGrey},
            {80, 80, kGrey},
        }));
    EXPECT_TRUE(golden.matches(drawn, "polygon"));
}

// The clipping frame, on grey (64, 64, 64):
// - translated by (10, 10), clip (0, 0, 50, 40) becomes (10, 10, 50, 40): a dark red (128, 0, 0)
//   fill far larger than it covers exactly x 10-59, rows 10-49;
// - inside a pushed state the clip narrows to (30, 30, 30, 20) and the 32 x 32 quadrant picture
//   (red, green / blue, white) drawn at (30, 30) is cut there by the device: red 30-45 and green
//   46-59 on rows 30-45, blue and white on rows 46-49 only;
// - after the pop the clip is (10, 10, 50, 40) again, and a later translation does not move it: a
//   blue fill at (70, 10) lies outside it and draws nothing;
// - a new clip (100, 10, 40, 40) set with translation (70, 10) cuts the picture drawn at (92, 2)
//   on its left and top: red 100-107 and green 108-123 on rows 10-17, blue and white on 18-33;
// - with the clip reset, a white line from (70, 70) to (130, 70): row 70, x 70-129 (the end pixel
//   is left out).
TEST_F(GraphicsGolden, ClippingAndTranslation)
{
    Zuvo::ZuvoImage* quadrants = image(gltest::Quadrants(32), 32, 32);
    Graphics g;
    clearToGrey();
    g.Translate(10, 10);
    g.SetClip(0, 0, 50, 40);
    g.SetColor(Color{128, 0, 0, 255});
    g.FillRect(-5, -5, 100, 100);
    g.PushState();
    g.IntersectClip(20, 20, 100, 100);
    g.DrawImage(quadrants, 20, 20);
    g.PopState();
    g.Translate(60, 0);
    g.SetColor(Color{0, 0, 255, 255});
    g.FillRect(0, 0, 20, 20);
    g.SetClip(30, 0, 40, 40);
    g.DrawImage(quadrants, 22, -8);
    g.ResetClip();
    g.SetColor(Color{255, 255, 255, 255});
    g.DrawLine(0, 60, 60, 60);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {10, 10, Rgb(128, 0, 0)},
            {59, 49, kWhite},
            {9, 10, kGrey},
            {60, 10, kGrey},
            {10, 50, kGrey},
            {29, 30, Rgb(128, 0, 0)},
            {30, 29, Rgb(128, 0, 0)},
            {30, 30, kRed},
            {46, 45, kGreen},
            {59, 45, kGreen},
            {30, 49, kBlue},
            {46, 46, kWhite},
            {45, 50, kGrey},
            {70, 10, kGrey},
            {89, 29, kGrey},
            {99, 10, kGrey},
            {100, 9, kGrey},
            {100, 10, kRed},
            {107, 17, kRed},
            {108, 10, kGreen},
            {123, 17, kGreen},
            {100, 18, kBlue},
            {123, 33, kWhite},
            {124, 20, kGrey},
            {100, 34, kGrey},
            {70, 70, kWhite},
            {129, 70, kWhite},
            {130, 70, kGrey},
            {70, 69, kGrey},
            {70, 71, kGrey},
        }));
    EXPECT_TRUE(golden.matches(drawn, "clipping"));
}

// The target frame, on grey (64, 64, 64). A 64 x 48 image whose picture is a render target
// starts transparent black; a context on it fills red (0, 0, 32, 24) and blue (32, 24, 32, 24)
// and draws the 16 x 16 quadrant picture at (24, 16), its red quadrant on the red fill. The screen
// context then draws the image, which closes the target:
// - at (10, 10): red x 10-41 rows 10-33, the quadrants' green 42-49 x 26-33, blue 34-41 and
//   white 42-49 x 34-41, the blue fill 42-73 x 34-57, grey where the target stayed transparent
//   (e.g. (60, 20) and (20, 50));
// - mirrored at (90, 60): x 90 + 63 - x, so red 122-153 x 60-83, green 114-121 x 76-83, white
//   114-121 x 84-91, the blue fill 90-121 x 84-107;
// - the context on the image draws once more, green (56, 0, 8, 8), which reopens the target
//   without clearing it, and the screen draws the image again at (10, 62): the first copy's
//   colours moved down by 52 and a green square at 66-73 x 62-69.
TEST_F(GraphicsGolden, RenderTargetThenScreen)
{
    Zuvo::ZuvoImage* quadrants = image(gltest::Quadrants(16), 16, 16);
    Zuvo::ZuvoImage* target = targetImage(64, 48);
    Graphics onTarget(target);
    Graphics screen;
    clearToGrey();
    onTarget.ResetClip();
    onTarget.SetColor(Color{255, 0, 0, 255});
    onTarget.FillRect(0, 0, 32, 24);
    onTarget.SetColor(Color{0, 0, 255, 255});
    onTarget.FillRect(32, 24, 32, 24);
    onTarget.DrawImage(quadrants, 24, 16);
    screen.DrawImage(target, 10, 10);
    EXPECT_EQ(Zuvo::Graphics::GetCurrentTargetImage(), nullptr);
    screen.DrawImageMirroredAt(target, 90, 60, true);
    onTarget.SetColor(Color{0, 255, 0, 255});
    onTarget.FillRect(56, 0, 8, 8);
    EXPECT_EQ(Zuvo::Graphics::GetCurrentTargetImage(), target);
    screen.DrawImage(target, 10, 62);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {10, 10, kRed},
            {41, 33, kRed},
            {42, 26, kGreen},
            {49, 33, kGreen},
            {34, 34, kBlue},
            {42, 34, kWhite},
            {49, 41, kWhite},
            {50, 34, kBlue},
            {73, 57, kBlue},
            {60, 20, kGrey},
            {20, 50, kGrey},
            {74, 57, kGrey},
            {66, 10, kGrey},
            {122, 60, kRed},
            {153, 83, kRed},
            {114, 76, kGreen},
            {121, 83, kGreen},
            {114, 84, kWhite},
            {90, 107, kBlue},
            {121, 107, kBlue},
            {89, 84, kGrey},
            {10, 62, kRed},
            {42, 78, kGreen},
            {73, 109, kBlue},
            {66, 62, kGreen},
            {73, 69, kGreen},
            {65, 62, kGrey},
            {66, 70, kGrey},
        }));
    EXPECT_TRUE(golden.matches(drawn, "target"));
}

} // namespace
