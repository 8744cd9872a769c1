// Start-up and shut-down of the game application with a fake window per renderer kind: the order of
// what Init does, the window factory loop, the fit check, the single-instance check, the settings
// read at start and written at the end.

#include "app/Folders.h"
#include "app/Log.h"
#include "app/OpenHandCursor.h"
#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "app/UserAccounts.h"
#include "app/WidgetManager.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "audio/MusicManager.h"
#include "objects/VertexAnimationManager.h"
#include "gfx/GraphicsDrawContext.h"
#include "gfx/KImage.h"
#include "gfx/text/MultilineLayout.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "platform/SingleInstance.h"
#include "platform/StockCursors.h"
#include "platform/WindowDressing.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "scene/ParticleBatch.h"
#include "tests/app/FakeWindow.h"
#include "tests/app/RecordingWidget.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreadCount.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

using apptest::FakeWindow;
using apptest::Journal;

namespace {

const std::string kInstanceName = "Quintarra: Lumbrisk Collector's Edition-88d106b0-1fc6-11df";

KWindowEvent MouseMove(int x, int y)
{
    KWindowEvent event;
    event.type = K_EVENT_MOUSEMOVE;
    event.mouseX = x;
    event.mouseY = y;
    return event;
}

// What the factory gives for one renderer kind.
struct Backend {
    bool fits = true;
    bool createSucceeds = true;
};

// The game application with its window objects, program folder and crash handling supplied by
// the test.
class StartupApp : public Zuvo::TolvarenApp {
public:
    StartupApp(std::u16string programFolder, std::map<int, Backend> backends)
        : TolvarenApp(platform::DesktopSize{1280, 1024}), programFolder_(std::move(programFolder)),
          backends_(std::move(backends))
    {
    }

    // The window outlives this part of the object: it must not report into it any more. The
    // screens start-up put up (the splash) go with the application when no shut-down ran.
    ~StartupApp() override
    {
        if (Zuvo::WidgetManager* manager = GetWidgetManager())
            manager->RemoveAllWidgets(true, false);
        if (FakeWindow* window = this->window()) {
            window->onDestroy = nullptr;
            window->journal = nullptr;
        }
    }

    std::vector<int> triedKinds;
    // The managers start-up made, in order.
    std::vector<std::string> managers;
    // The handle every window object made answers.
    HWND windowHandle = nullptr;
    // Every window object made, and whether it has been deleted since.
    std::vector<FakeWindow*> windows;
    std::vector<bool> windowDeleted;
    Journal journal;

    FakeWindow* window() const { return static_cast<FakeWindow*>(GetWindow()); }
    // A clock that moves only by sleeping never ends the loop's spin towards its minimum frame time.
    void dropMinimumFrameTime() { frameRateLimit_ = 0; }
    // The processor time the process has used, as the test lets it pass.
    double processorMs = 0;

protected:
    KWindow* CreateWindowObject(int kind) override
    {
        triedKinds.push_back(kind);
        const auto backend = backends_.find(kind);
        if (backend == backends_.end())
            return nullptr;
        auto* window = new FakeWindow();
        window->fits = backend->second.fits;
        window->createSucceeds = backend->second.createSucceeds;
        window->journal = &journal;
        window->handle = windowHandle;
        const size_t index = windows.size();
        windows.push_back(window);
        windowDeleted.push_back(false);
        window->onDestroy = [this, index] { windowDeleted[index] = true; };
        return window;
    }
    std::u16string ProgramFolder() const override { return programFolder_; }
    void InstallCrashHandling() override {}
    double ProcessorMillisecondsUsed() const override { return processorMs; }
    void ManagerCreated(const char* name) override { managers.push_back(name); }

private:
    std::u16string programFolder_;
    std::map<int, Backend> backends_;
};

class StartupTest : public ::testing::Test {
protected:
    // Boxes are recorded, never shown: nobody would close them, and showing one forks the process
    // while the sound device's thread may be starting, which a sanitizer's allocator does not survive.
    StartupTest()
    {
        logdetail::ResetForTests();
        platform::MessageBoxService::clearRecorded();
    }
    ~StartupTest() override { logdetail::ResetForTests(); }

    std::u16string programFolder() const { return platform::WideFromPath(program_.str()); }
    void ship(const std::string& relative, const std::string& contents) const { program_.write(relative, contents); }
    void shipPicture(const std::string& relative) const
    {
        KImage image;
        image.setPixels(4, 4, true, KImage::allocatePixels(4, 4));
        std::fill_n(image.pixels, 16, KImage::pixel(1, 2, 3, 255));
        unsigned char* data = nullptr;
        size_t size = 0;
        ASSERT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
        ship(relative, std::string(reinterpret_cast<char*>(data), size));
        std::free(data);
    }

