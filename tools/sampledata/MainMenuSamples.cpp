// The main menu: its painted background with a plate at every entry, the pictures of its entries'
// looks, its light and shadows, its particle effects (steam, glints on a bottle, a fire, dust), its
// texts, its ambience and the story videos of a new game with their sounds; and the covers of the
// extras and the strategy guide that the menu opens.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kMainMenuPlate = KImage::pixel(120, 75, 110, 255);
// Behind the entries whose labels are written in dark ink.
constexpr uint32_t kLightPlate = KImage::pixel(200, 180, 140, 255);
// Behind the options entry, whose label is written in a pale rose that the menu's light brightens
// what lies under.
constexpr uint32_t kDarkPlate = KImage::pixel(40, 22, 38, 255);
constexpr uint32_t kMainMenuLit = KImage::pixel(170, 120, 80, 255);
constexpr uint32_t kMainMenuPressed = KImage::pixel(80, 50, 40, 255);
constexpr uint32_t kLogo = KImage::pixel(110, 80, 50, 255);
constexpr uint32_t kGuidePaper = KImage::pixel(230, 215, 180, 255);
constexpr uint32_t kGuideInk = KImage::pixel(52, 21, 10, 255);
constexpr uint32_t kMainMenuFloor = KImage::pixel(60, 35, 55, 255);
// Additive light: faint, so that it brightens the menu a little.
constexpr uint32_t kMainMenuGlow = KImage::pixel(60, 40, 20, 255);

// The entries painted on the background: their centres and sizes in the 1280 x 768 menu, and the
// angle the menu turns each entry's label by (degrees, clockwise), which its plate is painted at so that
// the label runs along it. Play's plate is its button, whose label stands in its upper part; the
// options and credits labels stand 18 above their buttons' centres, turned with them, and their plates
// hold the labels' letters, larger than the buttons; the player's name runs down to the right.
struct Plate {
    float x, y, width, height;
    uint32_t colour;
    float turn;
};
const Plate kPlates[] = {
    {284, 324, 140, 94, kMainMenuPlate, -11}, {1027, 206, 92, 92, kMainMenuPlate, 0},
    {847, 485, 104, 104, kMainMenuPlate, 0},  {420, 475, 206, 90, kDarkPlate, -11},
    {441, 580, 206, 90, kLightPlate, -12},    {791, 600, 186, 60, kMainMenuPlate, 36},
};

const std::vector<Picture> kEntryPictures = {
    {"IMAGE_mainmenu_exit-on_f", "Res/images/MainMenu/exit-on.png", 92, 92, kMainMenuLit, ""},
    {"IMAGE_mainmenu_exit-down_f", "Res/images/MainMenu/exit-down.png", 92, 92, kMainMenuPressed, ""},
    {"IMAGE_mainmenu_change-user-on_f", "Res/images/MainMenu/change-user-on.png", 104, 104, kMainMenuLit, ""},
    {"IMAGE_mainmenu_change-user-down_f", "Res/images/MainMenu/change-user-down.png", 104, 104, kMainMenuPressed, ""},
    {"IMAGE_mainmenu_play-on_f", "Res/images/MainMenu/play-on.png", 140, 94, kMainMenuLit, ""},
    {"IMAGE_mainmenu_play-down_f", "Res/images/MainMenu/play-down.png", 140, 94, kMainMenuPressed, ""},
    {"IMAGE_mainmenu_achieve-inacktive_f", "Res/images/MainMenu/achieve.png", 238, 140, kLightPlate, ""},
    {"IMAGE_mainmenu_achieve-acktive_f", "Res/images/MainMenu/achieve-lit.png", 238, 140, kMainMenuLit, ""},
    {"IMAGE_mainmenu_collectoredition_f", "Res/images/MainMenu/collectoredition.png", 196, 46, kLogo,
     "Collector's Edition"},
    {"IMAGE_mainmenu_BonusContent-inacktive_f", "Res/images/MainMenu/extras.png", 148, 118, kMainMenuPlate, ""},
    {"IMAGE_mainmenu_BonusContent-acktive_f", "Res/images/MainMenu/extras-lit.png", 148, 118, kMainMenuLit, ""},
    {"IMAGE_mainmenu_strategic_f", "Res/images/MainMenu/guide.png", 390, 74, kMainMenuPlate, ""},
    {"IMAGE_mainmenu_strategic-acktive_f", "Res/images/MainMenu/guide-lit.png", 390, 74, kMainMenuLit, ""},
    {"IMAGE_mainmenu_strategic-text_f", "Res/images/MainMenu/guide-text.png", 144, 28, kLogo, "Strategy guide"},
    {"IMAGE_mainmenu_logo_f", "Res/images/MainMenu/logo.png", 494, 362, kLogo, "Quintarra: Lumbrisk"},
};

