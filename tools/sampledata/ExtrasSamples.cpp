// The screens the main menu opens besides the game: the extras menu and its pages (concept art,
// wallpapers with two of them saved in all three sizes, mini-games, music with two tracks to save,
// the video gallery with one video, its sound track and its spoken line), the strategy guide with
// a small guide and its screenshots, the credits with their texts, and the trophy room.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

// The three looks of a button: normal, lit and pressed. Close, reset and save buttons use all
// three.
constexpr uint32_t kExtrasButton = KImage::pixel(120, 75, 110, 255);
constexpr uint32_t kExtrasLit = KImage::pixel(170, 120, 80, 255);
constexpr uint32_t kExtrasPressed = KImage::pixel(80, 50, 40, 255);
constexpr uint32_t kTile = KImage::pixel(70, 90, 120, 255);
// Grey for lock overlays, and for the trophies' "mouse" pictures.
constexpr uint32_t kLocked = KImage::pixel(80, 80, 80, 255);
constexpr uint32_t kTrophy = KImage::pixel(150, 120, 50, 255);
// The colour of the credits' candle-light pictures.
constexpr uint32_t kGlowColour = KImage::pixel(60, 40, 20, 255);

// The pictures of one group, written as labelled panels under the folder.
class PictureGroup {
public:
    // The tree is held by reference, so it must outlive the group. The manifest and group name
    // where the lines go, and the folder is prefixed to every picture's path.
    PictureGroup(SampleTree& tree, std::string manifest, std::string group, std::string folder)
        : tree_(tree), manifest_(std::move(manifest)), group_(std::move(group)), folder_(std::move(folder))
    {
    }
    // Registers all the accumulated lines in one call when the group goes out of scope. Each write
    // function below therefore registers its group only as it returns, after every picture has
    // been written.
    ~PictureGroup() { tree_.addResources(manifest_, group_, lines_); }

    // Writes the picture at once and keeps the manifest text it returns. For example, folder
    // "Res/images/Extras/" and id "IMAGE_A_3" give the path "Res/images/Extras/IMAGE_A_3.png".
    void add(const std::string& id, int width, int height, uint32_t colour, const std::string& label)
    {
        const std::string path = folder_ + id + ".png";
        lines_ += tree_.writePicture({id.c_str(), path.c_str(), width, height, colour, label.c_str()});
    }
    // A small picture that is a label of its own, in white on the colour.
    void addLabel(const std::string& id, int width, int height, uint32_t colour, const std::string& label)
    {
        const std::string path = folder_ + id + ".png";
        // Like add, but drawn as a label plate with the text in white.
        lines_ += tree_.writeLabelPlate({id.c_str(), path.c_str(), width, height, colour, label.c_str()}, kWhite);
    }
    // A close button's three looks.
    void addCloseButton(const std::string& prefix)
    {
        // All three looks are 186 x 76, so the button keeps its size when its state changes.
        add(prefix + "close-button-not-push_f", 186, 76, kExtrasButton, "Close");
        add(prefix + "close-button-light_f", 186, 76, kExtrasLit, "Close");
        add(prefix + "close-button-push_f", 186, 76, kExtrasPressed, "Close");
    }
    // Appends raw manifest text after the lines of the pictures added so far, keeping call order.
    void addLine(const std::string& line) { lines_ += line; }

private:
    SampleTree& tree_;
    std::string manifest_;
    std::string group_;
    std::string folder_;
    std::string lines_;
};

// Nine keys, read as kGridKeys[n - 1] for wallpapers 1 to 9. Each key labels a wallpaper thumbnail
// and names its full 1280 picture.
const char* const kGridKeys[] = {"CH2-NotreDameCathedral", "CH1-NobleQuarter", "CH2-VersailleEntrance",
                                 "CH3-ArdenneForest",      "CH1-StreetNew",    "CH3-Lake",
                                 "CE-Embankment",          "CE-AbbeyRoof",     "CE-Memorial"};
// The wallpapers shipped in every size; the others are missing, so that saving them fails.
const char* const kShippedWallpapers[] = {"CH1-StreetNew", "CE-Memorial"};
// Pairs of a file-name suffix and its label. For example, "CE-Memorial" gives
// "CE-Memorial-1980.jpg", labelled "CE-Memorial 1980 x 1080".
const char* const kWallpaperSizes[][2] = {{"-1024", "1024 x 768"}, {"-1280", "1280 x 768"}, {"-1980", "1980 x 1080"}};

