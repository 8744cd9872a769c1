#pragma once
// A program folder with one hidden-object scene "HO-Test" that returns to "LOC-Back": sixteen
// single findable objects in two rows, a group of three vase pieces, an object shut in a box, a tool,
// a click zone and a background. Its titles are in the string table, so every row can be read. The
// test builds the scene with a required list, loads it, steps it in 10 ms steps and clicks its
// objects through the scene's own mouse dispatch.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/HidenSceneBase.h"
#include "objects/Text.h"
#include "resources/Profile.h"
#include "tests/scene/SceneFolderFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace hotest {

inline constexpr char kSceneKey[] = "HO-Test";
inline constexpr char kBackScene[] = "LOC-Back";
inline constexpr int kSingles = 16;

// "HO-Test_item01_o" .. "HO-Test_item16_o".
inline std::string Item(int number)
{
    return std::string(kSceneKey) + "_item" + (number < 10 ? "0" : "") + std::to_string(number) + "_o";
}
inline std::string Vase(char piece)
{
    return std::string(kSceneKey) + "_vase-" + piece + "_2";
}
inline const std::string kBoxed = std::string(kSceneKey) + "_boxed_o";
inline const std::string kReward = "inv_TEST-PRIZE_o";

class HiddenSceneFixture : public scenetest::SceneFolderFixture {
protected:
    HiddenSceneFixture()
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        // A player of its own: the achievement of a completed list switches save slots.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        program.write("res/hidden.xml", "<ResourceManifest><Resources id=\"hidden\">\n"
                                        "  <SetDefaults path=\"res\" idprefix=\"\"/>\n"
                                        "  <Image id=\"IMAGE_FG_BLACK\" path=\"sheet.png\"/>\n"
                                        "  <Image id=\"IMAGE_HINT_SKULL_BACK2\" path=\"sheet.png\"/>\n"
                                        "  <Image id=\"IMAGE_GAME_SCENE_HIDDEN_PANEL\" path=\"sheet.png\"/>\n"
                                        "  <Image id=\"IMAGE_HOLINE\" path=\"sheet.png\"/>\n"
                                        "  <Image id=\"IMAGE_HIDEN_WINDOW_COMPLETE\" path=\"sheet.png\"/>\n"
                                        "  <Image id=\"IMAGE_CURSOR_NONE\" path=\"sheet.png\"/>\n"
                                        "  <SetDefaults path=\"res/fonts\" idprefix=\"\"/>\n"
                                        "  <Font id=\"FONT_GEORGIA18\" path=\"pixel.xml\"/>\n"
                                        "  <Font id=\"FONT_GEORGIA18_OUTLINE\" path=\"pixel.xml\"/>\n"
                                        "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/hidden.xml"));
        std::string strings = "<Stringlist lang=\"en\">\n";
        for (int number = 1; number <= kSingles; ++number)
            strings += "  <Text id=\"" + Item(number) + "\">Item " + std::to_string(number) + "</Text>\n";
        strings += "  <Text id=\"HO-Test_OBJECT_GROUP_2\">Vase</Text>\n"
                   "  <Text id=\"HO-Test_boxed_o\">Boxed</Text>\n"
                   "  <Text id=\"inv_TEST-PRIZE_o\">Prize</Text>\n"
                   "</Stringlist>\n";
        program.write("res/ho_strings.xml", strings);
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/ho_strings.xml", true));
        WriteScene(kSceneKey, SceneElements());
    }
    ~HiddenSceneFixture() override
    {
        scene.reset();
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::CurrentUserIndex = -1;
    }

    static std::string Element(const std::string& type, const std::string& id, float x, float y,
                               const std::string& extra = "")
    {
        return "  <" + type + " id=\"" + id + "\" image=\"IMAGE_SHEET\" pos=\"" + std::to_string(x) + " " +
               std::to_string(y) + "\" size=\"60 60\" layer=\"5\"" + extra + "/>\n";
    }
    static std::string SceneElements()
    {
        std::string elements = "  <Picture id=\"HO-Test_back_f\" image=\"IMAGE_SHEET\" pos=\"640 384\" "
                               "size=\"1280 768\" layer=\"20\"/>\n";
        for (int number = 1; number <= kSingles; ++number) {
            const Zuvo::FPoint at = ItemPoint(number);
            elements += Element("Picture", Item(number), at.x, at.y);
        }
        elements += Element("Picture", "HO-Test_item01_s", 100.0f, 210.0f);
        elements += Element("Picture", Vase('a'), 150.0f, 480.0f);
        elements += Element("Picture", Vase('b'), 350.0f, 480.0f);
        elements += Element("Picture", Vase('c'), 550.0f, 480.0f);
        elements += Element("Picture", kBoxed, 750.0f, 480.0f, " hoIsInContainer=\"\"");
        elements += Element("Picture", kReward, 950.0f, 480.0f);
        elements += Element("Picture", "HO-Test_tool_a", 1150.0f, 480.0f);
        elements += "  <CatcherClick id=\"CATCHER_box\" pos=\"1150 300\" size=\"80 80\" layer=\"2\"/>\n";
        return elements;
    }
    static Zuvo::FPoint ItemPoint(int number)
    {
        const int index = number - 1;
        return {100.0f + static_cast<float>(index % 8) * 140.0f, 150.0f + static_cast<float>(index / 8) * 150.0f};
    }

    // The first items and the reward, as a factory would give them.
    static std::vector<std::string> PlainList()
    {
        std::vector<std::string> ids{kReward};
        for (int number = 1; number <= 11; ++number)
            ids.push_back(Item(number));
        return ids;
    }

    // A fresh scene with the lists, loaded, as a scene change builds it.
    Zuvo::HidenSceneBase& Load(const std::vector<std::string>& required, const std::vector<std::string>& hide = {})
    {
        scene.reset();
        scene = std::make_unique<Zuvo::HidenSceneBase>(app.get(), kBackScene);
        scene->SetSceneName(kSceneKey);
        scene->SetRequiredList(required);
        scene->SetHideList(hide);
        scene->Load(kSceneKey);
        scene->FlushQueues();
        return *scene;
    }

    Zuvo::HidenObj* Findable(const std::string& id) const
    {
        return dynamic_cast<Zuvo::HidenObj*>(scene->FindObject(id));
    }
    std::vector<std::u16string> RowTexts() const
    {
        std::vector<std::u16string> texts;
        for (int row = 0; row < Zuvo::HidenSceneBase::kRowCount; ++row)
            texts.push_back(scene->GetRow(row).text->GetText());
        return texts;
    }

    // Game time in 10 ms steps, each with its frame.
    void Run(float seconds)
    {
        const int steps = static_cast<int>(std::lround(seconds * 100.0f));
        for (int i = 0; i < steps; ++i) {
            scene->Update();
            scene->UpdateF(1.0f);
        }
    }
    // Draws a frame (objects take their screen boxes), moves the pointer there and presses and
    // releases, then lets the next tick count what the press did.
    void ClickAt(float x, float y)
    {
        scene->Draw(&graphics);
        drawn.clear();
        const Zuvo::FPoint s = scene->SceneToScreen(x, y, false);
        const int sx = static_cast<int>(s.x);
        const int sy = static_cast<int>(s.y);
        scene->MouseMove(sx, sy);
        scene->MouseMove(sx, sy);
        scene->MouseDown(sx, sy, 0, 1);
        scene->MouseUp(sx, sy, 0, 1);
        Run(0.01f);
    }
    void Click(const std::string& id)
    {
        const Zuvo::BaseGameObj* object = scene->FindObject(id);
        ASSERT_NE(object, nullptr) << id;
        ClickAt(object->x, object->y);
    }
    // A press on bare picture: no findable object, tool or zone lies there.
    void Misclick() { ClickAt(640.0f, 390.0f); }

    static int ObjectValue(const std::string& id) { return Zuvo::ProfileGetInt(Zuvo::WidenString(id)); }
    static int SceneInt(const char16_t* key) { return Zuvo::GetSceneInt(key, -1); }

    std::unique_ptr<Zuvo::HidenSceneBase> scene;
};

} // namespace hotest
