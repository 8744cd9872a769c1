// The files the game reads from start-up to the main menu: settings and properties, the start-up
// manifests with labelled placeholder pictures, the string table's start-up texts, the line-breaking
// characters, the sound-effect list with short effects, the splash list with its logos, the music of
// the music table, a bitmap and an outline font, and the intro movie.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleFonts.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleTree.h"

#include "resources/ZuvoProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace sampledata {
namespace {

namespace fs = std::filesystem;

// Pictures of the start-up manifest, by group.
const std::vector<Picture> kLoadingPictures = {
    {"IMAGE_MenuLoading_gaston-chost_f", "Res/images/MenuLoading/ghost.png", 798, 380, kPanelGreen, "Ghost"},
    {"IMAGE_MenuLoading_loading-text_f", "Res/images/MenuLoading/loading-text.png", 78, 26, kPanelPlum, "Loading"},
    {"IMAGE_MenuLoading_click-anywhere-to-continue-text_f", "Res/images/MenuLoading/click-anywhere.png", 272, 26,
     kPanelPlum, "Click anywhere to continue"},
};
// The screen's name stands above the edition's name and the ghost, which cover the middle (from 346
// down).
const Picture kLoadingBackground = {"IMAGE_MenuLoading_background_f", "Res/images/MenuLoading/background.png", 1280,
                                    768, kPanelBlue, "Loading screen"};
constexpr int kLoadingNameCentreY = 170;
constexpr int kLoadingNameSize = 96;
// The loading bar runs under the loading text and the click-anywhere text, which pulses down to alpha
// 150 and lets what lies under it show through: the bar's name stands at its left end, clear of both
// (the click-anywhere text begins 200 into the bar), where the bar's growth shows it first.
const Picture kLoadingBar = {"IMAGE_MenuLoading_loading-stick_f", "Res/images/MenuLoading/loading-stick.png", 652, 30,
                             kPanelBrown, "loading bar"};
constexpr int kLoadingBarNameCentreX = 100;
constexpr int kLoadingBarNameSize = 12;
// The loading screen shows the edition's name 12 high: a label of its own, whose letters fill it.
const Picture kEditionName = {"IMAGE_MenuLoading_collectors-edition-text_f",
                              "Res/images/MenuLoading/collectors-edition-text.png", 220, 12, kPanelPlum,
                              "Collector's Edition"};
const std::vector<Picture> kMoviePictures = {
    {"IMAGE_cut-scene-skip-button", "Res/images/Interface/skip-button.png", 136, 58, kPanelBrown, "Skip"},
};
const std::vector<Picture> kMapPictures = {
    {"IMAGE_MAP_BACKGROUND", "Res/images/Map/background.png", 1280, 768, kPanelGreen, "Map"},
};

constexpr char kOutlineFontPath[] = "Res/fonts/DejaVuSans.ttf";
constexpr char kBitmapFontPath[] = "Res/fonts/grellwick14.xml";
constexpr char kBitmapFontPage[] = "grellwick14_0.png";
constexpr int kBitmapFontSize = 14;
constexpr int kBitmapFontPageHeight = 128;

struct Track {
    const char* path;
    double frequency;
};

// The files of the music table; each a short tone of its own pitch.
const Track kMusic[] = {
    {"Res/Sounds/Music/menu_theme_1_2.ogg", 220.0},     {"Res/Sounds/Music/dynamic_theme_1_1.ogg", 247.0},
    {"Res/Sounds/Music/classic_theme_1_1.ogg", 262.0},  {"Res/Sounds/Music/mystic_theme_1_1.ogg", 294.0},
    {"Res/Sounds/Music/game_theme_1_1.ogg", 330.0},     {"Res/Sounds/Music/game_theme_2_1.ogg", 349.0},
    {"Res/Sounds/Music/game_theme_3_1.ogg", 392.0},     {"Res/Sounds/Music/game_theme_4_1.ogg", 440.0},
    {"Res/Sounds/Music/game_theme_5_1.ogg", 494.0},     {"Res/Sounds/Music/game_theme_6_1.ogg", 523.0},
    {"Res/Sounds/Music/game_theme_7_1.ogg", 587.0},     {"Res/Sounds/Music/rolik_intro.ogg", 196.0},
};
constexpr double kMusicSeconds = 2.0;

struct StartupEffect {
    const char* name;
    const char* settings;
    double frequency;
};

const StartupEffect kStartupEffects[] = {
    {"interface/button_click", "V80", 880.0},
    {"misc/ho_found", "V90 P50", 660.0},
    {"misc/item_pickup", "V70 M30 T1", 990.0},
};
constexpr double kStartupEffectSeconds = 0.25;

struct Logo {
    const char* label;
    double showingTime;
    double showedTime;
    // The versions, at these widths, all 768 pixels high.
    std::vector<int> widths;
};

const Logo kLogos[] = {
    {"Studio logo", 1000, 1500, {1024, 1360}},
    {"Publisher logo", 800, 1200, {1024}},
};

constexpr int kIntroMovieSeconds = 3;

void writeSettings(SampleTree& tree)
{
    Zuvo::ZuvoProperties settings;
    settings.SetBoolean(u"IsWindowed", true);
    settings.SetInteger(u"MusicVolume", 85);
    settings.SetInteger(u"SfxVolume", 85);
    settings.SetBoolean(u"Muted", false);
    settings.SetBoolean(u"WaitForVSync", false);
    settings.SetBoolean(u"IsBuferedRender", false);
    settings.SetInteger(u"VoiceVolume", 50);
    settings.SetBoolean(u"custom_cursors", false);
    settings.SetInteger(u"LastUserId", -1);
    tree.writeProperties("Res/resdb/settings.xml", settings);

    Zuvo::ZuvoProperties properties;
    properties.SetString(u"SampleData", u"Generated by make_sample_data");
    tree.writeProperties("Res/resdb/default.xml", properties);
}

// The shapes of the cursors are a topic of their own (CursorSamples.cpp); start-up needs the empty one.
void writeNoCursor(SampleTree& tree)
{
    writePng(makeImage(64, 64, 0), tree.at("Res/images/Cursors/cursor_none.png"));
}

void writeManifests(SampleTree& tree)
{
    writeNoCursor(tree);
    const std::string first = SampleTree::kFirstManifest;
    tree.addResources(first, "cursors",
                      "    <Image id=\"IMAGE_CURSOR_NONE\" path=\"Res/images/Cursors/cursor_none.png\"/>\n");
    tree.addResources(first, "fonts",
                      std::string("    <Font id=\"FONT_DEFAULT\" path=\"") + kOutlineFontPath + "\" size=\"16\"/>\n" +
                          "    <Font id=\"FONT_VANI20\" path=\"" + kOutlineFontPath + "\" size=\"20\"/>\n" +
                          "    <Font id=\"FONT_VANI24\" path=\"" + kOutlineFontPath + "\" size=\"24\"/>\n" +
                          "    <Font id=\"GRELLWICK_FONT14_2\" path=\"" + kBitmapFontPath + "\"/>\n");
    tree.addPictures(first, "loading", kLoadingPictures);
    tree.addResources(first, "loading",
                      tree.writeLabelledAt(kLoadingBackground, kLoadingBackground.width / 2, kLoadingNameCentreY,
                                           kLoadingNameSize, kWhite) +
                          tree.writeLabelledAt(kLoadingBar, kLoadingBarNameCentreX, kLoadingBar.height / 2,
                                               kLoadingBarNameSize, kWhite));
    tree.addResources(first, "loading", tree.writeLabelPlate(kEditionName, kWhite));
    tree.addPictures(first, "movie", kMoviePictures);
    tree.addPictures(first, "map", kMapPictures);
}

void writeStrings(SampleTree& tree)
{
    tree.addString("TT_LOADING", "Loading\xE2\x80\xA6");
    tree.addString("TT_CLICK_TO_CONTINUE", "Click anywhere to continue");
    tree.addString("TT_SAMPLE_LINES", "First line&cr;Second line");
}

void writePreEndSymbols(SampleTree& tree)
{
    tree.writeText("Res/resdb/preEndSymbols.xml", "\xEF\xBB\xBF<PreEnd>.,;:!?)]}\xC2\xBB\xE2\x80\xA6</PreEnd>\n");
}

void writeEffects(SampleTree& tree)
{
    for (const StartupEffect& effect : kStartupEffects) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + effect.name + ".ogg"),
                                 {1, 22050, {effect.frequency}, 0.4}, kStartupEffectSeconds);
        tree.addSoundEffect(effect.name, effect.settings);
    }
}

