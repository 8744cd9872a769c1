// The services of the game scenes: hiding and showing described objects with their companions (a
// hidden light map stops pulsing), the media services' reports of missing ids, the glints that walk
// over the scene's items (only those of an open close-up while one is open, none outside the casual
// mode, none during a monologue, none on an item taken), the map and guide buttons.

#include "hud/HardMode.h"
#include "menus/guide/StrategicGuideMenu.h"
#include "objects/PartEffect.h"
#include "scene/HoGameSceneButtons.h"
#include "scene/GlintsDistribute.h"
#include "scene/SceneLightMap.h"
#include "tests/scene/LocationFixture.h"

namespace {

using Zuvo::HoGameScene;

class HoGameSceneServicesTest : public scenetest::LocationFixture {
protected:
    HoGameSceneServicesTest()
    {
        Zuvo::SetHardMode(Zuvo::kCasualMode);
        WriteScene("TEST-Porch", "<PickUpObj id=\"inv_nail_o\" pos=\"300 300\" size=\"40 40\"/>\n"
                                 "<PickUpObj id=\"inv_cup_o\" pos=\"100 300\" size=\"40 40\"/>\n"
                                 "<Picture id=\"TEST_bench_f\" pos=\"600 500\" size=\"200 80\"/>\n"
                                 "<Picture id=\"TEST_bench_s\" pos=\"600 540\" size=\"200 20\"/>\n"
                                 "<CatcherCloseUp id=\"CATCHER_box\" pos=\"900 300\" size=\"100 100\" "
                                 "closeUpId=\"box\"/>\n"
                                 "<LightMap id=\"TEST_glow_f\" image=\"IMAGE_CIRCLECU_MIDDLE\" lmType=\"lm1\" "
                                 "pos=\"500 200\" size=\"100 100\"/>\n");
        WriteScene("TEST-Porch/closeups/box", "<PickUpObj id=\"BOX_inv_pin_o\" pos=\"700 400\" size=\"40 40\"/>\n");
        Load("TEST-Porch");
    }
    ~HoGameSceneServicesTest() override { Zuvo::SetHardMode(Zuvo::kCasualMode); }

    HoGameScene::GlintsDistribute& Glints() { return *location->GetGlints(); }
    // Runs fixed steps until a glint shows (at most the seconds); its point's x, or -1.
    float NextGlintX(float seconds)
    {
        for (int step = 0; step < static_cast<int>(seconds * 100.0f); ++step) {
            Steps(1);
            if (Zuvo::PartEffect* glint = Glints().GetCurrentGlint(); glint && !glint->removed)
                return glint->x;
        }
        return -1.0f;
    }
    // Runs until the glint on show has ended.
    void EndOfGlint()
    {
        while (Glints().GetCurrentGlint())
            Steps(1);
    }
};

TEST_F(HoGameSceneServicesTest, HidingWithADelayFadesLaterButTakesTheMouseAtOnce)
{
    Zuvo::BaseGameObj* nail = location->FindObject("inv_nail_o");
    location->HideObject("inv_nail_o", 0.5f, 2.0f);
    EXPECT_FALSE(nail->IsMouseEnabled());
    Steps(150);
    Frames(10);
    EXPECT_EQ(nail->color.alpha, 255) << "the fade waits its delay";
    Steps(60);
    Frames(60);
    EXPECT_EQ(nail->color.alpha, 0);

    location->ShowObject("inv_nail_o", 0.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(nail->color.alpha, 255);
    EXPECT_TRUE(nail->IsMouseEnabled());
}

TEST_F(HoGameSceneServicesTest, ShowingAndHidingAnObjectBothFadeOutItsCompanion)
{
    Zuvo::BaseGameObj* shadow = location->FindObject("TEST_bench_s");
    location->ShowObject("TEST_bench_f", 0.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(shadow->color.alpha, 0);
    shadow->SetAlpha(255);
    location->HideObject("TEST_bench_f", 0.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(shadow->color.alpha, 0);
    EXPECT_EQ(location->FindObject("TEST_bench_f")->color.alpha, 0);
}

TEST_F(HoGameSceneServicesTest, AHiddenLightMapStopsPulsingAndStaysDark)
{
    auto* glow = dynamic_cast<Zuvo::SceneLightMap*>(location->FindObject("TEST_glow_f"));
    ASSERT_NE(glow, nullptr);
    ASSERT_TRUE(glow->pulsing);
    location->HideObject("TEST_glow_f", 0.0f, 0.0f);
    EXPECT_FALSE(glow->pulsing);
    // Long enough for several breaths and flickers of a pulse left running.
    for (int i = 0; i < 30; ++i) {
        Steps(50);
        Frames(10);
        ASSERT_EQ(glow->color.alpha, 0) << "after " << (i + 1) * 0.5 << " s";
    }

    // Shown again, it flickers again.
    location->ShowObject("TEST_glow_f", 0.0f, 0.0f);
    EXPECT_FALSE(glow->stopped);
    bool pulsedAgain = false;
    for (int i = 0; i < 1500 && !pulsedAgain; ++i) {
        Steps(1);
        pulsedAgain = glow->pulsing;
    }
    EXPECT_TRUE(pulsedAgain);
}

TEST_F(HoGameSceneServicesTest, MediaServicesReportMissingIds)
{
    EXPECT_FLOAT_EQ(location->PlayVertexAnimation("TEST_none", 0.2f), -1.0f);
    location->PlayMovie("TEST_none", 0.2f);
    location->StartParticleEffect("TEST_none", 1.0f);
    std::vector<std::string> boxes = Boxes();
    std::erase_if(boxes, [](const std::string& box) { return box.rfind("HoGameScene Error", 0) != 0; });
    EXPECT_EQ(boxes, (std::vector<std::string>{"HoGameScene Error: VertexAnimObj: TEST_none not found!",
                                                 "HoGameScene Error: MovieObj: TEST_none not found!",
                                                 "HoGameScene Error: MagicParticleEffect: TEST_none not found!"}));
}

TEST_F(HoGameSceneServicesTest, GlintsWalkFromLeftToRightOverTheOpenView)
{
    EXPECT_FLOAT_EQ(NextGlintX(1.1f), 100.0f);
    EndOfGlint();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 300.0f);
    EndOfGlint();
    // The close-up opener sparkles too.
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 900.0f);
    EndOfGlint();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 100.0f) << "after the right-most the sweep starts again";
    EndOfGlint();

    // With a close-up open only its own items glint.
    Press(location->FindObject("CATCHER_box"));
    location->FlushQueues();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 700.0f);
    EndOfGlint();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 700.0f);
}

