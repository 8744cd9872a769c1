// The toggle lock of Antoinette's house (minigames/CH1_NobleQuarter_AntoinetteHouseMiniGame.h): six
// parts, each with its wrong look ("-false-") and its right look ("-correct-") on one spot, the patch
// that stands for the missing figure, the reset button with its pushed picture and the patch over it
// before the game starts; its texts and sounds, and the way back to the quarter.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kWrongLook = KImage::pixel(120, 70, 60, 255);
constexpr uint32_t kRightLook = KImage::pixel(90, 170, 90, 255);
constexpr uint32_t kAntoinetteHouseTogglePatch = KImage::pixel(60, 60, 60, 255);

constexpr const char* kAntoinetteHouseToggleKey = "CH1-NobleQuarter-AntoinetteHouseMG";
constexpr int kPartCount = 6;
constexpr int kAntoinetteHouseToggleColumns = 3;
constexpr float kPartSize = 160.0f;
constexpr float kAntoinetteHouseToggleFirstX = 440.0f;
constexpr float kFirstY = 200.0f;
constexpr float kAntoinetteHouseToggleStep = 200.0f;
// The figure, the part the player gives, counted from 1 as its ids count.
constexpr int kFigureNumber = 3;

std::vector<SceneObject> toggleObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_background_f", 640, 384, 1280, 768, kPanelPlum,
            "layer=\"31\""},
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-not-push_f", 1040, 500, 120, 80, kPanelBrown,
            "layer=\"12\""},
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-push_f", 1040, 500, 120, 80, kPanelGreen,
            "layer=\"11\""},
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-patch_f", 1040, 500, 130, 90, kAntoinetteHouseTogglePatch,
            "layer=\"5\""},
    };
    for (int number = 1; number <= kPartCount; ++number) {
        const int place = number - 1;
        const float x = kAntoinetteHouseToggleFirstX + static_cast<float>(place % kAntoinetteHouseToggleColumns) * kAntoinetteHouseToggleStep;
        const float y = kFirstY + static_cast<float>(place / kAntoinetteHouseToggleColumns) * kAntoinetteHouseToggleStep;
        const std::string suffix = "-" + std::to_string(number) + "_f";
        objects.push_back({"Picture", keep(std::string(kAntoinetteHouseToggleKey) + "_part-false" + suffix), x, y, kPartSize, kPartSize,
            kWrongLook, "layer=\"10\""});
        objects.push_back({"Picture", keep(std::string(kAntoinetteHouseToggleKey) + "_part-correct" + suffix), x, y, kPartSize,
            kPartSize, kRightLook, "layer=\"10\""});
        if (number == kFigureNumber)
            objects.push_back({"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_figure-patch_f", x, y, kPartSize,
                kPartSize, kAntoinetteHouseTogglePatch, "layer=\"9\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH1-NobleQuarter-AntoinetteHouseMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH1-NobleQuarter\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kAntoinetteHouseToggleSounds = {
    "ch1_noble_quarter/insert_rock", "ch1_noble_quarter/mg_move", "ch1_noble_quarter/wood_button"};

void writeToggleLock(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kAntoinetteHouseToggleKey, toggleObjects(texts),
        {
            {"CH1_NobleQuarter_AntoinetteHouseMiniGame", "Turn every picture to its right side."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kAntoinetteHouseToggleSounds, {440.0, 70.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kToggleTopic(kSceneRank + 1, "scene CH1-NobleQuarter-AntoinetteHouseMG", writeToggleLock);

} // namespace
} // namespace sampledata
