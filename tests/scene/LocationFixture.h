#pragma once
// A location scene of a test's own over a scene folder that the test writes: the location records
// what its catchers, close-ups and items tell it, and the fixture presses, drags and steps it.

#include "app/ProfileVariables.h"
#include "hud/inventory/ItemInInventory.h"
#include "hud/inventory/InventoryPanel.h"
#include "resources/Profile.h"
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/SceneFolderFixture.h"

#include <memory>
#include <string>

namespace scenetest {

class RecordingLocation : public Zuvo::KeySceneBase {
public:
    RecordingLocation(Zuvo::ZuvoAppBase* app, std::string backScene, Journal& heard)
        : KeySceneBase(app, std::move(backScene), true), heard_(heard)
    {
    }
    void OnCatcherAction(const std::string& id, bool success) override
    {
        heard_.push_back("action " + id + (success ? " true" : " false"));
    }
    void OnCatcherProgress(const std::string& id, float fraction) override
    {
        heard_.push_back("progress " + id + " " + Num(fraction));
    }
    void OnCloseUpCatcherAction(const std::string& id, bool success) override
    {
        heard_.push_back("close-up action " + id + (success ? " true" : " false"));
    }
    void OnCloseUpClosed(const std::string& closeUpId) override { heard_.push_back("closed " + closeUpId); }
    void OnItemTaken(Zuvo::BaseGameObj*, const std::u16string& item) override
    {
        heard_.push_back("taken " + Zuvo::NarrowString(item));
    }

private:
    Journal& heard_;
};

class LocationFixture : public SceneFolderFixture {
protected:
    LocationFixture()
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }
    ~LocationFixture() override { location.reset(); }

    // The location of the key over its description, loaded and flushed.
    RecordingLocation& Load(const std::string& key, const std::string& backScene = "")
    {
        location.reset();
        location = std::make_unique<RecordingLocation>(app.get(), backScene, heard);
        location->SetSceneName(key);
        location->Load(key);
        location->FlushQueues();
        return *location;
    }
    // Fixed steps of 10 ms, each flushing the scene's queues.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            location->Update();
    }
    // Drawn frames of one hundredth of a second.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            location->UpdateF(1.0f);
    }
    // A left press on the object at its centre, as the scene delivers it.
    static void Press(Zuvo::BaseGameObj* object)
    {
        object->mouseListener->OnMouseDown(object, object->x, object->y, 0, 1);
    }

    // Steps and frames until the strip has landed or sent back what it was moving.
    void SettleInventory()
    {
        for (int i = 0; i < 400 && !location->GetInventory()->IsIdle(); ++i) {
            Steps(1);
            Frames(1);
        }
    }

    // The item goes into the strip and the player takes it into the hand from the open strip.
    void HoldItem(const std::u16string& key)
    {
        Zuvo::InventoryPanel* inventory = location->GetInventory();
        inventory->AddItem(key, 0.0f, 0.0f, 10.0f, 10.0f, true);
        SettleInventory();
        inventory->OpenAtOnce();
        Steps(1);
        Frames(1);
        Zuvo::BaseGameObj* item = inventory->GetStripItem(key);
        ASSERT_NE(item, nullptr);
        Press(item);
        ASSERT_EQ(inventory->GetHeldItem(), key);
    }

    Journal heard;
    std::unique_ptr<RecordingLocation> location;
};

} // namespace scenetest
