#pragma once
// What the locations' state tables share: a scene folder of the ids a load reads, the keys a row
// writes before the load, and the check of which catchers take clicks and which pictures show.

#include "app/ProfileVariables.h"
#include "resources/Profile.h"
#include "scene/HoGameScene.h"
#include "scene/MotionCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace locationtest {

struct Element {
    const char* type;
    const char* id;
    // More attributes, written as in the file.
    const char* extra;
};

// The elements side by side as a scene description's content.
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

// A fresh profile holding only the keys, the scene's own under its key.
inline void WriteKeys(const std::string& sceneKey, const Keys& keys)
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

// One row: the keys, and what the load makes of them.
struct StateCase {
    const char* name;
    Keys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// A catcher or a picture found by its id, in the scene, a close-up or held by the location.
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

inline bool Enabled(const Zuvo::HoGameScene& scene, const std::string& id)
{
    return CatcherEnabled(scene.FindMotionCatcher(id), id);
}

inline bool Shown(const Zuvo::HoGameScene& scene, const std::string& id)
{
    return ObjectShown(scene.FindObject(id), id);
}

inline void ExpectState(const Zuvo::HoGameScene& scene, const StateCase& c)
{
    for (const char* id : c.enabled)
        EXPECT_TRUE(Enabled(scene, id)) << id;
    for (const char* id : c.disabled)
        EXPECT_FALSE(Enabled(scene, id)) << id;
    for (const char* id : c.shown)
        EXPECT_TRUE(Shown(scene, id)) << id;
    for (const char* id : c.hidden)
        EXPECT_FALSE(Shown(scene, id)) << id;
}

} // namespace locationtest
