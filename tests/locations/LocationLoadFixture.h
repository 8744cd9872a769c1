#pragma once
// A location of its own class over a scene folder that a state test writes, loaded afresh for each
// row of keys, with the checks the rows make: whether a catcher takes clicks, whether a picture
// shows. The tutorial's open steps and the profile are cleared before and after.

#include "hud/tutorial/Tutorial.h"
#include "resources/Profile.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/SceneFolderFixture.h"

#include <memory>
#include <string>

namespace locationtest {

template <class Location>
class LocationStateFixture : public scenetest::SceneFolderFixture {
protected:
    LocationStateFixture(const char* sceneKey, std::string backScene)
        : sceneKey_(sceneKey), backScene_(std::move(backScene))
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::Tutorial::ClearActiveSteps();
    }
    ~LocationStateFixture() override
    {
        location.reset();
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Profile::GetInstance()->Clear();
    }

    Location& Load()
    {
        location.reset();
        location = std::make_unique<Location>(app.get(), backScene_);
        location->SetSceneName(sceneKey_);
        location->Load(sceneKey_);
        location->FlushQueues();
        return *location;
    }
    static bool Enabled(const Zuvo::MotionCatcher* catcher, const std::string& id)
    {
        EXPECT_NE(catcher, nullptr) << id;
        return catcher && !catcher->IsDisabled();
    }
    static bool Shown(const Zuvo::BaseGameObj* object, const std::string& id)
    {
        EXPECT_NE(object, nullptr) << id;
        return object && object->color.alpha > 0;
    }
    bool Enabled(const std::string& id) const { return Enabled(location->FindMotionCatcher(id), id); }
    bool Shown(const std::string& id) const { return Shown(location->FindObject(id), id); }

    std::unique_ptr<Location> location;

private:
    std::string sceneKey_;
    std::string backScene_;
};

} // namespace locationtest