// Nine mini-game names. Each becomes a thumbnail id "IMAGE_ceMg_<name>_f".
const char* const kMiniGames[] = {"CH1-Street-HurdyGyrdyMG",        "CH1-Ship-SuspendedWeightMG",
                                  "CH1-NobleQuarter-VersailleEntranceMG", "CH3-ArdenneForest-ChestMG",
                                  "CH2-NotreDameCathedral-OrganMG", "CH2-Wardrobe-CostumesMG",
                                  "CH3-Hippodrome-StableMG",        "CH3-LairTolvaren-MG",
                                  "CE-Memorial-NewtonMG"};

// Every picture of the extras menu and its pages goes into the second manifest's "ce-main" group,
// which is registered as this function returns.
void writeExtrasMenu(SampleTree& tree)
{
    PictureGroup group(tree, SampleTree::kSecondManifest, "ce-main", "Res/images/Extras/");
    group.add("IMAGE_Music-menu_text-play-bonus-chapter_f", 148, 64, kExtrasButton, "Bonus chapter");
    const char* const entries[][2] = {{"wallpapers", "Wallpapers"}, {"music", "Music"},   {"sketches", "Sketches"},
                                      {"mini-game", "Mini-games"},  {"videos", "Videos"}};
    // Each menu entry gets an off and an on picture. For example, "music" gives
    // IMAGE_Music-menu_music-off_f and IMAGE_Music-menu_music-on_f.
    for (const auto& [name, label] : entries) {
        group.add(std::string("IMAGE_Music-menu_") + name + "-off_f", 190, 48, kExtrasButton, label);
        group.add(std::string("IMAGE_Music-menu_") + name + "-on_f", 190, 48, kExtrasLit, label);
    }

    group.add("IMAGE_MenuForConceptArt_background_f", 1280, 768, kPanelBlue, "Concept art");
    group.add("IMAGE_MenuForConceptArt_concept-art-localization-patch_f", 202, 42, kExtrasButton, "Concept art");
    group.add("IMAGE_MenuWallpapers_background_f", 1280, 768, kPanelBlue, "Wallpapers");
    group.add("IMAGE_MenuWallpapers_wallpapers-localization-patch_f", 170, 46, kExtrasButton, "Wallpapers");
    group.addCloseButton("IMAGE_MenuWallpapers_");
    // Nine sketches and nine wallpapers, each with a 200 x 122 thumbnail and a 1280 x 768 full
    // picture.
    for (int n = 1; n <= 9; ++n) {
        const std::string number = std::to_string(n);
        // Prefixing "00" to a one-digit number gives concept-001 to concept-009; this pattern only
        // suits n below 10.
        group.add("IMAGE_MenuForConceptArt_concept-00" + number + "_f", 200, 122, kTile, "Sketch " + number);
        group.add("IMAGE_A_" + number, 1280, 768, kPanelBrown, "Sketch " + number);
        group.add("IMAGE_MenuWallpapers_wallpaper-" + number + "_f", 200, 122, kTile, kGridKeys[n - 1]);
        group.add(std::string("IMAGE_") + kGridKeys[n - 1] + "-1280", 1280, 768, kPanelGreen, kGridKeys[n - 1]);
    }
    // The three size buttons differ in shape: 48 x 12, 48 x 10 and 54 x 12.
    group.addLabel("IMAGE_MenuWallpapers_1-1024x768_f", 48, 12, kExtrasButton, "1024");
    group.addLabel("IMAGE_MenuWallpapers_1-1280x768_f", 48, 10, kExtrasButton, "1280");
    group.addLabel("IMAGE_MenuWallpapers_1-1980x1080_f", 54, 12, kExtrasButton, "1980");
    // Two keys times three sizes gives six JPEG files, each a 320 x 192 panel whatever size it
    // names. They are written straight into the tree and get no manifest line.
    for (const char* key : kShippedWallpapers)
        for (const auto& [suffix, label] : kWallpaperSizes)
            writeImage(labelledPanel(tree.labels(), 320, 192, kPanelGreen, std::string(key) + " " + label),
                       tree.at(std::string("Res/images/ce-wallpapers/") + key + suffix + ".jpg"), K_IMAGE_JPG);

    group.add("IMAGE_ceMg_background_f", 1280, 768, kPanelBlue, "Mini-games");
    group.add("IMAGE_ceMg_mini-games-localization-patch_f", 144, 32, kExtrasButton, "Mini-games");
    group.addCloseButton("IMAGE_ceMg_");
    // One thumbnail per mini-game. Only the last game, CE-Memorial-NewtonMG, also gets a lock
    // overlay.
    for (const char* game : kMiniGames)
        group.add(std::string("IMAGE_ceMg_") + game + "_f", 200, 122, kTile, game);
    group.add("IMAGE_ceMg_CE-Memorial-NewtonMG_f_lock", 200, 122, kLocked, "Locked");

    group.add("IMAGE_ceMusic_background_f", 1280, 768, kPanelBlue, "Music");
    const char* const patches[] = {"vao-1-temporary-patch", "vao-2-temporary-patch", "vao-3-temporary-patch",
                                   "vao-4-temporary-patch", "just-patch"};
    // Five unlabelled 120 x 120 plum squares.
    for (const char* patch : patches)
        group.add(std::string("IMAGE_ceMusic_") + patch + "_f", 120, 120, kPanelPlum, "");
    // The reset button's three looks, all labelled "Back".
    group.add("IMAGE_ceMusic_reset-button-not-push_f", 144, 74, kExtrasButton, "Back");
    group.add("IMAGE_ceMusic_reset-button-light_f", 144, 74, kExtrasLit, "Back");
    group.add("IMAGE_ceMusic_reset-button-base_f", 144, 74, kExtrasPressed, "Back");
    // Pairs of a control name and the text drawn on its lit picture. For example, "stop" gives
    // IMAGE_ceMusic_stop-light_f showing "[]".
    const char* const lights[][2] = {{"left", "<<"}, {"right", ">>"}, {"stop", "[]"}, {"play", ">"}};
    for (const auto& [name, label] : lights)
        group.add(std::string("IMAGE_ceMusic_") + name + "-light_f", 46, 28, kExtrasLit, label);
    group.add("IMAGE_ceMusic_save-button-base_f", 242, 80, kExtrasPressed, "Save");
    group.add("IMAGE_ceMusic_save-button-not-push_f", 242, 80, kExtrasButton, "Save");
    group.add("IMAGE_ceMusic_save-button-light_f", 242, 80, kExtrasLit, "Save");

    group.add("IMAGE_ceVideo_background_f", 1280, 768, kPanelBlue, "Videos");
    group.add("IMAGE_ceVideo_video-localization-patch_f", 98, 40, kExtrasButton, "Videos");
    group.addCloseButton("IMAGE_ceVideo_");
    // Previews 1 to 9. Only previews 8 and 9 also get a lock overlay.
    for (int n = 1; n <= 9; ++n)
        group.add("IMAGE_ceVideo_preview-" + std::to_string(n) + "_f", 200, 122, kTile, "Video " + std::to_string(n));
    group.add("IMAGE_ceVideo_preview-8_f_lock", 200, 122, kLocked, "Locked");
    group.add("IMAGE_ceVideo_preview-9_f_lock", 200, 122, kLocked, "Locked");
}

