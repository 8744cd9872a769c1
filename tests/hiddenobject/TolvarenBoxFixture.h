#pragma once
// A program folder with the mixing device "TOLVAREN-BOX": twenty bottles with shadows (and the
// bonus chapter's ten), the flask on a 12-frame animation, the pouring animations of 0.2 s, the
// buttons and catchers, the recipe pictures, and the recipe book close-up with its ten pages and
// their lines. The test catches smells and finds recipes in the profile, loads the device as a scene
// change builds it (without the game's hint store, so the device is in locked mode unless a test
// says otherwise) and steps it in 10 ms steps.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hiddenobject/device/TolvarenBox.h"
#include "hiddenobject/device/TolvarenBoxFlaskVao.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "objects/VertexAnimationManager.h"
#include "scene/DreamInteractiveObjExt.h"
#include "resources/Profile.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/scene/SceneFolderFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace devicetest {

using Zuvo::TolvarenBox;

inline constexpr int kFlaskFrames = 12;
inline constexpr float kPourSeconds = 0.2f;

inline std::string Element(const std::string& type, const std::string& id, float x, float y, int layer = 5)
{
    return "  <" + type + " id=\"" + id + "\" image=\"IMAGE_SHEET\" pos=\"" + std::to_string(x) + " " +
           std::to_string(y) + "\" size=\"60 60\" layer=\"" + std::to_string(layer) + "\"/>\n";
}

inline std::string Animation(const std::string& id, const std::string& name, const std::string& extra = "")
{
    return "  <VertexAnimObj id=\"" + id + "\" animName=\"" + name + "\" layer=\"7\"" + extra + "/>\n";
}

// The test can set a recipe task open: the device then chooses its mixing mode.
class TestDevice : public TolvarenBox {
public:
    using TolvarenBox::TolvarenBox;
    bool taskOpen = false;

protected:
    bool IsRecipeTaskOpen() const override { return taskOpen; }
};

class TolvarenBoxFixture : public scenetest::SceneFolderFixture {
protected:
    TolvarenBoxFixture()
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        Zuvo::Tutorial::ClearActiveSteps();
        LoadGameScenePictures({"GAME_SCENE_HIDDEN_PANEL"});
        const std::string folder = "Res/Scenes/TOLVAREN-BOX/VAO";
        const auto noMarker = [](int) { return -1500; };
        vaotest::CompileSource(program, folder, "flask", vaotest::MarkerSource(kFlaskFrames, 10, noMarker));
        vaotest::CompileSource(program, folder, "pour", vaotest::MarkerSource(4, 20, noMarker));
        vaotest::WritePicture(program, folder + "/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));
        WriteScene("TOLVAREN-BOX", DeviceElements());
        WriteScene("TOLVAREN-BOX/closeups/TOLVAREN-BOX-Recept", BookElements());
    }
    ~TolvarenBoxFixture() override
    {
        device.reset();
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::CurrentUserIndex = -1;
    }

