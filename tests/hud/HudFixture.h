#pragma once
// A program folder for the play-interface tests: the scene tests' pictures stand in for every
// heads-up picture, their pixel font for every font, item pictures in "Res/images/InvItems/" for a
// few keys, the texts the strip and its windows look up, a fresh profile, and a plain scene on the
// game's 1280 x 768 layout that the tests step in 10 ms steps.

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryPanel.h"
#include "resources/Profile.h"
#include "scene/ZuvoScene.h"
#include "tests/scene/SceneFolderFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace hudtest {

// A scene that feeds its strip the pointer the way the location base does: every move, and every
// press after its own handling; a single press first hides the remark.
class StripScene : public Zuvo::ZuvoScene {
public:
    using ZuvoScene::ZuvoScene;
    void MouseMove(int mx, int my) override
    {
        ZuvoScene::MouseMove(mx, my);
        if (strip) {
            const Zuvo::FPoint p = ScreenToScene(true, static_cast<float>(mx), static_cast<float>(my));
            strip->OnMouseMove(p.x, p.y);
        }
    }
    void MouseDown(int mx, int my, int button, int clickCount) override
    {
        if (clickCount == 1)
            Zuvo::HideRemark();
        ZuvoScene::MouseDown(mx, my, button, clickCount);
        if (strip) {
            const Zuvo::FPoint p = ScreenToScene(true, static_cast<float>(mx), static_cast<float>(my));
            strip->OnMouseDown(p.x, p.y, button, clickCount);
        }
    }
    Zuvo::InventoryPanel* strip = nullptr; // owned by the scene
};

class HudFixture : public scenetest::SceneFolderFixture {
protected:
    // Keys with pictures of both sizes; every other key shows the "EMPTY" picture.
    static constexpr const char* kPicturedKeys[] = {"CH1-GLASSES", "CH2-COINS", "CH1-KNIFE", "EMPTY"};

    HudFixture()
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        std::string images;
        for (const char* id : kHudImages)
            images += std::string("    <Image id=\"") + id + "\" path=\"sheet.png\" rows=\"2\" cols=\"3\"/>\n";
        std::string fonts;
        for (const char* id : kHudFonts)
            fonts += std::string("    <Font id=\"") + id + "\" path=\"fonts/pixel.xml\"/>\n";
        program.write("res/hud.xml", "<ResourceManifest><Resources id=\"hud\">\n"
                                     "    <SetDefaults path=\"res\" idprefix=\"\"/>\n" +
                                         images + fonts + "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/hud.xml"));
        program.write("res/hud_strings.xml", "<Stringlist lang=\"en\">\n"
                                             "  <Text id=\"INV_HINT_CH1-GLASSES\">Glasses</Text>\n"
                                             "  <Text id=\"INV_HINT_CH2-COINS\">Coins</Text>\n"
                                             "  <Text id=\"HIDEN_COMPLETE_WINDOW_TEXT1\">Well done!</Text>\n"
                                             "  <Text id=\"HIDEN_COMPLETE_WINDOW_TEXT2\">You got:</Text>\n"
                                             "  <Text id=\"BB_ONE\">One remark</Text>\n"
                                             "  <Text id=\"BB_TWO\">Another remark</Text>\n"
                                             "</Stringlist>\n");
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/hud_strings.xml", true));
        for (const char* key : kPicturedKeys)
            for (const char* size : {"64", "128"})
                CopySheet(std::string("Res/images/InvItems/") + key + size + ".png");
        EXPECT_TRUE(Zuvo::LoadInventoryItemImages(app->GetResourceManager(), u"Res/images/InvItems/",
                                                  app->GetStringManager()));
        NewScene();
    }
    ~HudFixture() override
    {
        scene.reset();
        Zuvo::Profile::GetInstance()->Clear();
    }

    // More pictures by id, each showing the test sheet, from a manifest of the name's own.
    void AddPictures(const std::string& manifest, const std::vector<std::string>& ids)
    {
        std::string images;
        for (const std::string& id : ids)
            images += "    <Image id=\"" + id + "\" path=\"sheet.png\" rows=\"2\" cols=\"3\"/>\n";
        const std::string path = "res/" + manifest + ".xml";
        program.write(path, "<ResourceManifest><Resources id=\"" + manifest + "\">\n"
                            "    <SetDefaults path=\"res\" idprefix=\"\"/>\n" + images + "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(std::u16string(path.begin(), path.end())));
    }

    // A fresh scene in place of the old one, as a scene change makes.
    void NewScene()
    {
        scene.reset();
        scene = std::make_unique<StripScene>(app.get());
        scene->SetGameReferenceSpace(true);
    }

    // Draws a frame, so that every object has its screen box, then moves the pointer to the scene
    // point (twice: the scene dispatches every second move) and presses and releases there.
    void ClickAt(float x, float y, int button = 0)
    {
        PointAt(x, y);
        const Zuvo::FPoint s = scene->SceneToScreen(x, y, true);
        scene->MouseDown(static_cast<int>(s.x), static_cast<int>(s.y), button, 1);
        scene->MouseUp(static_cast<int>(s.x), static_cast<int>(s.y), button, 1);
    }
    void PointAt(float x, float y)
    {
        scene->Draw(&graphics);
        drawn.clear();
        const Zuvo::FPoint s = scene->SceneToScreen(x, y, true);
        scene->MouseMove(static_cast<int>(s.x), static_cast<int>(s.y));
        scene->MouseMove(static_cast<int>(s.x), static_cast<int>(s.y));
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

    std::unique_ptr<StripScene> scene;

private:
    static constexpr const char* kHudImages[] = {
        "IMAGE_GAME_SCENE_INVENTARY", "IMAGE_GAME_SCENE_INVENTARY_TOP", "IMAGE_INVENTORY_ARROW_W",
        "IMAGE_INVENTORY_ARROW_E",    "IMAGE_inventory_spider",         "IMAGE_HIDEN_WINDOW_COMPLETE",
        "IMAGE_FG_BLACK",             "IMAGE_options_button",           "IMAGE_options_checkbutton",
        "IMAGE_difficultylevel_difficulty-back_f",
        "IMAGE_helpsmall",            "IMAGE_skipTutorial",
    };
    static constexpr const char* kHudFonts[] = {"FONT_MINION24", "FONT_MINION24_OUTLINE",
                                                "FONT_GABRIOLA60", "FONT_SEGOE_PRINT20"};
};

} // namespace hudtest
