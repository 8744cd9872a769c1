// The bone-chain figures at the Versailles gate
// (minigames/CH1_NobleQuarter_VersailleMiniGameV2.h): six figures of jointed bones, each bone a bar
// hanging from its joint and labelled with its id, the zones that open and close the clue page (the
// animation "MgHint"); its texts and sounds, and the way back to the nobles' quarter.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kVersailleBonesWall = KImage::pixel(70, 65, 80, 255);
constexpr uint32_t kBone = KImage::pixel(220, 210, 180, 255);
constexpr uint32_t kHangingBone = KImage::pixel(200, 170, 130, 255);
constexpr uint32_t kCorner = KImage::pixel(200, 150, 40, 255);

constexpr char kVersailleBonesKey[] = "CH1-NobleQuarter-VersailleEntranceMG";
constexpr float kBoneWidth = 20.0f;
// The joint sits this far below the bar's top end.
constexpr float kJointInset = 6.0f;

struct Bone {
    int figure;
    int number;
    float jointX, jointY;
    float length;
    // A bone that hangs on another is drawn in front of it.
    bool hangs;
};

// The game's joints; a bone that carries another reaches past that bone's joint.
constexpr Bone kBones[] = {
    {1, 1, 154, 282, 80, true},   {1, 2, 156, 230, 70, false},  {1, 3, 311, 187, 95, false},
    {1, 4, 314, 266, 80, true},   {1, 5, 248, 445, 80, false},  {2, 1, 351, 259, 80, true},
    {2, 2, 350, 183, 90, false},  {3, 1, 441, 402, 80, true},   {3, 2, 457, 307, 80, false},
    {3, 3, 433, 322, 95, false},  {4, 1, 690, 183, 80, false},  {4, 2, 686, 250, 80, true},
    {5, 1, 762, 168, 80, false},  {6, 1, 994, 249, 80, true},   {6, 2, 998, 187, 75, false},
    {6, 3, 884, 234, 80, false},
};

std::vector<SceneObject> boneObjects(std::deque<std::string>& texts)
{
    std::vector<SceneObject> objects = {
        {"Picture", "CH1-NobleQuarter-VersailleEntranceMG_background_f", 640, 384, 1280, 768, kVersailleBonesWall,
         "layer=\"31\""},
        {"Picture", "CH1-NobleQuarter-VersailleEntranceMG_part_a", 640, 330, 1100, 500, kPanelBlue, "layer=\"30\""},
        // The corner of the clue page that opens it; the open page closes where it is clicked.
        {"Picture", "CH1-NobleQuarter-VersailleEntranceMG_clue-corner_f", 1180, 90, 120, 90, kCorner,
         "layer=\"20\""},
        {"CatcherClick", "CATHCER_HINT", 1180, 90, 120, 90, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_HINT_CLOSE", 640, 330, 500, 360, 0, "layer=\"1\""},
    };
    for (const Bone& bone : kBones) {
        texts.emplace_back(std::string(kVersailleBonesKey) + "_man-" + std::to_string(bone.figure) +
                          "-bone-" + std::to_string(bone.number) + "_f");
        objects.push_back({"Picture", texts.back().c_str(), bone.jointX, bone.jointY - kJointInset + bone.length / 2,
                           kBoneWidth, bone.length, bone.hangs ? kHangingBone : kBone,
                           bone.hangs ? "layer=\"10\"" : "layer=\"12\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH1-NobleQuarter-VersailleEntranceMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH1-NobleQuarter\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kVersailleBonesSounds = {"ch1_noble_quarter/move_small_metal_detail"};

void writeBones(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kVersailleBonesKey, boneObjects(texts),
                            {
                                {"CH1_NobleQuarter_VersailleMiniGame", "Set every figure as the clue shows."},
                                {"bb_I_can't_start_game_without_clue", "I can't start without a clue."},
                            },
                            {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kVersailleBonesSounds, {610.0, 70.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBonesTopic(kSceneRank + 1, "scene CH1-NobleQuarter-VersailleEntranceMG", writeBones);

} // namespace
} // namespace sampledata
