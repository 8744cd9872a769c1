// The tannery's saddle puzzle (minigames/CH3_Tannery_Saddle_MG_TEMP.h): the saddle's base with the
// ten places of its patches, the ten loose patches at their homes below it, the reset button with
// its two labels and its light, its text and sounds, and the way back to the tannery.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kTannerySaddleWalls = KImage::pixel(95, 80, 65, 255);
constexpr uint32_t kSaddle = KImage::pixel(120, 70, 35, 255);
constexpr uint32_t kPlaced = KImage::pixel(90, 50, 30, 255);
constexpr uint32_t kLoose = KImage::pixel(170, 120, 70, 255);
constexpr uint32_t kTannerySaddleLabel = KImage::pixel(230, 220, 200, 255);
constexpr uint32_t kTannerySaddleLight = KImage::pixel(250, 230, 150, 255);

constexpr const char* kTannerySaddleKey = "CH3-Tannery-SaddleMG_Temp";
constexpr float kPatchWidth = 60.0f;
constexpr float kPatchHeight = 40.0f;

struct PatchSpots {
    float homeX, homeY;
    float placeX, placeY;
};
// By patch number 1..10: the home the game sends it to (where the description puts it too) and
// its place on the saddle.
constexpr PatchSpots kSpots[] = {
    {538, 523, 440, 210}, {242, 497, 540, 210}, {571, 565, 640, 210}, {405, 516, 740, 210}, {403, 586, 840, 210},
    {299, 565, 440, 310}, {1060, 523, 540, 310}, {836, 567, 640, 310}, {726, 541, 740, 310}, {929, 513, 840, 310},
};

std::string patchId(int number, const char* kind)
{
    std::string twoDigits = std::to_string(number);
    if (number < 10)
        twoDigits = "0" + twoDigits;
    return std::string("CH3-Tannery-SaddleMG_piece-") + twoDigits + kind;
}

std::vector<SceneObject> saddleObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH3-Tannery-SaddleMG_background_f", 640, 384, 1280, 768, kTannerySaddleWalls, "layer=\"31\""},
        {"Picture", "CH3-Tannery-SaddleMG_basis_f", 640, 260, 560, 220, kSaddle, "layer=\"20\""},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-not-push_f", 1150, 300, 150, 60, kPanelBrown, "layer=\"14\""},
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-not-push-text_f", 1150, 300, 110, 30, kTannerySaddleLabel, "layer=\"13\""},
        // The pushed look lies behind the button and its label, which give way to it while pressed.
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-base-text_f", 1150, 302, 150, 60, kPanelGreen, "layer=\"15\""},
        // The light above the button while the pointer is over it.
        {"Picture", "CH3-Tannery-SaddleMG_reset-button-light_lm2", 1150, 258, 150, 14, kTannerySaddleLight, "layer=\"12\""},
    };
    for (int number = 1; number <= 10; ++number) {
        const PatchSpots& spots = kSpots[number - 1];
        objects.push_back({"Picture", keep(patchId(number, "_f")), spots.placeX, spots.placeY, kPatchWidth,
                           kPatchHeight, kPlaced, "layer=\"10\""});
        objects.push_back({"Picture", keep(patchId(number, "_z")), spots.homeX, spots.homeY, kPatchWidth,
                           kPatchHeight, kLoose, "layer=\"6\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH3-Tannery-SaddleMG_Temp_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH3-Tannery\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kTannerySaddleSounds = {
    "CH3_Tannery/insert_leather", "CH3_Tannery/put_leather", "CH3_Tannery/mg_reset_leather"};

void writeSaddle(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kTannerySaddleKey, saddleObjects(texts),
                            {{"CH3_TANNERY_SADDLE_MG_DESCRIPTION", "Drag every patch onto its place on the saddle."}},
                            {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kTannerySaddleSounds, {520.0, 60.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kSaddleTopic(kSceneRank + 1, "scene CH3-Tannery-SaddleMG_Temp", writeSaddle);

} // namespace
} // namespace sampledata
