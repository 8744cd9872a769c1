#pragma once
// The menus' tests run the game application on the sample data of the build's program folder with
// a recording renderer, in a per-user folder of their own, and drive the menus through the scene's
// own mouse path: a press at the on-screen place of an object after the frames that laid it out.

#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "audio/SoundEffectList.h"
#include "gfx/FontManager.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "objects/BaseGameObj.h"
#include "platform/MessageBoxService.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "scene/XmlScene.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menutest {

using apptest::Journal;

// The game application with the caches, both manifests, the string table, the sound-effect list
// and the settings that start-up would have made, on a 1024 x 768 screen.
class MenuApp : public apptest::AppHarness<Zuvo::TolvarenApp> {
public:
    explicit MenuApp(Journal& journal) : AppHarness(journal, platform::DesktopSize{1280, 1024})
    {
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resourceManager_ = new Zuvo::ResourceManager();
        EXPECT_TRUE(LoadResources(u""));
        EXPECT_TRUE(resourceManager_->ParseResourcesFile(u"Res/resdb/resources2.xml"));
        ReadSettings();
    }

    // Frames of one fixed step of 10 ms each: update, frame step, drawing, the frame's deletions.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            Update();
            UpdateF(1.0f);
            for (Zuvo::Widget* widget : TopLevelWidgets())
                widget->Draw(&graphics_);
            FlushDeferredDeletes();
        }
    }

    template <class T>
    T* find()
    {
        for (Zuvo::Widget* w : manager().GetChildren())
            if (auto* found = dynamic_cast<T*>(w))
                return found;
        return nullptr;
    }

private:
    Zuvo::Graphics graphics_;
};

// Every object of a class that the scene holds in its drawing layers and its GUI layers.
template <class T>
std::vector<T*> ObjectsOf(const Zuvo::ZuvoScene& scene)
{
    std::vector<T*> found;
    const auto take = [&](Zuvo::BaseGameObj* object) {
        if (auto* typed = dynamic_cast<T*>(object); typed && !object->removed)
            found.push_back(typed);
    };
    for (Zuvo::BaseGameObj* object : scene.GetSceneObjects())
        take(object);
    for (int gui = 1; gui <= Zuvo::ZuvoScene::kGuiLayerCount; ++gui)
        for (Zuvo::BaseGameObj* object : scene.GetGuiLayer(gui))
            take(object);
    return found;
}

template <class T>
T* FindObject(const Zuvo::ZuvoScene& scene)
{
    const std::vector<T*> found = ObjectsOf<T>(scene);
    return found.empty() ? nullptr : found.front();
}

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture()
    {
        platform::MessageBoxService::clearRecorded();
    }
    ~MenuFixture() override { platform::MessageBoxService::clearRecorded(); }

    // A plain scene over the whole screen, put up as the top-level screen.
    Zuvo::XmlScene* AddScene()
    {
        return Show(new Zuvo::XmlScene(&app));
    }
    template <class Screen>
    Screen* Show(Screen* screen)
    {
        screen->Resize(0, 0, app.GetWidth(), app.GetHeight());
        app.manager().AddWidget(screen);
        app.manager().SetFocus(screen);
        return screen;
    }

    // The pointer comes over the object (the scene dispatches every second move).
    void Hover(Zuvo::ZuvoScene* scene, const Zuvo::BaseGameObj* object)
    {
        MoveTo(scene, object->x, object->y, object->IsGui());
    }
    void MoveTo(Zuvo::ZuvoScene* scene, float x, float y, bool gui)
    {
        const Zuvo::FPoint p = scene->SceneToScreen(x, y, gui);
        scene->MouseMove(static_cast<int>(p.x), static_cast<int>(p.y));
        scene->MouseMove(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // A left click (press and release) at the object's centre.
    void Click(Zuvo::ZuvoScene* scene, const Zuvo::BaseGameObj* object, int button = 0)
    {
        ClickAt(scene, object->x, object->y, object->IsGui(), button);
    }
    void ClickAt(Zuvo::ZuvoScene* scene, float x, float y, bool gui, int button = 0)
    {
        const Zuvo::FPoint p = scene->SceneToScreen(x, y, gui);
        scene->MouseDown(static_cast<int>(p.x), static_cast<int>(p.y), button, 1);
        scene->MouseUp(static_cast<int>(p.x), static_cast<int>(p.y), button, 1);
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> out;
        for (const auto& box : platform::MessageBoxService::recorded())
            out.push_back(box.caption + ": " + box.text);
        return out;
    }

    testsupport::UserFolderSandbox user;
    testsupport::WorkingFolder folder{testsupport::ProgramDir()};
    gfxtest::RecordingRenderer renderer;
    Journal journal;
    MenuApp app{journal};
};

} // namespace menutest
