/*
 * Checks three things: how the game picks its logical screen from the desktop size, what the game
 * and framework constructors set up, and that the global application pointer lasts only as long as
 * its object. The tests share global state. The save-folder name is emptied before each
 * constructor and set back to "EmptyProject" afterwards, and gApp is expected to point at the
 * application built last.
 */
#include "app/Folders.h"
#include "app/TolvarenApp.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/ReciprocalTable.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MagicApi.h"

#include <gtest/gtest.h>

using Zuvo::LogicalScreen;
using Zuvo::TolvarenApp;

// Each case maps a desktop size to the expected logical width, height and wide flag. In this table
// every wide result comes from a ratio above 1.4: 1366x768, about 1.78, gives the wide 1280x720.
// 1400x1000, exactly 1.4, stays at the narrow 1024x768, as does the degenerate 0x0.
TEST(ScreenSizeTest, LogicalScreenFollowsTheDesktopAspectRatio)
{
    struct Case {
        int w;
        int h;
        LogicalScreen expected;
    };
    const Case cases[] = {
        {1920, 1080, {1360, 768, true}},
        {1366, 768, {1280, 720, true}},
        {1280, 720, {1024, 600, true}},
        {1600, 900, {1360, 768, true}},
        {1360, 768, {1024, 600, true}},
        {1440, 900, {1280, 768, true}},
        {1280, 800, {1024, 640, true}},
        {1680, 1050, {1280, 768, true}},
        {1280, 1024, {1024, 768, false}},
        {1024, 768, {1024, 768, false}},
        {1400, 1000, {1024, 768, false}}, // exactly 1.4
        {1700, 1000, {1360, 768, true}},  // 1.7 in single precision lies above 1.7
        {2560, 1080, {1360, 768, true}},
        {0, 0, {1024, 768, false}},
    };
    for (const Case& c : cases) {
        const LogicalScreen got = TolvarenApp::ChooseLogicalScreen(c.w, c.h);
        // The message prints the desktop size and the chosen width and height, so a failing case
        // names itself.
        EXPECT_EQ(got, c.expected) << c.w << "x" << c.h << " gave " << got.width << "x" << got.height;
    }
}

TEST(ScreenSizeTest, GameConstructorSetsItsIdentityAndScreen)
{
    // Empties the name first, so the name checked below can only come from the game constructor.
    Zuvo::SetSaveFolderName(u"");
    // A 1366x768 desktop, which the table above maps to the wide 1280x720 screen checked next.
    TolvarenApp app(platform::DesktopSize{1366, 768});
    EXPECT_EQ(app.GetSaveFolderName(), u"Quintarra_Lumbrisk_ce");
    EXPECT_EQ(app.GetWidth(), 1280);
    EXPECT_EQ(app.GetHeight(), 720);
    EXPECT_TRUE(app.wideScreen);
    EXPECT_EQ(app.GetTitle(), u"Quintarra: Lumbrisk Collector's Edition");
    EXPECT_EQ(app.GetVersion(), u"1.0");
    EXPECT_FALSE(app.IsVSyncOn());
    EXPECT_TRUE(app.IsWindowed());
    EXPECT_EQ(app.screenMode, 0);
    EXPECT_EQ(Zuvo::gApp, &app);
    // The particle kit: the table of the sprite code, the device made current, the manager bound.
    EXPECT_TRUE(Zuvo::IsReciprocalTableBuilt());
    EXPECT_NE(dynamic_cast<MP_Device_WRAP*>(MP_Device::GetCurrent()), nullptr);
    EXPECT_NE(MP_Manager::GetInstance().GetPlatform(), nullptr);
    EXPECT_FLOAT_EQ(MP_Manager::GetInstance().GetAtlasStartingScale(), 1.0f);
    EXPECT_FLOAT_EQ(MP_Manager::GetInstance().GetSecondScale(), 0.1f);
    EXPECT_TRUE(Magic_IsCleverModeForAtlas());
    // Sets the shared name back for the tests that run after this one.
    Zuvo::SetSaveFolderName(u"EmptyProject");
}

TEST(ScreenSizeTest, FrameworkDefaults)
{
    Zuvo::SetSaveFolderName(u"");
    // A bare framework application with no desktop size. It defaults to 800x600 with vsync and
    // aspect correction on, and has no widget or resource manager.
    Zuvo::ZuvoAppBase app;
    app.SetTitleFromNarrow("Named"); // an empty save-folder name takes the title
    EXPECT_EQ(app.GetSaveFolderName(), u"Named");
    app.SetTitle(u"GameX");
    EXPECT_EQ(app.GetWidth(), 800);
    EXPECT_EQ(app.GetHeight(), 600);
    EXPECT_EQ(app.GetTitle(), u"GameX");
    EXPECT_TRUE(app.IsVSyncOn());
    EXPECT_TRUE(app.GetAspectCorrection());
    EXPECT_TRUE(app.IsActive()); // no window yet
    EXPECT_EQ(app.GetWidgetManager(), nullptr);
    EXPECT_EQ(app.GetResourceManager(), nullptr);
    // The title was changed after the name was taken from it, yet the save-folder name is still
    // "Named": the later title does not rename it.
    EXPECT_EQ(app.GetSaveFolderName(), u"Named");
    Zuvo::SetSaveFolderName(u"EmptyProject");
}

TEST(ScreenSizeTest, TheGlobalPointerIsClearedWithItsObject)
{
    {
        Zuvo::ZuvoAppBase app;
        EXPECT_EQ(Zuvo::gApp, &app);
    }
    // Leaving the scope destroys the application, which must clear gApp. The static event callback
    // then still returns true for a key-up when no application exists.
    EXPECT_EQ(Zuvo::gApp, nullptr);
    KWindowEvent event;
    event.type = K_EVENT_KEYUP;
    EXPECT_TRUE(Zuvo::ZuvoAppBase::EventCallback(&event));
}
