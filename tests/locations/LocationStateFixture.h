#pragma once
// What the state tables of the locations share: a scene folder of the ids a location's load reads,
// the location built and loaded over it with a fresh profile, the keys of a row written before the
// load, and the row's check of which catchers take clicks and which pictures show.

#include "app/ProfileVariables.h"
#include "hud/tutorial/Tutorial.h"
#include "resources/Profile.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/SceneFolderFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace locationtest {

// One element of the scene folder: its kind, id and further attributes (" sceneId=\"...\"").
struct Element {
    const char* type;
    const char* id;
    const char* extra;
};

// The elements side by side on the test sheet's picture, in the order given.
inline std::string SceneElements(const std::vector<Element>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const Element& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 50.0f;
    }
    return text;
}

// Keys written before a load: scene ints and bools of the location, global ints and bools.
struct Keys {
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> sceneBools;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
};

inline Keys With(Keys keys, const Keys& more)
{
    keys.sceneInts.insert(keys.sceneInts.end(), more.sceneInts.begin(), more.sceneInts.end());
    keys.sceneBools.insert(keys.sceneBools.end(), more.sceneBools.begin(), more.sceneBools.end());
    keys.globalInts.insert(keys.globalInts.end(), more.globalInts.begin(), more.globalInts.end());
    keys.globalBools.insert(keys.globalBools.end(), more.globalBools.begin(), more.globalBools.end());
    return keys;
}

// One row of a state table: the keys, then what the load shows.
struct StateCase {
    const char* name;
    Keys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

template <class Location>
class LocationStateFixture : public scenetest::SceneFolderFixture {
protected:
    LocationStateFixture(std::string key, std::string backScene, const std::string& elements)
        : key_(std::move(key)), backScene_(std::move(backScene))
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::Tutorial::ClearActiveSteps();
        WriteScene(key_, elements);
        Zuvo::SetCurrentSceneKey(key_);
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
        location->SetSceneName(key_);
        location->Load(key_);
        location->FlushQueues();
        return *location;
    }
    bool Enabled(const std::string& id) const
    {
        const Zuvo::MotionCatcher* catcher = location->FindMotionCatcher(id);
        EXPECT_NE(catcher, nullptr) << id;
        return catcher && !catcher->IsDisabled();
    }
    bool Shown(const std::string& id) const
    {
        const Zuvo::BaseGameObj* object = location->FindObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object && object->color.alpha > 0;
    }
    // A fresh profile with the row's keys, a load, and the row's checks.
    void LoadAndCheck(const StateCase& c)
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(key_);
        for (const auto& [key, value] : c.keys.sceneInts)
            Zuvo::SetSceneInt(key, value);
        for (const char16_t* key : c.keys.sceneBools)
            Zuvo::SetSceneBool(key, true);
        for (const auto& [key, value] : c.keys.globalInts)
            Zuvo::SetGlobalInt(key, value);
        for (const char16_t* key : c.keys.globalBools)
            Zuvo::SetGlobalBool(key, true);
        Load();
        for (const char* id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
        for (const char* id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
        for (const char* id : c.shown)
            EXPECT_TRUE(Shown(id)) << id;
        for (const char* id : c.hidden)
            EXPECT_FALSE(Shown(id)) << id;
    }

    std::unique_ptr<Location> location;

private:
    std::string key_;
    std::string backScene_;
};

} // namespace locationtest