    static std::string DeviceElements()
    {
        std::string e = Element("Picture", "TOLVAREN-BOX_back_f", 640, 384, 30);
        e += Animation("TOLVAREN_BOX_BIG_CAN_UP_VAO", "flask", " playType=\"firstframe\"");
        e += Animation("BOTTLE_VAO", "pour");
        e += Animation("BOTTLE_LIQUID_VAO", "pour");
        e += Animation("TOLVAREN_BOX_IF_ALL_DONE_02_VAO", "pour");
        e += "  <CatcherClick id=\"CATHCER_APP_BOTTLE\" pos=\"400 380\" size=\"200 240\" layer=\"21\"/>\n";
        for (const char* catcher : {"CATHCER_FAKE_EXIT_ATCHER", "CATHCER_CLICK_OPEN_NOTE", "CATHCER_GLOBAL_LOCK_FIELD"})
            e += std::string("  <CatcherClick id=\"") + catcher + "\" pos=\"100 100\" size=\"50 50\" layer=\"2\"/>\n";
        e += "  <CatcherCloseUp id=\"CATCHER_CLOSEUP_NOTE\" pos=\"100 300\" size=\"100 100\" "
             "closeUpId=\"TOLVAREN-BOX-Recept\" frameType=\"square\" layer=\"3\"/>\n";
        e += Element("Picture", "TOLVAREN-BOX_recept-close-patch_f", 100, 300);
        e += Element("Picture", "TOLVAREN-BOX_button-mix_f", 300, 600);
        e += Element("Picture", "TOLVAREN-BOX_button-reset_f", 500, 600);
        e += Element("Picture", "TEXT_MIX", 300, 640);
        e += Element("Picture", "TEXT_RESET", 500, 640);
        e += Element("Picture", "TEXT_MESSEGES", 640, 100);
        for (const Zuvo::RecipeInfo& recipe : Zuvo::RecipeTable())
            e += Element("Picture", recipe.image, 640, 40);
        for (int number = 1; number <= TolvarenBox::kBottleCount; ++number) {
            const float x = 700.0f + 100.0f * static_cast<float>((number - 1) % 5);
            const float y = 200.0f + 100.0f * static_cast<float>((number - 1) / 5);
            e += Element("Picture", "TOLVAREN-BOX_bottle-" + std::to_string(number) + "_a", x, y, 18);
            e += Element("Picture", "TOLVAREN-BOX_bottle-" + std::to_string(number) + "_s", x, y + 40);
            if (number <= 10) {
                e += Element("Picture", "TOLVAREN-BOX_ce-bottle-" + std::to_string(number) + "_a", x, y,
                             18);
                e += Element("Picture", "TOLVAREN-BOX_ce-bottle-" + std::to_string(number) + "_s", x, y + 40);
            }
        }
        return e;
    }
    // Pages on one spot, each line a small picture on its page.
    static std::string BookElements()
    {
        std::string e = "  <CatcherClick id=\"CATHCER_NEXT_PAGE\" pos=\"640 330\" size=\"300 400\" layer=\"1\"/>\n";
        for (int page = 1; page <= Zuvo::kRecipeCount; ++page)
            e += Element("Picture", Zuvo::StrFormat("TOLVAREN-BOX-Recept_recept-%.2d", page), 640, 330, 3);
        for (int recipe = 0; recipe < Zuvo::kRecipeCount; ++recipe)
            for (int line : Zuvo::RecipePageLines(recipe))
                e += Element("Picture", "TEXT_" + std::to_string(line) + "_f", 640, 330, 2);
        return e;
    }

    static void CatchSmells(const std::vector<int>& smells)
    {
        for (int smell : smells)
            Zuvo::SetGlobalBool(Zuvo::SmellCaughtKey(smell), true);
    }
    static void CatchEverySmell()
    {
        for (int smell = 0; smell < Zuvo::kSmellTypeCount; ++smell)
            Zuvo::SetGlobalBool(Zuvo::SmellCaughtKey(smell), true);
    }
    static void FindRecipe(int recipe) { Zuvo::SetGlobalBool(Zuvo::RecipeFoundKey(recipe), true); }
    static bool IsMade(int recipe)
    {
        return Zuvo::GetGlobalBool(Zuvo::StrFormatW(u"TOLVAREN-BOX_IS_MAKE_THIS_RECIEPT_%d", recipe), false);
    }

    // A fresh device, loaded as a scene change builds it: the open tutorial steps are forgotten.
    TestDevice& Load(bool taskOpen = false)
    {
        device.reset();
        Zuvo::Tutorial::ClearActiveSteps();
        device = std::make_unique<TestDevice>(app.get(), "SCENE_DEFAULT");
        device->taskOpen = taskOpen;
        device->SetSceneName(TolvarenBox::kSceneKey);
        device->Load(TolvarenBox::kSceneKey);
        device->FlushQueues();
        return *device;
    }

    // Game time in 10 ms steps, each with its frame.
    void Run(float seconds)
    {
        const int steps = static_cast<int>(std::lround(seconds * 100.0f));
        for (int i = 0; i < steps; ++i) {
            device->Update();
            device->UpdateF(1.0f);
        }
    }
    // The bottle is released over the flask and its pour runs to the end.
    void Pour(int smell)
    {
        device->OnUsedOnTarget(device->GetBottles()[smell].object);
        Run(kPourSeconds + 0.1f);
    }
    void PourAll(const std::vector<int>& smells)
    {
        for (int smell : smells)
            Pour(smell);
    }
    // The mix button, and time for the success or the failure to drain.
    void Mix()
    {
        device->OnToolButtonClick(TolvarenBox::kMixButton, nullptr);
        Run(3.2f);
    }
    // The window that presents a received item closes by itself; the item then lands in the strip.
    void AwaitItemWindow() { Run(3.5f); }
    std::vector<int> Slots() const
    {
        const Zuvo::FlaskSlots& slots = device->GetFlask()->GetSlots();
        return {slots.begin(), slots.end()};
    }

    Zuvo::VertexAnimationManager animations;
    std::unique_ptr<TestDevice> device;
};

} // namespace devicetest
