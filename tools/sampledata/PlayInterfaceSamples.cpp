// The play interface's heads-up parts: the inventory strip with its frame, arrows and pin, the item
// pictures of "Res/images/InvItems/" (each labelled with its key), the window that presents an item,
// the game menu button, the fonts they write in and their texts.

#include "tools/sampledata/SampleFonts.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <utility>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kStripColour = KImage::pixel(70, 50, 35, 255);
constexpr uint32_t kPlayInterfaceItemColour = KImage::pixel(60, 90, 120, 255);
constexpr uint32_t kEmptyItemColour = KImage::pixel(90, 90, 90, 255);
constexpr uint32_t kFrameColour = KImage::pixel(180, 150, 90, 255);
constexpr uint32_t kNormal = KImage::pixel(110, 80, 50, 255);
constexpr uint32_t kPlayInterfaceHover = KImage::pixel(150, 110, 70, 255);
constexpr uint32_t kPlayInterfacePressed = KImage::pixel(80, 55, 35, 255);

// The items the sample scenes and the tests hand out; "EMPTY" stands for any key without a picture.
const std::pair<const char*, const char*> kPlayInterfaceItems[] = {
    {"CH1-GLASSES", "Glasses"}, {"CH2-COINS", "Old coins"}, {"CH1-KNIFE", "A knife"},
    {"CH1-KEY", "A small key"}, {"CH1-CARNIVAL-MASK", "A carnival mask"}, {"CH1-RIBBON", "A ribbon"},
    {"CH1-VALERIE-HOUSE-KEY", "The house key"}, {"CH1-PIN", "A pin"}, {"CH1-BLAZON", "A blazon"},
    {"CH1-LOVE-NOTE", "A love note"}, {"CH1-LOVE-LETTER", "A love letter"}, {"CH3-RING-DOOR", "A ring handle"},
    {"CH1-GLASS-MOULDS", "Glass moulds"}, {"CH1-RAW-GLASS", "Raw glass"}, {"CH1-SEALING-WAX", "Sealing wax"},
    {"CH1-CLIP", "A clip"},
    {"CH1-NEPTUNE-FIGURINES", "Neptune figurines"}, {"CH1-FRAME", "A glasses frame"},
    {"CH1-ROPE", "A rope"}, {"CH1-BOARDING-HOOK", "A boarding hook"}, {"CH1-ANCHOR", "An anchor"},
    // Valerie's room: what it gives, and the jewels it takes from elsewhere (the mixing device's
    // items bring the perfume and the elixir).
    {"CH1-BLUE-JEWEL", "A blue jewel"}, {"CH1-SEAL", "A seal"},
    {"CH1-CYLINDER", "A cylinder"}, {"CH1-PATENT", "A noble patent"}, {"CH1-GREEN-JEWEL", "A green jewel"},
    {"CH1-RED-JEWEL", "A red jewel"},
    // The fair square's items.
    {"CH1-CANE", "A cane"}, {"CH1-MASK-CHOLERA", "The cholera mask"}, {"CH1-NOBLES-PATENT", "The nobles' patent"},
    {"EMPTY", nullptr},
    // The craft quarter's tools and what it makes.
    {"CH1-TREBLE-CLEF", "A treble clef"}, {"CH1-BRUSH", "A brush"},
    {"CH1-SILVER-PAINT", "Silver paint"}, {"CH1-BELT", "A leather belt"}, {"CH1-BUST-LOUIS", "A silver bust"},
    {"CH3-HALF-RING-DOOR", "Half a door ring"},
    // The rewards of the bonus chapter's hidden-object scenes, shown by the completion window.
    {"CE-PIECE-ROOF-KEY", "A piece of the roof key"}, {"CE-DILATOR", "A dilator"}, {"CE-CROWN", "A crown"},
    {"CE-FLINT", "A flint"}, {"CE-LIFT-NET", "A lift net"},
    // The beggars' quarter's items (the corrosion potion is the mixing device's), and the rewards of
    // its stall.
    {"CH1-SHIP", "A toy ship"}, {"CH1-EMPTY-BOWL", "An empty bowl"}, {"CH1-BOWL-CLAY", "A bowl of clay"},
    {"CH1-WINDER", "A clock winder"}, {"CH1-CADUCEUS", "A caduceus"},
    // The nobles' quarter's items.
    {"CH1-HORSESHOE", "A horseshoe"}, {"CH1-RIVETS", "Rivets"},
    {"CH1-CLOAK-MUSKETEERS", "A musketeer's cloak"}, {"CH1-SWORD", "A sword"}, {"CH1-FIGURE", "A figurine"},
    // The port's barrel.
    {"CH1-BARREL-GUNPOWDER", "A barrel of gunpowder"},
    // Antoinette's house's items, and the bookmark it takes from elsewhere.
    {"CH2-CANDELABRUM", "A candelabrum"}, {"CH2-BOOKMARK", "A bookmark"}, {"CH2-BUTTON-ORGAN", "An organ button"},
    {"CH2-PENCIL", "A pencil"}, {"CH1-ROSARY", "A rosary"},
    // The basement's items (the pipe cleaner and the corrosion potion are the mixing device's), and
    // the saw its hidden-object scene gives.
    {"CH2-SCISSORS", "Scissors"}, {"CH2-WOOD-STICK", "A wooden stick"}, {"CH2-FUNNEL", "A funnel"},
    {"CH2-SAW", "A saw"}, {"CH2-DOOR-KEY", "A door key"}, {"CH2-DECODER", "A decoder"},
    {"CH2-PIECE-PAPER", "A piece of paper"},
    // The workshop's items, and the opener card and the universal key it takes from elsewhere.
    {"CH2-CLEAN-PAPER", "A clean sheet of paper"}, {"CH2-TICKET", "A ticket"}, {"CH2-GLUE", "Glue"},
    {"CH2-LOCK-PICTURE", "A rubbing of a lock"}, {"CH2-NIGHTINGALE", "A nightingale"},
    {"CH2-OPENER-CARD-BOX", "An opener card"}, {"CH2-UNIVERSAL-KEY", "A universal key"},
    // The island's items, the tools it takes from elsewhere, Françoise carried from the girls'
    // house, and the bowler hat on its shore.
    {"CH3-WEIGHT", "A weight"}, {"CH3-BAMBOO-STICK", "A bamboo stick"}, {"CH3-LIANA", "A root liana"},
    {"CH3-MACHETE", "A machete"}, {"CH3-SHOWEL", "A shovel"}, {"CH3-DISABLED", "Françoise"},
    {"CH3-BOWLER", "A bowler hat"},
    // The girls' house's hammock, which becomes Françoise's stretcher.
    {"CH3-HAMMOCK", "A hammock"},
    // The pistol Valerie holds out in Tolvaren's lair (the coil its tackle box takes is the living
    // quarter's, below).
    {"CH3-GUN", "A pistol"},
    // The London entrance's items, and the tools it takes from the rest of the bonus chapter.
    {"CE-WALKING-STICK", "A walking stick"}, {"CE-KEY", "A small key"}, {"CE-PARTOF-LOCK", "A part of a lock"},
    {"CE-SCALPEL", "A scalpel"}, {"CE-TOURNIQUET", "A tourniquet"}, {"CE-GLOVES", "Gloves"},
    {"CE-WHITE-ROSE", "A white rose"}, {"CE-HANDKERCHIEF", "A handkerchief"}, {"CE-MASK", "A plague mask"},
    {"CE-BROKEN-SCENTCATCHER", "A broken scent catcher"}, {"CE-HEART", "A heart"},
    {"CE-SLEDGEHAMMER", "A sledgehammer"}, {"CE-GRAPES", "Grapes"}, {"CE-MEDICINE-SYMBOL", "A medicine symbol"},
    {"CE-SNAKE", "A metal snake"}, {"CE-SECATEURS", "Secateurs"}, {"CE-WRENCH", "A wrench"},
    // The embankment's items: what it gives and what it takes from other scenes (the elixir is the mixing
    // device's).
    {"CE-TOKEN", "A token"}, {"CE-FRUIT-BASKET", "A fruit basket"}, {"CE-MEDAL", "A medal"},
    {"CE-NEPTUNE-STATUE", "A statue of Neptune"}, {"CE-GOLD-NUGGET", "A gold nugget"},
    {"CE-CONTROL-WHEEL", "A control wheel"}, {"CE-PINEAPPLE", "A pineapple"}, {"CE-LEMON", "A lemon"},
    {"CE-ORANGE", "An orange"}, {"CE-BANANA", "A banana"}, {"CE-HOOK-LAMPLIGHTER", "A lamplighter's hook"},
    // The ship deck's items and what it takes from the rest of the bonus chapter.
    {"CE-CROWBAR", "A crowbar"}, {"CE-TONGUE-BELL", "A bell clapper"},
    // The captain's cabin's items (the gold nugget is the embankment's, above; the brush the
    // memorial's, below).
    {"CE-MERMAID", "A mermaid"}, {"CE-HARPOON", "A harpoon"},
    // The medical tent's items (the medal and the lemon are the embankment's, the mermaid the cabin's).
    {"CE-PISTOL", "A pistol"},
    // The tarpaulin on the pier's boat (what else the pier takes is listed with the scenes that give it).
    {"CE-TARP", "A tarpaulin"},
    // The abbey roof's items (the clover is the abbey street's).
    {"CE-CRYSTAL", "A crystal"}, {"CE-DEACTIVATOR-OF-PHILOSOPHERS-STONE", "A deactivator of the philosopher's stone"},
    // The abbey street's items, and what it takes from the rest of the bonus chapter (the crown and
    // the flint are rewards above).
    {"CE-CLOVER", "A clover"}, {"CE-LENS", "A lens"}, {"CE-GLOBE", "A globe"},
    {"CE-PAW-OF-LION", "A lion's paw"}, {"CE-PART-GERB", "A part of a coat of arms"}, {"CE-RAVEN", "A raven"},
    {"CE-MYRRH", "Myrrh"}, {"CE-FIGURINE-OF-MONK", "A monk figurine"},
    // What the abbey takes from the rest of the bonus chapter (the elixir is the mixing device's), and
    // its book.
    {"CE-FLASK", "A flask"}, {"CE-OPENER-FOR-CHURCH-ACCESSORIES", "An opener"}, {"CE-ROOF-KEY", "The roof key"},
    {"CE-PLATE-WITH-SYMBOL", "A plate with a rune"},
    {"CE-BOOK", "A book"},
    // The memorial's items: what its statues take and give (the apple goes on into Newton's tomb's
    // sarcophagus, the latch into its tube), and its rose.
    {"CE-BRUSH", "A brush"}, {"CE-APPLE", "An apple"}, {"CE-LATCH-FOR-TUBE", "A latch for a tube"},
    {"CE-RED-ROSE", "A red rose"}, // the plate with its rune is listed above, with the abbey's
    // The Ardenne forest's items (the fire potion is the mixing device's): what it takes from other
    // scenes and what it gives.
    {"CH3-ACORNS", "Acorns"}, {"CH3-CORD", "A cord"}, {"CH3-ARROW-PIECE", "An arrow piece"},
    {"CH3-ARROW", "An arrow"}, {"CH3-TORCH", "A torch"}, {"CH3-CHEST-PLATE", "A chest plate"},
    {"CH3-TORCH-RESIN", "A torch with resin"}, {"CH3-BOW", "A bow"}, {"CH3-ALTAR-KEY", "The altar key"},
    {"CH3-CROWN", "A crown"},
    // The lake's rope ladder, and the board and the fishing rod it takes from elsewhere.
    {"CH3-ROPE-LADDER", "A rope ladder"}, {"CH3-BOARD", "A board"}, {"CH3-FISHINGROD", "A fishing rod"},
    // The hippodrome's items (the glue is the workshop's, the half ring the craft quarter's).
    {"CH3-CANE", "A cane"}, {"CH3-PRONG", "A prong"}, {"CH3-GREEN-HORSE-FIGURE", "A green horse figure"},
    // The stable's items: what it takes from elsewhere and what it gives.
    {"CH3-WHEEL", "A cart wheel"}, {"CH3-MEASURE", "A measuring tape"}, {"CH3-SIZE", "The horse's size"},
    {"CH3-SADDLE", "A saddle"}, {"CH3-BRIDLE", "A bridle"}, {"CH3-CHALK", "A piece of chalk"},
    // The Versailles entrance's items (the ring is the cathedral's).
    {"CH2-RING", "A ring"}, {"CH2-HALBERD", "A halberd"},
    // The palace hall's items, and those it takes from elsewhere for its safe and its cannon.
    {"CH2-LETTER-M", "A letter"}, {"CH2-FUSE", "A fuse"}, {"CH2-NOTE", "A note"}, {"CH2-TRUMPET", "An ear trumpet"},
    {"CH2-OILER", "An oiler"}, {"CH2-HEADSTATUE", "A metal head"}, {"CH2-SMOLDERINGPIPE", "A smouldering pipe"},
    // The towers (the library's model, the wardrobe's casket take them; the square's grimoire gives them),
    // the sun the casket takes from the Jaque Frois workshop, the library's letter, the square's chicken.
    {"CH2-TOWERS", "A pair of towers"}, {"CH2-SUN", "A sun"}, {"CH2-LETTER-E", "The letter E"}, {"CH2-LETTER-L", "The letter L"},
    {"CH2-CHICKEN", "A chicken"},
    // The spatula the cathedral's fresco takes (the square's hidden-object scene gives it).
    {"CH2-SPATULA", "A spatula"},
    // Grasse's items (the board is listed with the lake's), and the sledgehammer it takes from elsewhere
    // (the bowler is the island's, the vanity perfume the mixing device's).
    {"CH3-GINGER", "Ginger"}, {"CH3-BOWLER-WATER", "A bowler of water"}, {"CH3-SLEDGEHAMMER", "A sledgehammer"},
    // The cliff's burning torch (the rope ladder it takes is listed with the lake's).
    {"CH3-TORCH-FIRE", "A burning torch"},
    // Jaque Frois's workshop's items, and the noble suit it takes from elsewhere.
    {"CH2-POSTCARD", "A postcard"}, {"CH2-NOBLE-SUIT", "A noble suit"},
    // The caves' bomb, and the burning torch they take from elsewhere.
    {"CH3-BOMB", "A bomb"},
    // The tannery's items (the solvent elixir is the mixing device's): what it takes from other scenes,
    // what it gives and what lies there to be picked up.
    // (the others are listed with the hippodrome's and the stable's above).
    {"CH3-COVER", "A boiler cover"}, {"CH3-LEATHER-SEAT", "A leather seat"}, {"CH3-HORSE-FIGURE", "A horse figure"},
    // The living quarter's items (the coins are the first chapter's, the shovel the island's, the rest
    // listed above).
    {"CH3-COIL", "A coil"}, {"CH3-MAGNET", "A magnet"}, {"CH3-COMPASS-IMAGE", "A compass picture"},
};
constexpr int kItemSizes[] = {64, 128};

