// The stable's horse race (minigames/CH3_Hippodrome_StableMG.h): the five tracks with their stalls
// and finish, the five horse pictures (whose images the horses made in code show), the start and
// reset buttons, its texts and sounds, and the way back to the hippodrome.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kTurf = KImage::pixel(90, 140, 70, 255);
constexpr uint32_t kLane = KImage::pixel(160, 130, 90, 255);
constexpr uint32_t kFinish = KImage::pixel(235, 235, 235, 255);
constexpr uint32_t kStableRaceHorse = KImage::pixel(120, 70, 40, 255);
constexpr uint32_t kStableRaceRed = KImage::pixel(190, 60, 50, 255);

constexpr const char* kStableRaceKey = "CH3-Hippodrome-StableMG";
constexpr float kStartX = 355.0f;
constexpr float kFinishX = 893.0f;
constexpr float kTrackY[] = {168.0f, 242.0f, 313.0f, 385.0f, 456.0f};

std::vector<SceneObject> raceObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH3-Hippodrome-StableMG_background_f", 640, 384, 1280, 768, kTurf, "layer=\"31\""},
        {"Picture", "CH3-Hippodrome-StableMG_finish_f", kFinishX, 312, 12, 380, kFinish, "layer=\"29\""},
        {"Picture", "CH3-Hippodrome-StableMG_button-start-not-push_f", 1040, 560, 140, 70, kPanelGreen,
         "layer=\"10\""},
        {"Picture", "CH3-Hippodrome-StableMG_button-reset-not-push_f", 1040, 650, 140, 70, kStableRaceRed, "layer=\"10\""},
    };
    for (int track = 0; track < 5; ++track) {
        const float y = kTrackY[track];
        objects.push_back({"Picture", keep("CH3-Hippodrome-StableMG_lane-0" + std::to_string(track + 1) + "_f"),
            (kStartX + kFinishX) / 2.0f, y, kFinishX - kStartX + 122.0f, 60, kLane, "layer=\"30\""});
        objects.push_back({"Picture", keep("CH3-Hippodrome-StableMG_horse-0" + std::to_string(track + 1) + "_f"),
            kStartX, y, 122, 70, kStableRaceHorse, "layer=\"20\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH3-Hippodrome-StableMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH3-Hippodrome\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kStableRaceSounds = {
    "CH3_Hippodrome/insert_medal", "CH3_Hippodrome/move_metal_latch", "CH3_Hippodrome/mg_metal_button_reset"};

void writeRace(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kStableRaceKey, raceObjects(texts),
        {
            {"CH3_HIPPODROME_STABLE_DESCRIPTION", "Set the horses so that they all finish together."},
            {"CH3_HIPPODROME_STABLE_MG_NOT_WIN", "They did not finish together."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kStableRaceSounds, {600.0, 70.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kRaceTopic(kSceneRank + 1, "scene CH3-Hippodrome-StableMG", writeRace);

} // namespace
} // namespace sampledata
