// The chest lock of the Ardenne forest (minigames/CH3_ArdenneForestChest_MG.h): eight rings, four
// on the left of the lock ("_left-") and four on its right ("_right-"), numbered 1 to 8 across both;
// the lock and the lid that move off when the chest opens, the reset button, its texts and sounds,
// and the way back to the forest.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kArdenneForestChestLockWood = KImage::pixel(95, 65, 40, 255);
constexpr uint32_t kArdenneForestChestLockIron = KImage::pixel(120, 120, 130, 255);
constexpr uint32_t kRing = KImage::pixel(190, 160, 80, 255);
constexpr uint32_t kArdenneForestChestLockRed = KImage::pixel(190, 60, 50, 255);

constexpr const char* kArdenneForestChestLockKey = "CH3-ArdenneForest-ChestMG";
constexpr int kRingsPerSide = 4;
constexpr float kRingSize = 130.0f;
// Each side holds two columns of two rings.
constexpr float kColumnX[2][2] = {{280.0f, 470.0f}, {810.0f, 1000.0f}};
constexpr float kRowY[2] = {200.0f, 430.0f};

std::vector<SceneObject> lockObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH3-ArdenneForest-ChestMG_background_f", 640, 384, 1280, 768, kArdenneForestChestLockWood, "layer=\"31\""},
        {"Picture", "CH3-ArdenneForest-ChestMG_final-programmer-animation_f", 640, 315, 1100, 560, kPanelBrown,
         "layer=\"28\""},
        {"Picture", "CH3-ArdenneForest-ChestMG_lock-programmer-animation_f", 637, 315, 180, 240, kArdenneForestChestLockIron,
         "layer=\"20\""},
        {"Picture", "CH3-ArdenneForest-ChestMG_reset-not-push_f", 637, 530, 140, 60, kArdenneForestChestLockRed, "layer=\"10\""},
    };
    const char* const sides[2] = {"_left-", "_right-"};
    for (int side = 0; side < 2; ++side)
        for (int place = 0; place < kRingsPerSide; ++place) {
            const int number = side * kRingsPerSide + place + 1;
            const char* id = keep(std::string(kArdenneForestChestLockKey) + "_ring" + sides[side] + std::to_string(number) + "_f");
            const float x = kColumnX[side][place % 2];
            const float y = kRowY[place / 2];
            objects.push_back({"Picture", id, x, y, kRingSize, kRingSize, kRing, "layer=\"10\""});
        }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH3-ArdenneForest-ChestMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH3-ArdenneForest\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kArdenneForestChestLockSounds = {"ch3_ardenneforest/move_small_metal_detail",
    "ch3_ardenneforest/mg_metal_button_reset", "ch3_ardenneforest/open_chest"};

void writeChestLock(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kArdenneForestChestLockKey, lockObjects(texts),
        {
            {"CH3_ArdenneForestChest_MG", "Turn the rings until every mark points up."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kArdenneForestChestLockSounds, {520.0, 60.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kChestLockTopic(kSceneRank + 1, "scene CH3-ArdenneForest-ChestMG", writeChestLock);

} // namespace
} // namespace sampledata
