#pragma once
// The pieces of a location's state table: the keys a row writes before the load, the catchers and
// pictures it expects, and the scene folder of the ids the load reads.

#include "app/ProfileVariables.h"
#include "resources/Profile.h"
#include "scene/HoGameScene.h"
#include "scene/MotionCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace locationtest {

// Keys written before a load: scene ints and bools of the location, global ints and bools.
struct Keys {
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> sceneBools;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
};

struct StateCase {
    const char* name;
    Keys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// One element of a test scene folder: its kind, id and further attributes.
struct Element {
    const char* type;
    const char* id;
    const char* extra;
};

inline Keys With(Keys keys, const Keys& more)
{
    keys.sceneInts.insert(keys.sceneInts.end(), more.sceneInts.begin(), more.sceneInts.end());
    keys.sceneBools.insert(keys.sceneBools.end(), more.sceneBools.begin(), more.sceneBools.end());
    keys.globalInts.insert(keys.globalInts.end(), more.globalInts.begin(), more.globalInts.end());
    keys.globalBools.insert(keys.globalBools.end(), more.globalBools.begin(), more.globalBools.end());
    return keys;
}

// A fresh profile with the scene current and the keys written.
inline void WriteKeys(const char* sceneKey, const Keys& keys)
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

// The elements in a row, each a 40 x 40 placeholder of the scene tests' sheet on layer 5.
inline std::string SceneElements(const std::vector<Element>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const Element& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 45.0f;
    }
    return text;
}

inline bool CatcherEnabled(const Zuvo::MotionCatcher* catcher, const std::string& id)
{
    EXPECT_NE(catcher, nullptr) << id;
    return catcher && !catcher->IsDisabled();
}

inline bool ObjectShown(const Zuvo::BaseGameObj* object, const std::string& id)
{
    EXPECT_NE(object, nullptr) << id;
    return object && object->visible && object->color.alpha > 0;
}

// The loaded scene against the row: its catchers on or off, its pictures shown or hidden.
inline void ExpectState(const Zuvo::HoGameScene& scene, const StateCase& c)
{
    for (const char* id : c.enabled)
        EXPECT_TRUE(CatcherEnabled(scene.FindMotionCatcher(id), id)) << id;
    for (const char* id : c.disabled)
        EXPECT_FALSE(CatcherEnabled(scene.FindMotionCatcher(id), id)) << id;
    for (const char* id : c.shown)
        EXPECT_TRUE(ObjectShown(scene.FindObject(id), id)) << id;
    for (const char* id : c.hidden)
        EXPECT_FALSE(ObjectShown(scene.FindObject(id), id)) << id;
}

} // namespace locationtest