// The gallery's sounds and video, plus the dialog texts the extras screens show.
void writeExtrasMedia(SampleTree& tree)
{
    // Two pieces to save (tones, though named as the shipped MP3 files) and the gallery's one video.
    oggwriter::writeToneFile(tree.at("Res/music/MainTheme.mp3"), {2, 44100, {220.0, 275.0}, 0.2}, 1.0);
    // Each sound is a stereo tone at 44100 Hz and amplitude 0.2, one frequency per channel,
    // lasting the given seconds. This one is 247 Hz left and 309 Hz right for 1.0 s.
    oggwriter::writeToneFile(tree.at("Res/music/MiniGameTheme.mp3"), {2, 44100, {247.0, 309.0}, 0.2}, 1.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-CraftQuarterNew/video/boom.ogv", "Boom", 2);
    // The talk track lasts 2.0 seconds, twice as long as the others.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/TALK.ogg"), {2, 44100, {180.0, 225.0}, 0.2}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/Gaston_1.ogg"), {2, 44100, {260.0, 325.0}, 0.2}, 1.0);
    // Pairs of a string id and its text. Tracks 1 to 11 are all named, though only two pieces are
    // written above.
    const char* const strings[][2] = {
        {"EXTRA_OPEN_CAPTION", "Locked"},
        {"EXTRA_OPEN_TEXT", "Finish the story to open this."},
        {"wallpaper_caption_dlg", "Wallpaper"},
        {"wallpaper_saved", "The wallpaper was saved into your pictures folder."},
        {"wallpaper_save_failed", "The wallpaper could not be saved."},
        {"music_caption_dlg", "Music"},
        {"music_saved", "The piece was saved into your music folder."},
        {"music_save_failed", "The piece could not be saved."},
        {"CUT_SCENE_SKIP", "Click to skip"},
        {"TT_CH1-CRAFTS_GASTON_BOOM", "Gaston: That was louder than I planned."},
        {"CE_PIER_GASTONE_MOVIE", "Gaston: The ship is waiting."},
        {"ce-track1", "Main theme"},   {"ce-track2", "Mini-game theme"}, {"ce-track3", "Hidden theme"},
        {"ce-track4", "Game theme 1"}, {"ce-track5", "Game theme 2"},    {"ce-track6", "Game theme 3"},
        {"ce-track7", "Game theme 4"}, {"ce-track8", "Game theme 5"},    {"ce-track9", "Game theme 6"},
        {"ce-track10", "Game theme 7"}, {"ce-track11", "Game theme 8"},
    };
    // Each pair is registered with the tree's strings.
    for (const auto& [id, text] : strings)
        tree.addString(id, text);
}

// The strategy guide: a table of contents, then chapters made of pages. The img src names must
// match the screenshots writeGuide writes under Res/guide/screens/.
constexpr char kGuide[] = R"(<?xml version="1.0" encoding="utf-8"?>
<xml>
  <toc>
    <h2>Contents</h2>
    <ul>
      <li>Chapter 1: The street</li>
      <li>Chapter 2: The workshop</li>
    </ul>
  </toc>
  <guide>
    <chapter>
      <h2>Chapter 1: The street</h2>
      <page>
        <img src="street1.png" position="1"/>
        <img src="street2.png" position="2"/>
        <ul>
          <li>Talk to the hurdy-gurdy player.</li>
          <li>Pick up the disk from the gutter and place it on the instrument.</li>
          <li>Play the tune in the mini-game.</li>
        </ul>
      </page>
      <page>
        <ul>
          <li>Open the gate with the key the player gave you.</li>
        </ul>
      </page>
    </chapter>
    <chapter>
      <h2>Chapter 2: The workshop</h2>
      <page>
        <img src="workshop1.png" position="1"/>
        <ul>
          <li>Search the workbench for the lost tools.</li>
        </ul>
      </page>
    </chapter>
  </guide>
</xml>
)";