const std::vector<Picture> kPlayInterfacePictures = {
    // The window that presents an item writes its heading and caption on it in dark brown.
    {"IMAGE_HIDEN_WINDOW_COMPLETE", "Res/images/Interface/item_window.png", 362, 448, kPanelPale, ""},
    {"IMAGE_MenuBtnNormal", "Res/images/Interface/menu_button.png", 96, 66, kNormal, "Menu"},
    {"IMAGE_MenuBtnOn", "Res/images/Interface/menu_button_on.png", 96, 66, kPlayInterfaceHover, "Menu"},
};

const std::pair<const char*, const char*> kPlayInterfaceStrings[] = {
    {"HIDEN_COMPLETE_WINDOW_TEXT1", "New item!"},
    {"HIDEN_COMPLETE_WINDOW_TEXT2", "You found:"},
    {"GAME_MODE_CASUAL_TEXT", "Hints recharge quickly; items are refused with a word about them."},
    {"GAME_MODE_ADVANCED_TEXT", "Hints recharge slowly; no sparkles show where to look."},
    {"GAME_MODE_HARDCORE_TEXT", "Hints do not recharge at all."},
    {"GAME_MODE_INTERACTIVE_TEXT", "The map shows where something can be done."},
    {"bb_you_must_try_something_else", "I must try something else."},
    // What most mini-games say to an empty hand while they wait for their start item.
    {"bb_there_is_an_item_missing_here", "Something is missing here."},
    {"bb_this_wont_help", "This won't help."},
    {"bb_its_not_what_i_need", "It's not what I need."},
    {"NO_CASUAL_WRONG_ITEM1", "That does not fit here."},
    {"NO_CASUAL_WRONG_ITEM2", "I cannot use that here."},
    {"NO_CASUAL_WRONG_ITEM3", "That will not help."},
    {"NO_CASUAL_WRONG_ITEM4", "Not this one."},
    {"CLICK_HINT_WRONG_ITEM1", "Something else belongs here."},
    {"CLICK_HINT_WRONG_ITEM3", "That is the wrong thing."},
};

