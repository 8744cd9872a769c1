/*
 * Checks the game application's cursor kinds. Each kind shows a stock system cursor, the open-hand
 * handle, or no cursor. A custom picture for the current kind hides the system cursor. The game's
 * named cursors load a picture from a resource manifest into the arrow's slot, and Present draws
 * that picture at the pointer. The fixture installs a stock-cursor loader that returns tag handles
 * and a virtual input backend that tracks the display counter. CursorApp hands out settings and
 * resources pointers that each test sets.
 */
#include "app/KInput.h"
#include "app/TolvarenApp.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "platform/InputBackend.h"
#include "platform/PathResolver.h"
#include "platform/StockCursors.h"
#include "resources/ResourceManager.h"
#include "resources/ZuvoProperties.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/ImageFiles.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using platform::StockCursor;
using Zuvo::TolvarenApp;

namespace {

// Stand-ins for the window layer's cursors: distinct handles that are never looked into.
std::array<char, 11> cursorTags;

HCURSOR TagCursor(int index)
{
    // Each index from 0 to 10 gives a distinct handle, the address of one slot of cursorTags. A
    // larger index would run past the array.
    return reinterpret_cast<HCURSOR>(&cursorTags[static_cast<size_t>(index)]);
}

HCURSOR StockTag(StockCursor shape)
{
    // A stock shape's handle is the slot at its enumerator value.
    return TagCursor(static_cast<int>(shape));
}

const HCURSOR kOpenHand = TagCursor(10);

// The picture of a cursor kind is only stored and tested for presence here.
Zuvo::ZuvoImage* Picture()
{
    static int tag;
    return reinterpret_cast<Zuvo::ZuvoImage*>(&tag);
}

class CursorApp : public apptest::AppHarness<TolvarenApp> {
public:
    explicit CursorApp(apptest::Journal& journal) : AppHarness(journal, platform::DesktopSize{1024, 768})
    {
        // With this handle set, cursor kind 2 shows the open hand's tag.
        openHandCursor_ = kOpenHand;
    }
    Zuvo::ZuvoProperties* GetSettings() const override { return settings; }
    Zuvo::ResourceManager* GetResourceManager() const override { return resources; }
    Zuvo::ZuvoImage* cursorImage(int kind) const { return cursorImages_[static_cast<size_t>(kind)]; }

    Zuvo::ZuvoProperties* settings = nullptr;
    Zuvo::ResourceManager* resources = nullptr;
};

class ApplicationCursorTest : public ::testing::Test {
protected:
    ApplicationCursorTest() { platform::InstallStockCursorLoader(&StockTag); }
    // KInput's hidden flag outlives the fixture, so it is cleared here. Otherwise a hidden cursor
    // would carry into the next test.
    ~ApplicationCursorTest() override
    {
        platform::InstallStockCursorLoader(nullptr);
        KInput::setCursorHidden(false);
    }

    HCURSOR windowCursor() { return app.window().cursors.back(); }
    size_t cursorCalls() { return app.window().cursors.size(); }
    // The system cursor shows while the display counter is 0 or more.
    bool systemCursorShown() const { return input.displayCounter() >= 0 && !KInput::isCursorHidden(); }
    bool systemCursorHidden() const { return input.displayCounter() < 0 && KInput::isCursorHidden(); }

