// The menus' windows: the dialog boxes and their buttons, the options window, the players window
// and the name entry, the pause menu, the game-mode dialog, the achievement pop-up with every
// achievement's picture, the fonts the windows write in, their texts and their sounds.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleFonts.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kButtonNormal = KImage::pixel(110, 80, 50, 255);
constexpr uint32_t kButtonHover = KImage::pixel(150, 110, 70, 255);
constexpr uint32_t kMenuButtonPressed = KImage::pixel(80, 55, 35, 255);
constexpr uint32_t kButtonDisabled = KImage::pixel(90, 90, 90, 255);
constexpr uint32_t kMenuParchment = KImage::pixel(200, 180, 140, 255);
constexpr uint32_t kTicked = KImage::pixel(60, 120, 60, 255);
constexpr uint32_t kClear = KImage::pixel(120, 60, 60, 255);

// The button without a label of its own closes the options window and confirms the game mode.
const std::vector<Cell> kButtonCells = {
    {kButtonNormal, "OK", CaptionPlace::Middle},
    {kButtonHover, "OK", CaptionPlace::Middle},
    {kMenuButtonPressed, "OK", CaptionPlace::Middle},
    {kButtonDisabled, "OK", CaptionPlace::Middle}};
// A button that carries a text label shows the text alone: a cell's name would be written over it.
const std::vector<Cell> kLabelledButtonCells = {
    {kButtonNormal, ""}, {kButtonHover, ""}, {kMenuButtonPressed, ""}, {kButtonDisabled, ""}};
const std::vector<Cell> kBoxCells = {{kTicked, "on", CaptionPlace::Middle}, {kClear, "off", CaptionPlace::Middle}};

// The options window's slider knob, a cell each for idle, hovered and dragged, and the bar it slides
// along. The window sets the next row's label 14 below a knob's and its bar's centre, and the label's
// letters reach up to 6 below that centre, into the lower halves of both pictures: the knob's plate and
// the bar's band keep to the rows above the centre and end together, so that the next row's label stands
// clear of the slider above it (a knob halfway along does not cover it) and reads as the next slider's.
constexpr char kKnobPath[] = "Res/images/Options/slider.png";
constexpr int kKnobWidth = 26;
constexpr int kKnobHeight = 24;
constexpr int kKnobPlateTop = 0;
constexpr int kKnobPlateBottom = 11;
const uint32_t kKnobLooks[] = {kButtonNormal, kButtonHover, kMenuButtonPressed};
constexpr char kBarPath[] = "Res/images/Options/progressbar.png";
constexpr int kBarWidth = 238;
constexpr int kBarHeight = 10;
constexpr int kBarBand = 4;

// The slider's two ends: a bracket that closes the track, which is all they are (the right one is
// the left one mirrored). They take no clicks, so nothing about them may look like a button.
constexpr char kSliderEndPath[] = "Res/images/Options/soundmin.png";
constexpr int kSliderEndWidth = 30;
constexpr int kSliderEndHeight = 43;
constexpr int kSliderEndPost = 4;
constexpr int kSliderEndReach = 14;

struct CellPicture {
    const char* id;
    const char* path;
    int width, height;
    const std::vector<Cell>& cells;
    // Transparent edges, which take no clicks (SampleTree::writeCells).
    int marginX = 0, marginY = 0;
};