// The strip, pinned open, reaches over the lower right of the map button's box and the lower left of
// the strategy-guide button's: the strip leaves its two top corners out and each button draws only
// the part of its box above the strip's corner (the guide button also only its left part, which the
// hint panel leaves free), so that they meet nowhere, in their pictures or in their hit shapes. All in
// their pictures' pixels.
constexpr int kStripWidth = 664;
constexpr int kStripHeight = 142;
constexpr int kFrameThickness = 6;

// A button's picture: its box, of which only the rectangle from its top left corner is drawn.
struct CornerButton {
    int width, height;
    int drawnWidth, drawnHeight;
    const char* label;
};
constexpr CornerButton kMapButton = {88, 132, 88, 84, "Map"};
constexpr CornerButton kGuideButton = {130, 118, 64, 72, "Guide"};

// The strip's corners left out: the map button's on the left, the guide button's on the right.
constexpr int kStripLeftNotchWidth = 62;
constexpr int kStripLeftNotchHeight = 60;
constexpr int kStripRightNotchWidth = 119;
constexpr int kStripRightNotchHeight = 42;

struct ButtonLook {
    const char* id;
    const char* path;
    uint32_t colour;
};
const ButtonLook kMapButtonLooks[] = {
    {"IMAGE_map-button_button_f", "Res/images/Interface/map_button.png", kNormal},
    {"IMAGE_map-button_button-select_f", "Res/images/Interface/map_button_on.png", kPlayInterfaceHover},
    {"IMAGE_map-button_button-guidance_f", "Res/images/Interface/map_button_down.png", kPanelPlum},
};
const ButtonLook kGuideButtonLooks[] = {
    {"IMAGE_button_strategyguide-innactiv_f", "Res/images/Interface/guide_button.png", kNormal},
    {"IMAGE_button_strategyguide-active_f", "Res/images/Interface/guide_button_on.png", kPlayInterfaceHover},
    {"IMAGE_button_inventory-select_f", "Res/images/Interface/guide_button_down.png", kPanelPlum},
};