    // The log's texts without their time stamps.
    std::vector<std::string> logTexts() const
    {
        std::istringstream in(testsupport::ReadFile(user_.path("log.txt")));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line.size() > 10 ? line.substr(10) : line);
        return out;
    }

    static std::string Properties(const std::string& entries)
    {
        return "<Properties>\n" + entries + "</Properties>\n";
    }

    // Instance locks of their own, so that tests running side by side do not see each other.
    testsupport::TempDir runtime_;
    testsupport::ScopedEnv runtimeEnv_{"XDG_RUNTIME_DIR", runtime_.str()};
    testsupport::UserFolderSandbox user_;
    testsupport::TempDir program_;
    // Start-up makes the program folder the working folder; the test's own comes back afterwards.
    std::filesystem::path previousFolder_ = std::filesystem::current_path();
    testsupport::WorkingFolder workingFolder_{previousFolder_};
};

size_t IndexOf(const std::vector<std::string>& lines, const std::string& text)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == lines.end() ? std::string::npos : static_cast<size_t>(found - lines.begin());
}

TEST_F(StartupTest, InitRunsInOrderAndLeavesTheGameReadyToRun)
{
    ship("Res/resdb/settings.xml", Properties("<Integer id=\"MusicVolume\">40</Integer>\n"));
    ship("Res/resdb/preEndSymbols.xml", "<PreEnd>.,!</PreEnd>\n");
    ship("Res/resdb/strings.xml", "<Stringlist lang=\"en\"><Text id=\"TT_A\">Alpha</Text></Stringlist>\n");
    program_.write("Res/Scenes/CH1-StreetNew/scene_base.xml", "");
    shipPicture("Res/images/map.png");
    ship("Res/resdb/resources.xml", "<ResourceManifest>\n"
                                    "<Resources id=\"map\"><Image id=\"IMAGE_MAP\" path=\"Res/images/map.png\"/></Resources>\n"
                                    "<Resources id=\"later\"><Image id=\"IMAGE_LATER\" path=\"Res/images/map.png\"/></Resources>\n"
                                    "</ResourceManifest>\n");
    program_.write("Res/Scenes/.svn/entries", "");
    ship("Res/Scenes/CH1-StreetNew/VAO/flag.xml",
         "<animation version=\"1.1\" frames_count=\"1\" fps=\"1\" numFaces=\"1\" texture_name=\"flag.png\">"
         "<texture_coords><coord/><coord/><coord/></texture_coords>"
         "<frame><vertex/><vertex/><vertex/></frame></animation>\n");
    // Beside the "Res" folder of the other files, as the game names the folder when it loads groups.
    ship("res/VertexAnimation/Common/door.vao", "read on first lookup");
    ship("res/VertexAnimation/.svn/entries", "");
    Zuvo::VertexAnimationManager::SetCompileSources(true);
    struct SwitchOff {
        ~SwitchOff() { Zuvo::VertexAnimationManager::SetCompileSources(false); }
    } switchOff;

    // Pictures load through a renderer.
    gfxtest::RecordingRenderer renderer;
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());

    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()), std::filesystem::canonical(program_.path()));
    const std::vector<std::string> lines = logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Start log: Quintarra: Lumbrisk Collector's Edition 1.0");
    // The shipped settings were read; the player's settings and then the properties file were
    // looked for, in that order.
    const size_t userSettings = IndexOf(lines, "Properties File not found: \"" + user_.path("settings.xml"));
    const size_t properties = IndexOf(lines, "Properties File not found: \"Res/resdb/default.xml\"");
    EXPECT_EQ(IndexOf(lines, "Res/resdb/settings.xml"), std::string::npos);
    ASSERT_NE(userSettings, std::string::npos);
    ASSERT_NE(properties, std::string::npos);
    EXPECT_LT(userSettings, properties);

    // The first renderer worked: the window of the logical size, windowed, with the title.
    EXPECT_EQ(app.triedKinds, (std::vector<int>{3}));
    EXPECT_EQ(app.GetRendererKind(), 3);
    ASSERT_NE(app.window(), nullptr);
    ASSERT_EQ(app.window()->createRequests.size(), 1u);
    const FakeWindow::GameWindowRequest& request = app.window()->createRequests[0];
    EXPECT_EQ(request.width, 1024);
    EXPECT_EQ(request.height, 768);
    EXPECT_EQ(request.depth, 32);
    EXPECT_TRUE(request.windowed);
    EXPECT_EQ(request.title, "Quintarra: Lumbrisk Collector's Edition");
    EXPECT_EQ(app.window()->aspectCorrections, (std::vector<bool>{true}));
    EXPECT_EQ(app.window()->alphaTests, (std::vector<std::pair<bool, uint8_t>>{{true, 1}}));
    // The game waits for no vertical sync, so the window sets no frame limit of its own.
    EXPECT_EQ(app.window()->maxFrameRates, (std::vector<int>{-1}));
    EXPECT_NE(app.window()->eventCallback, nullptr);
    EXPECT_NE(app.window()->messageHook, nullptr);

    ASSERT_NE(app.GetMusicManager(), nullptr);
    EXPECT_NE(app.GetSoundManager(), nullptr);
    ASSERT_NE(app.GetWidgetManager(), nullptr);
    // Widgets are drawn moved and clipped to their places on the real screen context.
    EXPECT_NE(dynamic_cast<Zuvo::GraphicsDrawContext*>(app.GetWidgetManager()->GetDrawContext()), nullptr);
    EXPECT_EQ(app.GetMusicVolume(), 40);
    ASSERT_NE(app.GetSettings(), nullptr);
    EXPECT_NE(app.GetProperties(), nullptr);

    ASSERT_NE(app.GetStringManager(), nullptr);
    EXPECT_EQ(app.GetStringManager()->GetString(u"TT_A"), u"Alpha");
    EXPECT_EQ(app.GetStringManager()->GetLanguage(), u"en");
    EXPECT_TRUE(app.noCurrentUser);
    EXPECT_FALSE(app.damagedProfileDeleted);
    // The manifest is read and the map group loaded at once; other groups wait.
    ASSERT_NE(app.GetResourceManager(), nullptr);
    EXPECT_TRUE(app.GetResourceManager()->IsGroupLoaded(u"map"));
    EXPECT_FALSE(app.GetResourceManager()->IsGroupLoaded(u"later"));
    EXPECT_TRUE(app.GetResourceManager()->GetLoadedImage(u"IMAGE_MAP"));
    // The vertex animations: the scene's source was compiled (the development switch is on here),
    // and the shipped folder became a group whose animation waits for its first lookup.
    ASSERT_NE(app.vertexAnimationManager, nullptr);
    EXPECT_TRUE(std::filesystem::exists(program_.path() / "Res/Scenes/CH1-StreetNew/VAO/FLAG.vao"));
    EXPECT_TRUE(app.vertexAnimationManager->GetSourceFolders().empty());
    const auto& groups = app.vertexAnimationManager->GetGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.begin()->first, u"COMMON");
    EXPECT_EQ(groups.begin()->second.animationCount, 1);
    const auto& entries = app.vertexAnimationManager->GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, u"DOOR");
    EXPECT_FALSE(entries.begin()->second.loaded);
}