// The dialogs' buttons (their labels are texts drawn over them), the boxes and the slider knob.
const CellPicture kCellPictures[] = {
    {"IMAGE_options_button", "Res/images/Options/button.png", 80, 59, kButtonCells},
    // The name entry sets their middles 104 apart, 8 less than their half widths together: the plates
    // keep 6 clear of their pictures' sides, so that the two stand apart.
    {"IMAGE_options_yes_button", "Res/images/Options/yes_button.png", 108, 44, kLabelledButtonCells, 6},
    {"IMAGE_options_no_button", "Res/images/Options/no_button.png", 116, 44, kLabelledButtonCells, 6},
    {"IMAGE_options_nameoff", "Res/images/Options/nameoff.png", 231, 46, kLabelledButtonCells},
    {"IMAGE_options_menuBtn", "Res/images/Options/menuBtn.png", 180, 55, kLabelledButtonCells},
    // The options window sets the custom-cursor box over the top of this picture's box: its plate is a
    // band across the middle, below the box, and the rest is clear.
    {"IMAGE_MODE_BTN", "Res/images/Options/mode_button.png", 236, 77, kLabelledButtonCells, 8, 19},
    {"IMAGE_skipTutorial", "Res/images/Options/skip_tutorial.png", 241, 44, kLabelledButtonCells},
    // The window sets its two boxes 43 apart and draws each 45 high: the box keeps to the middle of its
    // picture, so that the two stand apart.
    {"IMAGE_options_checkbutton", "Res/images/Options/checkbutton.png", 56, 60, kBoxCells, 8, 8},
};

// The windows: parchment under a dark band that holds their caption, and their name small along the
// bottom; a window whose caption the game does not write carries its title in the band instead.
struct Window {
    const char* id;
    const char* path;
    int width, height;
    int bandHeight;
    const char* label;
    const char* title = nullptr;
};
const Window kWindows[] = {
    // The message and question boxes and the name entry set their buttons over their foot, where a name
    // would stand hidden but for a sliver; the caption the game writes in their band names them.
    {"IMAGE_options_infoback", "Res/images/Options/infoback.png", 382, 293, 60, ""},
    {"IMAGE_options_infoback_mm", "Res/images/Options/infoback_mm.png", 382, 293, 60, ""},
    {"IMAGE_options_confirmback", "Res/images/Options/confirmback.png", 382, 293, 60, ""},
    {"IMAGE_options_confirmback_mm", "Res/images/Options/confirmback_mm.png", 382, 293, 60, ""},
    {"IMAGE_infohelp_help-back_f", "Res/images/Options/help.png", 978, 750, 0, "How to play: click what you see"},
    // Its name along the bottom would stand under the close button as if it were its label.
    {"IMAGE_options_optionsback", "Res/images/Options/optionsback.png", 436, 592, 160, ""},
    {"IMAGE_options_profileback", "Res/images/Options/profileback.png", 469, 524, 160, "players"},
    {"IMAGE_options_profileenter", "Res/images/Options/profileenter.png", 468, 200, 60, ""},
    // The pause menu writes its caption in the band; a name along the bottom would stand under the
    // last button as if it were one more.
    {"IMAGE_options_menuback", "Res/images/Options/menuback.png", 408, 622, 160, ""},
    // The mode captions begin 171 below the top.
    {"IMAGE_difficultylevel_difficulty-back_f", "Res/images/Options/difficulty.png", 592, 692, 150, "",
     "Choose a game mode"},
    {"IMAGE_ACHIVMENTS_FRAME", "Res/images/Achievements/frame.png", 378, 478, 0, "achievement"},
};
constexpr uint32_t kBand = KImage::pixel(80, 50, 30, 255);
constexpr uint32_t kMenuInk = KImage::pixel(62, 42, 15, 255);
constexpr int kWindowBorder = 4;

constexpr uint32_t kBandInk = KImage::pixel(240, 225, 190, 255);
constexpr int kTitleSize = 40;

// Black veils: plain, without the panels' border.
struct PlainPicture {
    const char* id;
    const char* path;
    const char* group;
};
const PlainPicture kVeils[] = {
    {"IMAGE_backBlack", "Res/images/Achievements/back_black.png", "achievements"},
};
constexpr int kVeilSize = 16;

// The chosen player's ring: a frame whose middle shows the row under it.
constexpr char kHighlightPath[] = "Res/images/Options/nameon.png";
constexpr int kHighlightWidth = 231;
constexpr int kHighlightHeight = 46;
constexpr int kHighlightBorder = 4;
constexpr uint32_t kHighlightColour = KImage::pixel(240, 200, 90, 255);

