// Buffered render on every back end, on a private X server: the frames that the application's frame
// loop draws into its off-screen target and copies to the window in Present must show what the same
// frames show when they are drawn straight to the window, at the same places and the same size:
// windowed with a target texture larger than the game, with a game size that is no power of two,
// in a letterboxed full screen, and after switching to full screen while the target is open.

#include "gfx/ZuvoImage.h"
#include "tests/app/BackEndApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using drawingscenes::kBlue;
using drawingscenes::kGreen;
using drawingscenes::kRed;
using drawingscenes::kWhite;
using drawingscenes::Rgb;

constexpr uint32_t kGrey = Rgb(64, 64, 64);
constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr int kQuadrantSize = 32;
// The Direct3D full screens have 16-bit back buffers, which keep five or six bits of a channel.
constexpr int kChannelTolerance = 8;

// Draws the test picture over the whole screen: a grey ground, the quadrant picture at the centre
// and near the bottom-right corner, and a yellow fill of the whole screen cut to a small clip.
class PictureWidget : public Zuvo::Widget {
public:
    PictureWidget()
    {
        quadrants_.SetBits(pixels_.data(), kQuadrantSize, kQuadrantSize);
    }

    // Every frame, not only those that run a fixed step, so that each frame draws the picture anew.
    void UpdateF(float) override { MarkDirty(); }

    // The first frame draws everything 64 pixels further up, so that a frame left over from it
    // shows.
    void Draw(Zuvo::Graphics* g) override
    {
        const int shift = drawn_++ == 0 ? -kFirstFrameShift : 0;
        g->SetColor(Zuvo::Color{64, 64, 64, 255});
        g->FillRect(0, 0, width, height);
        g->DrawImage(&quadrants_, width / 2, height / 2 + shift);
        g->DrawImage(&quadrants_, width - 48, height - 48 + shift);
        g->PushState();
        g->SetClip(width / 4, 16 + kFirstFrameShift + shift, 24, 20);
        g->SetColor(Zuvo::Color{255, 255, 0, 255});
        g->FillRect(0, 0, width, height);
        g->PopState();
    }

private:
    static constexpr int kFirstFrameShift = 64;
    int drawn_ = 0;
    std::vector<uint32_t> pixels_ = drawingscenes::Quadrants(kQuadrantSize);
    Zuvo::ZuvoImage quadrants_;
};

// The application with the picture widget as its only screen.
class BufferedApp : public apptest::BackEndApp {
public:
    BufferedApp(int kind, int width, int height, bool windowed, bool buffered)
        : BackEndApp(kind, width, height, windowed, buffered)
    {
        if (created())
            show(picture_);
    }

private:
    PictureWidget picture_;
};

struct Case {
    const char* name;
    int width;
    int height;
    bool windowed;
    // Alt+Enter after the first frame, while the off-screen target is open.
    bool toggled;
};

// 320 x 240 lies in a 512 x 256 target texture; 1366 x 768 in a 2048 x 1024 one. On the 1920 x 1080
// test display 1024 x 768 is letterboxed to 1440 x 1080 at x 240, and 1360 x 768 to 1912 x 1080 at
// x 4.
const Case kCases[] = {
    {"Windowed320x240", 320, 240, true, false},
    {"Windowed1366x768", 1366, 768, true, false},
    {"Letterboxed1024x768", 1024, 768, false, false},
    {"Letterboxed1360x768", 1360, 768, false, false},
    {"ToggledToFullScreen1024x768", 1024, 768, true, true},
};

struct ExpectedColour {
    int x;
    int y;
    uint32_t colour;
};