// Puts the guide's buttons into the first manifest's "guide" group. It writes the guide text and
// its screenshots as plain files outside that group.
void writeGuide(SampleTree& tree)
{
    PictureGroup group(tree, SampleTree::kFirstManifest, "guide", "Res/images/Guide/");
    group.add("IMAGE_SGuide_arrow-left_f", 80, 36, kExtrasButton, "<");
    group.add("IMAGE_SGuide_arrow-right_f", 80, 34, kExtrasButton, ">");
    group.add("IMAGE_SGuide_buttom-menu_f", 324, 88, kExtrasButton, "");
    group.addLabel("IMAGE_SGuide_text-menu_f", 100, 26, kExtrasButton, "Contents");
    tree.writeText("Res/guide/guide.xml", kGuide);
    // One 320 x 180 panel per img src in kGuide, labelled with its name. For example, "street2"
    // goes to Res/guide/screens/street2.png.
    for (const char* shot : {"street1", "street2", "workshop1"})
        writePng(labelledPanel(tree.labels(), 320, 180, kPanelGreen, shot),
                 tree.at(std::string("Res/guide/screens/") + shot + ".png"));
}

// Pairs of a string id and its text. Each text holds a heading, a '|', then entries that each end
// in "&cr;".
const char* const kCreditTexts[][2] = {
    {"TT_CREDITS_DIRECTOR", "Director|Ada_Lindqvist&cr;"},
    {"TT_CREDITS_PRODUCER", "Producer|Ben_Okafor&cr;"},
    {"TT_CREDITS_SCREEN_WRITERS", "Screen writers|Clara_Moss&cr;Dmitri_Vale&cr;"},
    {"TT_CREDITS_LEAD_GAME_DESIGNER", "Lead game designer|Eva_Stone&cr;"},
    {"TT_CREDITS_GAME_DESIGN", "Game design|Levels Finn_Harlow&cr;Puzzles Gia_Romano&cr;"},
    {"TT_CREDITS_LEAD_PROGRAMMER", "Lead programmer|Hugo_Bright&cr;"},
    {"TT_CREDITS_PROGRAMMERS", "Programmers|Engine Ivy_Chen&cr;Game Jonas_Weir&cr;Tools Kai_Mori&cr;"},
    {"TT_CREDITS_ART_DIRECTOR", "Art director|Lena_Fox&cr;"},
    {"TT_CREDITS_ARTISTS", "Artists|Scenes Milo_Grant&cr;Items Nora_Pike&cr;"},
    {"TT_CREDITS_SCENE_CUTTER", "Scene cutting|Oscar_Lund&cr;"},
    {"TT_CREDITS_QA", "Quality assurance|Pia_Holm&cr;Quinn_Shaw&cr;"},
    {"TT_CREDITS_LEAD_ANIMATOR", "Lead animator|Rosa_Diaz&cr;"},
    {"TT_CREDITS_3D_TEAM", "3-D team|Sam_Reed&cr;Tara_Vogt&cr;"},
    {"TT_CREDITS_MUSIC_AND_SOUND", "Music and sound|Composer Uma_Frost&cr;Sound Victor_Hale&cr;"},
    {"TT_CREDITS_DOVREMEL_MUSIC", "Music|Uma_Frost&cr;"},
    {"TT_CREDITS_DOVREMEL_SOUND", "Sound|Victor_Hale&cr;"},
    {"TT_CREDITS_DOZEREDASTUDIO", "Voices recorded at the studio|Wren_Ellis&cr;"},
    {"TT_CREDITS_GRELLWICK", "Published by|Grellwick&cr;"},
    {"TT_CREDITS_GRELLWICK_SENIOR_GAME_PRODUCER", "Senior game producer|Xena_Brook&cr;"},
    {"TT_CREDITS_GRELLWICK_LEAD_GAME_PRODUCER", "Lead game producer|Yuri_Lane&cr;"},
    {"TT_CREDITS_GRELLWICK_PRODUCERS", "Producers|Zoe_Marsh&cr;Abel_Stone&cr;"},
    {"TT_CREDITS_GRELLWICK_LEAD_NARRATIVE_DESIGNER", "Lead narrative designer|Bea_Crane&cr;"},
    {"TT_CREDITS_GRELLWICK_NARRATIVE_DESIGNER", "Narrative designer|Cyril_North&cr;"},
};

