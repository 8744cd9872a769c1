// Writes a small sample of the game's data into a program folder, enough to start the game and go
// from the splash through the intro movie and the loading screen to the main menu: settings and
// properties, the two resource manifests with labelled placeholder pictures, the string table, the
// line-breaking characters, the sound-effect list with short effects, the splash list with its
// logos, the music of the music table, a bitmap and an outline font, and the intro movie.
//
// Usage: make_sample_data <program folder> <outline font file>

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/LabelRenderer.h"
#include "tools/sampledata/SampleImages.h"

#include "platform/PathResolver.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sampledata::LabelRenderer;

const std::string kUtf8Signature = "\xEF\xBB\xBF";

// Muted colours of the placeholder pictures (saturated ones would leave the movie's colour range).
constexpr uint32_t kPanelBlue = KImage::pixel(40, 60, 110, 255);
constexpr uint32_t kPanelGreen = KImage::pixel(40, 100, 70, 255);
constexpr uint32_t kPanelPlum = KImage::pixel(90, 50, 90, 255);
constexpr uint32_t kPanelBrown = KImage::pixel(110, 80, 50, 255);
constexpr uint32_t kWhite = KImage::pixel(255, 255, 255, 255);
constexpr uint32_t kBlack = KImage::pixel(0, 0, 0, 255);

struct Picture {
    const char* id;
    const char* path;
    int width, height;
    uint32_t colour;
    const char* label;
};

// Pictures of the start-up manifest, by group.
const Picture kLoadingPictures[] = {
    {"IMAGE_MenuLoading_background_f", "Res/images/MenuLoading/background.png", 1280, 768, kPanelBlue,
     "Loading screen"},
    {"IMAGE_MenuLoading_loading-stick_f", "Res/images/MenuLoading/loading-stick.png", 652, 30, kPanelBrown,
     "loading bar"},
    {"IMAGE_MenuLoading_collectors-edition-text_f", "Res/images/MenuLoading/collectors-edition-text.png", 220, 12,
     kPanelPlum, "Collector's Edition"},
    {"IMAGE_MenuLoading_gaston-chost_f", "Res/images/MenuLoading/ghost.png", 798, 380, kPanelGreen, "Ghost"},
    {"IMAGE_MenuLoading_loading-text_f", "Res/images/MenuLoading/loading-text.png", 78, 26, kPanelPlum, "Loading"},
    {"IMAGE_MenuLoading_click-anywhere-to-continue-text_f", "Res/images/MenuLoading/click-anywhere.png", 272, 26,
     kPanelPlum, "Click anywhere to continue"},
};
const Picture kMoviePictures[] = {
    {"IMAGE_cut-scene-skip-button", "Res/images/Interface/skip-button.png", 136, 58, kPanelBrown, "Skip"},
};
const Picture kMapPictures[] = {
    {"IMAGE_MAP_BACKGROUND", "Res/images/Map/background.png", 1280, 768, kPanelGreen, "Map"},
};
// The second manifest, read by the loading screen.
const Picture kMainMenuPictures[] = {
    {"IMAGE_MainMenu_background", "Res/images/MainMenu/background.png", 1280, 768, kPanelPlum, "Main menu"},
    {"IMAGE_MainMenu_button", "Res/images/MainMenu/button.png", 300, 60, kPanelBrown, "Button"},
};

constexpr char kOutlineFontPath[] = "Res/fonts/DejaVuSans.ttf";
constexpr char kBitmapFontPath[] = "Res/fonts/grellwick14.xml";
constexpr char kBitmapFontPage[] = "grellwick14_0.png";
constexpr int kBitmapFontSize = 14;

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

struct Effect {
    const char* name;
    const char* settings;
    double frequency;
};

const Effect kEffects[] = {
    {"interface/button_click", "V80", 880.0},
    {"misc/ho_found", "V90 P50", 660.0},
    {"misc/item_pickup", "V70 M30 T1", 990.0},
};
constexpr double kEffectSeconds = 0.25;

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

