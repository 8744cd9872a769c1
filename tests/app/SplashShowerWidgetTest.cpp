// The splash screen's logos, timings, presses and drawing, with logo files made by the test in a
// program folder of its own.

#include "app/SplashShowerWidget.h"
#include "app/TolvarenApp.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using apptest::Journal;
using Zuvo::Rect;
using Zuvo::SplashShowerWidget;

namespace {

// The game application that counts the ends of its splash.
class SplashApp : public Zuvo::TolvarenApp {
public:
    // A 1280x1024 desktop. Like the 1280x1024 case of the logical-screen table, it gives the
    // 1024x768 screen the splash tests expect.
    SplashApp() : TolvarenApp(platform::DesktopSize{1280, 1024}) {}
    // Does not call the base handler, so the tests only count how often the splash reports its
    // end.
    void OnSplashFinished() override { ++finished; }
    int finished = 0;
};

// Records what the splash asks of the drawing context.
class RecordingGraphics : public Zuvo::Graphics {
public:
    Journal calls;
    void SetColor(const Zuvo::Color& c) override
    {
        calls.push_back(apptest::Call("SetColor", {c.red, c.green, c.blue, c.alpha}));
        // Colour and tint calls also pass through to the base, so the context's state follows
        // them. Fills, image drawing and the state stack are only logged.
        Graphics::SetColor(c);
    }
    void SetTintImages(bool tint) override
    {
        calls.push_back(apptest::Call("SetTintImages", {tint}));
        Graphics::SetTintImages(tint);
    }
    void FillRect(int x, int y, int w, int h) override { calls.push_back(apptest::Call("FillRect", {x, y, w, h})); }
    void DrawImageStretched(Zuvo::ZuvoImage* image, int x, int y, int w, int h) override
    {
        // Names the image by its width, so a test can tell which version of a logo was drawn.
        calls.push_back(apptest::Call("Image" + std::to_string(image->GetWidth()), {x, y, w, h}));
    }
    void PushState() override { calls.push_back("PushState"); }
    void PopState() override { calls.push_back("PopState"); }
};

class SplashShowerWidgetTest : public ::testing::Test {
protected:
    // Writes a solid PNG of the given size into the test's program folder, giving the splash real
    // files of known widths to load.
    void writeLogo(const std::string& name, int width, int height)
    {
        KImage image;
        image.setPixels(width, height, false, KImage::allocatePixels(width, height));
        std::fill_n(image.pixels, static_cast<size_t>(width * height), KImage::pixel(10, 20, 30, 255));
        unsigned char* data = nullptr;
        size_t size = 0;
        // On failure this ASSERT returns from the helper only, not from the calling test.
        ASSERT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
        program_.write(name, std::string(reinterpret_cast<char*>(data), size));
        std::free(data);
    }

    // Steps the widget by whole frames of 10 ms.
    void frames(SplashShowerWidget& splash, int count)
    {
        for (int i = 0; i < count; ++i)
            splash.UpdateF(1.0f);
    }