// The credits screen's pictures go into the second manifest's "credits" group; its texts are
// registered as strings.
void writeCredits(SampleTree& tree)
{
    PictureGroup group(tree, SampleTree::kSecondManifest, "credits", "Res/images/Credits/");
    group.add("IMAGE_credits_background_f", 1280, 768, kPanelPlum, "Credits");
    group.add("IMAGE_credits_ZUVOlogo_f", 210, 170, kPanelBrown, "Developer");
    group.add("IMAGE_credits_logo_f", 530, 158, kPanelBrown, "Quintarra: Lumbrisk");
    group.add("IMAGE_credits_collectorlogo_f", 254, 14, kPanelBrown, "");
    group.add("IMAGE_credits_musiclogo_f", 172, 130, kPanelBrown, "Music");
    group.add("IMAGE_credits_astrologo_f", 252, 108, kPanelBrown, "Studio");
    group.add("IMAGE_credits_grellwick-logo", 334, 309, kPanelBrown, "Grellwick");
    // The exit button's base is 244 x 98, larger than its 170 x 64 normal and lit looks.
    group.add("IMAGE_credits_button-exit-base_f", 244, 98, kExtrasButton, "");
    group.add("IMAGE_credits_button-exit-not-push_f", 170, 64, kExtrasButton, "Exit");
    group.add("IMAGE_credits_button-exit-light_f", 170, 64, kExtrasLit, "Exit");
    // Three unlabelled 136 x 136 candle-light pictures in the glow colour.
    for (const char* light : {"IMAGE_credits_candle-light-01_lm2", "IMAGE_credits_candle-light-02_lm2",
                              "IMAGE_credits_candle-light-03_lm2"})
        group.add(light, 136, 136, kGlowColour, "");
    for (const auto& [id, text] : kCreditTexts)
        tree.addString(id, text);
}