// The intro movie: 16:9 pictures in a coded frame of whole 16-pixel blocks.
constexpr int kMovieWidth = 640;
constexpr int kMovieHeight = 360;
constexpr int kMovieFrameHeight = 368;
constexpr int kMovieFps = 25;
constexpr int kMovieFrames = 3 * kMovieFps;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "make_sample_data: %s\n", what.c_str());
    std::exit(1);
}

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        fail("cannot write " + path.string());
}

class SampleData {
public:
    SampleData(fs::path root, const std::string& fontFile) : root_(std::move(root)), fontFile_(fontFile), labels_(fontFile)
    {
    }

    void writeAll()
    {
        writeSettings();
        writeManifests();
        writeStrings();
        writePreEndSymbols();
        writeEffects();
        writeSplashes();
        writeMusic();
        writeFonts();
        writeIntroMovie();
    }

private:
    // Every folder is written in one letter case ("Res/..."); the game's own path resolver finds
    // "res/resdb/..." there as well.
    fs::path at(const std::string& relative) const
    {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        return path;
    }

    void writeProperties(const std::string& relative, Zuvo::ZuvoProperties& properties)
    {
        if (!Zuvo::ZuvoPropertiesWriter(&properties).WritePropertiesFile(platform::WideFromPath(at(relative).string())))
            fail("cannot write " + relative);
    }

    void writeSettings()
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
        writeProperties("Res/resdb/settings.xml", settings);