// The pop-up's frame and every achievement's picture.
const std::vector<Picture> kAchievementPictures = {
};
const char* const kAchievementIcons[] = {
    "box", "hat", "cup", "postcard", "weights1", "weights2", "weights3", "weights4", "folder", "statuette1",
    "statuette2", "statuette3", "statuette4", "mask", "map", "pattent", "botlle", "bottlewithcrown", "versale",
    "jewerly", "fan", "wig", "portrait", "operticket", "cap", "cetcher", "cube"};
constexpr int kAchievementIconSize = 160;

// A bitmap font for the players' names: the printable ASCII and the Latin-1 letters, nothing else.
constexpr char kNameFontPath[] = "Res/fonts/user_name24.xml";
constexpr char kNameFontPage[] = "user_name24_0.png";
constexpr int kNameFontSize = 24;
constexpr int kNameFontPageHeight = 512;

const char* const kMenuStrings[][2] = {
    {"TT_OK", "OK"},
    {"TT_CANCEL", "Cancel"},
    {"TT_YES", "Yes"},
    {"TT_NO", "No"},
    {"TT_OPTIONS", "Options"},
    {"TT_SOUND", "Sound"},
    {"TT_MUSIC", "Music"},
    {"TT_VOICE", "Voice"},
    {"TT_FULL_SCR", "Full screen"},
    {"TT_CUSTOM_CURSOR", "Custom cursor"},
    {"GAME_MODE_CAPTION", "Game mode"},
    {"SMALL_RESOLUTION_CAPTION", "Full screen only"},
    {"SMALL_RESOLUTION_TEXT", "The game window does not fit your screen, so the game stays in full screen."},
    {"TT_CHANGE_PLAYER", "Players"},
    {"TT_ADD", "Add"},
    {"TT_DELETE", "Delete"},
    {"TT_DELETE_PLAYER", "Delete player"},
    {"TT_DEL_PLAYER_CONFRM", "Do you really want to delete this player?"},
    {"TT_NEW_PLAYER", "New player"},
    {"TT_NAME_EXISTS", "A player of that name exists already."},
    {"TT_P_MAIN_MENU", "Menu"},
    {"TT_CONTINUE", "Continue"},
    {"TT_HELP", "Help"},
    {"TT_EXIT", "Exit"},
    {"DLG_GAME_CAPTION", "Leave the game"},
    {"DLG_GO_TO_MAIN_MENU", "Do you want to go back to the main menu?"},
    {"GAME_MODE_CASUAL_CAPTION", "Casual"},
    {"GAME_MODE_ADVANCED_CAPTION", "Advanced"},
    {"GAME_MODE_HARDCORE_CAPTION", "Hardcore"},
    {"GAME_MODE_INTERACTIVE_CAPTION", "Interactive hints"},
    {"SMELL_COMPLETE_WINDOW_TEXT1", "Well done!"},
    {"TT_ACHIEVE_CONGRATULATION", "You have earned an achievement:"},
    {"TT_ACHIEVE_TAKEN_ALL_FLACONS", "You caught every smell."},
    {"TT_ACHIEVE_COMPLETE_SE", "You finished the story."},
    {"TT_ACHIEVE_COLLECTED_ALL_ACHIEVEMENTS", "You earned every achievement."},
    {"TT_ACHIEVE_COMPLETE_CE", "You finished the bonus chapter."},
    {"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_1", "A hidden-object scene without skipping."},
    {"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_3", "Three hidden-object scenes without skipping."},
    {"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_5", "Five hidden-object scenes without skipping."},
    {"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_10", "Ten hidden-object scenes without skipping."},
    {"TT_ACHIEVE_COMPLETE_GAME", "You finished the whole game."},
    {"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_1", "A puzzle solved without skipping."},
    {"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_3", "Three puzzles solved without skipping."},
    {"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_5", "Five puzzles solved without skipping."},
    {"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_10", "Ten puzzles solved without skipping."},
    {"TT_ACHIEVE_DEFEATED_CHOLERA", "You drove the sickness away."},
    {"TT_ACHIEVE_VISITED_ALL_LOCATIONS", "You visited every place."},
    {"TT_ACHIEVE_YOU_NOBLEMAN", "You are a noble now."},
    {"TT_ACHIEVE_CREATED_FIRST_PERFUME", "Your first perfume."},
    {"TT_ACHIEVE_COMPILED_FIVE_ELIXIRS", "Five elixirs mixed."},
    {"TT_ACHIEVE_LEFT_PARIS", "You left the city."},
    {"TT_ACHIEVE_FOUND_VALERIE", "You found Valerie."},
    {"TT_ACHIEVE_FOUND_ANTOINETTE", "You found Antoinette."},
    {"TT_ACHIEVE_LEARN_SECRET_KEEPER", "You learnt the keeper's secret."},
    {"TT_ACHIEVE_LEARN_SECRET_GASTON", "You learnt Gaston's secret."},
    {"TT_ACHIEVE_HELPED_JACQUE_FRUA", "You helped Jacques."},
    {"TT_ACHIEVE_FIND_MISSING_GIRL", "You found the missing girl."},
    {"TT_ACHIEVE_TAKEN_ALCHEMIST_SET", "You received the mixing device."},
    {"TT_ACHIEVE_COLLECTED_ALL_HIDDEN_ITEMS", "You found every lily."},
};