// Light maps and shadows: transparent but for a faint glow with its name, in its middle or where the
// menu's entries leave it free (the light's middle lies under the credits entry, the second shadow's
// under the logo's foot).
struct Glow {
    const char* id;
    const char* path;
    int width, height;
    const char* label;
    int labelX = -1, labelY = -1;
};
const Glow kGlows[] = {
    {"IMAGE_mainmenu_shadow-1_sma", "Res/images/MainMenu/shadow-1.png", 538, 630, "shadow 1"},
    {"IMAGE_mainmenu_shadow-2_sma", "Res/images/MainMenu/shadow-2.png", 484, 720, "shadow 2", 114, 400},
    {"IMAGE_mainmenu_logo-shadow-1_sm", "Res/images/MainMenu/logo-shadow-1.png", 396, 178, "logo glow 1"},
    {"IMAGE_mainmenu_logo-shadow-2_sm", "Res/images/MainMenu/logo-shadow-2.png", 396, 178, "logo glow 2"},
    {"IMAGE_mainmenu_light_lm2", "Res/images/MainMenu/light.png", 694, 332, "light", 100, 300},
};

// The extras menu's buttons stand in a column down its middle: its name stands left of them.
const Picture kExtrasBackground = {"IMAGE_Music-menu_background_f", "Res/images/Extras/background.png", 1280, 768,
                                   kPanelGreen, "Extras"};
constexpr int kExtrasNameCentreX = 260;
constexpr int kExtrasNameSize = 96;
const std::vector<Picture> kExtrasPictures = {
    {"IMAGE_Music-menu_exit-off_f", "Res/images/Extras/exit-off.png", 68, 32, kMainMenuPlate, "Exit"},
    {"IMAGE_Music-menu_exit-on_f", "Res/images/Extras/exit-on.png", 68, 32, kMainMenuLit, ""},
};
// The guide's book is pale paper, which its dark pages' text is written on; its name stands small at
// the foot, out of the way of the text.
constexpr char kGuideBookPath[] = "Res/images/Guide/background.png";
constexpr int kGuideBookNameSize = 14;
const std::vector<Picture> kGuidePictures = {
    {"IMAGE_SGuide_buttom-close_f", "Res/images/Guide/close.png", 204, 56, kMainMenuPlate, ""},
};
const Picture kGuideCloseCaption = {"IMAGE_SGuide_text-close_f", "Res/images/Guide/close-text.png", 48, 12,
                                    kMainMenuPlate, "Close"};

const char* const kMainMenuStrings[][2] = {
    {"TT_PLAY", "Play"},
    {"TT_CREDITS", "Credits"},
    {"CHANGE_PLAYER_TEXT", "Change player"},
    {"TT_ACHIEVEMENTS", "Trophies"},
    {"MAIN_MENU_EXTRA_BTN", "Extras"},
    {"TT_EXIT_CONFRM", "Do you really want to quit?"},
    {"TT_REPLAY_CAPTION", "Play again"},
    {"TT_REPLAY_TEXT", "You have finished this story. Start it again from the beginning?"},
    {"TT_COLLECTOR_OPEN_CAPTION", "Bonus chapter"},
    {"TT_COLLECTOR_OPEN_TEXT", "The bonus chapter and the extras are open now."},
    {"TT_COLLECTOR_COMPLETE_CAPTION", "Congratulations"},
    {"TT_COLLECTOR_COMPLETE_TEXT", "You have finished the bonus chapter."},
    {"CORRUPT_PROFILE_CAPTION", "Damaged player"},
    {"CORRUPT_PROFILE_TEXT", "A player's saved game was damaged and has been set aside."},
    {"SMALL_NOSOUND_CAPTION", "No sound"},
    {"SMALL_NOSOUND_TEXT", "No sound device was found: the game plays without sound."},
    {"FIRST_VIDEO0", "The city sleeps under a strange smell..."},
    {"FIRST_VIDEO1", "...and the girls go missing one by one."},
    {"FIRST_VIDEO2", "Someone has to find them."},
    {"ce_start_1", "Years later, a letter arrives..."},
    {"ce_start_2", "...from across the sea."},
    {"ce_start_3", "The story is not over."},
};

