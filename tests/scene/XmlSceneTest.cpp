// The scene loader: the order of its hooks, pictures for what the factory leaves, registration by id
// with duplicates and companions, stored records, item titles, a missing description, objects that
// go, and the achievement pop-up checks.

#include "app/ProfileVariables.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "scene/XmlScene.h"
#include "tests/scene/SceneFolderFixture.h"

#include <gtest/gtest.h>

using Zuvo::BaseGameObj;
using Zuvo::ObjectDescription;

namespace {

// A loader that writes its hooks into the journal and builds a text for "TextObj" elements.
class LoggingScene : public Zuvo::XmlScene {
public:
    LoggingScene(Zuvo::ZuvoAppBase* app, scenetest::Journal& journal) : XmlScene(app), journal_(journal) {}

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& d) override
    {
        journal_.push_back("CreateObject(" + id + ")");
        if (d.type != "TextObj")
            return nullptr;
        return new scenetest::TestObject(this, "built", journal_);
    }
    void OnObjectCreated(const std::string& id, BaseGameObj* object, const ObjectDescription&) override
    {
        journal_.push_back("OnObjectCreated(" + id + "," + object->GetId() + ")");
    }
    void OnObjectsCreated() override { journal_.push_back("OnObjectsCreated"); }
    void OnSceneLoaded() override { journal_.push_back("OnSceneLoaded"); }

    using XmlScene::kind5Allowed_;
    using XmlScene::popupsEnabled_;

private:
    scenetest::Journal& journal_;
};

class XmlSceneTest : public scenetest::SceneFolderFixture {
protected:
    XmlSceneTest() { scene = std::make_unique<LoggingScene>(app.get(), journal); }
    ~XmlSceneTest() override { scene.reset(); }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            scene->Update();
    }

    std::unique_ptr<LoggingScene> scene;
};

