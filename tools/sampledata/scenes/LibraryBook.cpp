// The torn page of the library's book (minigames/CH2_LibraryBook_MG.h): the open book with the page
// and the patch under it that tear out, the eight pieces around the book ("Big" and the piece's
// number), their places in the page ("Mini_" and a number: its column, then its row) with the two
// pictures where pieces join, the cover over the book until the missing piece is given, the reset
// button with its light and text, the two clicks on the page, its texts and sounds, and the way back
// to the library.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <array>
#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kLibraryBookDesk = KImage::pixel(80, 55, 40, 255);
constexpr uint32_t kLibraryBookCover = KImage::pixel(110, 45, 40, 255);
constexpr uint32_t kLibraryBookPaper = KImage::pixel(225, 215, 185, 255);
constexpr uint32_t kPlace = KImage::pixel(200, 185, 150, 255);
constexpr uint32_t kJoint = KImage::pixel(170, 150, 110, 255);
constexpr uint32_t kLibraryBookShade = KImage::pixel(30, 25, 20, 255);
constexpr uint32_t kLibraryBookButton = KImage::pixel(150, 110, 60, 255);
constexpr uint32_t kLibraryBookLight = KImage::pixel(250, 230, 150, 255);

constexpr const char* kLibraryBookKey = "CH2-Library-BookMG";

struct PieceSpot {
    int piece;
    float x, y;
};
// The pieces lie in two columns at each side of the book.
constexpr std::array<PieceSpot, 8> kPieces = {{
    {11, 110, 150}, {12, 240, 270}, {13, 110, 390}, {22, 240, 510},
    {23, 1040, 150}, {32, 1170, 270}, {33, 1040, 390}, {41, 1170, 510},
}};
constexpr std::array<int, 8> kPlaces = {53, 42, 33, 13, 32, 12, 43, 52};
constexpr std::array<int, 2> kJoints = {41, 51};
constexpr float kPieceWidth = 120.0f;
constexpr float kPieceHeight = 110.0f;
constexpr float kPlaceWidth = 110.0f;
constexpr float kPlaceHeight = 100.0f;

// A place's centre in the page from its number: the tens are the column, the units the row.
float placeX(int place)
{
    return 420.0f + static_cast<float>(place / 10 - 1) * kPlaceWidth;
}
float placeY(int place)
{
    return 200.0f + static_cast<float>(place % 10 - 1) * kPlaceHeight;
}

std::vector<SceneObject> bookObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH2-Library-BookMG_background_f", 640, 384, 1280, 768, kLibraryBookDesk, "layer=\"31\""},
        {"Picture", "CH2-Library-BookMG_book_f", 640, 310, 760, 460, kLibraryBookCover, "layer=\"30\""},
        {"VertexAnimObj", "BookPaperPatch", 640, 300, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"27\""},
        {"VertexAnimObj", "BookPaper", 640, 300, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"26\""},
        {"Picture", "CH2-Library-BookMG_final-patch_f", 640, 300, 580, 340, kLibraryBookPaper, "layer=\"22\""},
        {"Picture", "CH2-Library-BookMG_mg-not-active_f", 640, 300, 620, 380, kLibraryBookShade, "layer=\"8\""},
        {"Picture", "CH2-Library-BookMG_reset-button-not-push_f", 1030, 545, 100, 70, kLibraryBookButton, "layer=\"12\""},
        {"Picture", "CH2-Library-BookMG_reset-button-light_lm2", 1030, 545, 120, 90, kLibraryBookLight, "layer=\"13\""},
        {"Picture", "CH2-Library-BookMG_reset-button-not-push-text_f", 1030, 492, 130, 26, kLibraryBookPaper, "layer=\"11\""},
        // The assembled page: its tear, then the decoder under it.
        {"CatcherClick", "CATHCER_CLICK_PLAY_ANIM", 640, 300, 580, 340, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_TAKE", 640, 300, 580, 340, 0, "layer=\"2\""},
    };
    for (int place : kPlaces)
        objects.push_back({"Picture", keep("Mini_" + std::to_string(place)), placeX(place), placeY(place),
            kPlaceWidth, kPlaceHeight, kPlace, "layer=\"20\""});
    for (int joint : kJoints)
        objects.push_back({"Picture", keep("Mini_" + std::to_string(joint)), placeX(joint), placeY(joint),
            kPlaceWidth, kPlaceHeight, kJoint, "layer=\"19\""});
    for (const PieceSpot& spot : kPieces)
        objects.push_back({"Picture", keep(std::string(kLibraryBookKey) + "_Big_" + std::to_string(spot.piece)), spot.x, spot.y,
            kPieceWidth, kPieceHeight, kPlace, "layer=\"10\""});
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH2-Library-BookMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH2-Library\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kLibraryBookSounds = {
    "CH2_Library/insert_paper_02", "CH2_Library/tear_paper", "CH2_Library/mg_button_reset_paper"};

void writeBook(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kLibraryBookKey, bookObjects(texts),
        {
            {"CH2_LIBRARY_BOOK_MG_HINT", "Put the torn page together."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kLibraryBookSounds, {520.0, 60.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBookTopic(kSceneRank + 1, "scene CH2-Library-BookMG", writeBook);

} // namespace
} // namespace sampledata