float Unit(int pixels, int size)
{
    return -1.0f + 2.0f * static_cast<float>(pixels) / static_cast<float>(size);
}

// The strip's outline in its own units: its box without the two top corners.
std::string StripOutline()
{
    const float leftNotchRight = Unit(kStripLeftNotchWidth, kStripWidth);
    const float leftNotchBottom = Unit(kStripLeftNotchHeight, kStripHeight);
    const float rightNotchLeft = Unit(kStripWidth - kStripRightNotchWidth, kStripWidth);
    const float rightNotchBottom = Unit(kStripRightNotchHeight, kStripHeight);
    return polygonAttribute({{-1.0f, leftNotchBottom},
                             {leftNotchRight, leftNotchBottom},
                             {leftNotchRight, -1.0f},
                             {rightNotchLeft, -1.0f},
                             {rightNotchLeft, rightNotchBottom},
                             {1.0f, rightNotchBottom},
                             {1.0f, 1.0f},
                             {-1.0f, 1.0f}});
}

// The frame's border along a notch's two inner edges, from the notch at (x, 0) of that size.
void frameNotch(KImage& frame, int x, int width, int height, bool leftCorner)
{
    clearRect(frame, x, 0, width, height);
    const int sideX = leftCorner ? x + width : x - kFrameThickness;
    fillRect(frame, x, height, width, kFrameThickness, kFrameColour);
    fillRect(frame, sideX, 0, kFrameThickness, height + kFrameThickness, kFrameColour);
}