// The picture's colours in game pixels, each at least 8 pixels from an edge so that scaling the frame
// to the game area, with or without filtering, cannot change it.
std::vector<ExpectedColour> ExpectedColours(int width, int height)
{
    std::vector<ExpectedColour> table;
    for (const auto& [x, y] : {std::pair{width / 2, height / 2}, std::pair{width - 48, height - 48}}) {
        table.push_back({x + 8, y + 8, kRed});
        table.push_back({x + 24, y + 8, kGreen});
        table.push_back({x + 8, y + 24, kBlue});
        table.push_back({x + 24, y + 24, kWhite});
        table.push_back({x - 8, y + 8, kGrey});
        table.push_back({x + 8, y - 8, kGrey});
    }
    table.push_back({width - 8, height - 8, kGrey});
    table.push_back({width / 4 + 12, 90, kYellow});
    table.push_back({width / 4 - 8, 90, kGrey});
    table.push_back({width / 4 + 32, 90, kGrey});
    table.push_back({width / 4 + 12, 108, kGrey});
    table.push_back({width / 4 + 12, 72, kGrey});
    table.push_back({8, 8, kGrey});
    return table;
}

// Every expected colour at its place in the frame, the game pixel's centre scaled to the game area.
testing::AssertionResult ShowsThePicture(const testsupport::Frame& frame, int width, int height)
{
    testing::AssertionResult result = testing::AssertionSuccess();
    for (const ExpectedColour& expected : ExpectedColours(width, height)) {
        const int x = static_cast<int>((static_cast<float>(expected.x) + 0.5f) * frame.width / width);
        const int y = static_cast<int>((static_cast<float>(expected.y) + 0.5f) * frame.height / height);
        const testing::AssertionResult shown =
            drawingscenes::PixelsAre(frame, {{x, y, expected.colour, kChannelTolerance}});
        if (shown)
            continue;
        if (result)
            result = testing::AssertionFailure();
        result << "\n  game pixel (" << expected.x << ", " << expected.y << "):" << shown.message();
    }
    return result;
}

class BufferedRenderTest : public testing::TestWithParam<std::tuple<int, Case>>, protected apptest::BackEndAppFixture {
protected:
    // Two frames of the frame loop, with the toggle between them when the case asks for one. The
    // off-screen target is begun by the first frame's drawing, and for the second frame by the
    // first one's Present, so that it is open from the second frame's start.
    static testsupport::Frame RunFrames(BufferedApp& app, const Case& c)
    {
        app.PreLoop();
        app.ProcessFrame();
        if (c.toggled)
            app.ToggleWindowed();
        app.ProcessFrame();
        return app.shown();
    }
};

TEST_P(BufferedRenderTest, ShowsWhatTheWindowShowsUnbuffered)
{
    const auto& [kind, c] = GetParam();
    testsupport::Frame direct;
    {
        BufferedApp app(kind, c.width, c.height, c.windowed, false);
        ASSERT_TRUE(app.created());
        direct = RunFrames(app, c);
        EXPECT_EQ(app.IsWindowed(), c.windowed && !c.toggled);
    }
    BufferedApp app(kind, c.width, c.height, c.windowed, true);
    ASSERT_TRUE(app.created());
    ASSERT_TRUE(app.targetMade());
    const testsupport::Frame buffered = RunFrames(app, c);
    EXPECT_EQ(app.IsWindowed(), c.windowed && !c.toggled);
    ASSERT_EQ(buffered.width, direct.width);
    ASSERT_EQ(buffered.height, direct.height);
    EXPECT_TRUE(ShowsThePicture(direct, c.width, c.height)) << "unbuffered";
    EXPECT_TRUE(ShowsThePicture(buffered, c.width, c.height)) << "buffered";
    // Drawn 1:1 both ways, the two frames are the same to the pixel.
    if (c.windowed && !c.toggled) {
        EXPECT_TRUE(buffered.pixels == direct.pixels);
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<int, Case>>& info)
{
    return std::string(apptest::BackEndName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AllBackEnds, BufferedRenderTest,
    testing::Combine(testing::Values(kRendererOpenGL, kRendererDirect3D9, kRendererDirect3D8),
        testing::ValuesIn(kCases)),
    CaseName);

} // namespace