// Start-up makes the managers in the order they depend on each other, reads the line-breaking table
// and makes the batches of the particle drawing: 500 quads for the built-in emitters with the
// resources, 5000 for the particle library's effects last.
TEST_F(StartupTest, InitMakesTheManagersInOrderTheLineBreakingTableAndTheParticleBatches)
{
    ship("Res/resdb/preEndSymbols.xml", "<PreEnd>.,!?;</PreEnd>\n");
    setPreEndSymbols(u"x");
    gfxtest::RecordingRenderer renderer;
    {
        StartupApp app(programFolder(), {{1, {}}});
        ASSERT_TRUE(app.Init());
        EXPECT_EQ(app.managers, (std::vector<std::string>{"ResourceManager", "ImageManager", "FontManager", "MusicManager",
                                                          "SoundManager", "Graphics", "WidgetManager"}));
        EXPECT_EQ(preEndSymbols(), u".,!?;");

        std::vector<std::string> quadBatches;
        for (const std::string& line : renderer.journal)
            if (line.find(".allocateQuads ") != std::string::npos)
                quadBatches.push_back(line.substr(line.find('.') + 1));
        EXPECT_EQ(quadBatches, (std::vector<std::string>{"allocateQuads 500", "allocateQuads 5000"}));
        EXPECT_NE(Zuvo::GetParticleBatch(), nullptr);
    }
    EXPECT_EQ(Zuvo::GetParticleBatch(), nullptr) << "the batch goes with the application";
    setPreEndSymbols({});
}