struct MenuEffect {
    const char* name;
    double frequency;
};

const MenuEffect kMenuEffects[] = {
    {"misc/click", 700.0},
    {"misc/cursor", 1200.0},
    {"misc/achievment.ogg", 523.0},
    {"main_menu/mouse_over_button_1", 1100.0},
    {"main_menu/click_2", 650.0},
};
constexpr double kMenuEffectSeconds = 0.15;
constexpr char kTestVoicePath[] = "Res/Sounds/voices/test_sound.ogg";
constexpr double kTestVoiceSeconds = 1.0;

std::string writeSliderParts(SampleTree& tree)
{
    const int knobs = static_cast<int>(std::size(kKnobLooks));
    KImage strip = makeImage(kKnobWidth * knobs, kKnobHeight, 0);
    for (int index = 0; index < knobs; ++index) {
        KImage plate = makeImage(kKnobWidth, kKnobPlateBottom - kKnobPlateTop, kKnobLooks[index]);
        drawBorder(plate, 1, kWhite);
        paste(strip, plate, index * kKnobWidth, kKnobPlateTop);
    }
    writePng(strip, tree.at(kKnobPath));
    KImage bar = makeImage(kBarWidth, kBarHeight, 0);
    fillRect(bar, 0, 0, kBarWidth, kBarBand, kButtonHover);
    writePng(bar, tree.at(kBarPath));

    // An opening bracket at the picture's side toward the bar.
    KImage end = makeImage(kSliderEndWidth, kSliderEndHeight, 0);
    const int postX = kSliderEndWidth - 2 * kSliderEndPost;
    const int top = (kSliderEndHeight - 2 * kSliderEndReach) / 2;
    fillRect(end, postX, top, kSliderEndPost, 2 * kSliderEndReach, kButtonHover);
    fillRect(end, postX + kSliderEndPost, top, kSliderEndPost, kSliderEndPost, kButtonHover);
    fillRect(end, postX + kSliderEndPost, top + 2 * kSliderEndReach - kSliderEndPost, kSliderEndPost, kSliderEndPost,
             kButtonHover);
    writePng(end, tree.at(kSliderEndPath));
    return std::string("    <Image id=\"IMAGE_options_slider\" path=\"") + kKnobPath + "\" cols=\"" +
           std::to_string(knobs) + "\"/>\n    <Image id=\"IMAGE_options_soundmin\" path=\"" + kSliderEndPath +
           "\"/>\n    <Image id=\"IMAGE_options_progressbar\" path=\"" + kBarPath + "\"/>\n";
}

std::string writeWindow(SampleTree& tree, const Window& window)
{
    KImage image = makeImage(window.width, window.height, kMenuParchment);
    fillRect(image, 0, 0, window.width, window.bandHeight, kBand);
    drawBorder(image, kWindowBorder, kBand);
    tree.labels().drawCentred(image, window.label, window.width / 2, window.height - 14, 12, kMenuInk);
    if (window.title)
        tree.labels().drawCentred(image, window.title, window.width / 2, window.bandHeight / 2, kTitleSize, kBandInk);
    writePng(image, tree.at(window.path));
    return std::string("    <Image id=\"") + window.id + "\" path=\"" + window.path + "\"/>\n";
}

