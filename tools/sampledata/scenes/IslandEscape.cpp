// The island's escape raft game (minigames/CH3_IslandEscape_MG.h) and its ending-only twin
// (minigames/CH3_IslandEscape_MG_fake.h): the river, the reset button with its light and labels,
// the pictures the code gives the obstacles, the raft, its wreck and its arrows, the final movie,
// the texts, sounds, music and voices of the ending.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kIslandEscapeRiver = KImage::pixel(40, 90, 120, 255);
constexpr uint32_t kTimber = KImage::pixel(130, 95, 55, 255);
constexpr uint32_t kIslandEscapeRock = KImage::pixel(105, 105, 110, 255);
constexpr uint32_t kIslandEscapeLight = KImage::pixel(230, 200, 120, 255);
constexpr uint32_t kRaft = KImage::pixel(200, 150, 80, 255);
constexpr uint32_t kWreck = KImage::pixel(150, 50, 40, 255);
constexpr uint32_t kIslandEscapeArrow = KImage::pixel(220, 180, 60, 255);


const SampleScene kEscapeScene{
    "CH3-Island-EscapeMG",
    {
        {"Picture", "CH3-Island-EscapeMG_background_f", 640, 384, 1280, 768, kIslandEscapeRiver, "layer=\"31\""},
        {"Picture", "CH3-Island-EscapeMG_reset-button-not-push_f", 1200, 200, 140, 70, kTimber, "layer=\"10\""},
        {"Picture", "CH3-Island-EscapeMG_reset-button-not-push-text_f", 1200, 200, 120, 30, kTimber, "layer=\"9\""},
        {"Picture", "CH3-Island-EscapeMG_reset-button-light_f", 1200, 200, 150, 80, kIslandEscapeLight, "layer=\"8\""},
        {"Picture", "CH3-Island-EscapeMG_reset-button-light-text_f", 1200, 200, 120, 30, kIslandEscapeLight, "layer=\"7\""},
        {"MovieObj", "Fin_Se_2", 640, 384, 1280, 768, 0, "movieName=\"Fin_Se_2\" layer=\"1\""},
        // The way back to the island, a panel a player sees in the corner the river leaves free.
        wayBackPicture("CH3-Island-EscapeMG_BACK"),
        wayBackTeleport("sceneId=\"CH3-Island\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"CH3_ISLAND_ESCAPE_MG_HINT", "Take the raft across to the gap in the far bank. The river drifts after every move."},
        {"CH3_ISLAND_ESCAPE_MG_MISTAKE", "The raft is smashed. Once more, from the shore."},
        {"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_1", "The island falls behind us, and with it the last of Tolvaren's secrets."},
        {"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_2", "Whatever waits in Paris, we face it together."},
    },
    {},
};

// The pictures the game puts on the objects it makes itself.
const std::vector<Picture> kGamePictures = {
    {"IMAGE_CH3-Island-EscapeMG_01_f", "Res/images/IslandEscape/obstacle-01.png", 90, 58, kTimber, "log"},
    {"IMAGE_CH3-Island-EscapeMG_02_f", "Res/images/IslandEscape/obstacle-02.png", 88, 50, kIslandEscapeRock, "rock"},
    {"IMAGE_CH3-Island-EscapeMG_03_f", "Res/images/IslandEscape/obstacle-03.png", 108, 68, kTimber, "trunk"},
    {"IMAGE_CH3-Island-EscapeMG_04_f", "Res/images/IslandEscape/obstacle-04.png", 86, 58, kIslandEscapeRock, "boulder"},
    {"IMAGE_CH3-Island-EscapeMG_raft_f", "Res/images/IslandEscape/raft.png", 94, 82, kRaft, "raft"},
    {"IMAGE_CH3-Island-EscapeMG_broken_f", "Res/images/IslandEscape/broken.png", 88, 88, kWreck, "wreck"},
    {"IMAGE_CH3-Island-EscapeMG_button_f", "Res/images/IslandEscape/arrow.png", 42, 42, kIslandEscapeArrow, "^"},
};

const SampleScene kIslandEscapeFakeScene{
    "CH3-Island-EscapeMG_fake",
    {
        {"Picture", "CH3-Island-EscapeMG_fake", 640, 384, 1280, 768, kPanelPlum, "layer=\"31\""},
        {"MovieObj", "Fin_Se_2", 640, 384, 1280, 768, 0, "movieName=\"Fin_Se_2\" layer=\"1\""},
        wayBackPicture("CH3-Island-EscapeMG_fake_BACK"),
        wayBackTeleport("sceneId=\"CH3-Island\" teleportDirection=\"2\" layer=\"2\""),
    },
    {},
    {},
};

void writeIslandEscape(SampleTree& tree)
{
    writeSampleScene(tree, kEscapeScene);
    writeSampleScene(tree, kIslandEscapeFakeScene);
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kGamePictures);
    writeSceneSoundEffects(tree, {"ch3-island/move_boat", "ch3-island/crush_boat"}, {300.0, 90.0, 0.2});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Fin_Se_2-01.ogg"), {2, 44100, {147.0, 220.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/MC_9.ogg"), {2, 44100, {210.0, 315.0}, 0.2}, 1.5);
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/MC_9_b.ogg"), {2, 44100, {230.0, 345.0}, 0.2}, 1.5);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Island-EscapeMG/video/Fin_Se_2.ogv", "Away from the island", 2);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Island-EscapeMG_fake/video/Fin_Se_2.ogv", "Away from the island", 2);
}

// After the registered scenes, whose minimal folders of the two keys this replaces.
const SampleTopicRegistration kIslandEscapeTopic(kSceneRank + 1, "scene CH3-Island-EscapeMG", writeIslandEscape);

} // namespace
} // namespace sampledata
