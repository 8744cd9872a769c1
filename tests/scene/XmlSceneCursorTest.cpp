// The cursor of a scene built from a description follows the player's choice: with custom cursors
// the scene draws the cursor (the arrow's hot spot moved), without them the scene's sprite shows
// nothing and the system cursor takes the shape of the scene cursor.

#include "app/TolvarenApp.h"
#include "resources/ZuvoProperties.h"
#include "scene/XmlScene.h"
#include "tests/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

using Zuvo::ZuvoAppBase;

namespace {

// The game's application with the scene tests' resources and a settings store.
class CursorGameApp : public apptest::AppHarness<Zuvo::TolvarenApp> {
public:
    explicit CursorGameApp(apptest::Journal& journal) : AppHarness(journal, platform::DesktopSize{1024, 768})
    {
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resourceManager_ = new Zuvo::ResourceManager();
        EXPECT_TRUE(resourceManager_->ParseResourcesFile(u"res/scene.xml"));
        settings_ = std::make_unique<Zuvo::ZuvoProperties>();
    }
    bool CustomPictureOn() const { return customCursorsOn_; }
};

class XmlSceneCursorTest : public ::testing::Test {
protected:

    testsupport::WorkingFolder folder{scenetest::SceneDataFolder()};
    gfxtest::RecordingRenderer renderer;
    apptest::Journal journal;
    CursorGameApp app{journal};
    Zuvo::XmlScene scene{&app};
};

TEST_F(XmlSceneCursorTest, WithoutCustomCursorsTheSystemCursorTakesTheShape)
{
    struct Case {
        const char16_t* id;
        int systemKind;
        // A picture drawn at the pointer (walk, zoom, smell catcher, talk).
        bool picture;
    };
    const Case cases[] = {
        {u"ANIM_CURSOR_ARROW", ZuvoAppBase::kCursorArrow, false},
        {u"ANIM_CURSOR_ARROW_WORK", ZuvoAppBase::kCursorArrow, false},
        {u"IMAGE_CURSOR_NONE", ZuvoAppBase::kCursorArrow, false},
        {u"ANIM_CURSOR_TAKE", ZuvoAppBase::kCursorHand, false},
        {u"ANIM_CURSOR_TAKE_2", ZuvoAppBase::kCursorHand, false},
        {u"ANIM_CURSOR_WORK", ZuvoAppBase::kCursorHand, false},
        {u"ANIM_CURSOR_WALK_4", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_WALK_9", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_WALK_5", ZuvoAppBase::kCursorArrow, false},
        {u"ANIM_CURSOR_WALK_42", ZuvoAppBase::kCursorArrow, false},
        {u"ANIM_CURSOR_BACK", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_ZOOM", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_SMELL_CATCHER", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_TALK", ZuvoAppBase::kCursorArrow, true},
        {u"ANIM_CURSOR_SOMETHING", ZuvoAppBase::kCursorArrow, false},
    };
    for (const Case& c : cases) {
        const std::string name = Zuvo::NarrowString(c.id);
        app.UseHandCursor();
        scene.ChangeCursor(c.id, 28, 29);
        EXPECT_EQ(scene.GetCursorId(), u"IMAGE_CURSOR_NONE") << name;
        EXPECT_EQ(app.GetCursor(), c.systemKind) << name;
        EXPECT_EQ(app.CustomPictureOn(), c.picture) << name;
    }
}

TEST_F(XmlSceneCursorTest, WithCustomCursorsTheSceneDrawsItAndTheArrowHasItsOwnHotSpot)
{
    app.SetCustomCursors(true);
    scene.ChangeCursor(u"ANIM_CURSOR_ARROW", 28, 29);
    EXPECT_EQ(scene.GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_FLOAT_EQ(scene.GetCursorOffset().x, 20.0f);
    EXPECT_FLOAT_EQ(scene.GetCursorOffset().y, 23.0f);
    scene.ChangeCursor(u"ANIM_CURSOR_TAKE", 28, 29);
    EXPECT_EQ(scene.GetCursorId(), u"ANIM_CURSOR_TAKE");
    EXPECT_FLOAT_EQ(scene.GetCursorOffset().x, 28.0f);
}

} // namespace
