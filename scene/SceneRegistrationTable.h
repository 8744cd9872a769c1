#pragma once
// Every game scene the game knows, by scene key: its kind, its parent location and the back scene
// its class is built with. The scene manager registers the table in this order; the sample data
// writes a scene folder per key from it; the hint tables check their scene keys against it.

#include <span>
#include <string>
#include <string_view>

namespace Zuvo {

class HoGameScene;
class ZuvoAppBase;

// Makes a new scene of one class, with the back scene its row gives.
using SceneBuilder = HoGameScene* (*)(ZuvoAppBase* app, std::string backScene);
// Makes a new scene of one registered key.
using SceneFactory = HoGameScene* (*)(ZuvoAppBase* app);

struct SceneTableRow {
    const char* key;
    SceneBuilder build;
    // 0 location, 1 mini-game or the mixing device, 2 hidden-object scene.
    int kind;
    // The parent location; "" for none.
    const char* parent;
    // For locations where the back zone leads ("" or "SCENE_NONE": nowhere), for mini-games their
    // parent location, for hidden-object scenes the location they return to.
    const char* backScene;
};

inline constexpr int kLocationKind = 0;
inline constexpr int kMiniGameKind = 1;
inline constexpr int kHiddenObjectKind = 2;

// The rows in registration order (two keys stand twice, with identical rows).
std::span<const SceneTableRow> SceneRegistrationTable();
// The factory of the row at the index.
SceneFactory SceneRegistrationFactory(size_t row);
// Builds the empty location "SCENE_DEFAULT": every scene folder without a row, and every key that
// has no scene folder.
SceneFactory GenericSceneFactory();
// True when the table holds the key (compared byte for byte).
bool IsRegisteredSceneKey(std::string_view key);

} // namespace Zuvo