    platform::VirtualInputBackend input;
    platform::ScopedInputBackend installedInput{input};
    apptest::Journal journal;
    CursorApp app{journal};
};

TEST_F(ApplicationCursorTest, EveryKindShowsItsSystemCursor)
{
    const HCURSOR expected[TolvarenApp::kCursorKindCount] = {
        StockTag(StockCursor::Arrow),
        StockTag(StockCursor::Hand),
        kOpenHand,
        StockTag(StockCursor::TextBeam),
        StockTag(StockCursor::No),
        StockTag(StockCursor::SizeAll),
        StockTag(StockCursor::SizeNorthEastSouthWest),
        StockTag(StockCursor::SizeNorthSouth),
        StockTag(StockCursor::SizeNorthWestSouthEast),
        StockTag(StockCursor::SizeWestEast),
        StockTag(StockCursor::Wait),
        nullptr,
        nullptr,
    };
    // The cursor is hidden before the loop, and every SetCursor call must show it again.
    KInput::hideCursor();
    for (int kind = 0; kind < TolvarenApp::kCursorKindCount; ++kind) {
        app.SetCursor(kind);
        EXPECT_EQ(app.GetCursor(), kind);
        EXPECT_EQ(windowCursor(), expected[kind]) << "kind " << kind;
        EXPECT_TRUE(systemCursorShown()) << "kind " << kind;
    }

    // Once kind 5 is set, the out-of-range kinds 13 and -1 leave both the kind and the window
    // cursor unchanged.
    app.SetCursor(5);
    for (int unknown : {13, -1}) {
        app.SetCursor(unknown);
        EXPECT_EQ(app.GetCursor(), 5) << unknown;
        EXPECT_EQ(windowCursor(), StockTag(StockCursor::SizeAll)) << unknown;
    }
}

TEST_F(ApplicationCursorTest, CustomCursorsHideTheSystemCursorWhereAPictureExists)
{
    app.SetCursorImage(TolvarenApp::kCursorArrow, Picture());
    app.SetCursor(TolvarenApp::kCursorArrow);
    EXPECT_TRUE(systemCursorShown()) << "custom cursors are off";

    app.EnableCustomCursors(true);
    EXPECT_TRUE(app.AreCustomCursorsEnabled());
    // Enabling custom cursors hides the system cursor at once, because the current kind, the
    // arrow, has a picture.
    EXPECT_TRUE(systemCursorHidden());
    const size_t calls = cursorCalls();

    app.SetCursor(TolvarenApp::kCursorHand);
    EXPECT_TRUE(systemCursorShown()) << "the hand has no picture";
    EXPECT_EQ(windowCursor(), StockTag(StockCursor::Hand));

    app.SetCursor(TolvarenApp::kCursorArrow);
    EXPECT_TRUE(systemCursorHidden());
    // Only the switch to the hand changed the window's cursor; going back to the pictured arrow
    // hides the system cursor instead.
    EXPECT_EQ(cursorCalls(), calls + 1) << "the picture replaces the system cursor, which is left as it was";

    app.EnableCustomCursors(false);
    EXPECT_TRUE(systemCursorShown());
    EXPECT_EQ(windowCursor(), StockTag(StockCursor::Arrow));
}

TEST_F(ApplicationCursorTest, GameCursorsTurnCustomCursorsOff)
{
    app.SetCursorImage(TolvarenApp::kCursorHand, Picture());
    app.EnableCustomCursors(true);

    // Setting kind none gives the window a null cursor, hides the system cursor and turns custom
    // cursors off.
    app.HideSystemCursor();
    EXPECT_EQ(app.GetCursor(), TolvarenApp::kCursorNone);
    EXPECT_EQ(windowCursor(), nullptr);
    EXPECT_TRUE(systemCursorHidden());
    EXPECT_FALSE(app.AreCustomCursorsEnabled());

    app.EnableCustomCursors(true);
    // The hand turns custom cursors off even right after they were enabled, so the picture set for
    // the hand is never shown.
    app.UseHandCursor();
    EXPECT_FALSE(app.AreCustomCursorsEnabled());
    EXPECT_EQ(windowCursor(), StockTag(StockCursor::Hand)) << "the hand's picture is not used";
    EXPECT_TRUE(systemCursorShown());

    app.HideSystemCursor();
    app.UseArrowCursor();
    EXPECT_EQ(app.GetCursor(), TolvarenApp::kCursorArrow);
    EXPECT_EQ(windowCursor(), StockTag(StockCursor::Arrow));
    EXPECT_TRUE(systemCursorShown());
}

TEST_F(ApplicationCursorTest, CustomCursorChoiceLivesInTheSettings)
{
    // With no settings object, the choice reads as false and nothing is logged.
    EXPECT_FALSE(app.GetCustomCursors()) << "no settings at all";
    Zuvo::ZuvoProperties settings;
    app.settings = &settings;
    {
        LogCapture log;
        EXPECT_FALSE(app.GetCustomCursors());
        // A settings object without the key logs one warning and falls back to false.
        EXPECT_EQ(log.texts(), std::vector<std::string>{"Zuvo::ZuvoProperties::GetBoolean :Warning: custom_cursors "
                                                         "Boolean Variable not found. {Default = false;}"});
    }
    app.SetCustomCursors(true);
    EXPECT_TRUE(settings.GetBoolean(u"custom_cursors", false));
    EXPECT_TRUE(app.GetCustomCursors());
    EXPECT_FALSE(app.AreCustomCursorsEnabled()) << "the choice is only stored";
    app.SetCustomCursors(false);
    EXPECT_FALSE(app.GetCustomCursors());
}

// The cursor pictures come from a resource manager over a small manifest in a folder of its own,
// whose pictures decode without a window.
class ApplicationPictureCursorTest : public ApplicationCursorTest {
protected:
    ApplicationPictureCursorTest()
    {
        // Only five pictures are written, each 2 x 2. The manifest's WALK_5 entry names gone.png,
        // which does not exist, so it covers the missing-file case.
        for (const char* name : {"walk_2", "walk_3", "zoom", "smell", "talk"})
            gfxtest::WritePng(dir_, std::string("res/cursors/") + name + ".png", 2, 2);
        dir_.write("res/cursors.xml", R"(<ResourceManifest>
  <Resources id="cursors">
    <SetDefaults path="res/cursors"/>
    <Image id="IMAGE_NOT_CUSTOM_WALK_2" path="walk_2.png"/>
    <Image id="IMAGE_NOT_CUSTOM_WALK_3" path="walk_3.png"/>
    <Image id="IMAGE_NOT_CUSTOM_WALK_5" path="gone.png"/>
    <Image id="IMAGE_NOT_CUSTOM_ZOOM" path="zoom.png"/>
    <Image id="IMAGE_CURSOR_SMELL_CATCHER" path="smell.png"/>
    <Image id="IMAGE_NOT_CUSTOM_notCustomTalk" path="talk.png"/>
  </Resources>
</ResourceManifest>
)");
        resources_.SetImageManager(&images_);
        // On failure, the manager's error text is printed with the assertion.
        EXPECT_TRUE(resources_.ParseResourcesFile(u"res/cursors.xml")) << platform::PathFromWide(resources_.GetErrorText());
        app.resources = &resources_;
    }