TEST_F(XmlSceneTest, LoadBuildsEveryObjectAndCallsTheHooksInOrder)
{
    WriteScene("CH1-Hall", R"(
        <Picture id="CH1_wall_f" image="IMAGE_SHEET" pos="100 200" size="40 30" layer="7"/>
        <TextObj id="CH1_sign_f"/>
    )");
    scene->Load("CH1-Hall");

    const scenetest::Journal expected = {
        "CreateObject(CH1_wall_f)", "OnObjectCreated(CH1_wall_f,CH1_wall_f)",
        "CreateObject(CH1_sign_f)", "built.OnAddedToScene", "OnObjectCreated(CH1_sign_f,CH1_sign_f)",
        "OnObjectsCreated", "built.OnEvent(OnSceneOrCloseUpLoaded)", "OnSceneLoaded",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(scene->GetLoadedSceneName(), "CH1-Hall");
    EXPECT_EQ(Zuvo::GetCurrentSceneKey(), u"CH1-Hall");

    // What the factory left is a picture of the element's image, placed as described.
    auto* wall = dynamic_cast<Zuvo::AnimSprite*>(scene->FindObject("CH1_wall_f"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->imageId, u"IMAGE_SHEET");
    EXPECT_EQ(wall->frame, 0);
    EXPECT_FLOAT_EQ(wall->x, 100.0f);
    EXPECT_FLOAT_EQ(wall->height, 30.0f);
    EXPECT_EQ(wall->layer, 7);
    ASSERT_EQ(scene->GetDescribedObjects().size(), 2u);
    EXPECT_EQ(scene->GetDescribedObjects()[0], wall);
    EXPECT_EQ(scene->GetObjectId(wall), "CH1_wall_f");

    // Both wait for the scene's next flush, on the drawing layers.
    EXPECT_TRUE(wall->inRender);
    EXPECT_FALSE(wall->inLayers);
    scene->FlushQueues();
    EXPECT_TRUE(wall->inLayers);
    EXPECT_EQ(scene->GetLayer(7).size(), 1u);
    EXPECT_EQ(scene->GetDescribedObjects()[1]->guiLayer, 0);
}

// Two elements with one id are both built and drawn; the id then names the later one.
TEST_F(XmlSceneTest, ALaterRecordWithTheSameIdTakesTheId)
{
    WriteScene("Twice", R"(<P id="CH1_x_f" image="IMAGE_SHEET" layer="3"/><P id="CH1_x_f" image="IMAGE_ARROW" layer="3"/>)");
    scene->Load("Twice");
    scene->FlushQueues();
    ASSERT_EQ(scene->GetDescribedObjects().size(), 2u);
    EXPECT_EQ(scene->GetLayer(3).size(), 2u);
    BaseGameObj* first = scene->GetDescribedObjects()[0];
    BaseGameObj* second = scene->GetDescribedObjects()[1];
    EXPECT_EQ(scene->FindObject("CH1_x_f"), second);
    bool found = false;
    EXPECT_EQ(scene->GetObjectDescription("CH1_x_f", found).image, "IMAGE_ARROW");
    EXPECT_TRUE(found);
    EXPECT_EQ(scene->GetObjectId(first), "CH1_x_f");
}

TEST_F(XmlSceneTest, LookupsByIdAndCompanions)
{
    WriteScene("Room", R"(
        <P id="CH1_door_f" image="IMAGE_SHEET"/>
        <P id="CH1_door_s" image="IMAGE_SHEET"/>
        <TextObj id="CH1_sign_f"/>
        <P id="CH1_lamp_a" image="IMAGE_SHEET"/>
    )");
    scene->Load("Room");
    BaseGameObj* door = scene->FindObject("CH1_door_f");
    BaseGameObj* shadow = scene->FindObject("CH1_door_s");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(scene->FindCompanionObject("CH1_door_f"), shadow);
    EXPECT_EQ(scene->FindCompanionObject("CH1_door_a"), shadow);
    EXPECT_EQ(scene->FindCompanionObject("CH1_door_s"), nullptr);
    EXPECT_EQ(scene->FindCompanionObject("CH1_lamp_a"), nullptr);
    EXPECT_EQ(scene->FindCompanionOfObject(door), shadow);
    EXPECT_EQ(scene->FindCompanionOfObject(nullptr), nullptr);

    // Typed lookups give null for an object of another class and for ids that are not there.
    EXPECT_EQ(scene->FindAnimSprite("CH1_door_f"), door);
    EXPECT_EQ(scene->FindTextML("CH1_door_f"), nullptr);
    EXPECT_EQ(scene->FindAnimSprite("CH1_sign_f"), nullptr);
    EXPECT_EQ(scene->FindObject("CH1_nothing_f"), nullptr);
    EXPECT_EQ(scene->GetObjectId(nullptr), "");

    bool found = true;
    const ObjectDescription fresh = scene->GetObjectDescription("CH1_nothing_f", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(fresh.id, "");
    EXPECT_EQ(fresh.color.alpha, 255);
}

TEST_F(XmlSceneTest, TitlesOfHiddenObjectItems)
{
    const std::pair<const char*, std::u16string> cases[] = {
        {"CH1_key_o", u"Old key"},
        {"CH1_vase_2", u"Pieces of a vase"},
        {"CH1_vase_3", u""},
        {"CH1_key_f", u""},
        {"CH1_key", u""},
    };
    for (const auto& [id, title] : cases)
        EXPECT_EQ(scene->GetObjectTitle(id), title) << id;
    // Only the text of a numbered part that the table lacks is reported.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"CH1_OBJECT_GROUP_3: no string!!!"});
}

TEST_F(XmlSceneTest, AMissingDescriptionStillCompletesTheLoad)
{
    scene->Load("Nowhere");
    EXPECT_EQ(journal, (scenetest::Journal{"OnObjectsCreated", "OnSceneLoaded"}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: can't open \"Nowhere\" scene file"});
    EXPECT_TRUE(scene->GetDescribedObjects().empty());
}

// An element of a kind nobody builds, without an image, shows the image id "UNKNOWN_IMAGE", which
// no manifest knows: the picture reports it, naming the description to look in, and stays empty.
TEST_F(XmlSceneTest, AnElementWithoutImageIsAnEmptyPicture)
{
    WriteScene("Odd", R"(<Whatever id="CH1_odd_f" pos="10 10" size="5 5"/>)");
    scene->Load("Odd");
    auto* odd = scene->FindAnimSprite("CH1_odd_f");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->image, nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Error!!!: Image - [UNKNOWN_IMAGE] - not found!!! in File 'Res/Scenes/Odd/scene_base.xml'"});
}

// A described object that the scene destroys leaves the lookups instead of staying there dangling.
TEST_F(XmlSceneTest, ADestroyedObjectLeavesTheLookups)
{
    WriteScene("Room", R"(<P id="CH1_door_f" image="IMAGE_SHEET"/><P id="CH1_door_s" image="IMAGE_SHEET"/>)");
    scene->Load("Room");
    scene->FlushQueues();
    BaseGameObj* shadow = scene->FindObject("CH1_door_s");
    scene->DeleteObject(shadow);
    scene->FlushQueues();
    EXPECT_EQ(scene->FindObject("CH1_door_s"), nullptr);
    EXPECT_EQ(scene->FindCompanionObject("CH1_door_f"), nullptr);
    EXPECT_EQ(scene->GetDescribedObjects().size(), 1u);
}

// Every third tick, while no GUI layer is active, the scene asks its pop-up view for a pending pop-up
// of moment 4, else of moment 5 where allowed, else of moment 6 unless that was switched off. With
// nothing pending each check runs to its last moment, which the view remembers; the pop-ups
// themselves are the achievements' tests.
TEST_F(XmlSceneTest, PopupChecksRunEveryThirdTickWhileNoWindowCoversTheScene)
{
    Zuvo::AchievementsViewSistem* view = scene->GetPopupView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetScene(), scene.get());

    // Off until a subclass switches the checks on.
    Ticks(6);
    EXPECT_EQ(view->GetLastMoment(), 0);
    scene->popupsEnabled_ = true;

    Ticks(2);
    EXPECT_EQ(view->GetLastMoment(), 0);
    Ticks(1);
    EXPECT_EQ(view->GetLastMoment(), Zuvo::XmlScene::kPopupMomentLate);

    scene->DisableKind6Popups();
    scene->kind5Allowed_ = true;
    Ticks(3);
    EXPECT_EQ(view->GetLastMoment(), Zuvo::XmlScene::kPopupMomentMenu);
    scene->kind5Allowed_ = false;
    Ticks(3);
    EXPECT_EQ(view->GetLastMoment(), Zuvo::XmlScene::kPopupMomentScene);

    // A window on a GUI layer holds the countdown at 0.
    scene->kind5Allowed_ = true;
    Ticks(2);
    scene->SetGuiLayerCount(1);
    Ticks(2);
    scene->SetGuiLayerCount(0);
    Ticks(2);
    EXPECT_EQ(view->GetLastMoment(), Zuvo::XmlScene::kPopupMomentScene) << "two free ticks after the window";
    Ticks(1);
    EXPECT_EQ(view->GetLastMoment(), Zuvo::XmlScene::kPopupMomentMenu);
}

} // namespace
