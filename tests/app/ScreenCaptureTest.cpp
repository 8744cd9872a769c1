// What the application does with the screen as a whole, on every back end on a private X server:
// buffered render switched on and off while frames run, the fade picture captured from the screen
// and shown over later frames, and the screenshot written after the frame it shows.

#include "app/Folders.h"
#include "gfx/KImage.h"
#include "tests/app/BackEndApp.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace screencapturetest {

using drawingscenes::Rgb;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kBlue = Rgb(0, 0, 255);
constexpr uint32_t kYellow = Rgb(255, 255, 0);
// Where the widget draws its marker, so that a picture shifted or flipped on its way shows.
constexpr int kMarkerX = 16;
constexpr int kMarkerY = 16;

// The whole screen in one colour with a yellow marker near the top-left corner.
class FillWidget : public Zuvo::Widget {
public:
    void UpdateF(float) override { MarkDirty(); }
    void Draw(Zuvo::Graphics* g) override
    {
        g->SetColor(colour);
        g->FillRect(0, 0, width, height);
        g->SetColor(Zuvo::Color{255, 255, 0, 255});
        g->FillRect(kMarkerX, kMarkerY, 40, 24);
    }

    Zuvo::Color colour{255, 0, 0, 255};
};

class ScreenApp : public apptest::BackEndApp {
public:
    ScreenApp(int kind, bool buffered) : BackEndApp(kind, kWidth, kHeight, true, buffered)
    {
        if (created())
            show(fill);
    }

    testsupport::Frame frame()
    {
        ProcessFrame();
        return shown();
    }

    FillWidget fill;
};

uint32_t Mix(uint32_t over, uint32_t under, float alpha)
{
    const auto channel = [&](int shift) {
        const float top = static_cast<float>((over >> shift) & 0xFF);
        const float bottom = static_cast<float>((under >> shift) & 0xFF);
        return static_cast<uint32_t>(top * alpha + bottom * (1 - alpha) + 0.5f) << shift;
    };
    return channel(0) | channel(8) | channel(16) | 0xFF000000u;
}

testing::AssertionResult Shows(const testsupport::Frame& frame, uint32_t ground, int tolerance = 2)
{
    return drawingscenes::PixelsAre(frame, {{kWidth / 2, kHeight / 2, ground, tolerance},
                                            {kMarkerX + 4, kMarkerY + 4, kYellow, tolerance},
                                            {kWidth - 4, kHeight - 4, ground, tolerance}});
}

class ScreenCaptureTest : public testing::TestWithParam<int>, protected apptest::BackEndAppFixture {};

TEST_P(ScreenCaptureTest, BufferedRenderSwitchedWhileFramesRun)
{
    ScreenApp app(GetParam(), false);
    ASSERT_TRUE(app.created());
    app.PreLoop();
    const testsupport::Frame direct = app.frame();
    EXPECT_TRUE(Shows(direct, kRed));

    app.EnableBufferedRender();
    ASSERT_TRUE(app.IsBufferedRender());
    ASSERT_TRUE(app.targetMade());
    app.fill.colour = Zuvo::Color{0, 0, 255, 255};
    app.ProcessFrame();
    // Present opens the off-screen target again for the next frame: the frames go there now.
    EXPECT_NE(Zuvo::Graphics::GetCurrentTargetImage(), nullptr);
    EXPECT_TRUE(Shows(app.shown(), kBlue));

    app.DisableBufferedRender();
    EXPECT_FALSE(app.IsBufferedRender());
    EXPECT_FALSE(app.targetMade());
    app.fill.colour = Zuvo::Color{255, 0, 0, 255};
    app.ProcessFrame();
    EXPECT_EQ(Zuvo::Graphics::GetCurrentTargetImage(), nullptr);
    const testsupport::Frame directAgain = app.shown();
    EXPECT_TRUE(Shows(directAgain, kRed));
    EXPECT_TRUE(directAgain.pixels == direct.pixels);
}