struct Sound {
    const char* path;
    double frequency;
    double seconds;
};
const Sound kMainMenuSounds[] = {
    {"Res/Sounds/Music/ambients_ch1/menu.ogg", 150.0, 2.0}, {"Res/Sounds/Music/Main_Menu_amb.ogg", 160.0, 2.0},
    {"Res/Sounds/voices/video2.ogg", 200.0, 1.0},           {"Res/Sounds/voices/MC_1.ogg", 240.0, 1.0},
    {"Res/Sounds/Music/cevideo2.ogg", 210.0, 1.0},          {"Res/Sounds/voices/MC_10.ogg", 250.0, 1.0},
};
constexpr int kStoryVideoSeconds = 2;

// The menu's effects, on the particle textures of the sample data; each stands where its file says.
constexpr char kBackSteam[] = R"(name = MeinMenuBackSteam
texture = smoke.png 64 64
position = 1150 700 0
area = 120 10
duration = 5
loop = yes
orientation = random 0 30
curve particlelife_base = 0:4
curve quantity_base = 0:8
curve sizex_base = 0:40
curve sizex_life = 0:0.5 1:2
curve speed_base = 0:3
curve emissionarc_base = 0:20
curve emissionangle_var = 0:0
curve visibility_life = 0:0 0.3:0.4 1:0
)";
constexpr char kMainMenuBottle[] = R"(name = MeinMenuBoatle
texture = sparkle.png 32 32
position = 1007 470 0
area = 40 60
duration = 2
loop = yes
additive = yes
orientation = random 0 360
curve particlelife_base = 0:0.7
curve quantity_base = 0:6
curve sizex_base = 0:12
curve sizex_life = 0:0.2 0.4:1 1:0
curve speed_base = 0:0.5
curve visibility_life = 0:0 0.3:1 1:0
)";
constexpr char kMainMenuFire[] = R"(name = MeinMenuFire
texture = sparkle.png 32 32
position = 380 690 0
area = 60 8
duration = 1
loop = yes
additive = yes
orientation = random 0 20
curve particlelife_base = 0:0.8
curve quantity_base = 0:40
curve sizex_base = 0:18
curve sizex_life = 0:1 1:0.3
curve speed_base = 0:6
curve emissionarc_base = 0:15
curve emissionangle_var = 0:0
curve visibility_life = 0:0.8 1:0
)";
constexpr char kMicroDust[] = R"(name = MeinMenuMicroDust
texture = dust.png 32 32
position = 640 384 0
area = 1280 768
duration = 10
loop = yes
orientation = random 0 360
curve particlelife_base = 0:6
curve quantity_base = 0:10
curve sizex_base = 0:4
curve speed_base = 0:0.5
curve randommotion_base = 0:15
curve visibility_life = 0:0 0.2:0.5 1:0
)";
struct MainMenuEffect {
    const char* path;
    const char* source;
};
const MainMenuEffect kMainMenuEffects[] = {
    {"Res/particles/MainMenu/MeinMenuBackSteam.ptc", kBackSteam},
    {"Res/particles/MainMenu/MeinMenuBoatle.ptc", kMainMenuBottle},
    {"Res/particles/MainMenu/MeinMenuFire.ptc", kMainMenuFire},
    {"Res/particles/MainMenu/MeinMenuMicroDust.ptc", kMicroDust},
};