void writeSplashes(SampleTree& tree)
{
    std::string list = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Splashes>\n";
    int index = 0;
    for (const Logo& logo : kLogos) {
        ++index;
        std::string attributes;
        for (size_t version = 0; version < logo.widths.size(); ++version) {
            const int width = logo.widths[version];
            const std::string path =
                "Res/images/Splash/logo" + std::to_string(index) + "_" + std::to_string(width) + ".png";
            KImage image = labelledPanel(tree.labels(), width, 768, index == 1 ? kPanelBlue : kPanelGreen,
                                                     logo.label);
            tree.labels().drawCentred(image, std::to_string(width) + " x 768", width / 2, 768 * 3 / 4, 32, kWhite);
            writePng(image, tree.at(path));
            attributes += version == 0 ? " fileName=\"" + path + "\""
                                       : " additionFileName" + std::to_string(version) + "=\"" + path + "\"";
        }
        char times[96];
        std::snprintf(times, sizeof times, " showingTime=\"%.0f\" showedTime=\"%.0f\"", logo.showingTime,
                      logo.showedTime);
        list += "  <Splash" + attributes + times + "/>\n";
    }
    tree.writeText("splashes.xml", list + "</Splashes>\n");
}

void writeMusic(SampleTree& tree)
{
    for (const Track& track : kMusic)
        oggwriter::writeToneFile(tree.at(track.path), {2, 44100, {track.frequency, track.frequency * 1.5}, 0.25},
                                 kMusicSeconds);
}

void writeFonts(SampleTree& tree)
{
    fs::copy_file(tree.outlineFontFile(), tree.at(kOutlineFontPath), fs::copy_options::overwrite_existing);
    writeBitmapFont(tree, {kBitmapFontPath, kBitmapFontPage, "Grellwick", kBitmapFontSize, kBitmapFontPageHeight,
                           kAsciiCharacters});
}

void writeStartupFiles(SampleTree& tree)
{
    writeSettings(tree);
    writeManifests(tree);
    writeStrings(tree);
    writePreEndSymbols(tree);
    writeEffects(tree);
    writeSplashes(tree);
    writeMusic(tree);
    writeFonts(tree);
    writeLabelledMovie(tree, "Res/video/p1.ogv", "Intro movie", kIntroMovieSeconds);
}

const SampleTopicRegistration kStartup(0, "start-up", writeStartupFiles);

} // namespace
} // namespace sampledata