TEST_P(ScreenCaptureTest, TheFadePictureIsTheScreenShownOverLaterFrames)
{
    for (const bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "direct");
        ScreenApp app(GetParam(), buffered);
        ASSERT_TRUE(app.created());
        app.PreLoop();
        const testsupport::Frame captured = app.frame();
        ASSERT_TRUE(Shows(captured, kRed));

        app.CaptureScreenForFade(1.0f);
        ASSERT_TRUE(app.HasFadePicture());
        app.fill.colour = Zuvo::Color{0, 0, 255, 255};
        // Fully opaque, the fade picture hides the new frame: the screen is what was captured.
        const testsupport::Frame covered = app.frame();
        EXPECT_TRUE(covered.pixels == captured.pixels);

        app.CaptureScreenForFade(0.0f);
        EXPECT_FALSE(app.HasFadePicture());
        EXPECT_TRUE(Shows(app.frame(), kBlue));
    }
}

TEST_P(ScreenCaptureTest, AHalfFadePictureBlendsWithTheNewFrame)
{
    ScreenApp app(GetParam(), false);
    ASSERT_TRUE(app.created());
    app.PreLoop();
    app.frame();
    app.CaptureScreenForFade(0.5f);
    app.fill.colour = Zuvo::Color{0, 0, 255, 255};
    EXPECT_TRUE(Shows(app.frame(), Mix(kRed, kBlue, 0.5f), 4));
}

// The player's folders of the test: the per-user folder and a desktop that the user-dirs file names.
class ScreenshotFolders {
public:
    ScreenshotFolders() { config_.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop() + "\"\n"); }

    std::string desktop() const { return (config_.path() / "Desktop").string(); }
    const testsupport::UserFolderSandbox& user() const { return user_; }

private:
    testsupport::UserFolderSandbox user_;
    testsupport::TempDir config_;
    testsupport::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.str()};
};

testsupport::Frame Decoded(const std::filesystem::path& path)
{
    testsupport::Frame frame;
    const std::string bytes = testsupport::ReadFile(path);
    KImage image;
    if (!KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image))
        return frame;
    frame.width = image.width;
    frame.height = image.height;
    frame.pixels.assign(image.pixels, image.pixels + static_cast<size_t>(image.width) * image.height);
    return frame;
}

TEST_P(ScreenCaptureTest, AScreenshotIsTheNextPresentedFrameAndNeverReplacesAPlayersFile)
{
    ScreenshotFolders folders;
    ScreenApp app(GetParam(), false);
    ASSERT_TRUE(app.created());
    app.PreLoop();
    app.frame();

    app.TakeScreenshot();
    const std::string kept = folders.user().path("screenshot.png");
    EXPECT_FALSE(std::filesystem::exists(kept)) << "nothing is saved before the frame is presented";
    const testsupport::Frame red = app.frame();
    const testsupport::Frame keptPicture = Decoded(kept);
    EXPECT_EQ(keptPicture.width, kWidth);
    EXPECT_TRUE(keptPicture.pixels == red.pixels);
    const std::filesystem::path desktop = folders.desktop();
    EXPECT_TRUE(Decoded(desktop / "screenshot.png").pixels == red.pixels);

    app.fill.colour = Zuvo::Color{0, 0, 255, 255};
    app.TakeScreenshot();
    const testsupport::Frame blue = app.frame();
    EXPECT_TRUE(Decoded(kept).pixels == blue.pixels) << "the per-user copy is the last one";
    EXPECT_TRUE(Decoded(desktop / "screenshot.png").pixels == red.pixels) << "the first one stays";
    EXPECT_TRUE(Decoded(desktop / "screenshot (2).png").pixels == blue.pixels);
}

INSTANTIATE_TEST_SUITE_P(AllBackEnds, ScreenCaptureTest,
    testing::Values(kRendererOpenGL, kRendererDirect3D9, kRendererDirect3D8),
    [](const testing::TestParamInfo<int>& info) { return std::string(apptest::BackEndName(info.param)); });

} // namespace screencapturetest