TEST_F(StartupTest, ManifestThatDoesNotParseIsShownAndStartUpGoesOn)
{
    ship("Res/resdb/resources.xml", "<Resources id=\"map\"/>\n");
    ship("Res/resdb/strings.xml", "<Stringlist lang=\"en\"><Text id=\"TT_A\">Alpha</Text></Stringlist>\n");
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    const std::vector<platform::RecordedMessageBox> boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u) << "what the start finds wrong comes as one box";
    EXPECT_NE(boxes[0].text.find("Expecting ResourceManifest tag."), std::string::npos) << boxes[0].text;
    // The string table and the rest still came.
    EXPECT_EQ(app.GetStringManager()->GetString(u"TT_A"), u"Alpha");
    EXPECT_NE(app.splashWidget, nullptr);
}

TEST_F(StartupTest, WindowFactoryTriesTheRenderersInOrderUntilOneWorks)
{
    struct Case {
        const char* name;
        std::map<int, Backend> backends;
        std::vector<int> tried;
        int kind;             // the renderer kind left recorded
        size_t windowUsed;    // index of the window kept, or npos without a window
    };
    const size_t none = std::string::npos;
    const Case cases[] = {
        {"Direct3D 9 works", {{3, {}}, {0, {}}, {1, {}}}, {3}, 3, 0},
        {"only OpenGL exists", {{1, {}}}, {3, 0, 1}, 1, 0},
        {"Direct3D 9 cannot make its window", {{3, {true, false}}, {0, {}}}, {3, 0}, 0, 1},
        {"nothing works", {{3, {true, false}}, {1, {true, false}}}, {3, 0, 1}, 1, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logdetail::ResetForTests();
        StartupApp app(programFolder(), c.backends);
        const bool started = app.Init();
        EXPECT_EQ(app.triedKinds, c.tried);
        EXPECT_EQ(app.GetRendererKind(), c.kind);
        if (c.windowUsed == none) {
            EXPECT_FALSE(started);
            EXPECT_TRUE(app.IsQuitting());
            EXPECT_EQ(app.GetWindow(), nullptr);
            EXPECT_EQ(app.GetWidgetManager(), nullptr);
            EXPECT_NE(IndexOf(logTexts(), "Zuvo:ZuvoAppBase::Init :Error: Creating Render Device!"), std::string::npos);
            EXPECT_TRUE(app.StartupFailed());
            EXPECT_NE(IndexOf(logTexts(), "Quintarra: Lumbrisk Collector's Edition cannot start: no renderer could make "
                                          "the game window."),
                      std::string::npos);
        } else {
            EXPECT_TRUE(started);
            EXPECT_FALSE(app.StartupFailed());
            EXPECT_EQ(app.window(), app.windows[c.windowUsed]);
        }
        // Every window object that failed was deleted at once.
        for (size_t i = 0; i < app.windows.size(); ++i)
            EXPECT_EQ(app.windowDeleted[i], i != c.windowUsed) << "window " << i;
    }
}

TEST_F(StartupTest, WindowThatDoesNotFitTheDesktopRunsFullScreenAndLocked)
{
    StartupApp app(programFolder(), {{3, {false, true}}});
    ASSERT_TRUE(app.Init());
    ASSERT_EQ(app.window()->createRequests.size(), 1u);
    EXPECT_FALSE(app.window()->createRequests[0].windowed);
    EXPECT_FALSE(app.IsWindowed());
    EXPECT_TRUE(app.IsWindowedLocked());
    app.ToggleWindowed();
    EXPECT_TRUE(app.window()->toggleRequests.empty());
    EXPECT_FALSE(app.IsWindowed());
}

TEST_F(StartupTest, SecondInstanceEndsBeforeDoingAnything)
{
    // The process's own claim of the name (left by an earlier start in this process) goes first, so
    // that the holder below stands for another running copy.
    platform::SingleInstance::ClaimForProcess("StartupTest-elsewhere");
    platform::SingleInstance runningCopy(kInstanceName, platform::SingleInstance::CurrentUserKey());
    ASSERT_FALSE(runningCopy.anotherIsRunning());

    StartupApp app(programFolder(), {{3, {}}});
    EXPECT_FALSE(app.Init());
    EXPECT_FALSE(app.StartupFailed()) << "ending for a running copy is no failure";
    EXPECT_TRUE(app.triedKinds.empty());
    EXPECT_EQ(app.GetSettings(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(user_.path("log.txt")));
    EXPECT_EQ(std::filesystem::current_path(), previousFolder_);
}

TEST_F(StartupTest, SettingsFilesApplyTheirTypedKeysInOrder)
{
    ship("Res/resdb/settings.xml", Properties("<Boolean id=\"IsWindowed\">false</Boolean>\n"
                                              "<String id=\"MusicVolume\">20</String>\n"
                                              "<Integer id=\"SfxVolume\">30</Integer>\n"
                                              "<Boolean id=\"WaitForVSync\">true</Boolean>\n"));
    std::filesystem::create_directories(user_.folder());
    std::ofstream(user_.path("settings.xml")) << Properties("<Boolean id=\"IsWindowed\">true</Boolean>\n"
                                                            "<Boolean id=\"Muted\">true</Boolean>\n");
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    // The player's file wins over the shipped one.
    EXPECT_TRUE(app.IsWindowed());
    // A volume stored as a string is no integer: the default stays.
    EXPECT_EQ(app.GetMusicVolume(), 85);
    // Muted from the start: the music volume keeps its value, the effect volume reads 0.
    EXPECT_TRUE(app.IsMuted());
    EXPECT_EQ(app.GetSoundVolume(), 0);
    EXPECT_TRUE(app.IsVSyncOn());
    EXPECT_EQ(app.window()->maxFrameRates, (std::vector<int>{0}));

    int value = 7;
    EXPECT_FALSE(app.ReadSettingInteger(u"MusicVolume", &value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(app.ReadSettingInteger(u"SfxVolume", nullptr));
    std::u16string text;
    EXPECT_TRUE(app.ReadSettingString(u"MusicVolume", &text));
    EXPECT_EQ(text, u"20");
}

// Without the vertical sync nothing but the loop itself holds frames back: a drawn frame then lasts
// at least one refresh of the display (the fake's is 60 Hz), reached by sleeping. With the vertical
// sync the window waits and the loop adds nothing.
TEST_F(StartupTest, DrawnFramesWithoutVerticalSyncComeNoFasterThanTheDisplayRefreshes)
{
    struct Case {
        const char* settings;
        uint32_t fewestMsForTenFrames;
        uint32_t mostMsForTenFrames;
    };
    const Case cases[] = {
        {"<Boolean id=\"WaitForVSync\">false</Boolean>\n", 166, 180},
        {"<Boolean id=\"WaitForVSync\">true</Boolean>\n", 0, 0},
    };
    std::filesystem::create_directories(user_.folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The player's own file, which each shut-down writes again.
        std::ofstream(user_.path("settings.xml")) << Properties(c.settings);
        gfxtest::RecordingRenderer renderer;
        platform::SteppedClock clock{1000};
        platform::ScopedClock installed{clock};
        StartupApp app(programFolder(), {{3, {}}});
        app.dropMinimumFrameTime();
        ASSERT_TRUE(app.Init());
        app.ProcessFrame();
        const uint32_t start = clock.milliseconds();
        for (int i = 0; i < 10; ++i)
            app.ProcessFrame();
        const uint32_t spent = clock.milliseconds() - start;
        EXPECT_GE(spent, c.fewestMsForTenFrames);
        EXPECT_LE(spent, c.mostMsForTenFrames);
        app.Shutdown();
    }
}

// A game nobody touches for three seconds presents a frame only when the processor time its
// drawing takes, spread since the last present, is within 0.45 of a core; the loop still runs at
// the display's 60 Hz. A frame costing 20 ms is then presented every third refresh (50 ms), a
// cheap one every refresh; input or a playing movie brings back every frame at once.
TEST_F(StartupTest, AGameLeftAloneOnlyPresentsFramesItsProcessorShareAllows)
{
    struct Case {
        const char* what;
        double msPerFrame;
        bool input;
        bool movie;
        int flipsInTwelveIdleFrames;
    };
    const Case cases[] = {
        {"a costly frame", 20, false, false, 4},
        {"a cheap frame", 2, false, false, 12},
        {"a costly frame, the pointer moved in each", 20, true, false, 12},
        {"a costly frame under a playing movie", 20, false, true, 12},
    };
    std::filesystem::create_directories(user_.folder());
    std::ofstream(user_.path("settings.xml")) << Properties("<Boolean id=\"WaitForVSync\">false</Boolean>\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gfxtest::RecordingRenderer renderer;
        // Half a second before three seconds of the clock have passed without input: the splash
        // screen still stands.
        platform::SteppedClock clock{2500};
        platform::ScopedClock installed{clock};
        StartupApp app(programFolder(), {{3, {}}});
        app.dropMinimumFrameTime();
        ASSERT_TRUE(app.Init());
        app.window()->onFlip = [&] { app.processorMs += c.msPerFrame; };
        KVideo movie;
        if (c.movie) {
            ASSERT_TRUE(movie.openVideo(moviefixtures::moviePath("silent.ogv").c_str(), nullptr, false));
        }
        // Until then every frame is presented.
        int frames = 0;
        while (clock.milliseconds() < 3000) {
            app.ProcessFrame();
            ++frames;
        }
        EXPECT_EQ(app.window()->flips, frames);
        const int flipsBefore = app.window()->flips;
        const uint32_t idleFrom = clock.milliseconds();
        for (int i = 0; i < 12; ++i) {
            if (c.input)
                app.window()->pendingEvents.push_back(MouseMove(400 + i, 300));
            app.ProcessFrame();
        }
        EXPECT_EQ(app.window()->flips - flipsBefore, c.flipsInTwelveIdleFrames);
        EXPECT_NEAR(clock.milliseconds() - idleFrom, 200, 2);
        // The player's first move presents the frame that reads it.
        app.window()->pendingEvents.push_back(MouseMove(500, 300));
        const int flipsBeforeMove = app.window()->flips;
        app.ProcessFrame();
        EXPECT_EQ(app.window()->flips, flipsBeforeMove + 1);
        movie.closeVideo();
        app.Shutdown();
    }
}

TEST_F(StartupTest, ShutdownTearsDownInOrderAndWritesTheSettings)
{
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    ASSERT_TRUE(Zuvo::AddUser(u"Ada"));
    Zuvo::Profile::GetInstance()->SetInt(u"LAST_STEP", 12);
    app.GetWidgetManager()->AddWidget(new apptest::RecordingWidget("Screen", app.journal));
    app.SetGlobalMusicVolume(33);
    app.SetGlobalSoundVolume(44);
    app.Mute(false);
    app.Mute(true); // an automatic mute is not the player's choice
    app.journal.clear();

    bool checkedAtTerminate = false;
    app.window()->onTerminate = [&] {
        checkedAtTerminate = true;
        EXPECT_EQ(app.GetMusicManager(), nullptr);
        EXPECT_EQ(app.GetSoundManager(), nullptr);
        EXPECT_EQ(app.GetSettings(), nullptr);
        EXPECT_EQ(app.GetProperties(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(user_.path("settings.xml")));
    };
    app.Quit();
    EXPECT_EQ(app.Start(), 0);
    EXPECT_TRUE(checkedAtTerminate);
    EXPECT_EQ(app.journal, (Journal{"Screen.~", "terminate"}));
    EXPECT_EQ(app.GetWidgetManager()->GetChildren().size(), 0u);
    EXPECT_NE(IndexOf(logTexts(), "Seconds       = "), std::string::npos);

    Zuvo::ZuvoProperties written;
    ASSERT_TRUE(Zuvo::ZuvoPropertiesParser(&written).ParsePropertiesFile(platform::WideFromPath(user_.path("settings.xml"))));
    EXPECT_TRUE(written.GetBoolean(u"IsWindowed", false));
    EXPECT_EQ(written.GetInteger(u"MusicVolume", 0), 33);
    // The player's effect volume, although muting leaves 0 in the stored one.
    EXPECT_EQ(written.GetInteger(u"SfxVolume", 0), 44);
    EXPECT_TRUE(written.GetBoolean(u"Muted", false));
    EXPECT_FALSE(written.GetBoolean(u"WaitForVSync", true));
    EXPECT_FALSE(written.GetBoolean(u"IsBuferedRender", true));
    // Written in one piece: nothing else was left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(user_.folder()))
        EXPECT_TRUE(entry.path().filename() == "settings.xml" || entry.path().filename() == "log.txt" ||
                    entry.path().filename() == "users")
            << entry.path();

    // The profile holds the state at the moment of quitting.
    Zuvo::Profile::GetInstance()->SetInt(u"LAST_STEP", 0);
    ASSERT_TRUE(Zuvo::Profile::GetInstance()->LoadUser(0, true));
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetInt(u"LAST_STEP", 0), 12);
}

// What start-up starts, shut-down joins: no thread of the game is left to run while the process
// exits, and the game can be started again in the same process.
TEST_F(StartupTest, ShutdownJoinsTheThreadsStartUpStartedAndTheGameStartsAgain)
{
    // Counted without a sound device that something else in this process may have left on.
    KSound::releaseDevice();
    const int before = testsupport::ThreadCount();
    for (int run = 0; run < 2; ++run) {
        StartupApp app(programFolder(), {{3, {}}});
        ASSERT_TRUE(app.Init()) << "run " << run;
        EXPECT_TRUE(KSound::isAvailable());
        EXPECT_GT(testsupport::ThreadCount(), before) << "the sound device streams on a thread of its own";
        app.Quit();
        EXPECT_EQ(app.Start(), 0);
        EXPECT_FALSE(KSound::isAvailable());
        EXPECT_EQ(testsupport::WaitForThreadCount(before), before) << "run " << run;
    }
}

struct MadeCursor {
    int hotX, hotY, width, height;
    std::vector<uint8_t> andMask, xorMask;
};
std::vector<MadeCursor> madeCursors;
std::vector<HCURSOR> releasedCursors;
HCURSOR OpenHandTag()
{
    static int tag;
    return reinterpret_cast<HCURSOR>(&tag);
}

TEST_F(StartupTest, OpenHandCursorIsMadeWithTheWindowAndReleasedWithTheApplication)
{
    madeCursors.clear();
    releasedCursors.clear();
    platform::InstallMaskCursorMaker(
        [](int hotX, int hotY, int width, int height, const uint8_t* andMask, const uint8_t* xorMask) {
            const size_t bytes = static_cast<size_t>(width * height / 8);
            madeCursors.push_back({hotX, hotY, width, height, {andMask, andMask + bytes}, {xorMask, xorMask + bytes}});
            return OpenHandTag();
        },
        [](HCURSOR cursor) { releasedCursors.push_back(cursor); });
    {
        StartupApp app(programFolder(), {{3, {}}});
        ASSERT_TRUE(app.Init());
        ASSERT_EQ(madeCursors.size(), 1u);
        const MadeCursor& made = madeCursors[0];
        EXPECT_EQ(made.hotX, 15);
        EXPECT_EQ(made.hotY, 10);
        EXPECT_EQ(made.width, 32);
        EXPECT_EQ(made.height, 32);
        ASSERT_EQ(made.andMask.size(), 128u);
        const auto bit = [](const std::vector<uint8_t>& mask, int x, int y) {
            return (mask[static_cast<size_t>(y * 32 + x) / 8] >> (7 - x % 8)) & 1;
        };
        // Transparent ground, an opaque white inside at the hot spot, a black outline beside it.
        EXPECT_EQ(bit(made.andMask, 0, 0), 1);
        EXPECT_EQ(bit(made.andMask, 31, 31), 1);
        EXPECT_EQ(bit(made.andMask, 15, 10), 0);
        EXPECT_EQ(bit(made.xorMask, 15, 10), 1);
        EXPECT_EQ(bit(made.andMask, 14, 10), 0);
        EXPECT_EQ(bit(made.xorMask, 14, 10), 0);
        app.SetCursor(Zuvo::ZuvoAppBase::kCursorOpenHand);
        EXPECT_EQ(app.window()->cursors.back(), OpenHandTag());
        EXPECT_TRUE(releasedCursors.empty());
    }
    EXPECT_EQ(releasedCursors, (std::vector<HCURSOR>{OpenHandTag()}));
    platform::InstallMaskCursorMaker(nullptr, nullptr);
}

TEST_F(StartupTest, TheWindowGetsTheProgramIconAndItsClassLosesItsCursorBeforeTheArrowIsSet)
{
    // Each step of the window layer notes how far start-up had got with the window at that moment.
    static StartupApp* dressed = nullptr;
    static std::vector<std::string> steps;
    static const auto stateOf = [](HWND window) {
        const FakeWindow& fake = *dressed->window();
        return std::string(window == fake.handle ? "the game window" : "another window") + "; alpha tests " +
               std::to_string(fake.alphaTests.size()) + ", cursors " + std::to_string(fake.cursors.size()) +
               ", frame limits " + std::to_string(fake.maxFrameRates.size());
    };
    steps.clear();
    platform::InstallWindowDressing(
        [](HWND window, int iconResource) {
            steps.push_back("small icon " + std::to_string(iconResource) + " on " + stateOf(window));
            return true;
        },
        [](HWND window) {
            steps.push_back("class cursor cleared on " + stateOf(window));
            return true;
        });
    static int handleTag;
    StartupApp app(programFolder(), {{3, {}}});
    app.windowHandle = reinterpret_cast<HWND>(&handleTag);
    dressed = &app;
    const bool started = app.Init();
    platform::InstallWindowDressing(nullptr, nullptr);
    dressed = nullptr;
    ASSERT_TRUE(started);

    EXPECT_EQ(steps, (std::vector<std::string>{
                         "small icon 160 on the game window; alpha tests 1, cursors 0, frame limits 0",
                         "class cursor cleared on the game window; alpha tests 1, cursors 0, frame limits 0",
                     }));
    // Then the arrow (cursor kind 0) and the frame limit.
    ASSERT_FALSE(app.window()->cursors.empty());
    EXPECT_EQ(app.GetCursor(), Zuvo::ZuvoAppBase::kCursorArrow);
    EXPECT_EQ(app.window()->maxFrameRates.size(), 1u);
}

TEST_F(StartupTest, BufferedRenderDrawsIntoAnOffscreenTargetCopiedToTheWindow)
{
    ship("Res/resdb/settings.xml", Properties("<Boolean id=\"IsBuferedRender\">true</Boolean>\n"));
    {
        // Without a renderer no target can be made: buffered render goes off.
        StartupApp app(programFolder(), {{3, {}}});
        ASSERT_TRUE(app.Init());
        bool buffered = false;
        app.WriteSettings();
        ASSERT_TRUE(app.ReadSettingBoolean(u"IsBuferedRender", &buffered));
        EXPECT_FALSE(buffered);
    }
    std::filesystem::remove(user_.path("settings.xml"));
    gfxtest::RecordingRenderer renderer;
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    const std::vector<std::string> made = renderer.take();
    EXPECT_NE(std::find(made.begin(), made.end(), "p1.makeRenderTarget 1024x768"), made.end());
    EXPECT_NE(std::find(made.begin(), made.end(), "p1.clearRenderTarget"), made.end());
    app.PreLoop();
    app.ProcessFrame();
    const std::vector<std::string> frame = renderer.take();
    const auto at = [&](const std::string& line) { return std::find(frame.begin(), frame.end(), line) - frame.begin(); };
    ASSERT_LT(at("p1.setTextureWrap 2"), static_cast<long>(frame.size()));
    EXPECT_LT(at("p1.setTextureQuality 1"), at("p1.setTextureWrap 2"));
    // After the present the off-screen image is the drawing target again.
    EXPECT_EQ(frame.back(), "p1.beginRenderToTarget");
    app.WriteSettings();
    bool buffered = false;
    ASSERT_TRUE(app.ReadSettingBoolean(u"IsBuferedRender", &buffered));
    EXPECT_TRUE(buffered);
}

TEST_F(StartupTest, LosingTheFocusWritesTheSettings)
{
    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    app.SetGlobalMusicVolume(12);
    KWindowEvent deactivated{};
    deactivated.type = K_EVENT_DEACTIVATED;
    app.window()->eventCallback(&deactivated);
    Zuvo::ZuvoProperties written;
    ASSERT_TRUE(Zuvo::ZuvoPropertiesParser(&written).ParsePropertiesFile(platform::WideFromPath(user_.path("settings.xml"))));
    EXPECT_EQ(written.GetInteger(u"MusicVolume", 0), 12);
}

TEST_F(StartupTest, WritingOneSettingCanSaveTheStoreAtOnce)
{
    StartupApp app(programFolder(), {{3, {}}});
    EXPECT_FALSE(app.WriteSettingInteger(u"VoiceVolume", 10, true)); // no store before start-up
    ASSERT_TRUE(app.Init());
    EXPECT_TRUE(app.WriteSettingInteger(u"VoiceVolume", 10, false));
    EXPECT_FALSE(std::filesystem::exists(user_.path("settings.xml")));
    EXPECT_TRUE(app.WriteSettingString(u"Name", u"x", true));
    Zuvo::ZuvoProperties written;
    ASSERT_TRUE(Zuvo::ZuvoPropertiesParser(&written).ParsePropertiesFile(platform::WideFromPath(user_.path("settings.xml"))));
    EXPECT_EQ(written.GetInteger(u"VoiceVolume", 0), 10);
    EXPECT_EQ(written.GetString(u"Name", u""), u"x");
}

// A write killed between its staging and its commit leaves its temporary file; start-up clears what
// such writes left anywhere in the per-user folder, and nothing else.
TEST_F(StartupTest, TemporaryFilesOfKilledWritesAreRemoved)
{
    const std::vector<std::string> targets = {"settings.xml", "users/User_0.xml", "users/bcp/User_0_Slot_1.xml"};
    for (const std::string& target : targets) {
        std::filesystem::create_directories(std::filesystem::path(user_.path(target)).parent_path());
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static platform::AtomicFile write(user_.path(target)); // never destroyed: the process dies first
            _exit(write.stage("cut short", 9) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }
    const std::vector<std::string> kept = {"users/notes.xml", "users/.notes.tmp-short", ".hidden", "users/bcp/x.tmp-abcdef"};
    for (const std::string& name : kept)
        std::ofstream(user_.path(name)) << "mine";
    auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(user_.folder()))
            if (entry.is_regular_file())
                names.push_back(std::filesystem::relative(entry.path(), user_.folder()).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_EQ(files().size(), targets.size() + kept.size());

    StartupApp app(programFolder(), {{3, {}}});
    ASSERT_TRUE(app.Init());
    std::vector<std::string> left = files();
    left.erase(std::remove(left.begin(), left.end(), "log.txt"), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_NE(IndexOf(logTexts(), "System: removed 3 temporary files of unfinished writes"), std::string::npos);
}

} // namespace