TEST_F(HoGameSceneServicesTest, AnItemTakenGlintsNoMore)
{
    // The cup is the first the sweep would reach; taken, it is gone from the sweep at once, while it
    // still fades on its way into the strip.
    Zuvo::BaseGameObj* cup = location->FindObject("inv_cup_o");
    ASSERT_EQ(Glints().GetPoints().count(cup), 1u);
    Press(cup);
    EXPECT_EQ(Glints().GetPoints().count(cup), 0u);
    EXPECT_FLOAT_EQ(NextGlintX(1.1f), 300.0f);
    EndOfGlint();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 900.0f);
    EndOfGlint();
    EXPECT_FLOAT_EQ(NextGlintX(2.0f), 300.0f) << "the sweep starts again without the cup";
}

TEST_F(HoGameSceneServicesTest, AMonologueEndsTheGlintAndNoneShowsUntilItEnds)
{
    ASSERT_GE(NextGlintX(1.1f), 0.0f);
    location->OnMonologBegin(1);
    Steps(1);
    EXPECT_EQ(Glints().GetCurrentGlint(), nullptr);
    EXPECT_LT(NextGlintX(10.0f), 0.0f);
    // The cycle went on meanwhile; its next start shows a glint again.
    location->OnMonologEnd(1);
    EXPECT_GE(NextGlintX(8.0f), 0.0f);
}

TEST_F(HoGameSceneServicesTest, OutsideTheCasualModeNoGlintIsRecorded)
{
    Zuvo::SetHardMode(Zuvo::kAdvancedMode);
    Load("TEST-Porch");
    EXPECT_TRUE(Glints().GetPoints().empty());
    EXPECT_LT(NextGlintX(10.0f), 0.0f);
}

// A press as the scene delivers it: the button and count of clicks.
void PressButton(Zuvo::BaseGameObj* object, int button, int clicks)
{
    object->mouseListener->OnMouseDown(object, object->x, object->y, button, clicks);
}

TEST_F(HoGameSceneServicesTest, TheMapAndGuideButtonsAnswerOnlyASingleLeftClickAndOpenAMomentLater)
{
    HoGameScene::MapBtn* map = location->GetMapButton();
    HoGameScene::GuideBtn* guide = location->GetGuideButton();
    const std::u16string mapIdle = map->GetImageId();
    const std::u16string guideIdle = guide->GetImageId();
    for (const auto& [button, clicks] : {std::pair{1, 1}, std::pair{0, 2}}) {
        PressButton(map, button, clicks);
        PressButton(guide, button, clicks);
        EXPECT_EQ(location->GetGuiLayerCount(), 0);
        EXPECT_EQ(map->GetImageId(), mapIdle);
        EXPECT_EQ(guide->GetImageId(), guideIdle);
    }

    PressButton(map, 0, 1);
    EXPECT_EQ(location->GetGuiLayerCount(), 2);
    EXPECT_EQ(map->GetImageId(), u"IMAGE_map-button_button-guidance_f");
    Steps(29);
    EXPECT_EQ(map->GetImageId(), u"IMAGE_map-button_button-guidance_f");
    Steps(2);
    EXPECT_EQ(map->GetImageId(), mapIdle);
    location->SetGuiLayerCount(0);

    PressButton(guide, 0, 1);
    EXPECT_EQ(location->GetGuiLayerCount(), 3);
    Steps(31);
    EXPECT_EQ(guide->GetImageId(), guideIdle);
    int guides = 0;
    for (Zuvo::BaseGameObj* object : location->GetGuiLayer(Zuvo::StrategicGuideMenu::kGui))
        guides += dynamic_cast<Zuvo::StrategicGuideMenu*>(object) != nullptr;
    EXPECT_EQ(guides, 1);
}

} // namespace