std::string writeCornerButtons(SampleTree& tree, const CornerButton& button, const ButtonLook (&looks)[3])
{
    const std::string outline = polygonAttribute({{-1.0f, -1.0f},
                                                  {Unit(button.drawnWidth, button.width), -1.0f},
                                                  {Unit(button.drawnWidth, button.width), Unit(button.drawnHeight, button.height)},
                                                  {-1.0f, Unit(button.drawnHeight, button.height)}});
    std::string lines;
    for (const ButtonLook& look : looks) {
        KImage picture = makeImage(button.width, button.height, 0);
        paste(picture, labelledPanel(tree.labels(), button.drawnWidth, button.drawnHeight, look.colour, button.label), 0, 0);
        writePng(picture, tree.at(look.path));
        lines += std::string("    <Image id=\"") + look.id + "\" path=\"" + look.path + "\"" + outline + "/>\n";
    }
    return lines;
}

// The panel of the hidden-object scenes, the mini-games and the mixing device stands where the strip
// does (3 higher), over the same corners of the map and guide buttons: it leaves them out as the
// strip does. Pale, for the list's dark red rows are written on it.
constexpr char kPanelPath[] = "Res/images/Interface/minigame_panel.png";
constexpr uint32_t kPanelPaper = KImage::pixel(215, 195, 150, 255);