// A 12 x 24 candle picture in the first manifest's "menus-common" group, with an animation that
// names it.
void writeCandle(SampleTree& tree)
{
    PictureGroup group(tree, SampleTree::kFirstManifest, "menus-common", "Res/images/Common/");
    group.add("IMAGE_CANDLE_SMALL", 12, 24, kExtrasLit, "");
    // frames="0" matches the animations that cursor pictures get. This line lands in the same
    // group, after the picture's line.
    group.addLine("    <Animation id=\"ANIM_CANDLE_SMALL\" imgname=\"IMAGE_CANDLE_SMALL\" frames=\"0\"/>\n");
}

// Twenty-seven names, each giving three trophy pictures.
const char* const kTrophyImages[] = {"box",        "hat",        "cup",        "postcard",   "weights1",
                                     "weights2",   "weights3",   "weights4",   "folder",     "statuette1",
                                     "statuette2", "statuette3", "statuette4", "mask",       "map",
                                     "pattent",    "botlle",     "bottlewithcrown", "versale", "jewerly",
                                     "fan",        "wig",        "portrait",   "operticket", "cap",
                                     "cetcher",    "cube"};

// The trophy room's pictures go into the first manifest's "achieve" group.
void writeTrophyRoom(SampleTree& tree)
{
    PictureGroup group(tree, SampleTree::kFirstManifest, "achieve", "Res/images/Trophies/");
    group.add("IMAGE_achieve_back_f", 1280, 768, kPanelPlum, "Trophy room");
    group.add("IMAGE_achieve_button-active_f", 214, 132, kExtrasButton, "Back");
    group.add("IMAGE_achieve_hint-back_f", 64, 64, kPanelBrown, "");
    // The top and bottom frame edges are 1280 x 12. The left and right ones below are 12 x 765,
    // with one 26 x 27 corner picture.
    for (const char* edge : {"uh", "dh"})
        group.add(std::string("IMAGE_achieve_hint-frame-") + edge + "_f", 1280, 12, kExtrasLit, "");
    for (const char* edge : {"lv", "rv"})
        group.add(std::string("IMAGE_achieve_hint-frame-") + edge + "_f", 12, 765, kExtrasLit, "");
    group.add("IMAGE_achieve_hint-frame-angle_f", 26, 27, kExtrasLit, "");
    // Each trophy has three 64 x 64 pictures: "_f" in the trophy colour, "mouse_f" in the lock
    // grey and "mouse2_f" in the lit colour. That is 81 pictures in all.
    for (const char* image : kTrophyImages) {
        const std::string base = std::string("IMAGE_achieve_") + image;
        group.add(base + "_f", 64, 64, kTrophy, image);
        group.add(base + "mouse_f", 64, 64, kLocked, image);
        group.add(base + "mouse2_f", 64, 64, kExtrasLit, image);
    }
}

// The trophy room's description holds its title plate; the room builds everything else itself.
const SampleScene kTrophyRoomScene{"achieve", {{"Picture", "achieve_title_f", 640, 40, 300, 40, kPanelBrown, "layer=\"2\""}}, {}, {}};

// Each step finishes its own group before the next starts, so the groups are registered in this
// order. The trophy room's scene description comes last.
void writeExtras(SampleTree& tree)
{
    writeExtrasMenu(tree);
    writeExtrasMedia(tree);
    writeGuide(tree);
    writeCredits(tree);
    writeCandle(tree);
    writeTrophyRoom(tree);
    writeSampleScene(tree, kTrophyRoomScene);
}

// Registers writeExtras as a sample topic. The cursors' topic passes 1 in the same first field.
const SampleTopicRegistration kExtras(32, "extras, guide, credits and trophies", writeExtras);

} // namespace
} // namespace sampledata