    Zuvo::ZuvoImage* loaded(const std::u16string& id) { return resources_.GetLoadedImage(id).Get(); }

    void expectArrowWithoutPicture(const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(app.GetCursor(), TolvarenApp::kCursorArrow);
        EXPECT_EQ(app.cursorImage(TolvarenApp::kCursorArrow), nullptr);
        EXPECT_EQ(windowCursor(), StockTag(StockCursor::Arrow));
        EXPECT_TRUE(systemCursorShown());
    }

    testsupport::TempDir dir_;
    testsupport::WorkingFolder folder_{dir_.path()};
    gfxtest::RecordingRenderer renderer_;
    Zuvo::ImageManager images_;
    Zuvo::ResourceManager resources_;
};

TEST_F(ApplicationPictureCursorTest, EachGameCursorShowsItsPictureInPlaceOfTheArrow)
{
    struct Case {
        const char* name;
        void (*use)(TolvarenApp&);
        const char16_t* pictureId;
    };
    const Case cases[] = {
        {"walk 3", [](TolvarenApp& a) { a.UseWalkCursor(3); }, u"IMAGE_NOT_CUSTOM_WALK_3"},
        {"walk 2", [](TolvarenApp& a) { a.UseWalkCursor(2); }, u"IMAGE_NOT_CUSTOM_WALK_2"},
        {"zoom", [](TolvarenApp& a) { a.UseZoomCursor(); }, u"IMAGE_NOT_CUSTOM_ZOOM"},
        {"smell catcher", [](TolvarenApp& a) { a.UseSmellCatcherCursor(); }, u"IMAGE_CURSOR_SMELL_CATCHER"},
        {"talk", [](TolvarenApp& a) { a.UseTalkCursor(); }, u"IMAGE_NOT_CUSTOM_notCustomTalk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hand between cases turns custom cursors off, so each named cursor must turn them
        // back on by itself.
        app.UseHandCursor();
        c.use(app);
        Zuvo::ZuvoImage* picture = loaded(c.pictureId);
        ASSERT_NE(picture, nullptr) << "fetching the picture loads it";
        EXPECT_EQ(picture->GetWidth(), 2);
        EXPECT_EQ(app.cursorImage(TolvarenApp::kCursorArrow), picture);
        EXPECT_EQ(app.GetCursor(), TolvarenApp::kCursorArrow);
        EXPECT_TRUE(app.AreCustomCursorsEnabled());
        EXPECT_TRUE(systemCursorHidden()) << "the picture is drawn in place of the system cursor";
    }
    // Every named cursor fills only the arrow's slot (kind 0); all other kinds stay without a
    // picture.
    for (int kind = 1; kind < TolvarenApp::kCursorKindCount; ++kind)
        EXPECT_EQ(app.cursorImage(kind), nullptr) << "kind " << kind;

    app.UseArrowCursor();
    EXPECT_FALSE(app.AreCustomCursorsEnabled()) << "the picture stays stored but is no longer drawn";
    EXPECT_EQ(windowCursor(), StockTag(StockCursor::Arrow));
    EXPECT_TRUE(systemCursorShown());
}

TEST_F(ApplicationPictureCursorTest, WithoutThePictureTheSystemArrowShows)
{
    // Without a resource manager, there is no picture to fetch.
    app.resources = nullptr;
    app.UseZoomCursor();
    expectArrowWithoutPicture("no resource manager");

    app.resources = &resources_;
    app.UseZoomCursor();
    ASSERT_NE(app.cursorImage(TolvarenApp::kCursorArrow), nullptr);
    // An unknown id empties the arrow's slot that the zoom cursor had just filled.
    app.UseWalkCursor(7);
    expectArrowWithoutPicture("an id the manifest does not know");

    app.UseZoomCursor();
    // The same happens for an id whose file is missing.
    app.UseWalkCursor(5);
    expectArrowWithoutPicture("a picture whose file is missing");
}

} // namespace

namespace {

TEST_F(ApplicationPictureCursorTest, PresentDrawsTheCursorPictureCentredOnThePointer)
{
    // A 2 x 2 picture at the pointer (100, 50) lands at (100 - 1 - 1, 50 - 1 - 1).
    KInput::initialize(&app.window());
    input.setCursor(100, 50);
    // Keeps only the renderer's alpha-blit lines, cut after the first dot, and empties the
    // renderer's record.
    const auto blitLines = [this] {
        std::vector<std::string> blits;
        for (const std::string& line : renderer_.take())
            if (line.find("blitAlphaRect") != std::string::npos)
                blits.push_back(line.substr(line.find('.') + 1));
        return blits;
    };

    app.UseZoomCursor();
    // Drops whatever the zoom cursor's loading recorded, so only Present's drawing is compared.
    renderer_.take();
    app.Present();
    EXPECT_EQ(blitLines(), std::vector<std::string>{"blitAlphaRect 0,0 2,2 at 98,48 flips 0 0"});

    app.UseArrowCursor();
    app.Present();
    EXPECT_TRUE(blitLines().empty()) << "custom cursors off: the system arrow shows instead";

    app.UseZoomCursor();
    app.HideSystemCursor();
    app.Present();
    // With kind none, the application draws no picture even though the zoom picture is still
    // stored.
    EXPECT_TRUE(blitLines().empty()) << "the scene draws its own cursor when the kind is none";
    KInput::shutdown();
}

} // namespace
