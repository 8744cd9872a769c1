#pragma once
// A location loaded over a scene folder of the test's own: the folder holds plain stand-ins for the
// objects the location's load reads, the profile starts empty, and the fixture answers whether a
// catcher takes clicks and whether a picture shows after the load.

#include "app/ProfileVariables.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/SceneFolderFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scenetest {

// One element of a test's scene description: its kind, id and further attributes as written.
struct LocationElement {
    const char* type;
    const char* id;
    const char* extra;
};

// The elements in a row, each a 40 x 40 picture of the scene tests' sheet on layer 5.
inline std::string LocationElements(const std::vector<LocationElement>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const LocationElement& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 50.0f;
    }
    return text;
}

// The keys a row writes before its load: scene ints and bools (set true) of the location, global ints
// and bools (set true).
struct LocationKeys {
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> sceneBools;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
};

// A cleared profile with the keys, the scene values under the scene's key.
inline void WriteLocationKeys(const char* sceneKey, const LocationKeys& keys)
{
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::SetCurrentSceneKey(sceneKey);
    for (const auto& [key, value] : keys.sceneInts)
        Zuvo::SetSceneInt(key, value);
    for (const char16_t* key : keys.sceneBools)
        Zuvo::SetSceneBool(key, true);
    for (const auto& [key, value] : keys.globalInts)
        Zuvo::SetGlobalInt(key, value);
    for (const char16_t* key : keys.globalBools)
        Zuvo::SetGlobalBool(key, true);
}

// What a row expects to take clicks and to show, in the scene or in one of its close-ups.
struct LocationExpected {
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

inline void ExpectInCloseUp(const Zuvo::CloseUpLoaderBase& closeUp, const LocationExpected& expected)
{
    for (const char* id : expected.enabled)
        EXPECT_FALSE(closeUp.FindMotionCatcher(id)->IsDisabled()) << id;
    for (const char* id : expected.disabled)
        EXPECT_TRUE(closeUp.FindMotionCatcher(id)->IsDisabled()) << id;
    for (const char* id : expected.shown)
        EXPECT_GT(closeUp.FindObject(id)->color.alpha, 0) << id;
    for (const char* id : expected.hidden)
        EXPECT_EQ(closeUp.FindObject(id)->color.alpha, 0) << id;
}

template <class Location>
class LocationStateFixture : public SceneFolderFixture {
protected:
    LocationStateFixture(std::string key, std::string backScene) : key_(std::move(key)), backScene_(std::move(backScene))
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }
    ~LocationStateFixture() override
    {
        location.reset();
        Zuvo::Profile::GetInstance()->Clear();
    }

    // A new location of the key, loaded with the keys now in the profile.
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

    void ExpectInScene(const LocationExpected& expected) const
    {
        for (const char* id : expected.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
        for (const char* id : expected.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
        for (const char* id : expected.shown)
            EXPECT_TRUE(Shown(id)) << id;
        for (const char* id : expected.hidden)
            EXPECT_FALSE(Shown(id)) << id;
    }
    // Loads, checks the scene, and, given a close-up, opens it and checks it.
    void ExpectLoaded(const LocationExpected& inScene, const char* closeUpId, const LocationExpected& inCloseUp)
    {
        Load();
        ExpectInScene(inScene);
        if (!closeUpId)
            return;
        Zuvo::CloseUpLoaderBase* closeUp = Open(closeUpId);
        ASSERT_EQ(location->GetOpenCloseUpId(), closeUpId);
        ExpectInCloseUp(*closeUp, inCloseUp);
    }
    // Opens the close-up of the loaded location as its opener would.
    Zuvo::CloseUpLoaderBase* Open(const std::string& closeUpId)
    {
        auto* closeUp = new Zuvo::CloseUpLoaderBase(location.get());
        closeUp->Build(closeUpId, 3, 0, false, "square");
        location->FlushQueues();
        return closeUp;
    }

    std::unique_ptr<Location> location;

private:
    std::string key_;
    std::string backScene_;
};

} // namespace scenetest
