#pragma once
// What the state tables of the location tests share: a scene folder's description written from a
// list of elements (each a placeholder of the sheet, side by side), and the keys a row writes into a
// cleared profile before its load (the location's scene values and the global story keys).

#include "app/ProfileVariables.h"
#include "resources/Profile.h"

#include <string>
#include <utility>
#include <vector>

namespace locationtest {

struct SceneElement {
    const char* type;
    const char* id;
    // More attributes, written as in the file, each with its leading blank.
    const char* extra;
};

// The elements in a row at y 300, 40 x 40 each, on layer 5.
inline std::string DescribeElements(const std::vector<SceneElement>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const SceneElement& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 50.0f;
    }
    return text;
}

// Scene ints and bools (set true) of the location, global ints and bools (set true).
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

} // namespace locationtest