std::string writePanelPicture(SampleTree& tree)
{
    KImage panel = makeImage(kStripWidth, kStripHeight, kPanelPaper);
    drawBorder(panel, kFrameThickness, kFrameColour);
    frameNotch(panel, 0, kStripLeftNotchWidth, kStripLeftNotchHeight, true);
    frameNotch(panel, kStripWidth - kStripRightNotchWidth, kStripRightNotchWidth, kStripRightNotchHeight, false);
    writePng(panel, tree.at(kPanelPath));
    return std::string("    <Image id=\"IMAGE_GAME_SCENE_HIDDEN_PANEL\" path=\"") + kPanelPath + "\"" + StripOutline() +
           "/>\n";
}

std::string writeStripPictures(SampleTree& tree)
{
    const int rightNotchX = kStripWidth - kStripRightNotchWidth;
    const std::string band = "Res/images/Interface/inventory.png";
    KImage strip = makeImage(kStripWidth, kStripHeight, kStripColour);
    clearRect(strip, 0, 0, kStripLeftNotchWidth, kStripLeftNotchHeight);
    clearRect(strip, rightNotchX, 0, kStripRightNotchWidth, kStripRightNotchHeight);
    writePng(strip, tree.at(band));
    std::string lines = "    <Image id=\"IMAGE_GAME_SCENE_INVENTARY\" path=\"" + band + "\"" + StripOutline() + "/>\n";
    // The frame is drawn over the items: only its border may cover anything. It follows the corners.
    const std::string top = "Res/images/Interface/inventory_top.png";
    KImage frame = makeImage(kStripWidth, kStripHeight, 0);
    drawBorder(frame, kFrameThickness, kFrameColour);
    frameNotch(frame, 0, kStripLeftNotchWidth, kStripLeftNotchHeight, true);
    frameNotch(frame, rightNotchX, kStripRightNotchWidth, kStripRightNotchHeight, false);
    writePng(frame, tree.at(top));
    lines += "    <Image id=\"IMAGE_GAME_SCENE_INVENTARY_TOP\" path=\"" + top + "\"/>\n";
    lines += writeCornerButtons(tree, kMapButton, kMapButtonLooks);
    lines += writeCornerButtons(tree, kGuideButton, kGuideButtonLooks);
    return lines + writePanelPicture(tree);
}

