// A minimal scene folder for every key of the scene registry, so that each registered scene can be
// entered and left: a background labelled with the key (blue for locations, plum for mini-games and
// the mixing device, green for hidden-object scenes) and, for every scene whose back scene it is, a
// teleport "GO_<target>" there with a picture labelled "TO_<target>" (each key has one back scene,
// so the label names one picture of the whole game); and, when the scene has a back scene, a
// teleport "GO_BACK" there at the left edge (a mini-game's in the bottom left corner, below the drop
// area of its start item), labelled "<key>_BACK", beside the back zone that the scene builds itself
// at the bottom.

#include "scene/SceneRegistrationTable.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <algorithm>
#include <deque>
#include <set>

namespace sampledata {
namespace {

constexpr float kSceneWidth = 1280.0f;
constexpr float kSceneHeight = 768.0f;
constexpr float kTeleportRowY = 190.0f;
constexpr float kTeleportHeight = 120.0f;
constexpr float kWidestTeleport = 300.0f;
constexpr float kTeleportGap = 20.0f;
constexpr float kBackX = 110.0f;
constexpr float kBackY = 450.0f;
constexpr float kBackWidth = 160.0f;
constexpr float kBackHeight = 200.0f;

uint32_t kindColour(int kind)
{
    switch (kind) {
    case Zuvo::kMiniGameKind:
        return kPanelPlum;
    case Zuvo::kHiddenObjectKind:
        return kPanelGreen;
    default:
        return kPanelBlue;
    }
}

// The distinct keys whose back scene is this one, in table order.
std::vector<std::string> scenesLeadingBackTo(const std::string& key)
{
    std::vector<std::string> targets;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        if (key == row.backScene && key != row.key && std::find(targets.begin(), targets.end(), row.key) == targets.end())
            targets.push_back(row.key);
    return targets;
}

void writeRegisteredScene(SampleTree& tree, const Zuvo::SceneTableRow& row)
{
    // The rows point into these texts while the scene is written.
    std::deque<std::string> texts;
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };

    SampleScene scene{row.key, {}, {}, {}};
    scene.objects.push_back({"Picture", row.key, kSceneWidth / 2, kSceneHeight / 2, kSceneWidth, kSceneHeight,
                             kindColour(row.kind), "layer=\"31\""});
    const std::vector<std::string> targets = scenesLeadingBackTo(row.key);
    const float count = static_cast<float>(targets.size());
    const float width = std::min(kWidestTeleport, (kSceneWidth - kTeleportGap) / std::max(1.0f, count) - kTeleportGap);
    const float rowWidth = count * (width + kTeleportGap) - kTeleportGap;
    float x = (kSceneWidth - rowWidth) / 2 + width / 2;
    for (const std::string& target : targets) {
        scene.objects.push_back({"Picture", keep("TO_" + target), x, kTeleportRowY, width,
                                 kTeleportHeight, kPanelBrown, "layer=\"10\""});
        scene.objects.push_back({"CatcherTeleport", keep("GO_" + target), x, kTeleportRowY, width, kTeleportHeight, 0,
                                 keep("sceneId=\"" + target + "\" teleportDirection=\"8\" layer=\"2\"")});
        x += width + kTeleportGap;
    }
    const std::string back = row.backScene;
    if (!back.empty() && back != "SCENE_NONE") {
        const char* picture = keep(std::string(row.key) + "_BACK");
        const char* teleport = keep("sceneId=\"" + back + "\" teleportDirection=\"2\" layer=\"2\"");
        if (row.kind == Zuvo::kMiniGameKind) {
            scene.objects.push_back(wayBackPicture(picture));
            scene.objects.push_back(wayBackTeleport(teleport));
        } else {
            scene.objects.push_back(
                {"Picture", picture, kBackX, kBackY, kBackWidth, kBackHeight, kPanelBrown, "layer=\"10\""});
            scene.objects.push_back({"CatcherTeleport", "GO_BACK", kBackX, kBackY, kBackWidth, kBackHeight, 0, teleport});
        }
    }
    writeSampleScene(tree, scene);
}

void writeRegisteredScenes(SampleTree& tree)
{
    std::set<std::string> written;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        if (written.insert(row.key).second)
            writeRegisteredScene(tree, row);
}

const SampleTopicRegistration kRegisteredScenes(kSceneRank, "registered scenes", writeRegisteredScenes);

} // namespace
} // namespace sampledata