    // Members are built in declaration order, so the temporary folder becomes the working folder
    // before the application and any splash read relative names such as "splashes.xml".
    testsupport::TempDir program_;
    testsupport::WorkingFolder workingFolder_{program_.path()};
    gfxtest::RecordingRenderer renderer_;
    Journal journal_;
    apptest::AppHarness<SplashApp> app_{journal_};
};

TEST_F(SplashShowerWidgetTest, LogosFadeInStayAndEndTheSplashOnce)
{
    writeLogo("a.png", 1024, 768);
    writeLogo("b.png", 800, 600);
    program_.write("splashes.xml", "<Splashes>\n"
                                   "<Splash fileName=\"a.png\" showingTime=\"100\" showedTime=\"50\"/>\n"
                                   "<Splash fileName=\"b.png\" showingTime=\"40\" showedTime=\"20\"/>\n"
                                   "</Splashes>\n");
    // The widget adds itself to the manager in its constructor, so the test removes and deletes it
    // by hand at the end.
    auto* splash = new SplashShowerWidget(&app_);
    EXPECT_EQ(app_.manager().GetChildren().size(), 1u);
    EXPECT_EQ(splash->width, 1024);
    EXPECT_EQ(splash->height, 768);
    ASSERT_EQ(splash->GetLogoCount(), 2u);

    // Each frame's alpha comes from the time before it: 0, 25, 51, 76, 102, ... until 100 ms.
    std::vector<int> alphas;
    for (int i = 0; i < 10; ++i) {
        splash->UpdateF(1.0f);
        alphas.push_back(splash->GetAlpha());
    }
    // At 10 ms a frame and 100 ms of fade, alpha is 255 times the elapsed time over 100,
    // truncated. The second frame sees 10 ms and gives 25.5, so 25; the fourth sees 30 ms and
    // gives 76.5, so 76.
    EXPECT_EQ(alphas, (std::vector<int>{0, 25, 51, 76, 102, 127, 153, 178, 204, 229}));
    // The tenth frame reaches 100 ms and switches to shown, while its alpha still comes from 90
    // ms.
    EXPECT_EQ(splash->GetState(), SplashShowerWidget::kShown);
    splash->UpdateF(1.0f);
    EXPECT_EQ(splash->GetAlpha(), 255);
    // With the frame above, these make five frames, the 50 ms shown time. The second logo then
    // starts fading in from zero.
    frames(*splash, 4);
    EXPECT_EQ(splash->GetState(), SplashShowerWidget::kFadingIn);
    EXPECT_EQ(splash->GetIndex(), 1);
    EXPECT_EQ(splash->GetAlpha(), 0);
    EXPECT_EQ(app_.finished, 0);

    // The second logo takes 40 ms to fade in and 20 ms shown: six frames. Only then is the end
    // reported.
    frames(*splash, 4 + 2);
    EXPECT_EQ(splash->GetState(), SplashShowerWidget::kDone);
    EXPECT_EQ(app_.finished, 1);
    frames(*splash, 10);
    // Further frames in the done state never report the end again.
    EXPECT_EQ(app_.finished, 1);
    app_.manager().RemoveWidget(splash);
    delete splash;
}

TEST_F(SplashShowerWidgetTest, PressWhileShownMovesOnPressWhileFadingDoesNothing)
{
    writeLogo("a.png", 1024, 768);
    program_.write("splashes.xml", "<Splashes><Splash fileName=\"a.png\" showingTime=\"30\" showedTime=\"5000\"/>"
                                   "<Splash fileName=\"a.png\" showingTime=\"30\" showedTime=\"5000\"/></Splashes>");
    SplashShowerWidget splash(&app_);
    // This press comes while the first logo fades in and is ignored. Three frames finish the 30 ms
    // fade, and the logo stays shown despite its 5000 ms.
    splash.MouseDown(5, 5, 1, 1);
    frames(splash, 3);
    EXPECT_EQ(splash.GetState(), SplashShowerWidget::kShown);
    EXPECT_EQ(splash.GetIndex(), 0);
    // A press while shown moves to the next logo on the following frame.
    splash.MouseDown(5, 5, 2, 1);
    splash.UpdateF(1.0f);
    EXPECT_EQ(splash.GetState(), SplashShowerWidget::kFadingIn);
    EXPECT_EQ(splash.GetIndex(), 1);
}

TEST_F(SplashShowerWidgetTest, WithoutLogosTheSplashEndsOnTheFirstFrameAndDrawsNothing)
{
    writeLogo("a.png", 1024, 768);
    struct Case {
        const char* name;
        bool marker;
        const char* list;
    };
    const Case cases[] = {
        {"noLogos present", true, "<Splashes><Splash fileName=\"a.png\" showingTime=\"30\" showedTime=\"30\"/></Splashes>"},
        {"no list", false, nullptr},
        {"only unloadable logos", false, "<Splashes><Splash fileName=\"missing.png\" showingTime=\"30\"/></Splashes>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed before each case so one case's files cannot leak into the next.
        // Removing a missing file only returns false.
        std::filesystem::remove(program_.path() / "noLogos");
        std::filesystem::remove(program_.path() / "splashes.xml");
        // The marker file alone empties the splash, even with a valid list beside it.
        if (c.marker)
            program_.write("noLogos", "");
        if (c.list)
            program_.write("splashes.xml", c.list);
        // The application is shared by the cases, so its counter starts again at zero.
        app_.finished = 0;
        SplashShowerWidget splash(&app_);
        // Without logos the constructor already leaves the state done. The end is reported on the
        // first frame, not in the constructor.
        EXPECT_EQ(splash.GetState(), SplashShowerWidget::kDone);
        EXPECT_EQ(app_.finished, 0);
        splash.UpdateF(1.0f);
        EXPECT_EQ(app_.finished, 1);
        RecordingGraphics g;
        splash.Draw(&g);
        EXPECT_TRUE(g.calls.empty());
    }
}

TEST_F(SplashShowerWidgetTest, DrawingLayersTheLogosOnBlueAndEndsOnBlack)
{
    writeLogo("wide_1280.png", 1280, 768);
    writeLogo("wide_1024.png", 1024, 768);
    writeLogo("old.png", 800, 600);
    program_.write("splashes.xml",
                   "<Splashes>"
                   "<Splash fileName=\"wide_1280.png\" additionFileName1=\"wide_1024.png\" showingTime=\"20\" showedTime=\"10\"/>"
                   "<Splash fileName=\"old.png\" showingTime=\"20\" showedTime=\"10\"/>"
                   "</Splashes>");
    SplashShowerWidget splash(&app_);
    frames(splash, 2 + 1); // the first logo fully shown, the second fading in
    // The second logo's first fading frame: its alpha is zero, from the time before the frame.
    frames(splash, 1);
    ASSERT_EQ(splash.GetIndex(), 1);
    RecordingGraphics fading;
    splash.Draw(&fading);
    // On the 1024-wide screen the 1024 version; the 800 x 600 logo fills the height at 1024 x 767.
    EXPECT_EQ(fading.calls, (Journal{"PushState", "SetColor(0,53,101,255)", "FillRect(0,0,1023,767)",
                                     "Image1024(0,0,1024,767)", "SetTintImages(1)", "SetColor(255,255,255,0)",
                                     "Image800(0,0,1024,767)", "PopState"}));
    // Two frames of fade and one of the 10 ms shown time end the last logo.
    frames(splash, 2 + 1);
    ASSERT_EQ(splash.GetState(), SplashShowerWidget::kDone);
    RecordingGraphics done;
    splash.Draw(&done);
    EXPECT_EQ(done.calls,
              (Journal{"PushState", "SetColor(0,0,0,255)", "FillRect(0,0,1023,767)", "Image800(0,0,1024,767)", "PopState"}));

    // On a wider screen the wider version.
    app_.SetSize(1280, 720);
    // The same object gives different answers as the size changes. The version is chosen from the
    // application's screen at each call.
    Zuvo::SplashShowerWidget::SplashImage versions(u"wide_1024.png", {u"wide_1280.png"});
    EXPECT_EQ(versions.GetBestImage()->GetWidth(), 1280);
    app_.SetSize(1360, 768);
    EXPECT_EQ(versions.GetBestImage()->GetWidth(), 1280);
    app_.SetSize(1024, 768);
    EXPECT_EQ(versions.GetBestImage()->GetWidth(), 1024);
}

TEST(SplashLogoRectTest, FullHeightCentredWithSinglePrecisionSteps)
{
    struct Case {
        int screenW, screenH, imageW, imageH;
        Rect expected;
    };
    const Case cases[] = {
        {1024, 768, 800, 600, {0, 0, 1024, 767}},
        {1280, 720, 800, 600, {160, 0, 960, 719}},
        {1360, 768, 1280, 768, {40, 0, 1280, 767}},
        {1024, 600, 1024, 768, {112, 0, 800, 599}},
    };
    for (const Case& c : cases) {
        // The logo takes the screen height minus one, a width scaled by screen height over image
        // height, and is centred. For 800x600 on 1280x720, 800 times 720/600 is 960, so x is (1280
        // - 960) / 2 = 160 and the height is 719.
        const Rect got = SplashShowerWidget::LogoRect(c.screenW, c.screenH, c.imageW, c.imageH);
        EXPECT_EQ(got, c.expected) << c.imageW << "x" << c.imageH << " on " << c.screenW << "x" << c.screenH << ": "
                                   << got.x << "," << got.y << "," << got.width << "," << got.height;
    }
}

} // namespace
