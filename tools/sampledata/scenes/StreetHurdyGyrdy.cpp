// The hurdy-gurdy cylinder game of the street (minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h):
// the instrument with its top box closed and open, the shadow of the cylinder, the reset button in
// both pictures, the treble clef in the box, the disks' turns and still pictures, the win movie,
// its texts and sounds, and the way back to the street.

#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kInstrument = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kLidClosed = KImage::pixel(90, 60, 35, 255);
constexpr uint32_t kLidOpen = KImage::pixel(160, 120, 70, 255);
constexpr uint32_t kStreetHurdyGyrdyShadow = KImage::pixel(50, 40, 30, 255);
constexpr uint32_t kStreetHurdyGyrdyButton = KImage::pixel(170, 150, 110, 255);
constexpr uint32_t kStreetHurdyGyrdyButtonDown = KImage::pixel(120, 100, 70, 255);
constexpr uint32_t kClef = KImage::pixel(220, 190, 80, 255);
constexpr uint32_t kDiskTurning = KImage::pixel(140, 140, 150, 255);
constexpr uint32_t kDiskStill = KImage::pixel(190, 190, 200, 255);

const SampleScene kHurdyGyrdyScene{
    "CH1-Street-HurdyGyrdyMG",
    {
        {"Picture", "CH1-Street-HurdyGyrdyMG_background_f", 640, 384, 1280, 768, kInstrument, "layer=\"31\""},
        // The cylinder's columns behind the disks the game draws over them.
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-0_f", 383, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-1_f", 466, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-2_f", 550, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-3_f", 636, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-4_f", 720, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-5_f", 804, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_column-6_f", 889, 381, 68, 290, kStreetHurdyGyrdyShadow, "layer=\"30\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_top-box-close_f", 640, 110, 360, 120, kLidClosed, "layer=\"20\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_top-box-open_f", 640, 110, 360, 120, kLidOpen, "layer=\"21\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_TREBLExCLEF_o", 640, 110, 80, 90, kClef, "layer=\"12\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_shadow-disk_f", 636, 381, 600, 300, kStreetHurdyGyrdyShadow, "layer=\"25\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_button-normal_f", 1100, 560, 140, 70, kStreetHurdyGyrdyButton, "layer=\"10\""},
        {"Picture", "CH1-Street-HurdyGyrdyMG_button-pressed_f", 1100, 560, 140, 70, kStreetHurdyGyrdyButtonDown, "layer=\"11\""},
        // The way back that every registered scene has (the walks between scenes use it), below the
        // area that waits for the cylinder.
        wayBackPicture("CH1-Street-HurdyGyrdyMG_BACK"),
        wayBackTeleport("sceneId=\"CH1-StreetNew\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"CH1-Street-HurdyGyrdy-minigame", "Turn every disk of the cylinder to the same mark."},
    },
    {},
};

constexpr int kPositions = 4;
constexpr int kCellsPerPosition = 4;
constexpr int kDiskWidth = 68;
constexpr int kDiskHeight = 290;

// One strip for every disk picture: cell 4p + 4 is the still picture of position p, the three
// cells before it the turn into it.
std::string writeDiskAnimations(SampleTree& tree)
{
    constexpr const char* kImage = "IMAGE_CH1-Street-HurdyGyrdyMG_disk";
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> texts{""};
        for (int position = 0; position < kPositions; ++position)
            for (int cell = 1; cell <= kCellsPerPosition; ++cell)
                texts.push_back(std::to_string(position) + (cell == kCellsPerPosition ? "" : "~"));
        return texts;
    }();
    std::vector<Cell> cells;
    for (size_t cell = 0; cell < captions.size(); ++cell)
        cells.push_back({cell % kCellsPerPosition == 0 ? kDiskStill : kDiskTurning, captions[cell].c_str()});
    std::string lines = tree.writeCells(kImage, "Res/images/Scenes/hurdy_gyrdy_disk.png", kDiskWidth, kDiskHeight, cells);
    for (int position = 0; position < kPositions; ++position) {
        const int last = kCellsPerPosition * position + kCellsPerPosition;
        lines += "    <Animation id=\"ANIM_DISK" + std::to_string(position + 1) + "\" imgname=\"" + kImage +
                 "\" frames=\"" + std::to_string(last - kCellsPerPosition + 1) + "-" + std::to_string(last) +
                 "\" fps=\"8\"/>\n";
    }
    lines += std::string("    <Animation id=\"ANIM_DISKFULL\" imgname=\"") + kImage + "\" frames=\"0-" +
             std::to_string(captions.size() - 1) + "\" fps=\"8\"/>\n";
    return lines;
}

void writeHurdyGyrdy(SampleTree& tree)
{
    writeSampleScene(tree, kHurdyGyrdyScene);
    tree.addResources(SampleTree::kFirstManifest, "gamescene", writeDiskAnimations(tree));
    writeSceneSoundEffects(tree,
                           {"ch1_street/cylinder_click", "ch1_street/button_reset", "ch1_street/cylinder_insert",
                            "ch1_street/cylinder_win"},
                           {440.0, 60.0, 0.2});
    writeLabelledMovie(tree, "Res/video/Mgsharmanka.ogv", "The hurdy-gurdy plays", 2);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kHurdyGyrdyTopic(kSceneRank + 1, "scene CH1-Street-HurdyGyrdyMG", writeHurdyGyrdy);

} // namespace
} // namespace sampledata
