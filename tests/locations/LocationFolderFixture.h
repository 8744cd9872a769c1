#pragma once
// A location loaded over a scene folder of its own ids, for the state tables of the locations:
// the folder is written from a list of elements, each load builds the scene afresh from the profile
// as it stands, and the checks ask which catchers take clicks and which objects show.

#include "resources/Profile.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/SceneFolderFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace foldertest {

// One described object of the folder: its element kind, its id and further attributes.
struct LocationElement {
    const char* type;
    const char* id;
    const char* extra;
};

template <class Location>
class LocationStateFixture : public scenetest::SceneFolderFixture {
protected:
    // The elements stand 50 units apart along a row, 40 units square, on layer 5.
    static constexpr float kFirstX = 40.0f;
    static constexpr float kSpacing = 50.0f;

    LocationStateFixture(const char* key, const char* backScene, std::initializer_list<LocationElement> elements)
        : key_(key), backScene_(backScene)
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        std::string text;
        float x = kFirstX;
        for (const LocationElement& element : elements) {
            text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                    std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
            x += kSpacing;
        }
        WriteScene(key_, text);
    }
    ~LocationStateFixture() override
    {
        location.reset();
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

    // One row of a state table: these catchers take clicks and those do not; these objects show
    // and those do not.
    void ExpectState(const std::vector<const char*>& enabled, const std::vector<const char*>& disabled,
                     const std::vector<const char*>& shown, const std::vector<const char*>& hidden) const
    {
        for (const char* id : enabled)
            EXPECT_TRUE(Enabled(id)) << id;
        for (const char* id : disabled)
            EXPECT_FALSE(Enabled(id)) << id;
        for (const char* id : shown)
            EXPECT_TRUE(Shown(id)) << id;
        for (const char* id : hidden)
            EXPECT_FALSE(Shown(id)) << id;
    }

    std::unique_ptr<Location> location;

private:
    std::string key_;
    std::string backScene_;
};

} // namespace foldertest