void writePictures(SampleTree& tree)
{
    for (const PlainPicture& veil : kVeils) {
        writePng(makeImage(kVeilSize, kVeilSize, kBlack), tree.at(veil.path));
        tree.addResources(SampleTree::kFirstManifest, veil.group,
                          std::string("    <Image id=\"") + veil.id + "\" path=\"" + veil.path + "\"/>\n");
    }
    KImage highlight = makeImage(kHighlightWidth, kHighlightHeight, 0);
    drawBorder(highlight, kHighlightBorder, kHighlightColour);
    writePng(highlight, tree.at(kHighlightPath));
    tree.addResources(SampleTree::kFirstManifest, "dialogs",
                      std::string("    <Image id=\"IMAGE_options_nameon\" path=\"") + kHighlightPath + "\"/>\n");
    std::string cells;
    for (const CellPicture& picture : kCellPictures)
        cells += tree.writeCells(picture.id, picture.path, picture.width, picture.height, picture.cells,
                                 picture.marginX, picture.marginY);
    tree.addResources(SampleTree::kFirstManifest, "dialogs", cells);
    tree.addResources(SampleTree::kFirstManifest, "dialogs", writeSliderParts(tree));
    std::string windows;
    for (const Window& window : kWindows)
        windows += writeWindow(tree, window);
    tree.addResources(SampleTree::kFirstManifest, "dialogs", windows);

    std::vector<Picture> achievements = kAchievementPictures;
    std::vector<std::string> ids;
    std::vector<std::string> paths;
    for (const char* icon : kAchievementIcons) {
        ids.push_back(std::string("IMAGE_achieve_") + icon + "_big_f");
        paths.push_back(std::string("Res/images/Achievements/") + icon + "_big.png");
    }
    for (size_t index = 0; index < ids.size(); ++index)
        achievements.push_back({ids[index].c_str(), paths[index].c_str(), kAchievementIconSize, kAchievementIconSize,
                                kPanelGreen, kAchievementIcons[index]});
    tree.addPictures(SampleTree::kFirstManifest, "achievements", achievements);
}

void writeFonts(SampleTree& tree)
{
    writeBitmapFont(tree, {kNameFontPath, kNameFontPage, "UserName", kNameFontSize, kNameFontPageHeight,
                           {{0x20, 0x7E}, {0xC0, 0xFF}}});
    tree.addResources(SampleTree::kFirstManifest, "fonts",
                      std::string("    <Font id=\"FONT_GABRIOLA60\" path=\"Res/fonts/DejaVuSans.ttf\" size=\"60\"/>\n"
                                  "    <Font id=\"FONT_MINION24\" path=\"Res/fonts/DejaVuSans.ttf\" size=\"24\"/>\n"
                                  "    <Font id=\"FONT_MINION24_ONLY_USER_NAME\" path=\"") +
                          kNameFontPath + "\"/>\n");
}

void writeMenuSounds(SampleTree& tree)
{
    for (const MenuEffect& effect : kMenuEffects) {
        std::string file = std::string("Res/Sounds/Sfx/") + effect.name;
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".ogg") != 0)
            file += ".ogg";
        oggwriter::writeToneFile(tree.at(file), {1, 22050, {effect.frequency}, 0.4}, kMenuEffectSeconds);
        tree.addSoundEffect(effect.name, "V80");
    }
    oggwriter::writeToneFile(tree.at(kTestVoicePath), {2, 44100, {180.0, 270.0}, 0.3}, kTestVoiceSeconds);
}

void writeMenuWindows(SampleTree& tree)
{
    writePictures(tree);
    writeFonts(tree);
    for (const auto& [id, text] : kMenuStrings)
        tree.addString(id, text);
    writeMenuSounds(tree);
}

const SampleTopicRegistration kMenuWindows(30, "menu windows", writeMenuWindows);

} // namespace
} // namespace sampledata