void writePlayInterfaceStrip(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kPlayInterfacePictures);
    std::string lines = writeStripPictures(tree);
    // The menu button's plate is drawn over the button: a frame close round it, so that the button
    // shows and the frame stays below the journal book and the map button, whose boxes the plate's
    // box reaches into.
    const std::string plate = "Res/images/Interface/menu_plate.png";
    KImage plateFrame = makeImage(200, 94, 0);
    KImage frame = makeImage(108, 72, 0);
    drawBorder(frame, 6, kPanelPlum);
    paste(plateFrame, frame, 37, 22);
    writePng(plateFrame, tree.at(plate));
    lines += "    <Image id=\"IMAGE_MENU_BTN\" path=\"" + plate + "\"/>\n";
    const std::vector<Cell> arrowCells = {{kNormal, ""}, {kPlayInterfaceHover, ""}};
    lines += tree.writeCells("IMAGE_INVENTORY_ARROW_W", "Res/images/Interface/arrow_w.png", 38, 30, arrowCells);
    lines += tree.writeCells("IMAGE_INVENTORY_ARROW_E", "Res/images/Interface/arrow_e.png", 38, 30, arrowCells);
    // The pin hangs 11 of its 42 rows below the window's bottom edge while the strip is closed, as the
    // tutorial shows it: its caption stands large in its middle, above that edge.
    lines += tree.writeCells("IMAGE_inventory_spider", "Res/images/Interface/spider.png", 120, 42,
                             {{kNormal, "pin", CaptionPlace::Middle},
                              {kPlayInterfaceHover, "pinned", CaptionPlace::Middle},
                              {kPlayInterfacePressed, ""}});
    tree.addResources(SampleTree::kFirstManifest, "gamescene", lines);
}

void writeItems(SampleTree& tree)
{
    for (const auto& [key, caption] : kPlayInterfaceItems) {
        for (int size : kItemSizes) {
            const KImage picture = labelledPanel(tree.labels(), size, size, caption ? kPlayInterfaceItemColour : kEmptyItemColour, key);
            writePng(picture, tree.at(std::string("Res/images/InvItems/") + key + std::to_string(size) + ".png"));
        }
        if (caption)
            tree.addString(std::string("INV_HINT_") + key, caption);
    }
}

// The handwriting that the journal's notes, the item window's caption and the guide's pages are written
// in: a 20-pixel font whose letters fill its line, as its name says. The game writes it at sizes 14 to
// 20, the size of its line; the outline font's line is a sixth larger than its letters, and at size 14
// they would stand as a 12-pixel font's.
const BitmapFontSpec kHandwritingFont = {"Res/fonts/handwriting20.xml",
                                         "handwriting20_0.png",
                                         "Handwriting",
                                         20,
                                         512,
                                         {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2026, 0x2026}},
                                         20};

void writePlayInterface(SampleTree& tree)
{
    writePlayInterfaceStrip(tree);
    writeItems(tree);
    writeBitmapFont(tree, kHandwritingFont);
    tree.addResources(SampleTree::kFirstManifest, "fonts",
                      std::string("    <Font id=\"FONT_MINION24_OUTLINE\" path=\"Res/fonts/DejaVuSans.ttf\" size=\"24\"/>\n"
                                  "    <Font id=\"FONT_SEGOE_PRINT20\" path=\"") +
                          kHandwritingFont.path + "\"/>\n");
    for (const auto& [id, text] : kPlayInterfaceStrings)
        tree.addString(id, text);
}

const SampleTopicRegistration kPlayInterface(40, "play interface", writePlayInterface);

} // namespace
} // namespace sampledata
