// The tutorial and the smell catcher: the tutorial's text box, the catcher with its vacuum, the
// casket with its case, door, patch and highlight, the catcher cursor, the congratulation window's
// bottle and recipe page, and their texts.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <utility>
#include <vector>

namespace sampledata {
namespace {

// Colours of this topic's panels: idle, smell, hover and calling tell the cells of the vacuum and
// door strips apart.
constexpr uint32_t kTutorialSmellParchment = KImage::pixel(205, 185, 140, 255);
constexpr uint32_t kTutorialSmellGlass = KImage::pixel(120, 130, 140, 255);
constexpr uint32_t kCasket = KImage::pixel(95, 60, 35, 255);
constexpr uint32_t kTutorialSmellIdle = KImage::pixel(70, 70, 80, 255);
constexpr uint32_t kTutorialSmellSmell = KImage::pixel(60, 110, 80, 255);
constexpr uint32_t kTutorialSmellHover = KImage::pixel(140, 100, 60, 255);
constexpr uint32_t kTutorialSmellCalling = KImage::pixel(170, 130, 50, 255);

// Panels listed in the first manifest's "gamescene" group, each of its size and colour with its
// label.
const std::vector<Picture> kTutorialSmellPictures = {
    {"IMAGE_helpsmall", "Res/images/Tutorial/help_small.png", 590, 360, kTutorialSmellParchment, ""},
    {"IMAGE_SmellCatcherGui_f", "Res/images/Interface/smell_catcher.png", 66, 124, kTutorialSmellGlass, "Catch"},
    {"IMAGE_CaskeSmell_f", "Res/images/Interface/casket_case.png", 186, 74, kCasket, ""},
    {"IMAGE_CasketPatch_f", "Res/images/Interface/casket_patch.png", 86, 34, kPanelBrown, ""},
    {"IMAGE_SundukActive_f", "Res/images/Interface/casket_active.png", 146, 40, kTutorialSmellCalling, ""},
    {"IMAGE_congBottleUp", "Res/images/Interface/bottle_top.png", 143, 184, kPanelPlum, "Bottle"},
    {"IMAGE_reciepInWndCongl", "Res/images/Interface/recipe_page.png", 128, 128, kTutorialSmellParchment, "Recipe"},
    {"IMAGE_CURSOR_SMELL_CATCHER", "Res/images/Cursors/smell_catcher.png", 96, 96, kTutorialSmellGlass, "Catch"},
};

// Ids and English texts for the string table; the tree records every id, so an id that another
// topic already added cannot be added again here.
const std::pair<const char*, const char*> kTutorialSmellStrings[] = {
    {"TT_TUTORIAL_DLG_CAPTION", "Tutorial"},
    {"TT_SKIP_TUTORIAL_BTN", "Skip tutorial"},
    {"TT_TUTORIAL_PERS", "Click on a person to talk."},
    {"TT_TUTORIAL_CLICK_ON_SMELL_CATCHER", "Click on the smell catcher, then on the smell."},
    {"TT_TUTORIAL_PERFUME_BOX_NEED_OPEN", "A perfume can be mixed now: open the casket."},
    {"BB_TOLVAREN_SMALL_NEED_FIND_THE_SMELL", "Now find where the smell comes from."},
    {"BB_TOLVAREN_SMALL_CATCHE_THIS_LOCATIONS_CANT_ACTIVE_SMELL", "There is no smell to catch here."},
    {"BB_TOLVAREN_SMALL_INCORECT_USE_SMELL_CATCHER", "The smell does not come from there."},
    {"SMELL_COMPLETE_WINDOW_TEXT2", "You caught a new smell:"},
    {"SMELL_COMPLETE_WINDOW_TEXT3", "You found a new recipe:"},
    {"BB_TOLVAREN_BOX_BOTTLE_NAME_1", "Smoke"},
    {"BB_TOLVAREN_BOX_BOTTLE_NAME_2", "Amber"},
    {"BB_TOLVAREN_BOX_BOTTLE_NAME_3", "Rain"},
    {"BB_TOLVAREN_BOX_TEXT_BOX_31", "The first perfume"},
};

// Adds the pictures, the fluid, two cell strips and three animations to the "gamescene" group of
// the first manifest, then the texts.
void writeTutorialAndSmellFiles(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kTutorialSmellPictures);
    // The fluid is white, so that each smell's tint shows as it is.
    const std::string fluid = "Res/images/Interface/bottle_fluid.png";
    // It has the same 143 by 184 size as the bottle top, but no label or border, so it is written
    // directly and its manifest line is built by hand.
    writePng(makeImage(143, 184, kWhite), tree.at(fluid));
    std::string lines = "    <Image id=\"IMAGE_CongBottleFluid\" path=\"" + fluid + "\"/>\n";
    // The vacuum shows a smell on its last cell; the door's cells are closed, hovered and calling.
    std::vector<Cell> vacuum(7, Cell{kTutorialSmellIdle, ""});
    // Seven idle cells, of which only the first is captioned. The pushed smell cell makes eight (0
    // to 7), matching the frames "0-7" of ANIM_SmellVakuum.
    vacuum[0].caption = "idle";
    vacuum.push_back({kTutorialSmellSmell, "smell"});
    lines += tree.writeCells("IMAGE_SMELL_VACUUM", "Res/images/Interface/smell_vacuum.png", 64, 114, vacuum);
    // Three cells of 144 by 64 make a 432 by 64 strip, matching the frames "0-2" of
    // ANIM_CasketDoor.
    lines += tree.writeCells("IMAGE_CASKET_DOOR", "Res/images/Interface/casket_door.png", 144, 64,
                             {{kCasket, "closed"}, {kTutorialSmellHover, "open?"}, {kTutorialSmellCalling, "look!"}});
    // Each animation names its image by id, and its frame range must stay within that image's cell
    // count.
    lines += "    <Animation id=\"ANIM_SmellVakuum\" imgname=\"IMAGE_SMELL_VACUUM\" frames=\"0-7\" fps=\"12\"/>\n"
             "    <Animation id=\"ANIM_CasketDoor\" imgname=\"IMAGE_CASKET_DOOR\" frames=\"0-2\" fps=\"6\"/>\n"
             "    <Animation id=\"ANIM_CURSOR_SMELL_CATCHER\" imgname=\"IMAGE_CURSOR_SMELL_CATCHER\" frames=\"0\"/>\n";
    // The hand-built lines go in after the pictures' lines in the same group, in one call.
    tree.addResources(SampleTree::kFirstManifest, "gamescene", lines);
    for (const auto& [id, text] : kTutorialSmellStrings)
        tree.addString(id, text);
}

// Rank 10 runs this after start-up (rank 0) and before the scene services (rank 20).
const SampleTopicRegistration kTutorialAndSmells(10, "tutorial and smell catcher", writeTutorialAndSmellFiles);

} // namespace
} // namespace sampledata