        Zuvo::ZuvoProperties properties;
        properties.SetString(u"SampleData", u"Generated by make_sample_data");
        writeProperties("Res/resdb/default.xml", properties);
    }

    std::string pictureEntries(const Picture* pictures, size_t count)
    {
        std::string entries;
        for (size_t i = 0; i < count; ++i) {
            const Picture& p = pictures[i];
            sampledata::writePng(sampledata::labelledPanel(labels_, p.width, p.height, p.colour, p.label), at(p.path));
            entries += std::string("    <Image id=\"") + p.id + "\" path=\"" + p.path + "\"/>\n";
        }
        return entries;
    }

    template <size_t N>
    std::string section(const char* group, const Picture (&pictures)[N], const std::string& more = {})
    {
        return std::string("  <Resources id=\"") + group + "\">\n" + pictureEntries(pictures, N) + more +
               "  </Resources>\n";
    }

    void writeCursors()
    {
        KImage none = sampledata::makeImage(64, 64, 0);
        sampledata::writePng(none, at("Res/images/Cursors/cursor_none.png"));
        // An arrow whose tip lies at (28, 29), the hot spot the scenes give it.
        KImage arrow = sampledata::makeImage(64, 64, 0);
        for (int row = 0; row < 26; ++row)
            for (int column = 0; column <= row * 2 / 3; ++column) {
                const bool edge = column == 0 || column == row * 2 / 3 || row == 25;
                sampledata::blendPixel(arrow, 28 + column, 29 + row, edge ? kBlack : kWhite);
            }
        sampledata::writePng(arrow, at("Res/images/Cursors/cursor_arrow.png"));
    }

    void writeManifests()
    {
        writeCursors();
        const std::string cursors = "  <Resources id=\"cursors\">\n"
                                    "    <Image id=\"IMAGE_CURSOR_NONE\" path=\"Res/images/Cursors/cursor_none.png\"/>\n"
                                    "    <Image id=\"IMAGE_CURSOR_ARROW\" path=\"Res/images/Cursors/cursor_arrow.png\"/>\n"
                                    "    <Animation id=\"ANIM_CURSOR_ARROW\" imgname=\"IMAGE_CURSOR_ARROW\" frames=\"0\"/>\n"
                                    "  </Resources>\n";
        const std::string fonts = std::string("  <Resources id=\"fonts\">\n") +
                                  "    <Font id=\"FONT_DEFAULT\" path=\"" + kOutlineFontPath + "\" size=\"16\"/>\n" +
                                  "    <Font id=\"FONT_VANI20\" path=\"" + kOutlineFontPath + "\" size=\"20\"/>\n" +
                                  "    <Font id=\"FONT_VANI24\" path=\"" + kOutlineFontPath + "\" size=\"24\"/>\n" +
                                  "    <Font id=\"GRELLWICK_FONT14_2\" path=\"" + kBitmapFontPath + "\"/>\n" +
                                  "  </Resources>\n";
        writeText(at("Res/resdb/resources.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ResourceManifest>\n" +
                                                     cursors + fonts + section("loading", kLoadingPictures) +
                                                     section("movie", kMoviePictures) + section("map", kMapPictures) +
                                                     "</ResourceManifest>\n");
        writeText(at("Res/resdb/resources2.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ResourceManifest>\n" +
                                                      section("mainmenu", kMainMenuPictures) +
                                                      "</ResourceManifest>\n");
    }

    void writeStrings()
    {
        writeText(at("Res/resdb/strings.xml"), kUtf8Signature +
                                                   "<Stringlist lang=\"en\">\n"
                                                   "  <Text id=\"TT_LOADING\">Loading\xE2\x80\xA6</Text>\n"
                                                   "  <Text id=\"TT_CLICK_TO_CONTINUE\">Click anywhere to continue</Text>\n"
                                                   "  <Text id=\"TT_MAIN_MENU\">Main menu</Text>\n"
                                                   "  <Text id=\"TT_EXIT_CONFRM\">Do you really want to quit?</Text>\n"
                                                   "  <Text id=\"TT_SAMPLE_LINES\">First line&cr;Second line</Text>\n"
                                                   "</Stringlist>\n");
    }

    void writePreEndSymbols()
    {
        writeText(at("Res/resdb/preEndSymbols.xml"), kUtf8Signature + "<PreEnd>.,;:!?)]}\xC2\xBB\xE2\x80\xA6</PreEnd>\n");
    }

    void writeEffects()
    {
        std::string list;
        for (const Effect& effect : kEffects) {
            oggwriter::writeToneFile(at(std::string("Res/Sounds/Sfx/") + effect.name + ".ogg"),
                                     {1, 22050, {effect.frequency}, 0.4}, kEffectSeconds);
            list += std::string(effect.name) + "\t" + effect.settings + "\n";
        }
        writeText(at("Res/resdb/sounds.ini"), list);
    }

    void writeSplashes()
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
                KImage image = sampledata::labelledPanel(labels_, width, 768, index == 1 ? kPanelBlue : kPanelGreen,
                                                         logo.label);
                labels_.drawCentred(image, std::to_string(width) + " x 768", width / 2, 768 * 3 / 4, 32, kWhite);
                sampledata::writePng(image, at(path));
                attributes += version == 0 ? " fileName=\"" + path + "\""
                                           : " additionFileName" + std::to_string(version) + "=\"" + path + "\"";
            }
            char times[96];
            std::snprintf(times, sizeof times, " showingTime=\"%.0f\" showedTime=\"%.0f\"", logo.showingTime,
                          logo.showedTime);
            list += "  <Splash" + attributes + times + "/>\n";
        }
        writeText(at("splashes.xml"), list + "</Splashes>\n");
    }

    void writeMusic()
    {
        for (const Track& track : kMusic)
            oggwriter::writeToneFile(at(track.path), {2, 44100, {track.frequency, track.frequency * 1.5}, 0.25},
                                     kMusicSeconds);
    }

    void writeFonts()
    {
        fs::copy_file(fontFile_, at(kOutlineFontPath), fs::copy_options::overwrite_existing);
        writeBitmapFont();
    }

    // The printable ASCII characters, white on a transparent page, with their table.
    void writeBitmapFont()
    {
        constexpr int kPageWidth = 256;
        constexpr int kPageHeight = 128;
        constexpr int kPadding = 2;
        KImage page = sampledata::makeImage(kPageWidth, kPageHeight, 0);
        const int ascent = labels_.ascent(kBitmapFontSize);
        const int descent = labels_.descent(kBitmapFontSize);
        const int lineHeight = ascent + descent + kPadding;
        std::string table;
        int x = kPadding;
        int y = kPadding;
        for (char32_t c = 0x20; c <= 0x7E; ++c) {
            const sampledata::GlyphBitmap glyph = labels_.glyph(c, kBitmapFontSize);
            const int cellWidth = std::max(glyph.width, 1);
            if (x + cellWidth + kPadding > kPageWidth) {
                x = kPadding;
                y += lineHeight;
            }
            if (y + lineHeight > kPageHeight)
                fail("the bitmap font does not fit its page");
            for (int row = 0; row < glyph.rows; ++row)
                for (int column = 0; column < glyph.width; ++column) {
                    const uint32_t coverage = glyph.coverage[static_cast<size_t>(row * glyph.width + column)];
                    page.pixels[static_cast<size_t>((y + row) * kPageWidth + x + column)] =
                        KImage::pixel(255, 255, 255, coverage);
                }
            const std::string code = c == '"' ? "&quot;" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, char(c));
            char line[256];
            std::snprintf(line, sizeof line,
                          "    <Char code=\"%s\" graphic_id=\"0\" sx1=\"%d\" sy1=\"%d\" sx2=\"%d\" sy2=\"%d\" "
                          "advance=\"%d\" x_offset=\"%d\" y_offset=\"%d\"/>\n",
                          code.c_str(), x, y, x + glyph.width, y + glyph.rows, glyph.advance, glyph.left,
                          ascent - glyph.top);
            table += line;
            x += cellWidth + kPadding;
        }
        const fs::path folder = at(kBitmapFontPath).parent_path();
        sampledata::writePng(page, folder / kBitmapFontPage);
        char header[256];
        std::snprintf(header, sizeof header,
                      "<DovuvFont name=\"Grellwick\" style=\"Regular\" size=\"%d\" ascent=\"%d\" descent=\"%d\" "
                      "height=\"%d\" kerning=\"0\">\n",
                      kBitmapFontSize, ascent - 2, descent, ascent + descent);
        writeText(at(kBitmapFontPath), std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + header +
                                           "  <ImagePlanes>\n    <Plane id=\"0\" path=\"" + kBitmapFontPage +
                                           "\"/>\n  </ImagePlanes>\n  <FontTable>\n" + table +
                                           "  </FontTable>\n</DovuvFont>\n");
    }

    // A labelled picture whose background shifts in hue with a progress bar along the bottom.
    void writeIntroMovie()
    {
        const oggwriter::MovieLayout layout{kMovieWidth, kMovieFrameHeight, {kMovieWidth, kMovieHeight, 0, 0},
                                            kMovieFps, kMovieFrames};
        const oggwriter::ToneSound sound{2, 44100, {330.0, 440.0}, 0.2};
        const auto paint = [&](oggwriter::Picture& picture, int frame) {
            const double t = static_cast<double>(frame) / (kMovieFrames - 1);
            const auto shade = [&](double phase) { return static_cast<uint32_t>(60 + 40 * std::sin(6.283 * (t + phase))); };
            KImage image = sampledata::makeImage(kMovieWidth, kMovieFrameHeight,
                                                 KImage::pixel(shade(0.0), shade(0.33), shade(0.66), 255));
            labels_.drawCentred(image, "Intro movie", kMovieWidth / 2, kMovieHeight / 2 - 30, 56, kWhite);
            labels_.drawCentred(image, "Res/video/p1.ogv  frame " + std::to_string(frame + 1), kMovieWidth / 2,
                                kMovieHeight / 2 + 40, 24, kWhite);
            sampledata::fillRect(image, 40, kMovieHeight - 40, static_cast<int>((kMovieWidth - 80) * t), 12, kWhite);
            for (int y = 0; y < kMovieFrameHeight; ++y)
                for (int x = 0; x < kMovieWidth; ++x) {
                    const uint32_t p = image.pixels[static_cast<size_t>(y * kMovieWidth + x)];
                    picture.setPixel(x, y, oggwriter::toYcbcr({KImage::red(p), KImage::green(p), KImage::blue(p)}));
                }
        };
        oggwriter::writeMovie(at("Res/video/p1.ogv"), layout, paint, &sound);
    }

    fs::path root_;
    std::string fontFile_;
    LabelRenderer labels_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        fail("usage: make_sample_data <program folder> <outline font file>");
    SampleData(argv[1], argv[2]).writeAll();
    return 0;
}