void writeBackground(SampleTree& tree)
{
    constexpr char kPath[] = "Res/images/MainMenu/back.png";
    KImage back = makeImage(1280, 768, kPanelPlum);
    drawBorder(back, 4, kLogo);
    tree.labels().drawCentred(back, "Main menu", 1180, 40, 28, kWhite);
    for (const Plate& plate : kPlates)
        fillTurnedRect(back, plate.x, plate.y, plate.width, plate.height, plate.turn, plate.colour);
    writePng(back, tree.at(kPath));
    tree.addResources(SampleTree::kSecondManifest, "mainmenu",
                      std::string("    <Image id=\"IMAGE_mainmenu_back_f\" path=\"") + kPath + "\"/>\n");
}

void writeGlows(SampleTree& tree)
{
    std::string lines;
    for (const Glow& glow : kGlows) {
        KImage image = makeImage(glow.width, glow.height, 0);
        fillRect(image, 0, 0, glow.width, glow.height, KImage::pixel(KImage::red(kMainMenuGlow), KImage::green(kMainMenuGlow),
                                                                    KImage::blue(kMainMenuGlow), 90));
        tree.labels().drawCentred(image, glow.label, glow.labelX < 0 ? glow.width / 2 : glow.labelX,
                                  glow.labelY < 0 ? glow.height / 2 : glow.labelY, 18, kMainMenuGlow);
        writePng(image, tree.at(glow.path));
        lines += std::string("    <Image id=\"") + glow.id + "\" path=\"" + glow.path + "\"/>\n";
    }
    // The front: transparent over the menu but for a floor along its bottom.
    constexpr char kFrontPath[] = "Res/images/MainMenu/front.png";
    KImage front = makeImage(1280, 710, 0);
    fillRect(front, 0, 660, 1280, 50, kMainMenuFloor);
    writePng(front, tree.at(kFrontPath));
    lines += std::string("    <Image id=\"IMAGE_mainmenu_front_f\" path=\"") + kFrontPath + "\"/>\n";
    tree.addResources(SampleTree::kSecondManifest, "mainmenu", lines);
}

void writeMainMenuSounds(SampleTree& tree)
{
    for (const Sound& sound : kMainMenuSounds)
        oggwriter::writeToneFile(tree.at(sound.path), {2, 44100, {sound.frequency, sound.frequency * 1.25}, 0.2},
                                 sound.seconds);
    writeLabelledMovie(tree, "Res/video/video2.ogv", "Story begins", kStoryVideoSeconds);
    writeLabelledMovie(tree, "Res/video/cevideo2.ogv", "Bonus chapter begins", kStoryVideoSeconds);
}

void writeMainMenu(SampleTree& tree)
{
    writeBackground(tree);
    writeGlows(tree);
    tree.addPictures(SampleTree::kSecondManifest, "mainmenu", kEntryPictures);
    tree.addPictures(SampleTree::kSecondManifest, "ce-main", kExtrasPictures);
    tree.addResources(SampleTree::kSecondManifest, "ce-main",
                      tree.writeLabelledAt(kExtrasBackground, kExtrasNameCentreX, kExtrasBackground.height / 2,
                                           kExtrasNameSize, kWhite));
    tree.addPictures(SampleTree::kFirstManifest, "guide", kGuidePictures);
    KImage book = makeImage(1280, 768, kGuidePaper);
    tree.labels().drawCentred(book, "Strategy guide", 640, 768 - kGuideBookNameSize, kGuideBookNameSize, kGuideInk);
    writePng(book, tree.at(kGuideBookPath));
    tree.addResources(SampleTree::kFirstManifest, "guide",
                      std::string("    <Image id=\"IMAGE_SGuide_background_f\" path=\"") + kGuideBookPath + "\"/>\n" +
                          tree.writeLabelPlate(kGuideCloseCaption, kWhite));
    for (const auto& [id, text] : kMainMenuStrings)
        tree.addString(id, text);
    writeMainMenuSounds(tree);
    for (const MainMenuEffect& effect : kMainMenuEffects)
        writeParticleEffect(tree, effect.path, effect.source);
}

const SampleTopicRegistration kMainMenu(31, "main menu", writeMainMenu);

} // namespace
} // namespace sampledata
